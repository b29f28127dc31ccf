// The jackpot scene as the host of what the platform delivers while it runs: bought coins and
// the piggy bank, gift packs, and the flags its per-frame update turns into grants.
#include <array>
#include <string>

#include "engine/core/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/shop/CoinCap.h"
#include "game/shop/CoinsBonusPopup.h"
#include "game/shop/CoinsData.h"
#include "game/shop/GameJackpotScene.h"
#include "game/shop/PackReward.h"
#include "game/shop/PiggyBankSuccessLayer.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {
constexpr int kNoticeOrder = 100;
constexpr int kMaskOrder = 99;
constexpr int kBonusOrder = 22;
constexpr int kPiggySuccessOrder = 23;
constexpr int kDeleteFiveGift = 22;
constexpr int kUnlimitedForTwoHours = 4;

namespace entry {
constexpr int overlay = 545;
constexpr int group = 104;
constexpr int backdrop = 105;
constexpr int coinIcon = 106;
constexpr int unused = 107;
constexpr int header = 108;
constexpr int coinAmount = 109;
constexpr int colourIcon = 110;
constexpr int colourAmount = 111;
constexpr int livesIcon = 112;
constexpr int livesAmount = 113;
constexpr int unlimitedIcon = 114;
constexpr int unlimitedLabel = 115;
}  // namespace entry

template <typename T = eng::Node>
T* child(eng::Node* root, int entry) {
    return root ? dynamic_cast<T*>(findLayoutChild(root, getUiName(entry))) : nullptr;
}

void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void place(eng::Node* root, int entry, float x, float y) {
    if (eng::Node* node = child(root, entry)) node->setPosition(eng::Vec2(x, y));
}

void setText(eng::Node* root, const std::string& name, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Text*>(root ? findLayoutChild(root, name) : nullptr)) label->setString(text);
}

void addCoins(int n) {
    UserData* user = UserData::getInstance();
    user->setGoldCount(cappedGold(user->getGoldCount(), n));
}
}  // namespace

void GameJackpotScene::setUpRewardNotice() {
    rewardNotice_ = child(root_, entry::overlay);
    if (rewardNotice_) {
        rewardNotice_->retain();
        rewardNotice_->removeFromParentAndCleanup(false);
        addChild(rewardNotice_, kNoticeOrder);
        rewardNotice_->release();
        noticeGroup_ = child(rewardNotice_, entry::group);
        noticeBackdrop_ = child(rewardNotice_, entry::backdrop);
        setShown(noticeGroup_, false);
        setShown(noticeBackdrop_, false);
        for (int hidden : {entry::unused, entry::colourIcon, entry::colourAmount, entry::livesIcon, entry::livesAmount,
                           entry::unlimitedIcon, entry::unlimitedLabel}) {
            setShown(child(noticeGroup_, hidden), false);
        }
    }
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("level_hud.plist");  // the mask's sheet
    mask_ = eng::Sprite::createWithSpriteFrameName("mask.png");
    if (mask_) {
        mask_->setPosition(eng::Vec2(360, 640));
        mask_->setScale(10, 17.777779f);
        mask_->setVisible(false);
        addChild(mask_, kMaskOrder);
    }
}

void GameJackpotScene::pulse(eng::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(eng::Sequence::create(eng::Show::create(), eng::FadeIn::create(0.7f), eng::DelayTime::create(1.8f),
                                          eng::FadeOut::create(0.5f), eng::Hide::create()));
}

void GameJackpotScene::addGoldNum(int n, bool silent, bool starterPack, bool firstPurchaseBonus, bool piggyBank) {
    (void)starterPack;
    addCoins(n);
    if (piggyBank) {
        if (!piggyBankSuccessLayer_) {
            piggyBankSuccessLayer_ = PiggyBankSuccessLayer::getInstance();
            if (piggyBankSuccessLayer_) {
                piggyBankSuccessLayer_->removeFromParentAndCleanup(false);
                piggyBankSuccessLayer_->InitActAction();
                addChild(piggyBankSuccessLayer_, kPiggySuccessOrder);
                piggyBankSuccessLayer_->show(PiggyBankSuccessLayer::kCollectView, n);
            }
        } else {
            updateGoldNum();  // no popup this time, so the counter is not left behind
        }
        if (versions_ >= 2) {
            setBoolSetting("biggyBankOpen", false);
            setIntSetting("showBiggyBankGoldTimes", 1);
            if (storeLayer_) storeLayer_->updateStoreItems();
        }
        return;
    }
    place(noticeGroup_, entry::colourIcon, 710.05f, 99.38f);
    place(noticeGroup_, entry::colourAmount, 624.22f, 94);
    place(noticeGroup_, entry::livesIcon, 603.66f, 99.38f);
    place(noticeGroup_, entry::livesAmount, 550.51f, 94);
    if (!silent && noticeGroup_) {
        for (eng::Node* shade : {noticeBackdrop_, static_cast<eng::Node*>(mask_)}) {
            if (!shade) continue;
            shade->stopAllActions();
            shade->setVisible(true);
            shade->runAction(eng::Sequence::create(eng::DelayTime::create(3), eng::Hide::create()));
        }
        noticeGroup_->setPosition(eng::Vec2(360, 1370));
        noticeGroup_->stopAllActions();
        noticeGroup_->setOpacity(0);
        noticeGroup_->runAction(eng::Sequence::create(
            eng::Show::create(),
            eng::Spawn::create(eng::FadeIn::create(0.7f), eng::MoveTo::create(0.7f, eng::Vec2(360, 1190))),
            eng::DelayTime::create(1.8f), eng::FadeOut::create(0.5f), eng::Hide::create()));
        setText(noticeGroup_, getUiName(entry::coinAmount), std::to_string(n));
        place(noticeGroup_, entry::coinIcon, 652.56f, 99.38f);
        place(noticeGroup_, entry::coinAmount, 465.08f, 94);
        for (int e : {entry::header, entry::coinIcon, entry::coinAmount}) pulse(child(noticeGroup_, e));
    }
    if (getBoolSetting("add2HR", 0)) {
        setBoolSetting("add2HR", false);
        setIntSetting("lives_type", kUnlimitedForTwoHours);
        const int times = getIntSetting("add2HRTimes", 0);
        if (times == 0) UserData::getInstance()->setOldTime(getTimeStampSeconds());
        place(noticeGroup_, entry::coinIcon, 525.55f, 99.38f);
        place(noticeGroup_, entry::coinAmount, 399.08f, 94);
        place(noticeGroup_, entry::unlimitedIcon, 710.05f, 99.38f);
        place(noticeGroup_, entry::unlimitedLabel, 614.22f, 94);
        pulse(child(noticeGroup_, entry::unlimitedIcon));
        pulse(child(noticeGroup_, entry::unlimitedLabel));
        setIntSetting("add2HRTimes", times + 1);
    }
    if (firstPurchaseBonus) {
        place(noticeGroup_, entry::coinAmount, 390.08f, 94);
        place(noticeGroup_, entry::coinIcon, 498.55f, 99.38f);
        place(noticeGroup_, entry::livesAmount, 550.51f, 94);
        place(noticeGroup_, entry::livesIcon, 603.66f, 99.38f);
        place(noticeGroup_, entry::colourAmount, 656.81f, 94);
        place(noticeGroup_, entry::colourIcon, 710.05f, 99.38f);
        UserData* user = UserData::getInstance();
        user->setColorBubble(user->getColorBubble() + 2);
        setText(noticeGroup_, getUiName(entry::colourAmount), "2");
        int lives = user->getLivesNum() + 5;
        if (getIntSetting("lives_type", 0) != 2 && lives >= user->getMaxLivesNum()) lives = user->getMaxLivesNum();
        user->setLivesNum(lives);
        setText(noticeGroup_, getUiName(entry::livesAmount), "5");
        for (int e : {entry::coinIcon, entry::coinAmount, entry::colourIcon, entry::colourAmount, entry::livesIcon,
                      entry::livesAmount}) {
            pulse(child(noticeGroup_, e));
        }
    }
    updateGoldNum();
}

void GameJackpotScene::updateGoldNum() {
    if (coinsLabel_) coinsLabel_->setString(std::to_string(UserData::getInstance()->getGoldCount()));
    if (storeLayer_) storeLayer_->updateGoldNum();
}

void GameJackpotScene::updateLanguageTexts() {
    setLocalizedText(dropText_, 369);
    auto fit = [](eng::Text* label, int id, float w, float h) {
        if (!label) return;
        setLocalizedText(label, id);  // text ids 370, 61, 60
        const eng::Size size = label->getContentSize();
        if (size.width > 0 && size.height > 0) label->setScale(std::min(w / size.width, h / size.height));
    };
    fit(paidText_, 370, 90, 32);
    fit(freeText_, 61, 90, 32);
    fit(panelTitle_, 60, 350, 47);
}

void GameJackpotScene::showCoinsBonusLayer() {
    if (!bonusPopup_) {
        bonusPopup_ = CoinsBonusPopup::open(this, this, {kBonusOrder, 28, "x%d", 1.0f, 0.5f, true});
    }
}

// Here only gift packs (granted by the delivery) and the delete-five gift arrive.
void GameJackpotScene::grantPurchaseReward(int product) {
    showCoinsBonusLayer();
    if (product == kDeleteFiveGift) {
        grantPackGoods(*packRewardFor(kDeleteFiveGift));
    }
    if (bonusPopup_) {
        bonusPopup_->showProduct(product);
    } else {
        updateGoldNum();
    }
}

void GameJackpotScene::closeCoinsBonusLayer() {
    if (bonusPopup_) bonusPopup_->close();
}

void GameJackpotScene::onCoinsBonusClosed(CoinsBonusPopup* popup) {
    if (bonusPopup_ == popup) bonusPopup_ = nullptr;
}

// Every frame, before the hole test: deliveries, the store's clock, and the pending grants
// this scene takes (other products' flags wait for the map).
void GameJackpotScene::runPurchaseSteps(float dt) {
    if (coinsData_) coinsData_->pollPendingEvents(dt);
    if (storeLayer_) storeLayer_->updateTime(dt);
    UserData* user = UserData::getInstance();
    if (user->getBuyGiftDelectFiveBubble()) {
        grantPurchaseReward(kDeleteFiveGift);
        user->setBuyGiftDelectFiveBubble(false);
    }
    if (user->getShowExtraCoins()) {
        runAction(eng::Sequence::create(eng::DelayTime::create(2.5f), eng::CallFunc::create([this] {
                                            if (storeLayer_) storeLayer_->showExtraCoinsLayer();
                                        })));
        user->setShowExtraCoins(false);
    }
    if (const int pack = user->getBuyExtraCoins(); pack != 0) {
        const int coins = pack == 25 ? 3700 : pack == 24 ? 1300 : pack == 23 ? 800 : 0;
        if (coins > 0) addGoldNum(coins, false, false, false, false);
        updateGoldNum();
        user->setBuyExtraCoins(0);
    }
}
