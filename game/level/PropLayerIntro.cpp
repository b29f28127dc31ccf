// The ready-go intro on the status banner: it applies the boosters chosen before the level,
// waits while their effects play, then opens the level's tips guide, its play guide or the
// gift box a video earned. A touch on the board cuts the intro short, once.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"

namespace {
// With these values the uncut intro hands over to finishReadyGo after 2 + 0.3 = 2.3 seconds. A cut
// intro hands over 0.9 seconds after the touch.
constexpr float kBannerUp = 2;
constexpr float kBannerOut = 0.3f;
constexpr float kCutBannerOut = 0.9f;
constexpr int kCatHolder = 473;
// The banner's own panel carries the intro; the tag leaves its other actions alone.
constexpr int kIntroTag = 0x1a7e0;

eng::SkeletonAnimation* cat(const char* animation, float scale, const eng::Vec2& at) {
    eng::SkeletonAnimation* c = LevelNodes::skeleton("thi_hardly/game_cat.skel", "thi_hardly/game_cat.atlas");
    LevelNodes::setAnimation(c, animation, true);
    c->setScale(scale);
    c->setPosition(at);
    return c;
}
}  // namespace

// The result is in seconds and the three parts add up before scaling. Lightning alone gives 2.3 *
// 2.1 = 4.83, all three give 4.3 * 2.1 = 9.03, and none gives 0, so the follow-up then comes with
// no extra wait after the banner.
float PropLayer::introBoosterDelayFor(bool lightning, bool sight, bool extraBubbles) {
    return ((lightning ? 2.3f : 0) + (sight ? 1 : 0) + (extraBubbles ? 1 : 0)) * 2.1f;
}

namespace {
// A chosen booster and its free variant are joined with "or", so having both set still counts as
// one wait.
float storedBoosterDelay() {
    return PropLayer::introBoosterDelayFor(getBoolSetting("bUseLightning", 0) || getBoolSetting("btn_lightning_free", 0),
                                           getBoolSetting("bUseSight", 0),
                                           getBoolSetting("bUsePlayAddBubble", 0) ||
                                               getBoolSetting("btn_add_bubble_free", 0));
}
}  // namespace

void PropLayer::showReadyGo() {
    playEffect("dh_ove_destructor", 1);
    if (statusTimeline) statusTimeline->gotoFrameAndPlay(0, 47, false);
    if (statusTouchPanel) statusTouchPanel->setEnabled(false);
    if (statusPanel) statusPanel->setContentSize(eng::Size(720, 250));
    if (readyGoGroup) {
        readyGoGroup->setVisible(true);
        readyGoGroup->setLocalZOrder(10);
    }
    LevelNodes::show(statusTitleGroup, false);
    LevelNodes::show(readyGoCatGroup, true);
    LevelNodes::show(statusExtra, false);
    LevelNodes::show(bannerIntroText, true);
    for (eng::Node* text : {bannerMovesText, bannerWinText, bannerGoodLuckText}) LevelNodes::show(text, false);
    // While this is set, checkPanelShowing reports the board as blocked; finishReadyGo clears it.
    introRunning = true;
    introBoosterDelay = storedBoosterDelay();
    // Both banner cats hang on one null check, so they must be created together. A later intro
    // finds them set and adds no second pair.
    if (!bannerScaredCat && slideBanner) {
        bannerScaredCat = cat("fear2", 1.65f, eng::Vec2(150, 125));
        bannerGuideCat = cat("guide", 1.8f, eng::Vec2(160, 130));
        slideBanner->addChild(bannerScaredCat);
        slideBanner->addChild(bannerGuideCat);
    }
    // If the holder is not found, introCat stays null and the next intro tries again.
    if (!introCat) {
        if (eng::Node* holder = LevelNodes::child(readyGoCatGroup, kCatHolder)) {
            introCat = cat("guide", 1.8f, eng::Vec2(15, -35));
            holder->addChild(introCat);
        }
    }
    LevelNodes::show(introCat, true);
    // The follow-up is settled now, so a cut intro still ends in the level's guide.
    const IntroFollowUp next = chooseIntroFollowUp();
    tipsPending = next == IntroFollowUp::TipsGuide;
    playGuidePending = next == IntroFollowUp::PlayGuide;
    PropLayer* self = this;
    eng::Node* carrier = statusPanel ? static_cast<eng::Node*>(statusPanel) : this;
    // An earlier intro on the panel must end here, or its callbacks would start the clock and open
    // a guide a second time.
    if (statusPanel) statusPanel->stopActionByTag(kIntroTag);
    eng::Action* intro = eng::Sequence::create({
        eng::DelayTime::create(kBannerUp),
        eng::CallFunc::create([self] {
            if (self->statusTimeline) self->statusTimeline->gotoFrameAndPlay(47, 97, false);
        }),
        eng::DelayTime::create(kBannerOut),
        eng::CallFunc::create([self] { self->finishReadyGo(); }),
        eng::DelayTime::create(introBoosterDelay),
        eng::CallFunc::create([self] { self->runIntroFollowUp(); }),
    });
    // skipReadyGo finds the sequence by this tag, so it has to be set on every sequence that plays
    // the intro on the panel.
    intro->setTag(kIntroTag);
    carrier->runAction(intro);
}

// This is more than a query: it stores the level as shown, so a second call for the same level can
// give another answer. Call it once per intro and keep the result in the pending flags, as
// showReadyGo does.
PropLayer::IntroFollowUp PropLayer::chooseIntroFollowUp() {
    // The daily challenge leaves both stored guide indexes untouched.
    if (dailyChallenge) return IntroFollowUp::GiftBox;
    const int level = levelIndex;
    // Tips win over the play guide when a level has both. That path returns before the play
    // guide's index is written, so a later run of the same level can still show the play guide. A
    // set unlockFree entry shows the tips again even when the index has already reached this
    // level.
    if (introTipsKindFor(level) >= 0 &&
        (getIntSetting("showTipsGuideIndex_", -1) < level || unlockFree[kUnlockColour])) {
        setIntSetting("showTipsGuideIndex_", level);
        return IntroFollowUp::TipsGuide;
    }
    const bool guideLevel = level == 1 || level == 3 || level == 7 || level == 10;
    // Level 0 gets its play guide on each run. The others need a lower stored index: level 7 with
    // 3 stored passes and stores 7, after which 7 < 7 fails and the gift box is chosen.
    if (level == 0 || (guideLevel && getIntSetting("showPlayGuideIndex_", -1) < level)) {
        setIntSetting("showPlayGuideIndex_", level);
        return IntroFollowUp::PlayGuide;
    }
    return IntroFollowUp::GiftBox;
}

void PropLayer::runIntroFollowUp() {
    // Both flags come from one choice, so at most one is set. Each is cleared before its guide
    // opens, so a second run cannot open it again.
    if (tipsPending) {
        tipsPending = false;
        showIntroTipsGuide();
    } else if (playGuidePending) {
        playGuidePending = false;
        showLevelPlayGuide(statusBanner);
    } else {
        CallOpenGift();
    }
}

// The banner leaves: the first-use pointer, the boosters chosen before the level, the clock.
void PropLayer::finishReadyGo() {
    showRegisterGuide();
    updateToolUseState(3);
    // Only the banner is over at this point. The follow-up still waits introBoosterDelay, and the
    // intro no longer blocks touches during that time.
    introRunning = false;
    countdownRunning = true;
}

void PropLayer::skipReadyGo() {
    introBoosterDelay = storedBoosterDelay();
    eng::Node* carrier = statusPanel ? static_cast<eng::Node*>(statusPanel) : this;
    // Without this stop the first sequence would go on and run finishReadyGo and the follow-up as
    // well.
    if (statusPanel) statusPanel->stopActionByTag(kIntroTag);
    if (statusTimeline) statusTimeline->gotoFrameAndPlay(47, 97, false);
    PropLayer* self = this;
    eng::Action* intro = eng::Sequence::create({
        eng::DelayTime::create(kCutBannerOut),
        eng::CallFunc::create([self] { self->finishReadyGo(); }),
        eng::DelayTime::create(introBoosterDelay),
        eng::CallFunc::create([self] { self->runIntroFollowUp(); }),
    });
    intro->setTag(kIntroTag);
    carrier->runAction(intro);
}

void PropLayer::showIntroTipsGuide() {
    const int kind = introTipsKindFor(levelIndex);
    if (kind >= 0) showTipsGuide(kind);
}

// Asking has side effects: it hides the booster hint, cuts a running intro and may hide the fire
// panel. The result is true while the slide banner, the intro, the play guide or the gift is
// showing.
bool PropLayer::checkPanelShowing() {
    hideBoosterHintPanel();
    bool blocked = slideBanner && slideBanner->isVisible();
    if (introRunning) {
        // The flag is set before the cut, so further touches while the banner leaves are still
        // blocked but do not restart the 0.9 second wait.
        if (!introSkipped) {
            introSkipped = true;
            skipReadyGo();
        }
        blocked = true;
    }
    if (playGuideShowing || tipsGuideShowing) {
        // A tips guide on its own hides the fire panel but does not block.
        blocked = blocked || playGuideShowing;
        HideFirePanel();
    }
    return giftShowing || blocked;
}

bool PropLayer::isReadyGoRunning() const { return introRunning; }
