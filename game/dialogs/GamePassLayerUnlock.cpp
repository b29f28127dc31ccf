// The level-won screen's booster-unlock popup: which boosters this win unlocks, the popup that
// announces one (or gives one away) when the count-ups start, and its video that gives two
// more on the levels that offer it.
#include <algorithm>

#include "engine/core/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/LayoutPopup.h"
#include "game/common/Localization.h"
#include "game/common/LocalizedText.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimelineSegment.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/dialogs/GamePassLayer.h"
#include "game/dialogs/LevelEndHost.h"
#include "game/dialogs/VideoOffer.h"

using dialog::child;
using dialog::setEnabled;
using dialog::setShown;

namespace {

constexpr const char* kAnswerSound = "dh_exp_hold";

namespace entry {
constexpr int closeButton = 61;
constexpr int panel = 1960;
constexpr int title = 1961;
constexpr int subtitle = 1962;
constexpr int okButton = 1963;
constexpr int okLabel = 1964;
constexpr int videoGroup = 1965;
constexpr int videoButton = 1966;
constexpr int videoLabel = 1967;
// First of a run read as mark + i, so the three marks are 1968 to 1970.
constexpr int mark = 1968;  // three
constexpr int spare = 1971;
// First of a run read as icon + i in UnlockIcon order, 1972 to 1984; reordering that enum would
// light the wrong icons.
constexpr int icon = 1972;  // thirteen
constexpr int swapVariantOld = 1295;
constexpr int swapVariantNew = 1296;
}  // namespace entry

// Timeline frames. At the 60 frames a second used below, the opening lasts 46 / 60, about 0.77 s.
constexpr int kOpenEnd = 46;
constexpr int kVideoFrom = 55;
constexpr int kVideoTo = 125;
// The levels (by index) whose popup offers a video for two more of its gift.
constexpr int kColourGiftLevel = 10;
constexpr int kSwapGiftLevel = 15;
// Ids handed to VideoOffer::request. That this one equals the gift level's index is a coincidence
// of value; the two are used for different things.
constexpr int kColourVideoReward = 10;
constexpr int kSwapVideoReward = 19;

bool isVideoGiftLevel(int index) { return index == kColourGiftLevel || index == kSwapGiftLevel; }

void addColourBubbles(int n) { UserData::getInstance()->setColorBubble(UserData::getInstance()->getColorBubble() + n); }
void addSwaps(int n) { UserData::getInstance()->setSuperSwapCount(UserData::getInstance()->getSuperSwapCount() + n); }

}  // namespace

// Each booster becomes new once per player (its key is written at once); the daily challenge
// unlocks nothing, and levels 71 and 91 keep to their own gifts.
void GamePassLayer::decideUnlocks() {
    // The index is 0-based, so the thresholds below read one lower than the level number on
    // screen: 17 is level 18.
    const int index = levelIndex_;
    const bool giftLevel = index == 70 || index == 90;
    // The flag is cleared first because the screen is kept between wins and would otherwise still
    // hold the last win's news. The stored key then makes sure a booster is new only once.
    auto check = [&](NewUnlock unlock, const char* key, bool when) {
        newUnlocks_[std::size_t(unlock)] = false;
        if (!daily_ && !getBoolSetting(key, 0) && when && !giftLevel) {
            newUnlocks_[std::size_t(unlock)] = true;
            setBoolSetting(key, true);
        }
    };
    check(kNewDeleteFive, "bOpenDeleteFiveBubble", index >= 27);
    check(kNewSparklingBlast, "bOpenSparklingBlast", index >= 24);
    check(kNewFireball, "bOpenFireball", index >= 17);
    // Lightning and the extra bubbles wait while a board booster is new. A player who wins index
    // 27 with no key set gets all three board boosters at once, lightning on the next win that
    // qualifies, and the extra bubbles on one after that.
    const bool boardBoosterNew = newUnlocks_[kNewFireball] || newUnlocks_[kNewSparklingBlast] || newUnlocks_[kNewDeleteFive];
    check(kNewLightning, "bOpenLightning", index >= 18 && index != 20 && !boardBoosterNew);
    check(kNewAddBubbles, "bOpenAdd3Bubbles", index >= 22 && !boardBoosterNew && !newUnlocks_[kNewLightning]);
    // A popup already waiting stays waiting, as nothing here clears the flag. The daily challenge
    // never asks for one.
    if (unlockPending_ || daily_) {
        return;
    }
    constexpr int kPopupLevels[] = {10, 15, 17, 18, 20, 22, 70, 90};
    const bool popupLevel = std::find(std::begin(kPopupLevels), std::end(kPopupLevels), index) != std::end(kPopupLevels);
    const bool anyNew = std::any_of(newUnlocks_.begin(), newUnlocks_.end(), [](bool b) { return b; });
    // The listed levels get the popup even when no booster is new, because some of them give a
    // gift or present something of their own.
    unlockPending_ = popupLevel || anyNew;
}

void GamePassLayer::showBoostersUnlockedLayer() {
    // Opening is not repeatable: chooseUnlockIcon pays out the gift, so a second run over an open
    // popup would pay it twice.
    if (unlockPopup_) {
        return;
    }
    playPopupOpenSound(this);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("level_hud.plist");  // the booster icons
    unlockPopup_ = layout_popup::open(this, kUnlockLayout, 11, unlockTimeline_);
    if (!unlockPopup_) {
        return;
    }
    // Has to come before the rest, which works through the pointers it fills.
    findUnlockWidgets();
    setEnabled(unlockClose_, true);
    // The swap icon holds two drawings, and this setting picks the one shown.
    const bool newSwap = getBoolSetting("bNewBubble", 0);
    eng::Node* swap = unlockIcons_[kIconSuperSwap];
    setShown(child<eng::Node>(swap, entry::swapVariantOld), !newSwap);
    setShown(child<eng::Node>(swap, entry::swapVariantNew), newSwap);
    setShown(child<eng::Node>(unlockPopup_, entry::spare), false);
    eng::Node* panel = child<eng::Node>(unlockPopup_, entry::panel);
    eng::Text* title = child<eng::Text>(panel, entry::title);
    eng::Text* subtitle = child<eng::Text>(panel, entry::subtitle);
    setLocalizedText(title, 209);
    setLocalizedText(subtitle, 210);
    setLocalizedText(unlockOkLabel_, 211);
    setLocalizedText(child<eng::Text>(unlockVideo_, entry::videoLabel), 24);
    setEnabled(unlockOk_, true);
    layout_popup::play(unlockTimeline_, 0, kOpenEnd);
    playTimelineSegment(unlockVideoGroup_, unlockTimeline_, kVideoFrom, kVideoTo, 0);
    // Hidden for the opening frames only; the delayed step at the end brings them up. OK is shown
    // and enabled from the start.
    setShown(unlockClose_, false);
    setShown(unlockVideoGroup_, false);
    setEnabled(unlockVideo_, true);
    setShown(unlockOk_, true);
    for (eng::Node* mark : unlockMarks_) {
        setShown(mark, false);
    }
    if (isVideoGiftLevel(levelIndex_)) {
        setLocalizedText(unlockOkLabel_, 417);
        if (unlockOkLabel_) {
            // The scale goes back to 1 first because fitScale may return nothing, and the label
            // should then stand at full size.
            unlockOkLabel_->setScale(1);
            if (std::optional<float> scale = fitScale(unlockOkLabel_->getContentSize(), 260, 48)) {
                unlockOkLabel_->setScale(*scale);
            }
        }
        // The first mark belongs to the colour bubble and the third to the swap; the second stays
        // hidden.
        setShown(unlockMarks_[levelIndex_ == kColourGiftLevel ? 0 : 2], true);
    }
    setShown(title, true);
    setShown(subtitle, true);
    chooseUnlockIcon();
    // The close button and (where it pays) the video come up when the opening frames end.
    const bool offersVideo = isVideoGiftLevel(levelIndex_);
    // The wait matches the opening, and the choice about the video is captured now, so it does not
    // depend on the level index later.
    unlockPopup_->runAction(eng::Sequence::create(eng::DelayTime::create(kOpenEnd / 60.0f), eng::CallFunc::create([this, offersVideo] {
                                                      setShown(unlockClose_, true);
                                                      setShown(unlockVideoGroup_, offersVideo);
                                                  })));
}

void GamePassLayer::findUnlockWidgets() {
    // The lookups follow the nesting: the video button sits in its group and the marks sit in the
    // button, so each parent has to be found before its children.
    eng::Node* panel = child<eng::Node>(unlockPopup_, entry::panel);
    unlockOk_ = child(panel, entry::okButton);
    unlockOkLabel_ = child<eng::Text>(unlockOk_, entry::okLabel);
    unlockClose_ = child(panel, entry::closeButton);
    unlockVideoGroup_ = child<eng::Node>(panel, entry::videoGroup);
    unlockVideo_ = child(unlockVideoGroup_, entry::videoButton);
    for (int i = 0; i < 3; ++i) {
        unlockMarks_[std::size_t(i)] = child<eng::Node>(unlockVideo_, entry::mark + i);
    }
    for (int i = 0; i < kIconCount; ++i) {
        unlockIcons_[std::size_t(i)] = child<eng::Node>(panel, entry::icon + i);
    }
    // Wired on every opening, since each popup brings new widgets.
    onWidgetTouch(unlockOk_, this, &GamePassLayer::onBtnUnlockOkTouch);
    onWidgetTouch(unlockClose_, this, &GamePassLayer::onBtnUnlockCloseTouch);
    onWidgetTouch(unlockVideo_, this, &GamePassLayer::onBtnUnlockVideoTouch);
}

// One icon, by the first rule that holds; the gift levels give one of theirs.
void GamePassLayer::chooseUnlockIcon() {
    // Besides picking the icon this pays the gift of levels 10, 15, 70 and 90 (by index), one
    // piece each, so it may run only once per popup.
    for (eng::Node* icon : unlockIcons_) {
        setShown(icon, false);
    }
    UserData* user = UserData::getInstance();
    const int index = levelIndex_;
    int shown = kNoIcon;
    if (index == kColourGiftLevel) {
        shown = kIconColorBubble;
        addColourBubbles(1);
    } else if (index == kSwapGiftLevel) {
        shown = kIconSuperSwap;
        addSwaps(1);
    } else if (newUnlocks_[kNewLightning]) {
        shown = kIconLightning;
    } else if (newUnlocks_[kNewAddBubbles]) {
        shown = kIconAddBubbles;
    } else if (newUnlocks_[kNewDeleteFive]) {
        shown = kIconDeleteFive;
    } else if (index == 20) {
        shown = kIconParrot;
    } else if (newUnlocks_[kNewSparklingBlast]) {
        shown = kIconSparklingBlast;
    } else if (newUnlocks_[kNewFireball]) {
        shown = kIconFireball;
    } else if (index == 90) {
        shown = kIconDeath;
        user->setDeathCount(user->getDeathCount() + 1);
    } else if (index == 70) {
        shown = kIconBadBoon;
        user->setBadBoonCount(user->getBadBoonCount() + 1);
    }
    if (shown != kNoIcon) {
        setShown(unlockIcons_[std::size_t(shown)], true);
    }
}

int GamePassLayer::getShownUnlockIcon() const {
    // Reads the icons' visibility instead of a stored choice. After the popup is removed the
    // pointers are null and the answer is kNoIcon.
    for (int i = 0; i < kIconCount; ++i) {
        if (unlockIcons_[std::size_t(i)] && unlockIcons_[std::size_t(i)]->isVisible()) {
            return i;
        }
    }
    return kNoIcon;
}

void GamePassLayer::onBtnUnlockOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // The button's enabled state is the guard against a second tap: it is switched off below
    // before the close animation starts.
    if (!buttonTouchEnded(sender, type) || !unlockOk_ || !unlockOk_->isEnabled()) {
        return;
    }
    playEffect(kAnswerSound, 1);
    setEnabled(unlockOk_, false);
    closeBoostersUnlockedLayer();
}

// The two more boosters are paid when the video is reported watched (runTime), not here.
void GamePassLayer::onBtnUnlockVideoTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !unlockVideo_ || !unlockVideo_->isEnabled()) {
        return;
    }
    playEffect(kAnswerSound, 1);
    // With no video to show, the popup stays open and its buttons stay enabled, so the player can
    // try again or take OK.
    if (!VideoOffer::isAvailable()) {
        if (LevelEndHost* scene = host()) {
            scene->showLimitAdsLayer(0);
        }
        return;
    }
    if (isVideoGiftLevel(levelIndex_)) {
        sendStatistics("watch_video_unlocked_taped");
        const bool colour = levelIndex_ == kColourGiftLevel;
        setShown(unlockIcons_[colour ? kIconColorBubble : kIconSuperSwap], true);
        // Set before the request so that a report can be matched to it. The flag outlives the
        // popup: removing the widgets does not reset it.
        unlockVideoPending_ = true;
        VideoOffer::request(colour ? kColourVideoReward : kSwapVideoReward);
    }
    closeBoostersUnlockedLayer();
}

void GamePassLayer::onBtnUnlockCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !unlockClose_ || !unlockClose_->isEnabled()) {
        return;
    }
    playEffect("dh_sax_worse");
    closeBoostersUnlockedLayer();
}

void GamePassLayer::closeBoostersUnlockedLayer() {
    if (!unlockPopup_) {
        return;
    }
    // All three buttons go dead at once, because the popup remains on screen while the closing
    // frames play.
    setEnabled(unlockOk_, false);
    setEnabled(unlockClose_, false);
    setEnabled(unlockVideo_, false);
    playPopupCloseSound(this);
    layout_popup::play(unlockTimeline_, layout_popup::kCloseFrom, layout_popup::kCloseTo);
    sendJavaMessage(21);
    stopNodeActions(unlockVideoGroup_);
    // The removal is timed on the layer, not on the popup, and waits as long as the closing frames
    // take.
    runAction(eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds),
                                    eng::CallFunc::create([this] { removeBoostersUnlockedLayer(); })));
}

void GamePassLayer::removeBoostersUnlockedLayer() {
    if (!unlockPopup_) {
        return;
    }
    // Cleared only now, not at the tap, so isUnlockPending stays true until the popup is really
    // gone.
    unlockPending_ = false;
    layout_popup::remove(unlockPopup_, unlockTimeline_);
    // These widgets belonged to the popup. The touch handlers and getShownUnlockIcon test for
    // null, so clearing the pointers keeps them from using removed nodes.
    unlockOk_ = unlockClose_ = unlockVideo_ = nullptr;
    unlockOkLabel_ = nullptr;
    unlockVideoGroup_ = nullptr;
    unlockMarks_.fill(nullptr);
    unlockIcons_.fill(nullptr);
}

void GamePassLayer::payUnlockVideo() {
    // The flag falls before the payment, so one request pays once. With the piece given on
    // opening, a watched video brings the level's gift to 1 + 2 = 3.
    unlockVideoPending_ = false;
    if (levelIndex_ == kColourGiftLevel) {
        addColourBubbles(2);
    } else if (levelIndex_ == kSwapGiftLevel) {
        addSwaps(2);
    }
}
