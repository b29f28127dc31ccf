/*
 * Builds bubbles from a type number, giving each its picture and either a fixed tilt or an endless
 * animation, and drives two idle loops for panda skeletons. In each loop a roll picks the next
 * animation and a waiting time, and a repeating tick starts that animation once, then counts until
 * the wait is over and rolls again. The loops have separate fields and schedule keys, so stopping
 * one leaves the other alone.
 */
#include "game/board/Bubble.h"

#include <cstdio>
#include <cstdlib>

#include "engine/anim/Animate.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/BoardNodes.h"
#include "game/board/BoardPictures.h"
#include "game/board/BoardRandom.h"
#include "game/common/AnimationFactory.h"
#include "game/common/Settings.h"

namespace {
// Serves both as the schedule interval and as the time added per tick; the real frame time passed
// to the callback is ignored.
constexpr float kIdleTick = 0.2f;
constexpr char kIdleKey[] = "pandaIdle";
constexpr char kSitKey[] = "pandaSitIdle";

struct IdleAnimation {
    const char* prefix;
    int frames;
    float delay;
};

// The entries are static, so the returned pointer stays valid. Null means the type has no idle
// animation.
const IdleAnimation* idleAnimationFor(BubbleType t) {
    static const IdleAnimation fire{"InHandFireEffect_Atlas", 7, 0.08f};
    static const IdleAnimation water{"InHandWaterEffect_", 7, 0.1f};
    static const IdleAnimation vine{"InHandVineEffect_Atlas", 5, 0.15f};
    static const IdleAnimation yellow{"yellowAni_", 5, 0.15f};
    static const IdleAnimation cloud{"StationaryIdleEffect_Atlas", 12, 0.13f};
    switch (t) {
        case 6: return &fire;
        case 7: return &water;
        case 8: return &vine;
        case 9: return &yellow;
        case 64: return &cloud;
        default: return nullptr;
    }
}

bool hasNumberedFrame(BubbleType t) {
    return (t >= 1 && t <= 4) || (t >= 6 && t <= 8) || (t >= 11 && t <= 14) || t == 23 || t == 24 || t == 30 ||
           t == 31 || t == 34 || t == 35 || (t >= 42 && t <= 44) || t == 64 || t == 65 || t == 70 || t == 71 ||
           t == 85 || t == 86 || (t >= 125 && t <= 130);
}

std::string formatKind(const char* format, BubbleType t) {
    char name[64];
    std::snprintf(name, sizeof name, format, t);
    return name;
}

eng::Action* endlessAnimation(const IdleAnimation& idle, int start) {
    eng::Animation* animation = addAnimation(idle.prefix, idle.frames, idle.delay, idle.prefix, start);
    // Missing frames give null instead of an action with nothing to show, and initWithType then
    // leaves the bubble still.
    if (!animation || animation->getFrames().empty()) return nullptr;
    return BoardNodes::endless(eng::Animate::create(animation));
}
}  // namespace

Bubble* Bubble::create() { return eng::makeRef<Bubble>(); }

std::string Bubble::getFrameNameByType(BubbleType t) {
    if (t == 0 || t == 88) return emptyBubbleFrame;
    // Has to come before the tests below, which would otherwise answer first for any plain colour
    // they list. Both settings must agree before the new pictures are used.
    if (BubbleKinds::isPlainColour(t) && getIntSetting("versions", 1) > 10 && getBoolSetting("bNewBubble", 0))
        return formatKind(bubbleNewFrameFormat, t);
    if (hasNumberedFrame(t)) return formatKind(bubbleFrameFormat, t);
    if (t == 9 || t == 108) return yellowBubbleFrame;
    if (t == 10) return glassBubbleFrame;
    if (BubbleKinds::isGiftBag(t)) return giftBagFrame;
    if (BubbleKinds::isSmoke(t)) return smokeBubbleFrame;
    if (BubbleKinds::isCannonObstacle(t)) return cannonBackFrame;
    if (t == BubbleKinds::kColourBubble) return colourBubbleFrame;
    if (t == BubbleKinds::kLeafBubble) return leafOpenFrame;
    // An empty name means no picture belongs to the type; initWithType still returns the bubble,
    // without a frame.
    return "";
}

Bubble* Bubble::initWithType(BubbleType t) {
    Bubble* bubble = create();
    if (!bubble) return nullptr;
    bubble->setType(t);
    std::string frameName = getFrameNameByType(t);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    if (!frameName.empty() && frames->hasSpriteFrame(frameName)) bubble->setSpriteFrame(frames->getSpriteFrameByName(frameName));
    if (t == 30 || t == 34 || t == 43) {
        bubble->setRotation(61);
    } else if (t == 31 || t == 35 || t == 44) {
        bubble->setRotation(-61);
    } else if (const IdleAnimation* idle = idleAnimationFor(t)) {
        // This reseeds the generator for the whole program, so the panda rolls below draw from the
        // new sequence too. Bubbles made under the same seed start on the same frame.
        BoardRandom::reseedFromTimeOfDay();
        if (eng::Action* action = endlessAnimation(*idle, BoardRandom::scaledDraw(idle->frames)))
            bubble->runAction(action);
    }
    return bubble;
}

eng::Action* Bubble::getEffectActionByType(BubbleType t) {
    if (!BubbleKinds::isBoardLantern(t)) return nullptr;
    // Every type that isBoardLantern accepts needs an entry in idleAnimationFor, as the result is
    // used without a null test. The action starts at frame 0 and is left for the caller to run.
    return endlessAnimation(*idleAnimationFor(t), 0);
}

void Bubble::runPandaIdle(eng::SkeletonAnimation* skeleton) {
    idleSkeleton_ = skeleton;
    // The first roll must come before the ticks, which compare against the wait it sets.
    rollPandaIdle();
    schedule([this](float) { tickPandaIdle(); }, kIdleTick, kIdleKey);
}

void Bubble::rollPandaIdle() {
    idleElapsed_ = 0;
    // Clearing all three first leaves exactly one animation pending after the roll.
    idlePlayHappy_ = idlePlayGoToBed_ = idlePlayJump_ = false;
    switch (std::rand() % 3) {
        case 2: idlePlayJump_ = true; idleWait_ = 3.5f; break;
        case 1: idlePlayGoToBed_ = true; idleWait_ = 3.0f; break;
        default: idlePlayHappy_ = true; idleWait_ = 2.5f; break;
    }
}

void Bubble::tickPandaIdle() {
    idleElapsed_ += kIdleTick;
    // With a wait of 2.5 the thirteenth tick, at 2.6, rolls again and plays nothing; the tick
    // after it starts the new animation.
    if (idleElapsed_ > idleWait_) {
        rollPandaIdle();
        return;
    }
    bool* pending[3] = {&idlePlayHappy_, &idlePlayGoToBed_, &idlePlayJump_};
    const char* names[3] = {"happy", "go_to_bed", "jump"};
    for (int i = 0; i < 3; ++i) {
        if (*pending[i]) {
            BoardNodes::setAnimation(idleSkeleton_, names[i], false);
            *pending[i] = false;
            return;
        }
    }
}

void Bubble::runPandaSitIdle(eng::SkeletonAnimation* skeleton) {
    sitSkeleton_ = skeleton;
    sitElapsed_ = 0;
    sitWait_ = 1.0f;
    // With nothing pending, the ticks stay quiet for the first second and leave the landing and
    // the sitting loop undisturbed until the first roll.
    sitPlaySit_ = sitPlayLittleHappy_ = false;
    BoardNodes::setAnimation(sitSkeleton_, "landingAni", false);
    BoardNodes::queueAnimation(sitSkeleton_, "sitAni", true);
    schedule([this](float) { tickPandaSitIdle(); }, kIdleTick, kSitKey);
}

// Picks up the sitting loop without the landing animation. The pending flags are kept, so a choice
// not yet played goes out on the next tick.
void Bubble::resumePandaSitIdle(eng::SkeletonAnimation* skeleton) {
    sitSkeleton_ = skeleton;
    sitElapsed_ = 0;
    sitWait_ = 1.0f;
    BoardNodes::queueAnimation(sitSkeleton_, "sitAni", true);
    schedule([this](float) { tickPandaSitIdle(); }, kIdleTick, kSitKey);
}

void Bubble::rollPandaSitIdle() {
    sitElapsed_ = 0;
    sitPlaySit_ = sitPlayLittleHappy_ = false;
    int base;
    if (std::rand() % 2 == 1) {
        sitPlayLittleHappy_ = true;
        base = 84;
    } else {
        sitPlaySit_ = true;
        base = 27;
    }
    // The base is a length in frames at 30 a second, held for three to five rounds: 2.7 to 4.5
    // seconds for sitting, 8.4 to 14 for the little happy pair.
    sitWait_ = static_cast<float>(base * (std::rand() % 3 + 3)) / 30.0f;
}

void Bubble::tickPandaSitIdle() {
    sitElapsed_ += kIdleTick;
    if (sitElapsed_ > sitWait_) {
        rollPandaSitIdle();
        return;
    }
    if (sitPlayLittleHappy_) {
        sitPlayLittleHappy_ = false;
        // Both pieces are queued, not set, so they follow the current animation in turn instead of
        // cutting it off.
        BoardNodes::queueAnimation(sitSkeleton_, "leftLittleHappyAni", false);
        BoardNodes::queueAnimation(sitSkeleton_, "rightLittleHappy2Ani", false);
    } else if (sitPlaySit_) {
        sitPlaySit_ = false;
        BoardNodes::queueAnimation(sitSkeleton_, "sitAni", true);
    }
}

// Only the ticks end; whatever is already playing or queued on the skeleton carries on.
void Bubble::stopPandaSitIdle() { unschedule(kSitKey); }
