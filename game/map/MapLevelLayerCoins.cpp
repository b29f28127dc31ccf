// Coins arriving on the map: purchases, rewards, the store.
#include <algorithm>
#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/common/ButtonTouch.h"
#include "game/common/SettingLayer.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/dialogs/BuyLivesLayer.h"
#include "game/dialogs/MapDialogs.h"
#include "game/map/FreeCoinsPanel.h"
#include "game/map/LivesClock.h"
#include "game/map/RewardNotice.h"
#include "game/map/MapLevelLayer.h"
#include "game/map/UnlimitedLives.h"
#include "game/shop/PiggyBankLayer.h"
#include "game/promo/BigAdLayer.h"
#include "game/shop/CoinCap.h"
#include "game/shop/CoinCounter.h"
#include "game/shop/PackReward.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {

// Credits coins on the map and hands out the bonuses and lives that come with them. UserData holds
// the lasting amounts, while coins_ and lives_ are the layer's copies for display, so a credit
// starts from the stored gold, goes through cappedGold and is written back. The one-argument
// addGoldNum is the plain credit and also the refresh when given zero; the longer one adds notices
// and bonuses, or passes a piggy bank to its own path. The rest applies the lives of a pack and
// opens and closes the store.
constexpr const char* kCoinSound = "dh_wid_toronto";
// The same key must be used to schedule and unschedule, since stepCoinCountUp stops itself by it.
constexpr const char* kCountUpKey = "map_coin_count_up";
constexpr int kTwoHourLivesType = 4;

void setShown(eng::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
    }
}

}  // namespace

void MapLevelLayer::addGoldNum(int n) {
    playEffect(kCoinSound, 1);
    coins_ = cappedGold(UserData::getInstance()->getGoldCount(), n);
    UserData::getInstance()->setGoldCount(coins_);
    showCoins();
    if (storeCoinsLayer_) {
        storeCoinsLayer_->updateGoldNum();
    }
    // dynamic_cast gives null both when no such child exists and when the child has another type,
    // so one test covers a closed dialog.
    if (auto* dialogs = dynamic_cast<MapDialogs*>(getChildByName(MapDialogs::kName))) {
        if (dialogs->getLives() && dialogs->getLives()->isOpen()) {
            dialogs->getLives()->updateGoldNum();
        }
    }
    if (freeCoinsPanel_ && freeCoinsPanelOpen_) {
        freeCoinsPanel_->setCoins(coins_);
    }
}

void MapLevelLayer::showCoins() {
    if (eng::Text* label = widgets_.coinLabel) {
        const float scale = coinLabelScale(coins_);
        // A scale of zero or less from coinLabelScale falls back to 1.0, so the label cannot
        // vanish.
        label->setScale(scale > 0 ? scale : 1.0f);
        label->setString(std::to_string(coins_));
    }
}

// Takes over the stored total without a credit or a sound, for when the gold was changed
// elsewhere.
void MapLevelLayer::updateGoldNum() {
    coins_ = UserData::getInstance()->getGoldCount();
    showCoins();
}

// A delivery: the credit, the notice unless silent, the bonuses it carries and the
// counters.
void MapLevelLayer::addGoldNum(int n, bool silent, bool starterPack, bool firstPurchaseBonus, bool piggyBank) {
    (void)starterPack;
    // Leaves before the notice and the bonuses: a piggy bank delivery uses none of the other flags
    // and does not touch add2HR.
    if (piggyBank) {
        creditPiggyBank(n);
        return;
    }
    coins_ = cappedGold(UserData::getInstance()->getGoldCount(), n);
    UserData::getInstance()->setGoldCount(coins_);
    if (rewardNotice_) {
        // Done for silent deliveries too: silent suppresses only the coin notice, and the bonus
        // notices below ignore it.
        rewardNotice_->placeBase();
        if (!silent) {
            rewardNotice_->show(n);
        }
    }
    // Has to be read before applyTwoHourBonus, which clears the flag.
    if (getBoolSetting("add2HR", 0) && rewardNotice_) {
        rewardNotice_->showTwoHourBonus();
    }
    applyTwoHourBonus();
    if (firstPurchaseBonus) {
        if (rewardNotice_) {
            rewardNotice_->showFirstPurchaseBonus();
        }
        applyFirstPurchaseBonus();
    }
    schedule([this](float dt) { stepCoinCountUp(dt); }, 0.1f, kCountUpKey);
    addGoldNum(0);
}

// The counters wait for the success popup's collect, which refreshes them.
void MapLevelLayer::creditPiggyBank(int coins) {
    UserData* user = UserData::getInstance();
    // Only the stored gold changes; coins_ keeps the old amount until the next addGoldNum or
    // updateGoldNum.
    user->setGoldCount(cappedGold(user->getGoldCount(), coins));
    showPiggyBankSuccess(coins);
    if (piggyBankLayer_) {
        piggyBankLayer_->resetPiggyBankState();
    }
    if (getIntSetting("versions", 1) >= 2) {
        setShown(widgets_.piggyButton, false);
        setBoolSetting("biggyBankOpen", false);
        setIntSetting("showBiggyBankGoldTimes", 1);
        if (storeCoinsLayer_) {
            // Called after the settings above are written, so the store items are updated against
            // the new state.
            storeCoinsLayer_->updateStoreItems();
        }
    }
}

// A coin pack of 1,000 or more carries two hours of unlimited lives, summed over purchases
// while they run; a longer period that runs already is kept.
void MapLevelLayer::applyTwoHourBonus() {
    if (!getBoolSetting("add2HR", 0)) {
        return;
    }
    // The flag is good for one grant; clearing it keeps the next delivery from granting the hours
    // again.
    setBoolSetting("add2HR", false);
    grantUnlimitedLives(kTwoHourLivesType);
    updateLivesState();
}

void MapLevelLayer::applyFirstPurchaseBonus() {
    UserData* user = UserData::getInstance();
    user->setColorBubble(user->getColorBubble() + 2);
    lives_ = user->getLivesNum() + 5;
    // Outside an unlimited period type the sum is capped: with 3 lives and a maximum of 5, 8
    // becomes 5 and the timer gives way to the full sign. With such a type the 8 is kept.
    if (lives_ >= maxLives_ && !isUnlimitedPeriodType(livesType_)) {
        lives_ = maxLives_;
        setShown(widgets_.lifeTimer, false);
        setShown(widgets_.livesFull, true);
    }
    user->setLivesNum(lives_);
    if (widgets_.livesCount) {
        widgets_.livesCount->setString(std::to_string(lives_));
    }
}

void MapLevelLayer::stepCoinCountUp(float) {
    eng::Text* label = widgets_.coinLabel;
    if (!label) {
        unschedule(kCountUpKey);
        return;
    }
    // The label's own text is the running value, so it must stay a plain number; atoi reads other
    // text as 0. The target coins_ is read on each tick, so a credit made meanwhile is followed.
    CoinCounterStep step = stepCoinCounter(std::atoi(label->getString().c_str()), coins_);
    label->setString(std::to_string(step.shown));
    if (step.settled) {
        if (step.scale > 0) {
            label->setScale(step.scale);
        }
        unschedule(kCountUpKey);
    }
}

// No pack ends or shortens a running unlimited-lives period (grantUnlimitedLives keeps the
// later end); the lives a pack adds are for normal lives only.
void MapLevelLayer::applyPackLives(const PackReward& reward) {
    UserData* user = UserData::getInstance();
    const bool unlimited = unlimitedPeriodRuns();
    switch (reward.lives) {
        case PackLivesRule::PlusFive:
            lives_ = std::min(lives_ + 5, maxLives_);
            // Time is stamped only when the lives are full and no unlimited period runs. With a
            // maximum of 5, 2 lives become 5 and the stamp is set.
            if (!unlimited && lives_ >= maxLives_) {
                user->setOldTime(getTimeStampSeconds());
            }
            user->setLivesNum(lives_);
            break;
        case PackLivesRule::Unlimited:
            grantUnlimitedLives(reward.unlimitedType);
            BenefitTimeSec = 0;
            break;
        case PackLivesRule::Bundle:
            // Setting lives_type to 0 would overwrite the type of a running period, so the whole
            // bundle step is skipped then; updateLivesState still runs.
            if (!unlimited) {
                setIntSetting("lives_type", 0);
                user->setOldTime(getTimeStampSeconds());
                BenefitTimeSec = 0;
                user->setLivesNum(std::min(user->getLivesNum() + 5, user->getMaxLivesNum()));
            }
            break;
        case PackLivesRule::Starter:
            // Goes by the period type in livesType_, not by unlimitedPeriodRuns, and returns
            // without the refresh at the end.
            if (isUnlimitedPeriodType(livesType_)) {
                return;
            }
            user->setLivesNum(std::min(user->getLivesNum() + 5, user->getMaxLivesNum()));
            break;
        case PackLivesRule::None:
            return;
    }
    updateLivesState();
}

// --- the store -------------------------------------------------------------------------------

void MapLevelLayer::onBtnCoinsPlusTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // The busy flag is tested first, so during a coin flight the touch does not even reach
    // buttonTouchEnded.
    if (animationBusy_ || !buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect("dh_sax_worse");
    showStoreCoinsLayer();
}

void MapLevelLayer::showStoreCoinsLayer() {
    if (storeCoinsLayer_ && storeCoinsLayer_->isVisible()) {
        return;
    }
    if (!storeCoinsLayer_) {
        storeCoinsLayer_ = StoreCoinsLayer::getInstance();
        // The store layer is a shared instance and may still hang under another parent, so it is
        // detached before being added here; false asks for no cleanup.
        storeCoinsLayer_->removeFromParentAndCleanup(false);
        addChild(storeCoinsLayer_, StoreCoinsLayer::kMapZOrder);
    }
    // Runs on each opening, not just the first, and before the layer is shown.
    storeCoinsLayer_->InitActAction();
    storeCoinsLayer_->show();
}

// A free-booster period bought in the store shows in the level-start dialog at once.
void MapLevelLayer::onStoreCoinsClosed() {
    updateGoldNum();
    if (auto* dialogs = dynamic_cast<MapDialogs*>(getChildByName(MapDialogs::kName))) {
        dialogs->updatePlayToolFreeState();
    }
}

void MapLevelLayer::updateRedDotNum(int n) {
    SettingLayer::getInstance()->updateRedDotNum(n);
    // Zero hides the dot; any other count shows it.
    setShown(widgets_.settingRedDot, n != 0);
}

void MapLevelLayer::showRequestedBigAd() {
    BigAdLayer* bigAd = BigAdLayer::getInstance();
    // If the ad is not ready, nothing is shown and this method keeps no note of the request.
    if (bigAd->moresGameActualReady()) {
        bigAd->show(3);
    }
}
