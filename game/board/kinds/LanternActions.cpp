/*
 * Supplies lantern effects with frame animations, through the shared helper, and with hidden
 * sprites. A sprite comes back even when its frame is not cached, just without a picture; the
 * caller must add it to a parent and show it if needed.
 */
#include "game/board/kinds/LanternActions.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/BoardPictures.h"
#include "game/common/AnimationFactory.h"

namespace LanternActions {

eng::FiniteTimeAction* frames(const std::string& name, int count, float frameDelay) {
    return framesOrWait(name, count, frameDelay);
}

eng::Sprite* emptySprite() {
    eng::Sprite* sprite = eng::Sprite::create();
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    if (cache->hasSpriteFrame(emptyBubbleFrame)) sprite->setSpriteFrame(cache->getSpriteFrameByName(emptyBubbleFrame));
    sprite->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    sprite->setVisible(false);
    return sprite;
}

}  // namespace LanternActions
