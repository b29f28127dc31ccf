// The once-per-level boosters: bad boon, death and dark powers each sweep the board once from
// the top-left corner, bursting what they take and leaving glass behind.
#include <cmath>

#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "engine/render/Sprite.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/common/AnimationFactory.h"

// What one booster takes, what of it hides, and how its burst plays.
struct GlassSweep {
    // Pointer to the layer's own flag for this booster, so that one sweep routine can guard three
    // separate flags.
    bool BubbleLayer::*used;
    bool (*takes)(const Bubble&);
    bool hidesAttachment;  // the attachment picture goes, the bubble stays in view
    float frameDelay;
    eng::Vec2 offset;
};

namespace {

// Delay per cell of distance from the top-left corner, which makes the bursts spread outwards like
// a wave.
constexpr float kSecondsPerCell = 0.07f;
constexpr int kSunBurstFrames = 12;

bool carriesBadBoon(const Bubble& b) { return b.getSubType() == BubbleKinds::kBadBoon; }
bool isDeath(const Bubble& b) { return b.getType() == BubbleKinds::kDeath; }
bool isDarkOrCountdown(const Bubble& b) {
    return b.getType() == BubbleKinds::kDarkPowers || BubbleKinds::isCountdown(b.getType());
}

const GlassSweep kBadBoonSweep{&BubbleLayer::badBoonUsed, carriesBadBoon, true, 0.06f, {-10, 2}};
const GlassSweep kDeathSweep{&BubbleLayer::deathUsed, isDeath, false, 0.05f, {0, 0}};
const GlassSweep kDarkPowersSweep{&BubbleLayer::darkPowersUsed, isDarkOrCountdown, false, 0.05f, {0, 0}};

}  // namespace

void BubbleLayer::onBtnBadBoon() { sweepToGlass(kBadBoonSweep); }
void BubbleLayer::onBtnDeath() { sweepToGlass(kDeathSweep); }
void BubbleLayer::onBtnDarkPowers() { sweepToGlass(kDarkPowersSweep); }

void BubbleLayer::sweepToGlass(const GlassSweep& sweep) {
    if (this->*sweep.used) return;
    // Set before the search, so the booster counts as used even when no bubble on the board
    // matches.
    this->*sweep.used = true;
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Bubble* bubble = board[row][column];
            if (!bubble || !sweep.takes(*bubble)) continue;
            // Straight-line distance in cells: row 3, column 4 is 5 cells away and starts after
            // 0.35 seconds, while the corner cell starts at once.
            const float t = kSecondsPerCell * std::sqrt(static_cast<float>(row * row + column * column));
            // For bad boon only the tagged child is hidden, and it may be absent; the burst below
            // does not depend on it.
            eng::Node* hidden = sweep.hidesAttachment ? bubble->getChildByTag(BubbleKinds::kBadBoon) : bubble;
            if (hidden) hidden->runAction(eng::Sequence::create({eng::DelayTime::create(t), eng::Hide::create()}));
            // Changes now, not after the delay: game logic stops seeing the attachment while its
            // picture is still waiting to be hidden.
            bubble->setSubType(0);
            eng::Sprite* burst = nextEffectSprite();
            if (!burst) continue;
            // The sequence ends in Hide and not in RemoveSelf, so the sprite outlives its burst.
            // Scale, rotation and visibility are therefore set afresh here.
            burst->setScale(1);
            burst->setRotation(0);
            burst->setVisible(false);
            burst->setPosition(getPointByRowCol(row, column) + sweep.offset);
            // Waits the same t as the hiding action, so the burst appears as the old picture goes.
            // The glass change comes after the frames and gets the cell by value, as the loop
            // variables are gone by then.
            burst->runAction(eng::Sequence::create({
                eng::DelayTime::create(t),
                eng::Show::create(),
                framesOrWait("SuperBubble_SunBurst", kSunBurstFrames, sweep.frameDelay),
                eng::CallFuncN::create(
                    [this, row, column](eng::Node* node) { changeToGlassBubble(node, CellActionData::make(row, column)); }),
                eng::Hide::create(),
            }));
        }
    }
}

void BubbleLayer::onBtnMovie() {}
void BubbleLayer::onPropHook() {}
