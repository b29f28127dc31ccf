// Coins and rewards of the level scene: adding coins with the reward banner, purchase rewards
// with the coins bonus dialog, paying for boosters.
#include <algorithm>
#include <optional>

#include "engine/core/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/common/LocalizedText.h"
#include "game/common/NumberFormat.h"
#include "game/common/SettingLayer.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/dialogs/BoostersBuyLayer.h"
#include "game/level/GameScene.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/map/UnlimitedLives.h"
#include "game/shop/CoinCap.h"
#include "game/shop/CoinsBonusPopup.h"
#include "game/shop/PackReward.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {

constexpr const char* kCoinSound = "dh_wid_toronto";
constexpr int kTwoHourLives = 4;  // the "lives_type" of the coin packs' two hours
constexpr int kBonusDialogOrder = 22;
constexpr int kBonusOpenLast = 40;
constexpr float kBannerSeconds = 3;

void place(eng::Node* node, float x, float y) {
    if (node) {
        node->setPosition(x, y);
    }
}

void addCoins(int amount) {
    UserData* user = UserData::getInstance();
    user->setGoldCount(cappedGold(user->getGoldCount(), amount));
}

// Five lives, up to the maximum; once they are full the refill clock starts, unless an
// unlimited period runs (its start must stay).
void grantFiveLives() {
    UserData* user = UserData::getInstance();
    const int lives = user->getLivesNum() + 5;
    if (lives >= user->getMaxLivesNum()) {
        if (!unlimitedPeriodRuns()) {
            user->setOldTime(getTimeStampSeconds());
        }
        user->setLivesNum(user->getMaxLivesNum());
    } else {
        user->setLivesNum(lives);
    }
}

// The goods of packs 15, 22 and 29 to 33, with the level's own lives and period rules.
void grantPackInLevel(int pack) {
    const std::optional<PackReward> reward = packRewardFor(pack);
    if (!reward) {
        return;
    }
    grantPackGoods(*reward);
    if (reward->lives == PackLivesRule::PlusFive) {
        grantFiveLives();
    } else if (reward->lives == PackLivesRule::Unlimited) {
        grantUnlimitedLives(reward->unlimitedType);
    }
}

}  // namespace

// --- coins ------------------------------------------------------------------------------------

void GameScene::addGoldNum(int amount, bool quiet, bool starterPack, bool adsBonus, bool piggyBank) {
    (void)starterPack;  // no product carries it in a level
    addCoins(amount);
    if (piggyBank) {
        creditPiggyBank(amount);
        return;
    }
    placeBannerItemsAtRest();
    if (quiet) {
        propLayer->updateToolCounts();
    } else {
        showCoinBanner(amount);
    }
    applyTwoHourLives();
    if (adsBonus) {
        applyAdsBonus();
    }
    updateCoinsLabels();
}

// The bought piggy bank: its success popup counts the coins in on its own collect button, and
// the bank starts empty and closed.
void GameScene::creditPiggyBank(int coins) {
    showPiggyBankSuccess(coins);
    if (versions >= 2) {
        setBoolSetting("biggyBankOpen", false);
        setIntSetting("showBiggyBankGoldTimes", 1);
    }
}

void GameScene::placeBannerItemsAtRest() {
    place(bannerColorIcon, 710.05f, 99.38f);
    place(bannerColorCount, 624.22f, 94.0f);
    place(bannerLivesIcon, 603.66f, 99.38f);
    place(bannerLivesCount, 550.51f, 94.0f);
}

void GameScene::showCoinBanner(int amount) {
    for (eng::Node* dim : {static_cast<eng::Node*>(rewardBannerBack), static_cast<eng::Node*>(screenMask)}) {
        if (dim) {
            dim->stopAllActions();
            dim->setVisible(true);
            dim->runAction(eng::Sequence::create(eng::DelayTime::create(kBannerSeconds), eng::Hide::create()));
        }
    }
    if (rewardBanner) {
        rewardBanner->setPosition(360, 1370);
        rewardBanner->stopAllActions();
        rewardBanner->runAction(eng::Sequence::create(
            {eng::Show::create(),
             eng::Spawn::create(eng::FadeIn::create(0.7f), eng::MoveTo::create(0.7f, eng::Vec2(360, 1190))),
             eng::DelayTime::create(1.8f), eng::FadeOut::create(0.5f), eng::Hide::create()}));
    }
    setLabelText(bannerCoinAmount, formatInt("%d", amount));
    place(bannerCoinIcon, 652.56f, 99.38f);
    place(bannerCoinAmount, 465.08f, 94.0f);
    for (eng::Node* item : {static_cast<eng::Node*>(bannerTitle), bannerCoinIcon, static_cast<eng::Node*>(bannerCoinAmount)}) {
        showFadingLabelAni(item);
    }
}

// Coin packs of 1,000 coins or more carry two hours of unlimited lives.
void GameScene::applyTwoHourLives() {
    if (!getBoolSetting("add2HR", 0)) {
        return;
    }
    setBoolSetting("add2HR", false);
    const UnlimitedPeriod before = storedUnlimitedPeriod();
    if (grantUnlimitedLives(kTwoHourLives) == before) {
        return;  // a longer period runs; it covers the two hours
    }
    place(bannerCoinIcon, 525.55f, 99.38f);
    place(bannerCoinAmount, 399.08f, 94.0f);
    place(bannerUnlimitedIcon, 710.05f, 99.38f);
    place(bannerUnlimitedLabel, 614.22f, 94.0f);
    setLabelText(bannerUnlimitedLabel, std::string("2h"));
    showFadingLabelAni(bannerUnlimitedIcon);
    showFadingLabelAni(bannerUnlimitedLabel);
}

// The remove-ads product also brings two colour bubbles and five lives.
void GameScene::applyAdsBonus() {
    place(bannerCoinAmount, 390.08f, 94.0f);
    place(bannerCoinIcon, 498.55f, 99.38f);
    place(bannerLivesCount, 550.51f, 94.0f);
    place(bannerLivesIcon, 603.66f, 99.38f);
    place(bannerColorCount, 656.81f, 94.0f);
    place(bannerColorIcon, 710.05f, 99.38f);
    showFadingLabelAni(bannerCoinIcon);
    showFadingLabelAni(bannerCoinAmount);
    UserData* user = UserData::getInstance();
    user->setColorBubble(user->getColorBubble() + 2);
    setLabelText(bannerColorCount, std::string("2"));
    showFadingLabelAni(bannerColorIcon);
    showFadingLabelAni(bannerColorCount);
    setLabelText(bannerLivesCount, std::string("5"));
    showFadingLabelAni(bannerLivesIcon);
    showFadingLabelAni(bannerLivesCount);
    const int lives = user->getLivesNum() + 5;
    user->setLivesNum(getIntSetting("lives_type", 0) == 2 ? lives : std::min(lives, user->getMaxLivesNum()));
    propLayer->updateToolCounts();
}

void GameScene::showFadingLabelAni(eng::Node* node) {
    if (!node) {
        return;
    }
    node->stopAllActions();
    node->setVisible(true);
    node->runAction(eng::Sequence::create({eng::FadeIn::create(0.7f), eng::DelayTime::create(1.8f),
                                           eng::FadeOut::create(0.5f), eng::Hide::create()}));
}

void GameScene::updateGoldNum() {
    if (propLayer) propLayer->updateGoldNum();
}

void GameScene::updateCoinsLabels() {
    playEffect(kCoinSound, 1);
    updateGoldNum();
    if (storeLayer) {
        storeLayer->updateGoldNum();
    }
}

// The buttons that call this have checked the price.
void GameScene::updateToolStateAfterBuy(ShowBuyToolType kind, int price) {
    (void)kind;
    UserData* user = UserData::getInstance();
    user->setGoldCount(user->getGoldCount() - price);
    if (boostersBuyLayer) {
        boostersBuyLayer->updateGoldNum();
    }
    updateGoldNum();
}

// --- purchase rewards and the coins bonus dialog ----------------------------------------------

void GameScene::grantPurchaseReward(int pack) {
    showCoinsBonusLayer();
    if (pack == 22 || pack == 15 || (pack >= 29 && pack <= 33)) {
        grantPackInLevel(pack);
    }
    if (bonusDialog) {
        bonusDialog->showProduct(pack);
    } else {
        onCoinsBonusOk(true);  // no dialog to wait for: the counters now
    }
}

void GameScene::showCoinsBonusLayer() {
    if (!bonusDialog) {
        bonusDialog = CoinsBonusPopup::open(this, this, {kBonusDialogOrder, kBonusOpenLast, "/%d", 1.2f, 0.5f, false});
    }
}

void GameScene::onCoinsBonusOk(bool coinsGranted) {
    if (coinsGranted) {
        addGoldNum(0, true, false, false, false);
    } else {
        propLayer->updateToolCounts();
    }
}

void GameScene::onCoinsBonusClosed(CoinsBonusPopup* popup) {
    if (bonusDialog == popup) {
        bonusDialog = nullptr;
    }
}

void GameScene::closeCoinsBonusLayer() {
    if (bonusDialog) {
        bonusDialog->close();
    }
}

// The coins bonus dialog is up and waits for its OK.
bool GameScene::isBonusDialogBusy() const { return bonusDialog && bonusDialog->isWaitingForOk(); }

void GameScene::updateRedDotNum(int n) {
    if (propLayer) propLayer->updateRedDotNum(n);
    SettingLayer::getInstance()->updateRedDotNum(n);
}

void GameScene::updateLanguageTexts() {
    setLocalizedText(bannerTitle, 60);
    updateStoreLanguageTexts();
    propLayer->updateLanguageTexts();
}
