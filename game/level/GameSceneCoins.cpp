// Coins and rewards of the level scene: adding coins with the reward banner, purchase rewards
// with the coins bonus dialog, paying for boosters.
#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/LayoutPopup.h"
#include "game/common/LocalTime.h"
#include "game/common/LocalizedText.h"
#include "game/common/NumberFormat.h"
#include "game/common/SettingLayer.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/common/FreeToolPeriod.h"
#include "game/dialogs/BoostersBuyLayer.h"
#include "game/level/GameScene.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/map/UnlimitedLives.h"
#include "game/shop/CoinCap.h"
#include "game/shop/PackReward.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {

constexpr const char* kCoinSound = "dh_wid_toronto";
constexpr int kTwoHourLives = 4;  // the "lives_type" of the coin packs' two hours
constexpr int kBonusDialogLayout = 216;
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

// A free-booster period bought in a level follows on from one of this year that still runs.
int freePeriodStart(int now) {
    UserData* user = UserData::getInstance();
    const int runningEnd = user->getUsedToolFreeOldTime() + freeToolPeriodSeconds(user->getUsedToolFreeTimeType());
    const bool sameYear = getIntSetting("curYear", 0) == getYear();
    return runningEnd - now >= 1 && sameYear ? runningEnd : now;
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
    const int now = getTimeStampSeconds();
    const int periodStart = freePeriodStart(now);
    grantPackGoods(*reward);
    if (reward->freeToolType != 0) {
        UserData::getInstance()->setUsedToolFreeOldTime(periodStart);
    }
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
    ++bonusOpenings;
    for (eng::Node* node : {bonusItems, bonusPackPanel, bonusGiftPanel, bonusLivesPanel}) {
        LevelNodes::show(node, false);
    }
    bonusLivesShown = bonusGiftShown = false;
    // The free-booster packs show the dialog's own picture: their goods are a period, not items.
    LevelNodes::show(LevelNodes::childNamed(bonusDialog, "bonus_base_art"), pack >= 29 && pack <= 33);
    if (pack == 22) {
        LevelNodes::show(bonusPackPanel, true);
        grantPackInLevel(pack);
    } else if (pack == 15) {
        LevelNodes::show(bonusLivesPanel, true);
        LevelNodes::show(bonusItems, true);
        bonusLivesShown = true;
        for (std::size_t i = 0; i < bonusLabels.size(); ++i) {
            setLabelText(bonusLabels[i], formatInt("x%d", i == 0 ? 5 : 2));
        }
        grantPackInLevel(pack);
    } else if (pack >= 29 && pack <= 33) {
        grantPackInLevel(pack);
    } else if (pack >= 0 && pack < kGiftPackCount) {
        LevelNodes::show(bonusItems, true);
        LevelNodes::show(bonusGiftPanel, true);
        bonusGiftShown = true;
        for (std::size_t i = 0; i < bonusLabels.size(); ++i) {
            const std::size_t g = std::size_t(pack);
            setLabelText(bonusLabels[i], formatInt("/%d", i == 0 ? kGiftPackCoins[g] : kGiftPackBoosters[g]));
        }
    }
    if (bonusOkButton) {
        bonusOkButton->setEnabled(true);
    }
    layout_popup::play(bonusTimeline, 0, kBonusOpenLast);
}

void GameScene::showCoinsBonusLayer() {
    if (bonusDialog) {
        return;
    }
    eng::Node* dialog = layout_popup::open(this, kBonusDialogLayout, kBonusDialogOrder, bonusTimeline);
    if (!dialog) {
        return;
    }
    playPopupOpenSound(this);
    bonusDialog = dialog;
    eng::Node* panel = LevelNodes::child(dialog, 218);
    bonusOkButton = LevelNodes::child<eng::Widget>(panel, 121);
    onWidgetTouch(bonusOkButton, this, &GameScene::onBtnOkTouch);
    bonusOkLabel = LevelNodes::child<eng::Text>(bonusOkButton, 124);
    bonusTitle = LevelNodes::child<eng::Text>(dialog, 221);
    bonusItems = LevelNodes::child(dialog, 222);
    bonusGiftPanel = LevelNodes::child(bonusItems, 224);
    bonusLivesPanel = LevelNodes::child(bonusItems, 226);
    bonusPackPanel = LevelNodes::child(panel, 227);
    LevelNodes::show(bonusPackPanel, false);
    const bool newArt = getBoolSetting("bNewBubble", 0);
    LevelNodes::show(LevelNodes::child(bonusItems, 228), !newArt);
    LevelNodes::show(LevelNodes::child(bonusItems, 229), newArt);
    for (std::size_t i = 0; i < bonusLabels.size(); ++i) {
        bonusLabels[i] = LevelNodes::childNamed<eng::Text>(bonusItems, formatInt("num_%d", int(i)));
    }
    setLocalizedText(bonusOkLabel, 11);
    if (bonusOkLabel) {
        bonusOkLabel->setScale(bonusOkLabel->getScale() * 1.2f);
    }
    setLocalizedText(bonusTitle, 212, 1);
}

void GameScene::onBtnOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !bonusDialog) {
        return;
    }
    playEffect("dh_sax_worse");
    playPopupCloseSound(this);
    if (bonusLivesShown) {
        propLayer->updateToolCounts();
    } else {
        addGoldNum(0, true, false, false, false);
    }
    if (bonusOkButton) {
        bonusOkButton->setEnabled(false);
    }
    closeCoinsBonusLayer();
    if ((bonusPackPanel && bonusPackPanel->isVisible()) || bonusGiftShown) {
        bonusGiftShown = false;
        runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] {
                                            if (storeLayer) storeLayer->showExtraCoinsLayer();
                                        })));
    }
}

void GameScene::closeCoinsBonusLayer() {
    layout_popup::play(bonusTimeline, layout_popup::kCloseFrom, layout_popup::kCloseTo);
    const int opening = bonusOpenings;
    runAction(eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds),
                                    eng::CallFunc::create([this, opening] {
                                        if (!bonusDialog || bonusOpenings != opening) {
                                            return;  // a new grant re-filled it meanwhile
                                        }
                                        layout_popup::remove(bonusDialog, bonusTimeline);
                                        forgetBonusDialog();
                                    })));
}

void GameScene::forgetBonusDialog() {
    bonusDialog = nullptr;
    bonusTimeline = nullptr;
    bonusOkButton = nullptr;
    bonusOkLabel = nullptr;
    bonusTitle = nullptr;
    bonusItems = bonusGiftPanel = bonusLivesPanel = bonusPackPanel = nullptr;
    bonusLabels.fill(nullptr);
}

// The coins bonus dialog's open or close frames are playing.
bool GameScene::isBonusDialogBusy() const {
    if (!bonusDialog || !bonusTimeline) {
        return false;
    }
    const int frame = bonusTimeline->getCurrentFrame();
    return frame >= 28 && frame <= 181;
}

void GameScene::updateRedDotNum(int n) {
    if (propLayer) propLayer->updateRedDotNum(n);
    SettingLayer::getInstance()->updateRedDotNum(n);
}

void GameScene::updateLanguageTexts() {
    setLocalizedText(bannerTitle, 60);
    updateStoreLanguageTexts();
    propLayer->updateLanguageTexts();
}
