// The level-start dialog's booster row: each booster's toggle (select, or buy when the stock
// is out), what is free for the next level (a timed free period, the question mark's video
// gift, a first-use guide), the counts after a purchase, and the question mark's hourly
// countdown.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/FreeToolPeriod.h"
#include "game/common/HostMessages.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/dialogs/BoosterPrices.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/dialogs/GamePlayLayer.h"
#include "game/dialogs/LevelStartHost.h"
#include "game/dialogs/VideoOffer.h"

using dialog::child;
using dialog::named;
using dialog::setEnabled;
using dialog::setShown;

namespace {

constexpr const char* kClick = "dh_sax_worse";
constexpr const char* kSelectSound = "dh_add_fine";

namespace entry {
constexpr int questionIcon = 398;
constexpr int questionGlow = 399;
constexpr int questionFrame = 401;
constexpr int questionVideo = 404;
constexpr int freeBadge = 1791;
constexpr int questionTime = 1831;
constexpr int questionInner = 1832;
constexpr int selectedMark = 1833;  // two: 1833, 1834
}  // namespace entry

// The six boosters the row may offer, in the order of the free display.
constexpr std::array<PreLevelBooster, 6> kFreeOrder = {PreLevelBooster::Swap,         PreLevelBooster::BadBoon,
                                                       PreLevelBooster::Death,        PreLevelBooster::DarkPowers,
                                                       PreLevelBooster::ExtraBubbles, PreLevelBooster::Lightning};
// The question mark's gift draws from them in this order.
constexpr std::array<PreLevelBooster, 6> kGiftOrder = kFreeOrder;
// Count labels are filled in this order on show.
constexpr std::array<PreLevelBooster, 7> kCountOrder = {
    PreLevelBooster::Sight,   PreLevelBooster::Swap,       PreLevelBooster::Lightning,   PreLevelBooster::BadBoon,
    PreLevelBooster::Death,   PreLevelBooster::DarkPowers, PreLevelBooster::ExtraBubbles};

std::size_t at(PreLevelBooster b) { return std::size_t(b); }

}  // namespace

// Caches the row's child pointers, which the later methods use instead of searching again. Every
// lookup starts from boosters_ or questionMarkButton_, so those must be filled first.
void GamePlayLayer::findBoosterRowWidgets() {
    for (int i = 0; i < kPreLevelBoosterCount; ++i) {
        BoosterRowMarks& m = rowMarks_[std::size_t(i)];
        eng::Node* node = boosters_[std::size_t(i)].node;
        m.selected = {child<eng::Node>(node, entry::selectedMark), child<eng::Node>(node, entry::selectedMark + 1)};
        m.addBadge = named<eng::Node>(boosters_[std::size_t(i)].countHolder, "add");
        m.count = named<eng::TextAtlas>(boosters_[std::size_t(i)].countHolder, "num");
        m.freeBadge = child<eng::Node>(node, entry::freeBadge);
    }
    questionMarkInner_ = child(questionMarkButton_, entry::questionInner);
    questionMarkIcon_ = child<eng::Node>(questionMarkButton_, entry::questionIcon);
    // The order matters: setQuestionMarkState addresses these by index, 0 for the glow, 1 for the
    // frame and 2 for the video mark.
    questionMarkParts_ = {child<eng::Node>(questionMarkButton_, entry::questionGlow),
                          child<eng::Node>(questionMarkButton_, entry::questionFrame),
                          child<eng::Node>(questionMarkButton_, entry::questionVideo)};
    questionMarkCountdown_ = child<eng::Text>(questionMarkButton_, entry::questionTime);
}

void GamePlayLayer::wireBoosterRowHandlers() {
    using Handler = void (GamePlayLayer::*)(eng::Ref*, eng::Widget::TouchEventType);
    // Entry i is wired to boosters_[i], and the rest of the code indexes boosters_ by the enum's
    // value. The list must therefore follow the enum's order; two swapped entries would still
    // compile, but a tap would toggle the wrong booster.
    constexpr std::array<Handler, kPreLevelBoosterCount> handlers = {
        &GamePlayLayer::onBtnSightTouch,      &GamePlayLayer::onBtnSwapTouch,      &GamePlayLayer::onBtnBadBoonTouch,
        &GamePlayLayer::onBtnDeathTouch,      &GamePlayLayer::onBtnDarkPowersTouch, &GamePlayLayer::onBtnLightningTouch,
        &GamePlayLayer::onBtnAddBubblesTouch};
    for (int i = 0; i < kPreLevelBoosterCount; ++i) {
        onWidgetTouch(boosters_[std::size_t(i)].button, this, handlers[std::size_t(i)]);
    }
    onWidgetTouch(questionMarkButton_, this, &GamePlayLayer::onBtnQuestionMarkTouch);
}

// --- toggles -------------------------------------------------------------------------------

#define BOOSTER_HANDLER(NAME, BOOSTER)                                                  \
    void GamePlayLayer::NAME(eng::Ref* sender, eng::Widget::TouchEventType type) {      \
        if (buttonTouchEnded(sender, type)) {                                           \
            toggleBooster(PreLevelBooster::BOOSTER);                                    \
        }                                                                               \
    }
// All seven handlers differ just in the enum value they pass on, and act when buttonTouchEnded
// accepts the touch.
BOOSTER_HANDLER(onBtnSightTouch, Sight)
BOOSTER_HANDLER(onBtnSwapTouch, Swap)
BOOSTER_HANDLER(onBtnBadBoonTouch, BadBoon)
BOOSTER_HANDLER(onBtnDeathTouch, Death)
BOOSTER_HANDLER(onBtnDarkPowersTouch, DarkPowers)
BOOSTER_HANDLER(onBtnAddBubblesTouch, ExtraBubbles)
BOOSTER_HANDLER(onBtnLightningTouch, Lightning)
#undef BOOSTER_HANDLER

// A free booster stays chosen; a guide's booster becomes free; no stock (outside a free
// period) opens the purchase popup; anything else flips the choice and its keys.
void GamePlayLayer::toggleBooster(PreLevelBooster booster) {
    const int stock = preLevelBoosterStock(booster);
    eng::Node* freeBadge = rowMarks_[at(booster)].freeBadge;
    // Outside a free period a visible badge means this booster was given for the level, so the tap
    // just clicks and the choice stays. During a free period the badge is up too, but the booster
    // can still be switched on and off.
    if (freeBadge && freeBadge->isVisible() && !freePeriodRunning_) {
        playEffect(kClick);
        return;
    }
    // Asked before the stock test, so a guided booster with a stock of 0 is granted instead of
    // opening the purchase popup. A true result means the guide used up the tap.
    if (guideStep_ && guideStep_(booster)) {
        return;
    }
    const PreLevelBoosterInfo& info = preLevelBoosterInfo(booster);
    // With stock 0 and no free period the choice is left as it was and the popup gets the
    // booster's buy kind. With stock 0 inside a free period the tap falls through to the flip
    // below.
    if (stock == 0 && !freePeriodRunning_) {
        playEffect(kClick);
        if (LevelStartHost* map = host()) {
            map->showBoostersBuyLayer(info.buyKind);
        }
        return;
    }
    const bool selected = !boosterSelected_[at(booster)];
    if (selected) {
        playEffect(kSelectSound, 1);
        sendStatistics(info.statistic);
    } else {
        playEffect(kClick);
    }
    showSelected(booster, selected);
    setBoolSetting(info.useKey, selected);
    // Extra bubbles are recorded under a second key as well. It has to change together with the
    // use key, here as in grantFreeBooster and updateToolStateAfterBuy.
    if (booster == PreLevelBooster::ExtraBubbles) {
        setBoolSetting("bAdd3Bubble", selected);
    }
}

// Keeps the flag and both marks in step. It writes no settings, so a caller that wants the choice
// stored sets the keys itself.
void GamePlayLayer::showSelected(PreLevelBooster b, bool selected) {
    boosterSelected_[at(b)] = selected;
    for (eng::Node* mark : rowMarks_[at(b)].selected) {
        setShown(mark, selected);
    }
}

// Makes one booster free for the level. The offer flag and the free key are set before the
// refresh, because updateFreeBoosterMarks shows a booster as free when it finds both.
void GamePlayLayer::grantFreeBooster(PreLevelBooster booster) {
    row_.offered[at(booster)] = true;
    if (const char* key = preLevelBoosterInfo(booster).freeKey) {
        setBoolSetting(key, true);
    }
    if (booster == PreLevelBooster::ExtraBubbles) {
        setBoolSetting("bAdd3Bubble", true);
    }
    updateFreeBoosterMarks();
}

// A booster without a free key reads as not free.
bool GamePlayLayer::isFreeKeySet(PreLevelBooster b) const {
    const char* key = preLevelBoosterInfo(b).freeKey;
    return key && getBoolSetting(key, 0);
}

// --- counts and what is free ------------------------------------------------------------------

void GamePlayLayer::showCountLabels() {
    // First puts each booster in the same state, with marks off and both count and add badge on;
    // the second pass then hides one of the two.
    for (int i = 0; i < kPreLevelBoosterCount; ++i) {
        BoosterRowMarks& m = rowMarks_[std::size_t(i)];
        for (eng::Node* mark : m.selected) {
            setShown(mark, false);
        }
        setShown(m.count, true);
        setShown(m.addBadge, true);
    }
    for (PreLevelBooster b : kCountOrder) {
        BoosterRowMarks& m = rowMarks_[at(b)];
        const int stock = preLevelBoosterStock(b);
        if (m.count) {
            m.count->setString(std::to_string(stock));
        }
        // Exactly one of the pair stays up: stock 3 hides the add badge and leaves the number 3,
        // stock 0 hides the number and leaves the add badge.
        setShown(stock != 0 ? m.addBadge : m.count, false);
    }
}

// Rebuilds the free badges from the offer, the free keys and the free period. Sight is not in
// kFreeOrder, so its display is left alone.
void GamePlayLayer::updateFreeBoosterMarks() {
    for (PreLevelBooster b : kFreeOrder) {
        setShown(rowMarks_[at(b)].freeBadge, false);
    }
    for (PreLevelBooster b : kFreeOrder) {
        // The key alone is not enough: a key still set for a booster this row leaves off must not
        // select it.
        if (row_.isOffered(b) && isFreeKeySet(b)) {
            setShown(boosters_[at(b)].countHolder, false);
            showSelected(b, true);
            setShown(rowMarks_[at(b)].freeBadge, true);
        }
    }
    // Runs last so that a free period overrides the keys: the counts of all six are hidden and
    // each offered booster wears the badge. The selection is not changed here, since the player
    // still chooses during a period.
    if (freePeriodRunning_) {
        for (PreLevelBooster b : kFreeOrder) {
            setShown(boosters_[at(b)].countHolder, false);
            setShown(rowMarks_[at(b)].freeBadge, row_.isOffered(b));
        }
    }
}

// A period bought after another one starts when that one ends: the shared period helper
// counts a start still ahead of now as running.
void GamePlayLayer::updateFreeToolPeriod() {
    UserData* user = UserData::getInstance();
    freePeriodStart_ = user->getUsedToolFreeOldTime();
    const int type = user->getUsedToolFreeTimeType();
    // A type with a length marks the period as running at first, and the test below takes that
    // back when its time is used up. The order matters: the other way round, an expired period
    // would count as running.
    if (freeToolPeriodSeconds(type) > 0) {
        freePeriodLength_ = freeToolPeriodSeconds(type);
        freePeriodRunning_ = true;
    }
    if (secondsLeftInPeriod(freePeriodStart_, freePeriodLength_) <= 0) {
        freePeriodRunning_ = false;
    }
}

// The period is refreshed first because both calls below read freePeriodRunning_. While it runs,
// the question mark goes dark, as its gift would add nothing. With no period running, the display
// is left untouched.
void GamePlayLayer::updatePlayToolFreeState() {
    updateFreeToolPeriod();
    if (freePeriodRunning_) {
        setQuestionMarkState(false);
        updateFreeBoosterMarks();
    }
}

void GamePlayLayer::updateToolStateAfterBuy(ShowBuyToolType kind, int packTag) {
    PreLevelBooster booster;
    // A purchase kind that maps to no booster of this row changes nothing here; booster holds no
    // value in that case and must not be read.
    if (!preLevelBoosterOf(kind, booster)) {
        return;
    }
    // The pack is added to the stock and stored here, so a caller must not add it too. With 2 in
    // stock and a pack of 5, 7 is stored and shown.
    const int stock = preLevelBoosterStock(booster) + boosterPackCount(packTag);
    setPreLevelBoosterStock(booster, stock);
    BoosterRowMarks& m = rowMarks_[at(booster)];
    if (m.count) {
        m.count->setString(std::to_string(stock));
    }
    // The holder may have been hidden by a free mark or a guide, so it is shown again along with
    // the number.
    setShown(boosters_[at(booster)].countHolder, true);
    setShown(m.count, true);
    setShown(m.addBadge, false);
    // Extra bubbles and lightning are chosen at once after the purchase, keys included; the other
    // boosters wait for a tap.
    if (booster == PreLevelBooster::ExtraBubbles) {
        showSelected(booster, true);
        setBoolSetting("bUsePlayAddBubble", true);
        setBoolSetting("bAdd3Bubble", true);
    } else if (booster == PreLevelBooster::Lightning) {
        showSelected(booster, true);
        setBoolSetting("bUseLightning", true);
    }
}

// --- the question mark -------------------------------------------------------------------------

int GamePlayLayer::questionMarkSecondsLeft() const { return secondsLeftInPeriod(questionMarkStart_, kQuestionMarkPeriod); }

// The label has no hours: the first second of the hour reads 59:59, not 00:00.
void GamePlayLayer::writeQuestionMarkCountdown(int secs) {
    if (!questionMarkCountdown_) {
        return;
    }
    // For a period of 3600 seconds, a full 3600 would print as 00:00 because the minutes wrap at
    // 60; capped to 3599 it prints 59:59. A value of 125 prints 02:05.
    secs = std::min(secs, kQuestionMarkPeriod - 1);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (secs / 60) % 60, secs % 60);
    questionMarkCountdown_->setString(text);
}

// Switches the whole question mark between lit (tappable, glow and video mark shown, countdown
// hidden) and waiting (disabled, countdown shown).
void GamePlayLayer::setQuestionMarkState(bool active) {
    questionMarkActive_ = active;
    setEnabled(questionMarkButton_, active);
    setEnabled(questionMarkInner_, active);
    // The icon and the frame are held as plain nodes, so they are enabled or disabled only if they
    // turn out to be widgets; the cast also skips a null pointer.
    for (eng::Node* node : {questionMarkIcon_, questionMarkParts_[1]}) {
        if (auto* widget = dynamic_cast<eng::Widget*>(node)) {
            widget->setEnabled(active);
        }
    }
    setShown(questionMarkParts_[0], active);
    setShown(questionMarkParts_[2], active);
    setShown(questionMarkCountdown_, !active);
    // With nothing offered, or everything offered already free, waiting would bring no gift. The
    // countdown is hidden and the video mark stays up, disabled. This must come after the general
    // settings above, which it overrides.
    if (row_.offeredCount < 1 || freePeriodRunning_) {
        setShown(questionMarkParts_[2], true);
        if (auto* widget = dynamic_cast<eng::Widget*>(questionMarkParts_[2])) {
            widget->setEnabled(false);
        }
        setShown(questionMarkCountdown_, false);
    }
    // Lit, the timeline loops frames 0 to 60; waiting, it rests on frame 0.
    if (questionMarkTimeline_) {
        if (active) {
            questionMarkTimeline_->gotoFrameAndPlay(0, 60, true);
        } else {
            questionMarkTimeline_->gotoFrameAndPause(0);
        }
    }
}

// Sets the mark for a fresh opening. The offer count and the free period must be up to date by
// now. With 1200 seconds left it waits at 20:00; with 0 left, 2 boosters offered and no free
// period it lights.
void GamePlayLayer::showQuestionMarkOnOpen() {
    questionMarkVideoPending_ = false;
    const int secs = questionMarkSecondsLeft();
    writeQuestionMarkCountdown(secs);
    setQuestionMarkState(secs <= 0 && row_.offeredCount >= 1 && !freePeriodRunning_);
}

// Each frame while open: the countdown runs while the question mark shows, lights it at zero,
// and a free period that has run out stops counting as running.
void GamePlayLayer::runQuestionMarkFrame() {
    if (questionMarkButton_ && questionMarkButton_->isVisible() && row_.offeredCount > 0) {
        const int secs = questionMarkSecondsLeft();
        writeQuestionMarkCountdown(secs);
        // The active test keeps the loop from being restarted on each frame, and the pending test
        // keeps the mark from lighting while a requested video is still unpaid.
        if (secs <= 0 && !freePeriodRunning_ && !questionMarkActive_ && !questionMarkVideoPending_) {
            setQuestionMarkState(true);
        }
    }
    // Comes after the question mark's test, so a mark held dark by the period lights on the next
    // frame at the earliest. Just the flag is dropped; the badges are not redrawn here.
    if (freePeriodRunning_ && secondsLeftInPeriod(freePeriodStart_, freePeriodLength_) < 1) {
        freePeriodRunning_ = false;
    }
}

// True while some offered booster is not free yet: 3 offered with 2 free gives 2 < 3, so a gift is
// left. With none offered, 0 < 0 is false.
bool GamePlayLayer::checkBVideo() const {
    int free = 0;
    for (PreLevelBooster b : kFreeOrder) {
        free += row_.isOffered(b) && isFreeKeySet(b) ? 1 : 0;
    }
    return free < row_.offeredCount;
}

void GamePlayLayer::onBtnQuestionMarkTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    if (VideoOffer::isAvailable() && checkBVideo()) {
        // Disabled and marked pending before the request goes out, so a second tap cannot ask for
        // another video.
        setEnabled(questionMarkButton_, false);
        setEnabled(questionMarkInner_, false);
        questionMarkVideoPending_ = true;
        sendStatistics("watch_video_watch_taped");
        VideoOffer::request(kQuestionMarkRewardId);
    } else if (LevelStartHost* map = host()) {
        map->showLimitAdsLayer(0);
    }
}

// Pays the reward: the mark goes dark, the wait starts again from now, and showToolType gives the
// gift.
void GamePlayLayer::payQuestionMarkVideo() {
    questionMarkVideoPending_ = false;
    setQuestionMarkState(false);
    setIntSetting("question_mark_old_time", getTimeStampSeconds());
    // Read back from the setting so the field and the stored time agree; questionMarkSecondsLeft
    // counts from the field.
    questionMarkStart_ = getIntSetting("question_mark_old_time", 0);
    if (questionMarkCountdown_) {
        questionMarkCountdown_->setString("59:59");
    }
    showToolType();
}

// One offered booster that is not free yet, drawn at random, becomes free.
void GamePlayLayer::showToolType() {
    // The boosters that can still be given are packed at the front, and n counts them. Offered
    // BadBoon, Death and Lightning with Death already free gives an offeredCount of 3, candidates
    // BadBoon and Lightning, and n = 2.
    std::array<PreLevelBooster, 6> candidates{};
    int n = 0;
    row_.offeredCount = 0;
    for (PreLevelBooster b : kGiftOrder) {
        if (row_.isOffered(b)) {
            ++row_.offeredCount;
            if (!isFreeKeySet(b)) {
                candidates[std::size_t(n++)] = b;
            }
        }
    }
    // With no candidate the draw is skipped, since a remainder by 0 is undefined. The sound and
    // the refresh still follow.
    const int index = n >= 1 ? std::rand() % n : 0;
    playEffect(kSelectSound, 1);
    if (n >= 1) {
        setBoolSetting(preLevelBoosterInfo(candidates[std::size_t(index)]).freeKey, true);
    }
    // Must follow the key just set, which is what turns the drawn booster's badge on.
    updateFreeBoosterMarks();
}
