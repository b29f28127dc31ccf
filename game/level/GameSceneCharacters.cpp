// The player and cat characters beside the cannon, the aim arrow and the fever overlay: they
// react to aiming, shooting, missing, scoring, few shots left and the level's result.
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/board/BubbleLayer.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/common/SpriteFactory.h"
#include "game/level/GameScene.h"
#include "game/level/LevelNodes.h"

namespace {
// Turns game events into animations on track 0 of two skeletons, and keeps the arrow and overlay
// in step. setPeopleState takes a state number, starts the matching animations and hands misses
// and scores to their own reactions. A reaction plays once, with a loop queued behind it, so the
// characters settle by themselves; fearMode decides whether that loop is fear or a calm idle.
// updateCharacterTimers must get the elapsed seconds regularly, because it ends the miss and smile
// periods that the reactions open and starts the aiming stance.
constexpr int kCatIdleName = 768;
constexpr int kFearShots = 6;
constexpr float kLaunchTimeScale = 1.5f;
constexpr float kAimStanceAfter = 0.2f;
constexpr float kNotMatchFor = 0.3f;
constexpr float kSmileFor = 0.5f;
constexpr float kIdleEvery = 6;
const eng::Vec2 kCannon(363, 332);

enum State { kIdle = 0, kPassed = 1, kLost = 2, kNoMatch = 5, kLaunch = 6, kAfterPurchase = 7, kSmile = 8, kSwap = 9 };

struct Smile {
    const char* player;
    float timer;  // where the 0.5 s of the reaction starts counting
};

void set(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    if (skeleton) skeleton->setAnimation(0, name, loop);
}

// Appends to the track that set replaces, so a one-shot passed to set must come first and its
// follow-up loop second.
void queue(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    if (skeleton) skeleton->addAnimation(0, name, loop);
}

std::string catIdle() { return getUiName(kCatIdleName); }

// One in three the second idle; else one in five the third once, then the first; else the first.
void randomIdle(eng::SkeletonAnimation* player, bool queued) {
    auto play = queued ? queue : set;
    // The second roll happens in the remaining two thirds, so the real odds are 5 in 15 for
    // normal2_ani, 2 in 15 for normal3_ani and 8 in 15 for normal_ani.
    if (std::rand() % 3 == 0) {
        play(player, "normal2_ani", true);
    } else if (std::rand() % 5 == 0) {
        play(player, "normal3_ani", false);
        queue(player, "normal_ani", true);
    } else {
        play(player, "normal_ani", true);
    }
}

// Two in three the first idle, else the second.
void queueShortIdle(eng::SkeletonAnimation* player) {
    queue(player, std::rand() % 3 == 0 ? "normal2_ani" : "normal_ani", true);
}

const char* arrowFrame(BubbleType colour) {
    // Colours are matched by their numeric value, so 70 gives the purple arrow; an unlisted value
    // falls back to red, and the result is never null.
    switch (static_cast<int>(colour)) {
        case 1: return "arrow_blue.png";
        case 2: return "arrow_red.png";
        case 3: return "arrow_yellow.png";
        case 4: return "arrow_green.png";
        case 70: return "arrow_purple.png";
        case 71: return "arrow_blue_2.png";
        default: return "arrow_red.png";
    }
}
}  // namespace

void GameScene::setPeopleState(int state) {
    switch (state) {
        case kIdle:
            // The idle state touches the player alone; the cat keeps whatever it is playing.
            if (fearMode) {
                set(playerSkeleton, "fear_ani", true);
            } else {
                randomIdle(playerSkeleton, false);
            }
            break;
        case kPassed:
            if (getBoolSetting("test_pass_ani", 0)) {
                set(playerSkeleton, "pass_ani1_1", false);
                queue(playerSkeleton, "pass_ani1_2", true);
            } else {
                // Queued rather than set, so the player's current animation is not cut off, while
                // the cat changes at once.
                queue(playerSkeleton, "pass_ani", true);
            }
            set(catSkeleton, "happy", true);
            break;
        case kLost:
            set(playerSkeleton, "lose1_ani", false);
            queue(playerSkeleton, "lose2_ani", true);
            set(catSkeleton, "lose2", false);
            // The cat's numbers run the other way round from the player's: lose2 plays once and
            // lose1 loops.
            queue(catSkeleton, "lose1", true);
            break;
        case kNoMatch: reactToNoMatch(); break;
        case kLaunch:
            set(playerSkeleton, "launch_bubble", false);
            queueShortIdle(playerSkeleton);
            break;
        case kAfterPurchase:
            if (fearMode) {
                set(playerSkeleton, "fear_ani", true);
                set(catSkeleton, "fear", true);
            } else {
                randomIdle(playerSkeleton, false);
                set(catSkeleton, catIdle(), true);
            }
            break;
        case kSmile: reactToScore(); break;
        case kSwap:
            set(playerSkeleton, "change_the_ball", false);
            if (fearMode) {
                queue(playerSkeleton, "fear_ani", true);
            } else {
                queueShortIdle(playerSkeleton);
            }
            break;
        default: return;  // 3, 4 and above 9 change nothing, not even the time scale
    }
    // Every handled state sets the speed, so the next one ends the 1.5 of a launch. Until then the
    // idle queued behind the launch also runs at 1.5.
    if (playerSkeleton) playerSkeleton->setTimeScale(state == kLaunch ? kLaunchTimeScale : 1);
}

// Few shots left turn a miss into fear: exactly six left, the level not won, no miss running.
void GameScene::reactToNoMatch() {
    const bool sixLeft = bubbleLayer && bubbleLayer->getRemainingBubbleCount() == kFearShots;
    // Tested before notMatchActive is set below, otherwise this very miss would block the change.
    // A miss with 7 or 5 left does not start the fear.
    if (!fearMode && sixLeft && !(bubbleLayer && bubbleLayer->levelWon) && !notMatchActive) fearMode = true;
    set(playerSkeleton, "not_match", false);
    set(catSkeleton, "not_match", false);
    if (fearMode) {
        queue(playerSkeleton, "fear_ani", true);
        queue(catSkeleton, "fear", true);
    } else {
        // Queued, because an immediate idle would replace the not_match animation just started.
        randomIdle(playerSkeleton, true);
        queue(catSkeleton, catIdle(), true);
    }
    // For the next 0.3 s reactToScore ignores scores; a further miss starts the period again.
    notMatchActive = true;
    notMatchTimer = 0;
}

// The smile grows with the shot's points and the targets it freed.
void GameScene::reactToScore() {
    // Returns before lastPopupScore is cleared, so those points still count in the next score
    // reaction.
    if (notMatchActive) return;
    const int points = lastPopupScore + (bubbleLayer ? bubbleLayer->popScoreSum : 0);
    const int freed = bubbleLayer ? bubbleLayer->poppedTargetCount : 0;
    Smile smile{nullptr, 0};
    // Freed targets are tested before the lower point steps: 3500 points with one target give
    // smile3, not smile2. With no target, 5500 is still smile2, 3000 is smile1 and 1000 brings no
    // smile.
    if (points > 5500 || freed >= 2) {
        smile = {"smile4", 0};
    } else if (freed == 1) {
        smile = {"smile3", 0.2f};
    } else if (points >= 3001) {
        smile = {"smile2", 0.2f};
    } else if (points >= 1001) {
        smile = {"smile1", 0.2f};
    }
    if (!smile.player) {
        lastPopupScore = 0;
        // A smile still running is left to finish and gets its follow-up queued. Otherwise fear
        // restarts on both characters, or the cat alone returns to idle and the player's launch
        // sequence goes on.
        if (smileActive) {
            queueCalmAfterSmile();
        } else if (fearMode) {
            set(playerSkeleton, "fear_ani", true);
            set(catSkeleton, "fear", true);
        } else {
            set(catSkeleton, catIdle(), true);
        }
        return;
    }
    set(playerSkeleton, smile.player, false);
    set(catSkeleton, "smile1", false);
    // Starting at 0.2 leaves 0.3 s until the 0.5 s limit; smile4 starts at 0 and gets the full
    // time.
    smileTimer = smile.timer;
    smileActive = true;
    lastPopupScore = 0;
    queueCalmAfterSmile();
}

void GameScene::queueCalmAfterSmile() {
    if (fearMode) {
        queue(playerSkeleton, "fear_ani", true);
        queue(catSkeleton, "fear", true);
    } else {
        randomIdle(playerSkeleton, true);
        queue(catSkeleton, catIdle(), true);
    }
}

void GameScene::updateCharacterTimers(float dt) {
    if (aimStanceArmed) {
        aimStanceTimer += dt;
        // The stance plays once per aim: aimStanceDone keeps startAimStance from arming it again
        // until playNormalAni or playDropBallAni clears it.
        if (aimStanceTimer >= kAimStanceAfter) {
            aimStanceArmed = false;
            aimStanceDone = true;
            set(playerSkeleton, "launch_standy", false);
        }
    }
    if (notMatchActive) {
        notMatchTimer += dt;
        if (notMatchTimer >= kNotMatchFor) notMatchActive = false, notMatchTimer = 0;
    }
    if (smileActive) {
        smileTimer += dt;
        if (smileTimer >= kSmileFor) smileActive = false, smileTimer = 0;
    }
    // Runs from the first shot on, and each shot restarts the 6 s. In fear the timer keeps
    // wrapping but queues nothing, so the fear loop stays.
    if (idleTimerOn) {
        idleTimer += dt;
        if (idleTimer >= kIdleEvery) {
            idleTimer = 0;
            if (!fearMode) {
                if (std::rand() & 1) {
                    queue(playerSkeleton, "normal2_ani", true);
                } else if (std::rand() & 1) {
                    queue(playerSkeleton, "normal_ani", true);
                } else {
                    queue(playerSkeleton, "normal3_ani", false);
                    queue(playerSkeleton, "normal_ani", true);
                }
            }
        }
    }
}

void GameScene::startAimStance() {
    // Repeated calls during one aim must not reset the timer, or the 0.2 s would never pass.
    if (aimStanceArmed || aimStanceDone) return;
    aimStanceTimer = 0;
    aimStanceArmed = true;
    // Lets the next playNormalAni show the idle again.
    idleShown = false;
}

void GameScene::playNormalAni() {
    aimStanceArmed = aimStanceDone = false;
    aimStanceTimer = 0;
    // Repeated calls would otherwise keep restarting a random idle from its beginning.
    if (!idleShown) {
        idleShown = true;
        setPeopleState(kIdle);
    }
}

void GameScene::playDropBallAni() {
    if (aimArrow && !aimLightOn) aimArrow->setVisible(false);
    if (shooterParticle && shooterParticleOn && !levelFinished) {
        shooterParticle->stopSystem();
        shooterParticle->setVisible(false);
    }
    if (aimArrow && aimLightOn && !levelFinished) {
        aimArrow->stopAllActions();
        aimArrow->setVisible(false);
    }
    setPeopleState(kLaunch);
    aimStanceArmed = aimStanceDone = false;
    aimStanceTimer = 0;
    idleTimer = 0;
    idleTimerOn = true;
}

// 0 straight up from the cannon, positive to the right, in degrees clockwise.
void GameScene::setAimArrowAngle(const eng::Vec2& touch) {
    const eng::Vec2 v = touch - kCannon;
    if (aimArrow) {
        // With x as the first argument the angle is measured from the upward axis, and the factor
        // turns radians into degrees. A touch at (463, 432) lies 100 right and 100 up, which gives
        // 45.
        aimArrow->setRotation(std::atan2(v.x, v.y) * 57.29578f);
        aimArrow->setVisible(true);
    }
    if (playerSkeleton) playerSkeleton->setVisible(true);
    if (catSkeleton) catSkeleton->setVisible(true);
}

void GameScene::hideAimArrow() {
    if (aimArrow && !aimLightOn) aimArrow->setVisible(false);
}

void GameScene::updateAimArrow(BubbleType colour, bool gray) {
    if (!aimArrow) return;
    // Gray overrides the colour, and a frame that is not found leaves the arrow's present picture.
    if (eng::SpriteFrame* frame = findSpriteFrame(gray ? "arrow_gray.png" : arrowFrame(colour))) {
        aimArrow->setSpriteFrame(frame);
    }
}

void GameScene::showFeverEffect(bool big) {
    if (!feverOverlay) return;
    feverOverlay->setVisible(true);
    const char* big1[] = {"alone/eh_ban_hamiltonian.plist"};
    const char* small2[] = {"alone/eh_cor_third_party.plist", "alone/eh_imp_fridge.plist"};
    auto add = [this](const char* plist) {
        if (eng::ParticleSystem* p = LevelNodes::particle(plist)) {
            p->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            p->setPosition(eng::Vec2(360, 0));
            // Each call adds new emitters, which remove themselves when finished; hideFeverEffect
            // drops those still running.
            p->setAutoRemoveOnFinish(true);
            feverOverlay->addChild(p);
        }
    };
    if (big) {
        for (const char* plist : big1) add(plist);
    } else {
        for (const char* plist : small2) add(plist);
    }
}

void GameScene::hideFeverEffect() {
    if (!feverOverlay) return;
    feverOverlay->setVisible(false);
    feverOverlay->removeAllChildrenWithCleanup(true);
}
