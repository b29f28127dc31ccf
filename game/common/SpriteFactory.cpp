/*
 * Creates sprites from cached frames or image files and looks frames up by name. The creating
 * functions all end in place, which sets position and anchor and attaches the sprite, so they
 * share its handling of null; the lookups all go through getSpriteFrame.
 */
#include "game/common/SpriteFactory.h"

#include "engine/core/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

eng::Sprite* place(eng::Node* parent, eng::Sprite* sprite, const eng::Vec2& position, const eng::Vec2& anchor) {
    // A sprite that could not be created comes back as null with the parent untouched, so callers
    // must test the result.
    if (!sprite) {
        return nullptr;
    }
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    // Without a parent the sprite is returned unattached, and the caller has to add it somewhere
    // to keep it.
    if (parent) {
        parent->addChild(sprite);
    }
    return sprite;
}

eng::Sprite* fromFrame(const std::string& frameName) {
    return eng::Sprite::createWithSpriteFrameName(frameName);
}

}  // namespace

eng::Sprite* addSpriteByCenter(eng::Node* parent, const std::string& frameName, const eng::Vec2& position) {
    return place(parent, fromFrame(frameName), position, eng::Vec2(0.5f, 0.5f));
}

eng::Sprite* addSpriteByCenter2(eng::Node* parent, const std::string& frameName, const eng::Vec2& position) {
    return addSpriteByCenter(parent, frameName, position);
}

eng::Sprite* addSpriteWithAnchor(eng::Node* parent, const std::string& frameName, const eng::Vec2& position,
                                 const eng::Vec2& anchor) {
    return place(parent, fromFrame(frameName), position, anchor);
}

eng::Sprite* addSpriteFromFile(eng::Node* parent, const std::string& imageFile, const eng::Vec2& position,
                               const eng::Vec2& anchor) {
    return place(parent, eng::Sprite::create(imageFile), position, anchor);
}

eng::Sprite* addTwinklingStar(eng::Node* parent, const eng::Vec2& position, bool counterClockwise, float delay,
                              const std::string& frameName) {
    eng::Sprite* star = addSpriteByCenter(parent, frameName, position);
    if (!star) {
        return nullptr;
    }
    auto* turn = eng::RotateBy::create(4.0f, counterClockwise ? -360.0f : 360.0f);
    // Wait, fade down and fade up add up to 4 s whatever the delay, matching the turn, so the two
    // stay in step on each repeat. A delay of 0.5 waits 0.5 s, dims for 1.5 s and brightens for 2
    // s. The delay must lie between 0 and 2, or a duration would be negative.
    auto* twinkle = eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeTo::create(2.0f - delay, 10),
                                          eng::FadeTo::create(2.0f, 255));
    star->runAction(eng::RepeatForever::create(eng::Spawn::create(turn, twinkle)));
    return star;
}

eng::SpriteFrame* getSpriteFrame(const std::string& name) {
    return eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

eng::SpriteFrame* getSpriteFrameByName(const std::string& name) { return getSpriteFrame(name); }

eng::SpriteFrame* findSpriteFrame(const std::string& name) { return getSpriteFrame(name); }

std::string numberedFrameName(const std::string& prefix, int n) { return prefix + std::to_string(n) + ".png"; }

eng::SpriteFrame* getNumberedSpriteFrame(const std::string& prefix, int n) {
    return getSpriteFrame(numberedFrameName(prefix, n));
}

// Overwrites from the front and appends only past the end: n = 3 on a vector of 5 replaces the
// first three and leaves the last two.
void getNumberedSpriteFrames(const std::string& prefix, int n, std::vector<eng::SpriteFrame*>& out) {
    for (int i = 0; i < n; ++i) {
        // File numbers start at 1, so slot 0 holds "<prefix>1.png". The result is stored untested,
        // which keeps slot and number aligned even for a null frame.
        eng::SpriteFrame* frame = getNumberedSpriteFrame(prefix, i + 1);
        if (static_cast<std::size_t>(i) < out.size()) {
            out[static_cast<std::size_t>(i)] = frame;
        } else {
            out.push_back(frame);
        }
    }
}

// Accepts null, so a widget absent from its layout can be passed straight in.
void stopNodeActions(eng::Node* node) {
    if (node) {
        node->stopAllActions();
    }
}
