// The map's clock: the per-frame update and the one-second tick.
#include "engine/core/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/GameLayout.h"
#include "game/common/LocalTime.h"
#include "game/common/NameTable.h"
#include "game/common/ServerSeconds.h"
#include "game/common/Settings.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/dialogs/BuyLivesLayer.h"
#include "game/dialogs/MapDialogs.h"
#include "game/map/LivesClock.h"
#include "game/map/DailyLoginPanel.h"
#include "game/map/MapLevelLayer.h"
#include "game/map/PendingPacks.h"
#include "game/map/TreasureBoxLayer.h"
#include "game/promo/AdData.h"
#include "game/promo/NetTimeData.h"
#include "game/shop/CoinsData.h"
#include "game/shop/StoreCoinsLayer.h"
#include "game/shop/PurchaseMailbox.h"

namespace {

// Seconds between taking a ShowExtraCoins step and opening the layer for it; the store may close
// in that time.
constexpr float kExtraCoinsDelay = 2.5f;
constexpr int kFreeCoinsTimeline = 622;

void setShown(eng::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
    }
}

}  // namespace

// The star flight and the treasure box get every frame; all else waits for the accumulator. With
// frames of 0.4 seconds the sum goes 0.4, 0.8, 1.2, so the third frame ticks with 1.2 and the
// spare 0.2 is dropped. The lives and free-coins countdowns therefore measure from time stamps and
// do not add up ticks.
void MapLevelLayer::update(float dt) {
    if (starFlyPending_) {
        // Lowered before the call, so one request starts one flight and a request raised during
        // the call is not wiped.
        starFlyPending_ = false;
        flyLevelStarsToBox();  // its end runs the arrival chooser the set-up held back
    }
    if (treasureBoxLayer_) {
        treasureBoxLayer_->runtime();
    }
    secondAccumulator_ += dt;
    if (secondAccumulator_ >= 1.0f) {
        // A purchase delivered by the poll, the flag it raises and the pack the tick grants from
        // it commit together: a process dying in between neither loses nor repeats it.
        eng::UserDefault::Transaction oneCommit;
        // Polled before runTime(), so a pack flagged here is taken by deliverPendingPacks() in the
        // same tick.
        if (coinsData_) {
            coinsData_->pollPendingEvents(dt);
        }
        runTime(secondAccumulator_);
        secondAccumulator_ = 0;  // a slow frame gives one tick only
    }
}

void MapLevelLayer::runTime(float seconds) {
    if (storeCoinsLayer_) {
        storeCoinsLayer_->updateTime(seconds);
    }
    // Read once, so the stamp checks below all work with the same instant. The year check goes
    // first because it restamps the lives clock that tickLives() measures from.
    const int now = getTimeStampSeconds();
    tickYearChange(now);
    tickLives(now);
    tickLevelBoxCountdown(now);
    if (treasureBoxLayer_) {
        treasureBoxLayer_->runtime();  // before the map's own video take: it may be the box's
    }
    takeWatchedVideo();
    // The offer is drawn before the refill, so a drop added by tickFreeDrops() reaches the red dot
    // and the open panel at the next tick.
    if (freeCoinsButtonActive_) {
        tickFreeCoinsOffer(now);
        tickFreeDrops();
    }
    deliverPendingPacks();
    if (dailyPanel_) {
        dailyPanel_->updateCountdown();
    }
}

// A save without "curYear" reads as 0, which matches no real year, so a first run goes through the
// same reset as a New Year.
void MapLevelLayer::tickYearChange(int now) {
    const int year = getYear();
    if (year == getIntSetting("curYear", 0)) {
        return;
    }
    setIntSetting("curYear", year);
    UserData::getInstance()->setOldTime(now);
    UserData::getInstance()->setStarterPackTime(0);
    BenefitTimeSec = 0;
    initTime();
}

// Not every field here holds a stamp: some take the present time, others a fixed number such as
// 3600 or 1500, so they can't be reset by one common value.
void MapLevelLayer::initTime() {
    const int now = getTimeStampSeconds();
    UserData* user = UserData::getInstance();
    setIntSetting("lives_bundle_old_time", 3600);
    setIntSetting("coins_and_booster_old_time", 3600);
    setIntSetting("bird_bundle_old_time", 3600);
    setIntSetting("free_coins_and_more_time", 3600);
    user->setSpecialLimitedOfferOldTime(3600);
    user->setOpenBoxTime(now);
    user->setOldTime(now);
    // The daily reward and the free drops keep their own stamps: the server clock counts across
    // New Year, and a restamp here would put off a day or a drop that is due.
    user->setDailyDeliveryStartDay(now);
    user->setPremiumDeliveryStartDay(now);
    user->setUsedToolFreeOldTime(0);
    setIntSetting("daily_delivery_total_count", 1500);
    setIntSetting("premium_delivery_total_count", 4500);
    setIntSetting("extra_coins_old_time", now);
    setIntSetting("question_mark_old_time", now);
    // Set back by the whole ad delay: a delay of 2 hours stores now - 7200, so time measured from
    // it starts with those hours already passed.
    setIntSetting("start_time", now - AdData::getAdDelayHours() * 3600);
}

void MapLevelLayer::tickLives(int now) {
    LivesSnapshot state{lives_, maxLives_, livesType_, add2HRTimes_};
    // The :: is needed, since inside the class the bare name finds this member and not the free
    // function. That function only works out the result; the fields, the save and the widgets are
    // changed here.
    const LivesTick tick = ::tickLives(state, secondsBetweenStamps(UserData::getInstance()->getOldTime(), now));
    BenefitTimeSec = tick.benefitTimeSec;
    if (tick.livesChanged) {
        // Without restamp the old stamp stays, and the seconds already waited keep counting.
        if (tick.restamp) {
            UserData::getInstance()->setOldTime(now);
        }
        if (tick.periodEnded) {
            setIntSetting("lives_type", 0);
            livesType_ = getIntSetting("lives_type", 0);
            setShown(widgets_.unlimitedIcon, false);
            setShown(widgets_.livesCount, true);
        }
        if (tick.full) {
            showLivesFull();
        }
        // The layer's copy and the saved number are both compared, so a difference in either one
        // is written back, while an unchanged count costs no write.
        if (tick.lives != lives_ || UserData::getInstance()->getLivesNum() != tick.lives) {
            lives_ = tick.lives;
            UserData::getInstance()->setLivesNum(lives_);
        }
        if (widgets_.livesCount) {
            widgets_.livesCount->setString(std::to_string(lives_));
        }
    }
    // Zero means no countdown is running, and the label keeps what it had. livesType_ is already
    // up to date here, so a period that ended in this tick no longer gets the unlimited format.
    if (BenefitTimeSec != 0) {
        showLivesTimer();
    }
    // An open lives dialog follows the clock: a life back, a period over, a period running.
    if (tick.livesChanged || BenefitTimeSec != 0) {
        refreshLivesDialog();
    }
}

void MapLevelLayer::refreshLivesDialog() {
    if (auto* dialogs = dynamic_cast<MapDialogs*>(getChildByName(MapDialogs::kName))) {
        if (BuyLivesLayer* lives = dialogs->getLives()) {
            lives->updateLivesPanel(0, 0);
        }
    }
}

void MapLevelLayer::showLivesTimer() {
    eng::Text* timer = widgets_.lifeTimer;
    if (!timer) {
        return;
    }
    // An unlimited period must show the label itself, because showLivesFull() may have hidden it.
    // The other branch changes the text alone.
    if (isUnlimitedPeriodType(livesType_)) {
        timer->setScale(0.85f);
        timer->setString(formatUnlimitedTimer(BenefitTimeSec));
        timer->setVisible(true);
        setShown(widgets_.livesFull, false);
    } else {
        timer->setString(formatLifeTimer(BenefitTimeSec));
    }
}

void MapLevelLayer::showLivesFull() {
    setShown(widgets_.lifeTimer, false);
    setShown(widgets_.livesFull, true);
}

void MapLevelLayer::tickFreeCoinsOffer(int now) {
    // Can go below zero: 90 seconds before the wait ends it is 90, 5 seconds after it is -5. The
    // countdown text is held at zero, while the panel gets the raw value.
    const int left = kFreeCoinsSeconds - secondsBetweenStamps(freeCoinsAndMoreTime_, now);
    if (widgets_.freeCoinsCountdown) {
        widgets_.freeCoinsCountdown->setString(formatUnlimitedTimer(left > 0 ? left : 0));
    }
    refreshFreeCoinsPanel(left);
    eng::Node* redDot = widgets_.freeCoins ? findLayoutChild(widgets_.freeCoins, getUiName(646)) : nullptr;
    if (left <= 0) {
        // offerAnimationStopped_ lets this run once per wait; otherwise each tick would build a
        // new timeline. restartFreeGift() lowers it again.
        if (offerAnimating_ && !offerAnimationStopped_ && widgets_.freeCoins) {
            offerAnimationStopped_ = true;
            widgets_.freeCoins->stopAllActions();
            if (eng::Timeline* timeline = createLayoutTimeline(getUiName(kFreeCoinsTimeline))) {
                widgets_.freeCoins->runAction(timeline);
                timeline->gotoFrameAndPause(80);
            }
        }
        setShown(redDot, true);
    } else {
        setShown(redDot, dropFreeCount_ >= 1);
    }
}

void MapLevelLayer::tickFreeDrops() {
    // Without the server's time nothing is added and the stamp stays, so a drop that is due comes
    // at a later call.
    if (!dropRefillArmed_ || !NetTimeData::netDataIsReady()) {
        return;
    }
    const int serverNow = NetTimeData::getNetSecondsOfYear();
    // Year-aware: a refill stamped late last year still counts its two days across New Year.
    if (serverSecondsBetween(giveDropFreeCountOldTime_, serverNow, NetTimeData::getNetYear()) < kFreeDropSeconds) {
        return;
    }
    // The stamp moves to the present and not by one period, so five days away give one drop, and
    // the next two days count from now.
    giveDropFreeCountOldTime_ = serverNow;
    setIntSetting("giveDropFreeCountOldTime", serverNow);
    dropFreeCount_ += 1;
    setIntSetting("dropFreeCount", dropFreeCount_);
}

void MapLevelLayer::deliverPendingPacks() {
    // The saved fields are already cleared when the loop starts, so this list is the only trace of
    // the purchases: leaving the loop early would lose the rest.
    for (const PendingPackStep& step : takePendingPacks()) {
        switch (step.kind) {
            case PendingPackStep::Kind::Grant:
                grantPurchaseReward(step.value);
                break;
            case PendingPackStep::Kind::AddCoins:
                addGoldNum(step.value, false, false, false, false);
                break;
            case PendingPackStep::Kind::ShowExtraCoins:
                runAction(eng::Sequence::create(eng::DelayTime::create(kExtraCoinsDelay), eng::CallFunc::create([this] {
                    // Tested when the delay is over and not when the step is taken, because the
                    // store layer may have gone by then.
                    if (storeCoinsLayer_) {
                        storeCoinsLayer_->showExtraCoinsLayer();
                    }
                })));
                break;
        }
    }
}
