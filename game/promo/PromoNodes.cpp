/*
 * Builds and refreshes the picture, badge and timeline pieces of the promotion panels, and guards
 * the opening of their links. A panel first makes a clipped picture, whose inner sprite it keeps,
 * and later puts downloaded or cached frames on that sprite. The clipping shape stays as it was
 * built, so a new game picture is cut to the same outline.
 */
#include "game/promo/PromoNodes.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/Log.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/promo/HttpHelper.h"
#include "game/promo/ImageNotificationCenter.h"

namespace promo {

// One picture file serves twice, as the stencil and as the first content, so the panel has
// something to show before a game picture arrives. With a null parent the clipper is returned
// unattached.
eng::ClippingNode* addClippedPicture(eng::Node* parent, const std::string& picture, const eng::Vec2& position, int z,
                                     eng::Sprite*& shown) {
    eng::Node* stencil = eng::Node::create();
    eng::Sprite* shape = eng::Sprite::create(picture);
    if (shape) {
        stencil->addChild(shape);
    }
    eng::ClippingNode* clipper = eng::ClippingNode::create(stencil);
    clipper->setInverted(false);
    clipper->setAlphaThreshold(0.5f);
    clipper->setPosition(position);
    shown = eng::Sprite::create(picture);
    // An empty sprite stands in for a picture that fails to load, so later frames still have a
    // target.
    if (!shown) {
        shown = eng::Sprite::create();
    }
    clipper->addChild(shown);
    if (parent) {
        parent->addChild(clipper, z);
    }
    return clipper;
}

eng::SkeletonAnimation* makeBadge(const eng::Vec2& position, float scale) {
    eng::SkeletonAnimation* badge = makeDialogSkeleton(kBadgeSkeleton, kBadgeAtlas);
    badge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    badge->setPosition(position);
    badge->setScale(scale);
    badge->setTimeScale(0.9f);
    badge->setVisible(false);
    return badge;
}

void playBadge(eng::SkeletonAnimation* badge, const char* animation) {
    playSkeletonAnimation(badge, 0, animation, true);
}

void setFittedFrame(eng::Node* node, eng::SpriteFrame* frame, float width, float height) {
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    if (!sprite || !frame) {
        return;
    }
    sprite->setSpriteFrame(frame);
    const eng::Size size = sprite->getContentSize();
    // Avoids dividing by zero; the frame is already set here and the sprite keeps its earlier
    // scale.
    if (size.width <= 0 || size.height <= 0) {
        return;
    }
    // The axes scale apart, so proportions may change: an 850 x 221 frame fitted to 425 x 442 gets
    // 0.5 across and 2 down.
    sprite->setScaleX(width / size.width);
    sprite->setScaleY(height / size.height);
}

bool showCachedPicture(eng::Sprite* sprite, const GameInfo& game, float width, float height) {
    const std::string name = pictureFileName(game);
    // The name is checked before it is used to reach a file.
    if (!sprite || !isSafePictureName(name)) {
        return false;
    }
    eng::SpriteFrame* frame = ImageNotificationCenter::loadSpriteFrameFromFile(name);
    if (!frame) {
        return false;
    }
    setFittedFrame(sprite, frame, width, height);
    return true;
}

// The caller's own reference is updated through held, and ends up null when there is no node or no
// timeline, so callers test it before playing.
void restartTimeline(eng::Node* node, eng::RefPtr<eng::Timeline>& held, int layoutEntry) {
    if (!node) {
        held = nullptr;
        return;
    }
    if (held) {
        node->stopAction(held.get());
    }
    held = createLayoutTimeline(getUiName(layoutEntry));
    if (held) {
        node->runAction(held.get());
        // Start and end are both 0, so the timeline rests there until a caller plays a range.
        held->gotoFrameAndPlay(0, 0, false);
    }
}

// Only exactly 100 counts; a missing setting reads as 0 and leaves ads on.
bool adsRemoved() { return getIntSetting("no_ad", 0) == kAdsRemoved; }

void openLink(const std::string& link) {
    if (!isWebLink(link)) {
        eng::log("promo: a link that is not http or https is not opened: %s", link.c_str());
        return;
    }
    openURL(link);
}

}  // namespace promo
