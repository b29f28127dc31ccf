// The shots counter with its pulses and signs, and the short banners of a level: moves left,
// good luck, almost there and you win.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Timeline.h"
#include "game/common/GameLayout.h"
#include "game/common/LocalizedText.h"
#include "game/common/NumberFormat.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Sound.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"

namespace {

// The last count that still warns: 5 shows the warning label, 6 the plain one.
constexpr int kWarnShots = 5;
constexpr int kAlmostThereLayout = 1225;
constexpr int kSignOrder = 20;
constexpr int kBannerOrder = 5;

// The last scale is where the label rests, and it depends on the digits. A count of 12 goes
// through 0.9, 1.05, 0.9 and rests at 1.0, while 7 goes through 1.1, 1.25, 1.1 and rests larger at
// 1.2, so two digits take less extra room. The whole pulse lasts 0.43 s.
eng::FiniteTimeAction* countPulse(int count) {
    bool many = count > 9;
    float s1 = many ? 0.9f : 1.1f, s2 = many ? 1.05f : 1.25f, s3 = many ? 1.0f : 1.2f;
    return eng::Sequence::create(eng::ScaleTo::create(0.11f, s1), eng::ScaleTo::create(0.11f, s2),
                                 eng::ScaleTo::create(0.11f, s1), eng::ScaleTo::create(0.1f, s3));
}

// One round is 0.73 s of beating and a 1 s rest at scale 1.1. It repeats for ever, so it ends only
// when the label's actions are stopped.
eng::Action* warningPulse() {
    return eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.15f, 0.75f), eng::ScaleTo::create(0.15f, 1.3f), eng::ScaleTo::create(0.11f, 1.0f),
        eng::ScaleTo::create(0.11f, 1.15f), eng::ScaleTo::create(0.11f, 1.0f), eng::ScaleTo::create(0.1f, 1.1f),
        eng::DelayTime::create(1.0f)));
}

}  // namespace

// Stores the count, then shows it on exactly one of two labels. Above kWarnShots the plain label
// pulses once; at or below it the warning label beats without end. Passing quiet keeps the plain
// label even at a low count such as 3.
void PropLayer::updateRemainingBubbleCount(int count, bool quiet) {
    remainingShots = count;
    std::string text = formatDecimal(count);
    if (count > kWarnShots || quiet) {
        LevelNodes::show(shotsWarnLabel, false);
        if (shotsLabel) {
            shotsLabel->setVisible(true);
            shotsLabel->setString(text);
            // Stopping first keeps quick updates from running two pulses at once, both setting the
            // same scale.
            shotsLabel->stopAllActions();
            shotsLabel->runAction(countPulse(count));
        }
        return;
    }
    LevelNodes::show(shotsLabel, false);
    if (shotsWarnLabel) {
        shotsWarnLabel->setVisible(true);
        shotsWarnLabel->setString(text);
        // Needed on each update because the earlier pulse never ends by itself; otherwise one more
        // endless pulse would be added per shot.
        shotsWarnLabel->stopAllActions();
        shotsWarnLabel->runAction(warningPulse());
    }
}

// Flies a plus or minus sign between two points given in this layer's coordinates. The sign grows
// for 0.2 s, waits, moves, shrinks for 0.3 s and removes itself, so the caller has nothing to
// clean up. With a delay of 0.5 and a moveTime of 0.4 it lives 1.4 s.
void PropLayer::showRemainingCountChange(float delay, bool add, const eng::Vec2& from, const eng::Vec2& to,
                                         float moveTime) {
    eng::Sprite* sign = LevelNodes::spriteFromFrame(add ? "remainingCountAdd.png" : "remainingCountSub.png");
    sign->setPosition(from);
    sign->setVisible(false);
    sign->setScale(0.5f);
    // Marks the sign's kind on the node itself, 1 for added and 0 for taken away.
    sign->setUserInt(add ? 1 : 0);
    addChild(sign, kSignOrder);
    sign->runAction(eng::Sequence::create(eng::Show::create(), eng::ScaleTo::create(0.2f, 1.0f),
                                          eng::DelayTime::create(delay), eng::MoveTo::create(moveTime, to),
                                          eng::ScaleTo::create(0.3f, 0.0f), eng::Hide::create(), eng::RemoveSelf::create()));
}

// Pops up "+n" by the counter for 0.9 s: 0.7 s of jump and scaling, then a 0.2 s fade.
void PropLayer::showAddBubbleCount(int n) {
    if (!addedShotsLabel) {
        return;
    }
    addedShotsLabel->setString(formatInt("+%d", n));
    // Scale and position are reset because the previous run left the label at 0.5 and at (-3, 18).
    // The fade-in likewise undoes the transparency left by the last fade-out.
    addedShotsLabel->setScale(0.2f);
    addedShotsLabel->setPosition(5, 55);
    addedShotsLabel->stopAllActions();
    addedShotsLabel->runAction(eng::Sequence::create(
        eng::Show::create(),
        eng::Spawn::create(eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.0f), eng::ScaleTo::create(0.4f, 0.5f)),
                           eng::FadeIn::create(0.3f), eng::JumpTo::create(0.7f, eng::Vec2(-3, 18), 70, 1)),
        eng::FadeOut::create(0.2f), eng::Hide::create()));
}

void PropLayer::showAddBubbleEffect() {
    // Paired by index with addBubbleButtons, so the first button settles at 0.53 and the second at
    // 0.4. The Show action is what reveals them after takeBoosterBar hid them.
    const float finalScale[2] = {0.53f, 0.4f};
    for (size_t i = 0; i < 2; ++i) {
        if (eng::Widget* button = addBubbleButtons[i]) {
            button->setScale(0.1f);
            button->runAction(eng::Sequence::create(eng::Show::create(), eng::ScaleTo::create(0.3f, finalScale[i])));
        }
    }
}

namespace {

// The banner drops in from above, bounces, waits, and leaves to the end point.
eng::FiniteTimeAction* bannerSlide(float wait, const eng::Vec2& end, float leave) {
    // Place puts the banner above the screen wherever the last run left it. It falls to 680,
    // rebounds to 705 and settles at 693, which takes 0.5 s in all. The total is 0.5 plus wait
    // plus leave: 2.7 s for the moves banner and 2.3 s for good luck.
    return eng::Sequence::create(eng::Place::create(eng::Vec2(364, 1520)), eng::Show::create(),
                                 eng::MoveTo::create(0.3f, eng::Vec2(364, 680)), eng::MoveTo::create(0.1f, eng::Vec2(364, 705)),
                                 eng::MoveTo::create(0.1f, eng::Vec2(364, 693)), eng::DelayTime::create(wait),
                                 eng::MoveTo::create(leave, end), eng::Hide::create());
}

}  // namespace

// The moves, good-luck and other texts share one banner, so the texts not wanted are hidden before
// the right one is shown. The cat figures are switched in the same way.
void PropLayer::showMovesPanel() {
    playEffect("dh_beg_exercise", 1);
    for (eng::Node* text : {bannerIntroText, bannerWinText, bannerGoodLuckText}) {
        LevelNodes::show(text, false);
    }
    LevelNodes::show(bannerMovesText, true);
    LevelNodes::show(bannerScaredCat, true);
    LevelNodes::show(bannerGuideCat, false);
    if (slideBanner) {
        // An earlier slide must be stopped, or its closing Hide would make this banner vanish
        // partway through.
        slideBanner->stopAllActions();
        slideBanner->runAction(bannerSlide(1.7f, eng::Vec2(360, 1520), 0.5f));
    }
}

// Works like showMovesPanel with the other cat, a shorter wait and a quicker exit, and without a
// sound of its own.
void PropLayer::showGoodLuckPanel() {
    for (eng::Node* text : {bannerIntroText, bannerWinText, bannerMovesText}) {
        LevelNodes::show(text, false);
    }
    LevelNodes::show(bannerGoodLuckText, true);
    LevelNodes::show(bannerScaredCat, false);
    LevelNodes::show(bannerGuideCat, true);
    if (slideBanner) {
        slideBanner->stopAllActions();
        slideBanner->runAction(bannerSlide(1.5f, eng::Vec2(364, 1520), 0.3f));
    }
}

void PropLayer::showAlmostTherePanel() {
    // The panel pointer doubles as the running flag: calls are ignored until the timer below
    // clears it. If the layout can't be made the pointer stays null, so a later call tries again.
    if (almostTherePanel) {
        return;
    }
    almostTherePanel = createLayoutNode(getUiName(kAlmostThereLayout));
    if (!almostTherePanel) {
        return;
    }
    addChild(almostTherePanel, kBannerOrder);
    almostThereTimeline = createLayoutTimeline(getUiName(kAlmostThereLayout));
    if (almostThereTimeline) {
        almostTherePanel->runAction(almostThereTimeline);
        almostThereTimeline->gotoFrameAndPlay(0, 92, false);
    }
    for (auto [plist, at] : {std::pair{"res/plane/thea_although.plist", eng::Vec2(352.25f, 970.07f)},
                             std::pair{"res/plane/thea_imagine.plist", eng::Vec2(362.25f, 960.07f)}}) {
        // Each burst is made without a parent and then added to the panel at order -1, behind the
        // panel's children of order 0 and up. It therefore goes away together with the panel.
        if (eng::ParticleSystem* burst = addParticle(nullptr, plist, at, eng::Vec2(0.5f, 0.5f), 1)) {
            almostTherePanel->addChild(burst, -1);
        }
    }
    // An empty sprite serves as the clock. It hangs on the layer and not on the panel, so the
    // callback can remove the panel without removing the node whose action is running.
    eng::Sprite* timer = eng::Sprite::create();
    addChild(timer);
    // The first wait equals 92 frames at 60 a second, the length of the timeline range started
    // above, and 0.1 s is added to it. If that range changes, this wait must change too.
    timer->runAction(eng::Sequence::create(eng::Hide::create(), eng::DelayTime::create(1.5333333f),
                                           eng::DelayTime::create(0.1f), eng::CallFunc::create([this] {
                                               if (almostTherePanel) {
                                                   almostTherePanel->removeFromParent();
                                                   almostTherePanel = nullptr;
                                                   // The timeline ran on the panel, so its pointer is
                                                   // dropped together with the panel's.
                                                   almostThereTimeline = nullptr;
                                               }
                                           }),
                                           eng::RemoveSelf::create()));
}

// Reuses the status panel for the win title: the ready-go parts are hidden and the title group is
// shown. Frames 0 to 47 bring it in, and after 2 s frames 47 to 97 play.
void PropLayer::showYouWin() {
    setLocalizedText(statusTitle, 118, 1);
    if (statusTimeline) {
        statusTimeline->gotoFrameAndPlay(0, 47, false);
    }
    if (statusPanel) {
        statusPanel->setContentSize(eng::Size(720, 312));
    }
    for (eng::Node* hidden : {readyGoGroup, readyGoCatGroup, statusExtra}) {
        LevelNodes::show(hidden, false);
    }
    LevelNodes::show(statusTitleGroup, true);
    if (statusTouchPanel) {
        statusTouchPanel->setEnabled(true);
    }
    // The skeleton and the delayed second half both hang on the panel; without it only the opening
    // frames and the sound are played.
    if (statusPanel) {
        winSkeleton = LevelNodes::skeleton("thi_hardly/you_win.skel", "thi_hardly/you_win.atlas");
        LevelNodes::setAnimation(winSkeleton, "animation", true);
        winSkeleton->setPosition(365, 168);
        winSkeleton->setScale(0.76f);
        statusPanel->addChild(winSkeleton, 1);
        statusPanel->runAction(eng::Sequence::create(
            eng::DelayTime::create(2.0f), eng::CallFunc::create([this] {
                if (statusTimeline) {
                    statusTimeline->gotoFrameAndPlay(47, 97, false);
                }
            }),
            eng::DelayTime::create(0.9166667f), eng::CallFunc::create([this] {
                // Runs about 2.92 s after the start, once the closing frames have had 0.92 s. The
                // pointer is cleared so that nothing reaches the removed skeleton.
                if (winSkeleton) {
                    winSkeleton->removeFromParentAndCleanup(true);
                    winSkeleton = nullptr;
                }
            })));
    }
    playEffect("dh_fli_restless", 1);
}
