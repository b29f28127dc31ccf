// Arrival on the map, level entry and the keyboard.
#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/app/LoadingLayer.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/LanguageLayer.h"
#include "game/common/LocalizedText.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/dialogs/BuyLivesLayer.h"
#include "game/dialogs/GamePlayLayer.h"
#include "game/dialogs/BoostersBuyLayer.h"
#include "game/dialogs/BoostersBuyOkLayer.h"
#include "game/dialogs/MapDialogs.h"
#include "game/map/DailyLoginPanel.h"
#include "game/map/DailyRewards.h"
#include "game/map/LevelStartDialog.h"
#include "game/map/LivesClock.h"
#include "game/map/MapGlobals.h"
#include "game/map/MapLevelLayer.h"
#include "game/map/TreasureBoxLayer.h"
#include "game/map/ClothesScene.h"
#include "game/dialogs/EvaluationLayer.h"
#include "game/shop/PiggyBankLayer.h"
#include "game/shop/PiggyBankSuccessLayer.h"
#include "game/map/MapLevelPath.h"
#include "game/map/MapTables.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {

constexpr const char* kClick = "dh_sax_worse";
const eng::Vec2 kFreeCoinsBesidePiggy(86.09f, 821.92f);

// A null node is skipped, so callers hand over widget pointers without checking them first.
void setShown(eng::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
    }
}

// Target 20 gives "openBoxLevel_20". updateLevelBoxState writes the same key when a level box is
// collected, so both spellings must stay equal.
std::string boxKey(int target) { return "openBoxLevel_" + std::to_string(target); }

}  // namespace

// --- the arrival chooser ---------------------------------------------------------------------

ArrivalState MapLevelLayer::arrivalState() const {
    // Collects what the arrival decision depends on into one plain value, so chooseArrivalPopup
    // needs no access to the layer. The lives fields come from members that updateLivesState loads
    // from storage, so they are as fresh as its last call.
    UserData* user = UserData::getInstance();
    ArrivalState s;
    s.backType = gameBackType;
    s.livesType = livesType_;
    s.lives = lives_;
    s.maxLives = maxLives_;
    s.levelId = user->getLevelId();
    s.versions = versions_;
    s.enjoyed = getBoolSetting("bEnjoy", 0);
    s.dailyDue = dailyDue_;
    // Widening the first operand makes the whole sum 64-bit, so adding the three experience counts
    // cannot overflow an int.
    s.experience = static_cast<long long>(user->getExperienceCount()) + user->getRemainExperienceCount() +
                   user->getCurExperienceCount();
    s.buildCount = user->getBuildCount3();
    s.firstBuildFull = getBoolSetting("firstBuildFull", 0);
    s.openBoxLevelIndex = getIntSetting("openBoxLevelIndex", 0);
    // Must follow the line above: the flag is looked up under the target that the stored index
    // stands for.
    s.targetBoxOpened = getBoolSetting(boxKey(levelBoxTarget(s.openBoxLevelIndex)), 0);
    s.piggyOpen = getBoolSetting("biggyBankOpen", 0);
    s.bankCoins = user->getBiggyBankGoldNum();
    // With nothing stored, the default depends on the version: 1 when versions_ is 1, otherwise 0.
    s.showBiggyBankTimes = getIntSetting("showBiggyBankTimes", versions_ == 1 ? 1 : 0);
    s.showBiggyBankGoldTimes = getIntSetting("showBiggyBankGoldTimes", 1);
    return s;
}

// Takes a snapshot, lets chooseArrivalPopup decide, then carries the choice out. The star flight
// ends here when the box is not full, and a collected star box comes here after its coins have
// flown.
void MapLevelLayer::checkOpenLayer() {
    lastArrival_ = chooseArrivalPopup(arrivalState());
    applyArrival(lastArrival_);
}

// Carries out a choice in a fixed order: timer display, stored values and flags first, then the
// popup, because the popup code reads the level id and the flags set here. The build guide stands
// alone and skips all the rest.
void MapLevelLayer::applyArrival(const ArrivalChoice& c) {
    if (c.popup == ArrivalPopup::BuildGuide) {
        // The stored flag and the reset back type are both inputs of arrivalState, so the next
        // decision no longer sees the situation that led to the guide.
        setBoolSetting("firstBuildFull", true);
        gameBackType = 0;
        showButtonGuide();
        return;
    }
    if (c.unlimitedBar) {
        showUnlimitedCountdown();
    } else {
        setShown(widgets_.unlimitedIcon, false);
    }
    if (c.restampOldTime) {
        // Comes after the unlimited countdown, which still measures from the old stamp, and before
        // refreshLivesBar, which then measures from the new one.
        UserData::getInstance()->setOldTime(getTimeStampSeconds());
    }
    if (c.levelToMax) {
        // Has to happen before the popup opens, since openLevelStartDialog decides by the current
        // level id.
        UserData::getInstance()->setLevelId(UserData::getInstance()->getMaxLevelId());
    }
    // A negative count means there is nothing to store; 0 is a real value and is written.
    if (c.storeBiggyBankTimesNow >= 0) {
        setIntSetting("showBiggyBankTimes", c.storeBiggyBankTimesNow);
    }
    // These three flags are only raised here, so a later choice cannot cancel one that is still
    // waiting. openLevelStartDialog lowers the gift flag and showGamePlayLayer lowers the pending
    // dialog once they have used them.
    dialogGiftFlag_ = dialogGiftFlag_ || c.dialogGiftFlag;
    suppressDialogAfterRating_ = suppressDialogAfterRating_ || c.suppressDialogAfterRating;
    levelDialogPending_ = levelDialogPending_ || c.levelDialogPending;
    // The opposite direction: a choice can clear the daily login but never make it due again.
    dailyDue_ = dailyDue_ && !c.clearDailyDue;
    // Makes onBtnLevelTouch ignore taps while a popup is on its way. The delayed level-start case
    // below lifts the block again.
    if (c.blockLevelEntry) {
        levelEntryAllowed_ = false;
    }
    openArrivalPopup(c);
    if (c.refreshLivesBar) {
        refreshLivesBar();
    }
}

// The popups open after the choice's delay as an action on the map, so they die with it; the
// level box and the lives popup open at once.
void MapLevelLayer::openArrivalPopup(const ArrivalChoice& c) {
    // This helper holds the choice by reference, which works because it runs before the method
    // returns. The callbacks given to it run after the delay, when the choice may be gone, so they
    // must copy what they need.
    auto later = [this, &c](std::function<void()> open) {
        runAction(eng::Sequence::create(eng::DelayTime::create(c.delay), eng::CallFunc::create(std::move(open))));
    };
    switch (c.popup) {
        case ArrivalPopup::RateDialog:
            later([this, mustAnswer = c.rateWithoutClose] {
                showEvaluationLayer();
                // The close button is hidden after the layer exists, and only when the choice asks
                // for an answer.
                if (mustAnswer && evaluationLayer_) {
                    evaluationLayer_->hideCloseButton();
                }
            });
            break;
        case ArrivalPopup::LevelBox:
            startLevelBox();
            break;
        case ArrivalPopup::PiggyBank: {
            setShown(widgets_.piggyButton, true);
            if (widgets_.freeCoins) {
                // The piggy button has just become visible, so the free-coins button moves to its
                // place beside it.
                widgets_.freeCoins->setPosition(kFreeCoinsBesidePiggy);
            }
            // Plain copies for the delayed callback. The show counts are written when the popup
            // really opens, so a map left during the delay does not use one up.
            const bool full = c.piggyFull;
            const int times = c.storeBiggyBankTimesLater;
            const int goldTimes = c.storeBiggyBankGoldTimesLater;
            later([this, full, times, goldTimes] {
                if (times >= 0) {
                    setIntSetting("showBiggyBankTimes", times);
                }
                if (goldTimes >= 0) {
                    setIntSetting("showBiggyBankGoldTimes", goldTimes);
                }
                showPiggyBank(full);
            });
            break;
        }
        case ArrivalPopup::DailyPanel:
            later([this] { showDailyLoginLayer(); });
            break;
        case ArrivalPopup::LevelStartDialog:
            later([this] {
                // Must come before the dialog call. For the first levels that call goes through
                // onBtnLevelTouch, which returns at once while entry is blocked.
                levelEntryAllowed_ = true;
                openLevelStartDialog();
            });
            break;
        case ArrivalPopup::BuyLives:
            showBuyLivesLayer();
            break;
        default:
            break;
    }
}

// Shows the time left of an unlimited-lives period in place of the life count. With a period of
// 7200 seconds and 1800 elapsed, 5400 are left; once more time has passed than the period lasts,
// the result stays at 0.
void MapLevelLayer::showUnlimitedCountdown() {
    setShown(widgets_.unlimitedIcon, true);
    setShown(widgets_.livesCount, false);
    setShown(widgets_.livesFull, false);
    const long long period = unlimitedPeriodSeconds(livesType_, add2HRTimes_);
    const long long elapsed = secondsBetweenStamps(UserData::getInstance()->getOldTime(), getTimeStampSeconds());
    const long long left = std::max<long long>(period - elapsed, 0);
    // Capped at the largest 32-bit int before narrowing, so a very long period cannot turn
    // negative.
    BenefitTimeSec = static_cast<int>(std::min<long long>(left, 0x7FFFFFFF));
    if (eng::Text* timer = widgets_.lifeTimer) {
        timer->setScale(0.85f);
        timer->setString(formatUnlimitedTimer(BenefitTimeSec));
    }
}

// Shows the ordinary life count. Below the maximum, the timer runs towards the next life; at the
// maximum, the full sign replaces it. BenefitTimeSec is shared with the unlimited countdown, so it
// holds the seconds of whichever display was refreshed last.
void MapLevelLayer::refreshLivesBar() {
    if (widgets_.livesCount) {
        widgets_.livesCount->setString(std::to_string(lives_));
    }
    if (lives_ < maxLives_) {
        if (widgets_.livesPlus) {
            widgets_.livesPlus->setEnabled(true);
        }
        setShown(widgets_.livesFull, false);
        if (eng::Text* timer = widgets_.lifeTimer) {
            timer->setVisible(true);
            // Undoes the 0.85 scale that the unlimited countdown gives the same label.
            timer->setScale(1);
            BenefitTimeSec = secondsToNextLife(
                secondsBetweenStamps(UserData::getInstance()->getOldTime(), getTimeStampSeconds()));
            timer->setString(formatLifeTimer(BenefitTimeSec));
        }
    } else {
        setShown(widgets_.livesFull, true);
        setShown(widgets_.lifeTimer, false);
    }
}

// --- level entry -----------------------------------------------------------------------------

void MapLevelLayer::openLevelStartDialog() {
    // Levels below kFirstDialogLevel have no start dialog. They go through the level button's own
    // handler, so a running animation or blocked entry stops them just as it stops a tap.
    if (UserData::getInstance()->getLevelId() < kFirstDialogLevel) {
        dialogGiftFlag_ = false;
        onBtnLevelTouch(nullptr, eng::Widget::TouchEventType::ENDED);
        return;
    }
    openLevelDialog();
    // Cleared after opening, because openLevelDialog passes the flag on; clearing it earlier would
    // lose the gift.
    dialogGiftFlag_ = false;
}

// The leading :: picks the free function. Without it the name would resolve to the member
// openLevelStartDialog, which takes no arguments.
void MapLevelLayer::openLevelDialog() { ::openLevelStartDialog(this, dialogGiftFlag_); }

void MapLevelLayer::onBtnLevelTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // Entry is refused while stars fly or while an arrival popup is still pending.
    if (animationBusy_ || !buttonTouchEnded(sender, type) || !levelEntryAllowed_) {
        return;
    }
    playEffect(kClick);
    if (UserData::getInstance()->getLevelId() < kFirstDialogLevel) {
        enterLevel();
        return;
    }
    openLevelDialog();
    dialogGiftFlag_ = false;
}

void MapLevelLayer::enterLevel() {
    // The first levels are entered with or without a life: the level never takes the count
    // below 0.
    if (scheduleStopped_) {
        return;  // already on the way
    }
    // Level ids count from 0 and the label shows id + 1, so the message is 20000 plus the shown
    // number: id 4 is shown as 5 and sends 20005.
    sendJavaMessage(20001 + UserData::getInstance()->getLevelId());
    sendStatistics("game_target_play_taped");
    stopSchedule();
    eng::Director::getInstance()->replaceScene(LoadingLayer::createWithTargetScene(kTargetLevel, 0));
}

void MapLevelLayer::showGamePlayLayer() {
    if (!levelDialogPending_) {
        return;
    }
    // Lowered before opening, so a pending dialog opens once even if this is called again.
    levelDialogPending_ = false;
    openLevelStartDialog();
}

// Ends the daily login. A level dialog that the arrival left pending opens now, then the panel
// goes. The null check makes a second call harmless, and clearing the pointer lets
// showDailyLoginLayer build a new panel.
void MapLevelLayer::closeDailyLoginLayer() {
    if (!dailyPanel_) {
        return;
    }
    hideSmallAdNode();
    showGamePlayLayer();
    dailyPanel_->removeFromParentAndCleanup(true);
    dailyPanel_ = nullptr;
}

void MapLevelLayer::showMaxLevelGamePlayLayer() {
    UserData::getInstance()->setLevelId(UserData::getInstance()->getMaxLevelId());
    openLevelStartDialog();
}

// Five-star answers after which the rating hint is no longer offered.
constexpr int kRatingHintRetires = 500;

void MapLevelLayer::onEvaluationClosed() {
    // The hint still shows at 499 good answers and disappears at 500.
    if (getIntSetting("enjoyGoodTimes", 0) >= kRatingHintRetires) {
        setShown(widgets_.ratingHint, false);
    }
    if (evaluationLayer_) {
        evaluationLayer_->removeFromParentAndCleanup(true);
        evaluationLayer_ = nullptr;
    }
    // When the rating was opened from the map's hint, or the arrival asked for it, closing it
    // leaves the player on the map instead of leading on to the level.
    if (suppressDialogAfterRating_) {
        return;
    }
    openLevelStartDialog();
}

void MapLevelLayer::onBtnRatingHintTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (animationBusy_ || !buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    // The player asked for the rating from the map, so onEvaluationClosed must not open the level
    // dialog afterwards.
    suppressDialogAfterRating_ = true;
    showEvaluationLayer();
}



void MapLevelLayer::showDailyLoginLayer() {
    if (dailyPanel_) {
        return;
    }
    dailyPanel_ = DailyLoginPanel::create(this);
    // If creation fails the pointer stays null, so no ad is shown and a later call can try again.
    if (dailyPanel_) {
        addChild(dailyPanel_, DailyLoginPanel::kOrder);
        showSmallAdNode();
    }
}

void MapLevelLayer::grantDailyReward(int type) {
    // Coins are paid without trying for an item. A type that addDailyItem turns down is paid as
    // kDailyCoins instead, so the day does not end without a reward.
    if (type == kRewardCoins || !addDailyItem(type)) {
        addGoldNum(kDailyCoins);
    }
}

// Hands out one reward of a box row. The amount counts for coins and boosters; a life reward gives
// one life whatever the amount says.
void MapLevelLayer::grantReward(int type, int amount) {
    if (type == kRewardCoins) {
        addGoldNum(amount);
    } else if (type == kRewardLife) {
        grantVideoLife();  // one life, the same rule as a video's
    } else {
        addBoosterReward(type, amount);
    }
}

void MapLevelLayer::showBuyLivesLayer() { MapDialogs::of(this)->showBuyLivesLayer(); }

void MapLevelLayer::onBtnLivesPlusTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (animationBusy_ || !buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    showBuyLivesLayer();
}

// Reloads the cached life values from storage and redraws the matching display. Call it before
// arrivalState when the stored lives have changed, as that reads these members.
void MapLevelLayer::updateLivesState() {
    lives_ = UserData::getInstance()->getLivesNum();
    maxLives_ = UserData::getInstance()->getMaxLivesNum();
    livesType_ = getIntSetting("lives_type", 0);
    add2HRTimes_ = getIntSetting("add2HRTimes", 0);
    if (isUnlimitedPeriodType(livesType_)) {
        showUnlimitedCountdown();
    } else {
        setShown(widgets_.unlimitedIcon, false);
        // The unlimited countdown hides the count, so it has to be shown again when ordinary lives
        // return.
        setShown(widgets_.livesCount, true);
        refreshLivesBar();
    }
}

void MapLevelLayer::refreshLevelLabel() {
    const int level = UserData::getInstance()->getLevelId();
    if (eng::Text* label = widgets_.levelLabel) {
        // The base text is set afresh each time, as the number is appended to whatever the label
        // holds; otherwise numbers would pile up. Id 0 is shown as 1.
        setLocalizedText(label, 8);
        label->setString(label->getString() + "   " + std::to_string(level + 1));
    }
    if (path_) {
        path_->show(level);
    }
}

void MapLevelLayer::updateLevelBoxLabel() { refreshLevelBoxLabel(kLevelBoxLabelHeight); }

void MapLevelLayer::refreshLevelBoxLabel(float fitHeight) {
    eng::Text* label = widgets_.levelBoxLabel;
    if (!label) {
        return;
    }
    // Setting the base text again keeps the previous target from staying in front of the new one.
    setLocalizedText(label, 8);
    label->setString(label->getString() + "  " + std::to_string(levelBoxTarget(getIntSetting("openBoxLevelIndex", 0))));
    const eng::Size size = label->getContentSize();
    if (size.width > 0 && size.height > 0) {
        // The smaller ratio makes the text fit both ways: a text twice as wide as allowed but of
        // the right height has ratios 0.5 and 1 and is scaled to 0.5. An empty size is skipped
        // above, as it would divide by zero.
        label->setScale(std::min(kLevelBoxLabelWidth / size.width, fitHeight / size.height));
    }
}

// --- keys ------------------------------------------------------------------------------------

void MapLevelLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    // Back is handled in three steps: backKeyState describes what is open, chooseBackKeyAction
    // picks one action, performBackKey does it.
    if (key == eng::KeyCode::Back) {
        performBackKey(chooseBackKeyAction(backKeyState()));
    } else if (static_cast<int>(key) == kLevelAdvanceKeyCode) {
        advanceLevelByKey();
    }
}

// Describes what is open on the map without changing anything. A layer that was never created
// counts as closed. The limit notice and the free-coins panel count as open for as long as their
// pointers are set, whatever their visibility.
MapBackKeyState MapLevelLayer::backKeyState() const {
    MapBackKeyState s;
    s.storeVisible = storeCoinsLayer_ && storeCoinsLayer_->isVisible();
    s.animationBusy = animationBusy_;
    s.guideShadeVisible = widgets_.guideShade && widgets_.guideShade->isVisible();
    s.limitNoticeOpen = limitNotice_ != nullptr;
    s.freeCoinsPanelHeld = freeCoinsPanel_ != nullptr;
    s.languageOpen = languageLayer_ && languageLayer_->isOpen();
    s.settingsOpen = settingsOpen_;
    s.settingPanelMoving = settingPanelMoving_;
    s.piggyBankVisible = piggyBankLayer_ && piggyBankLayer_->isVisible();
    s.piggyBankSuccessVisible = piggyBankSuccessLayer_ && piggyBankSuccessLayer_->isVisible();
    s.treasureBoxShowing = treasureBoxLayer_ && treasureBoxLayer_->isShowing();
    s.dressUpBuyPanelOpen = clothesLayer_ && clothesLayer_->isBuyPanelOpen();
    // Without a MapDialogs child the five fields below keep their default values.
    if (auto* dialogs = dynamic_cast<MapDialogs*>(getChildByName(MapDialogs::kName))) {
        s.buyLivesShown = dialogs->getLives() && dialogs->getLives()->isOpen();
        s.levelDialogOpen = dialogs->getLevelStart() && dialogs->getLevelStart()->isOpen();
        s.levelDialogGiftAnimating = dialogs->getLevelStart() && dialogs->getLevelStart()->isGiftBusy();
        s.boostersBuyVisible = dialogs->getBoostersBuy() && dialogs->getBoostersBuy()->isVisible();
        s.boostersBuyOkVisible = dialogs->getBoostersBuyOk() && dialogs->getBoostersBuyOk()->isVisible();
    }
    return s;
}

// The cases use their layers without null checks, so the action must come from a snapshot taken
// just before, as onKeyReleased does it.
void MapLevelLayer::performBackKey(MapBackKeyAction action) {
    switch (action) {
        case MapBackKeyAction::CloseLanguage:
            playEffect(kClick);
            languageLayer_->close();
            // Sent here for layers that do not report their closing themselves. The two marked
            // below do so on their own, and a message here would make it two.
            sendJavaMessage(21);
            break;
        case MapBackKeyAction::CloseSettings:
            playEffect(kClick);
            closeSettingLayer();
            sendJavaMessage(21);
            break;
        case MapBackKeyAction::OpenSettings:
            playEffect(kClick);
            openSettingLayer();
            break;
        case MapBackKeyAction::CloseBuyLives:
            playEffect(kClick);
            MapDialogs::of(this)->getLives()->closeLayerAni();  // it tells the host itself
            break;
        case MapBackKeyAction::CloseLevelDialog:
            playEffect(kClick);
            MapDialogs::of(this)->getLevelStart()->closeLayerAni();
            sendJavaMessage(21);
            break;
        case MapBackKeyAction::CloseBoostersBuy:
            if (MapDialogs::of(this)->getBoostersBuy()->isShowing()) {  // nothing while it closes
                playEffect(kClick);
                MapDialogs::of(this)->getBoostersBuy()->closeLayerAni();  // it tells the host itself
            }
            break;
        case MapBackKeyAction::Nothing:
            break;
    }
}

// Moves the current level on by one and stops at the last level. The highest level rises with it
// by at most one: from level 12 with highest 12 both become 13, while from level 5 with highest 12
// only the current one changes.
void MapLevelLayer::advanceLevelByKey() {
    UserData* user = UserData::getInstance();
    const int next = std::min(user->getLevelId() + 1, kLastLevelId);
    const int highest = user->getMaxLevelId();
    user->setMaxLevelId(next > highest && highest != kLastLevelId ? highest + 1 : highest);
    user->setLevelId(next);
    refreshLevelLabel();
    refreshLevelBoxLabel(kLevelBoxLabelHeight);
}
