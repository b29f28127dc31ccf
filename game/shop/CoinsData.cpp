#include "game/shop/CoinsData.h"

#include "engine/platform/Log.h"
#include "engine/storage/UserDefault.h"
#include "game/common/PopupHost.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/map/MapGlobals.h"
#include "game/shop/CoinCap.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseMailbox.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {

CoinsData* instance = nullptr;

constexpr int kAdsRemoved = 100;

void removeAds() { setIntSetting("no_ad", kAdsRemoved); }

bool isHostSceneType(int type) { return type == 1 || type == 2 || type == 6; }

// Products credited as coins at once: the coin packs, the first-purchase pack, the piggy bank.
bool isCoinItem(int item) {
    return inItemRange(item, kItemCoins150, kItemCoins10000) || item == kItemFirstPurchase || item == kItemPiggyBank;
}

// A pack that the scenes grant on their ticks waits in one UserData field; while that field
// still holds an earlier purchase, the next one stays in the mailbox, so the two never merge.
// (The starter pack and the deliveries are states, not pending grants: they never wait.)
bool flagIsFree(int item) {
    UserData* user = UserData::getInstance();
    switch (item) {
        case kItemPlanetGift: return !user->getBuyPlanetGift();
        case kItemSpecialLimitedOffer: return !user->getBuySpecialLimitedOffer();
        case kItemLivesBundle: return !user->getBuyLivesBundle();
        case kItemBirdBundle: return !user->getBuyBirdBundle();
        case kItemDeleteFiveGift: return !user->getBuyGiftDelectFiveBubble();
        case kItemRemoveAds: return !user->getBuyRemoveAds();
        case kItemSmallStarterPack: return !user->getBuySmallStarterPack();
        default: break;
    }
    if (inItemRange(item, kItemColorBubble1, kItemColorBubble3)) {
        return user->getBuyColorBubble() == 0;
    }
    if (inItemRange(item, kItemExtraCoins1, kItemExtraCoins3)) {
        return user->getBuyExtraCoins() == 0;
    }
    if (inItemRange(item, kItemCoinsGift1, kItemCoinsGift5)) {
        return user->getBuyCoinsGift() == 0;
    }
    return true;  // coins and gift packs are credited at once
}

}  // namespace

CoinsData* CoinsData::getInstance() {
    if (!instance) {
        instance = eng::makeRef<CoinsData>();
        instance->retain();
    }
    return instance;
}

void CoinsData::destroyInstance() {
    if (instance) {
        instance->removeFromParentAndCleanup(true);
        instance->release();
        instance = nullptr;
    }
}

bool CoinsData::init() {
    if (!Layer::init()) {
        return false;
    }
    setVisible(false);
    return true;
}

void CoinsData::attachTo(eng::Node* scene) {
    removeFromParentAndCleanup(false);
    if (scene) {
        scene->addChild(this, kHostZOrder);
    }
}

PopupHost* CoinsData::deliveryHost() const {
    if (!isHostSceneType(gameType)) {
        return nullptr;
    }
    return dynamic_cast<PopupHost*>(getParent());
}

void CoinsData::pollPendingEvents(float unused) {
    (void)unused;
    if (deliveryHost()) {
        // Each grant and the mailbox's count of what is left commit together, so a process
        // dying in between neither loses a purchase nor grants it twice at the next start.
        eng::UserDefault::Transaction oneCommit;
        deliverPendingItems();
        int coins = getPendingOfferwallCoins();
        if (coins != -1 && grantOfferwallCoins(coins)) {
            markOfferwallCoinsDelivered(coins);
        }
    }
    if (isBigAdRequested()) {
        showRequestedBigAd();
        clearBigAdRequest();
    }
}

// Each purchase is taken off the mailbox in the commit that delivers it. A burst of reports
// is delivered over several polls, so no single tick stalls the game.
void CoinsData::deliverPendingItems() {
    int delivered = 0;
    for (int item = kFirstPurchaseItem; item <= kLastPurchaseItem; ++item) {
        while (pendingBoughtCount(item) > 0 && flagIsFree(item)) {
            if (delivered++ == kMaxDeliveriesPerPoll) {
                return;
            }
            fulfilPurchase(item);
            markBoughtItemDelivered(item);
        }
    }
}

void CoinsData::fulfilPurchase(int item) {
    if (!isPurchaseItem(item)) {
        eng::log("purchase: product %d is not one of %d to %d; ignored", item, kFirstPurchaseItem, kLastPurchaseItem);
        return;
    }
    PopupHost* host = deliveryHost();
    if (isCoinItem(item)) {
        if (!host) {
            eng::log("purchase: product %d has no scene to credit its coins", item);
            return;
        }
        deliverCoins(host, item);
    } else if (inItemRange(item, kItemGiftPack1, kItemGiftPack5)) {
        removeAds();
        deliverGiftPack(host, item - kItemGiftPack1 + 1);
    } else {
        raiseFlag(item);
    }
}

void CoinsData::deliverCoins(PopupHost* host, int item) {
    StoreCoinsLayer* store = host->getStoreCoinsLayer();
    if (item == kItemPiggyBank) {
        setBoolSetting("piggy_bank_full_showen", false);
        setBoolSetting("piggy_bank_full_first", false);
        // The bank is emptied as its coins are credited, so a paid bank is never left full.
        UserData* user = UserData::getInstance();
        const int paid = user->getBiggyBankGoldNum();
        user->setBiggyBankGoldNum(0);
        host->addGoldNum(paid, false, false, false, true);
        return;
    }
    removeAds();
    UserData::getInstance()->setShowExtraCoins(true);
    if (item == kItemFirstPurchase) {
        host->addGoldNum(kFirstPurchaseCoins, false, false, true, false);
    } else {
        if (item >= 3) {
            setBoolSetting("add2HR", true);
        }
        host->addGoldNum(kCoinPackCoins[item - kItemCoins150], false, false, false, false);
    }
    if (store) {
        store->updateGoldNum();
        if (item == kItemFirstPurchase) {
            store->updateCoinsNode();
        }
    }
}

// The store grants only the gift it has on offer; any other gift pack is granted here, so a
// purchase is never dropped because the store happened to be open.
void CoinsData::deliverGiftPack(PopupHost* host, int gift) {
    StoreCoinsLayer* store = host ? host->getStoreCoinsLayer() : nullptr;
    if (store && store->buyGiftAndRefreshStore(gift)) {
        return;
    }
    grantGiftPack(gift);
    if (host) {
        host->grantPurchaseReward(gift - 1);
    }
}

void CoinsData::grantGiftPack(int i) {
    if (i < 1 || i > kGiftPackCount) {
        eng::log("purchase: gift pack %d does not exist", i);
        return;
    }
    UserData* user = UserData::getInstance();
    user->setGoldCount(cappedGold(user->getGoldCount(), kGiftPackCoins[i - 1]));
    const int n = kGiftPackBoosters[i - 1];
    user->setColorBubble(user->getColorBubble() + n);
    user->setBadBoonCount(user->getBadBoonCount() + n);
    user->setSuperSwapCount(user->getSuperSwapCount() + n);
    user->setParrotCount(user->getParrotCount() + n);
    user->setDeathCount(user->getDeathCount() + n);
    user->setSuperSightCount(user->getSuperSightCount() + n);
}

void CoinsData::raiseFlag(int item) {
    UserData* user = UserData::getInstance();
    switch (item) {
        case kItemStarterPack: user->setBuyStarterPack(true); return;
        case kItemPlanetGift: user->setBuyPlanetGift(true); return;
        case kItemSpecialLimitedOffer: user->setBuySpecialLimitedOffer(true); return;
        case kItemLivesBundle: user->setBuyLivesBundle(true); return;
        case kItemBirdBundle: user->setBuyBirdBundle(true); return;
        case kItemDeleteFiveGift: user->setBuyGiftDelectFiveBubble(true); removeAds(); return;
        case kItemDailyDelivery: user->setBuyDailyDelivery(true); removeAds(); return;
        case kItemPremiumDelivery: user->setBuyPremiumDelivery(true); removeAds(); return;
        case kItemRemoveAds: removeAds(); user->setBuyRemoveAds(true); return;
        case kItemSmallStarterPack: user->setBuySmallStarterPack(true); return;
        default: break;
    }
    if (inItemRange(item, kItemColorBubble1, kItemColorBubble3)) {
        user->setBuyColorBubble(item);
    } else if (inItemRange(item, kItemExtraCoins1, kItemExtraCoins3)) {
        user->setBuyExtraCoins(item);
    } else if (inItemRange(item, kItemCoinsGift1, kItemCoinsGift5)) {
        user->setBuyCoinsGift(item);
        removeAds();
    }
}

bool CoinsData::grantOfferwallCoins(int coins) {
    PopupHost* host = deliveryHost();
    if (!host) {
        return false;
    }
    host->addGoldNum(coins, false, false, false, false);
    if (StoreCoinsLayer* store = host->getStoreCoinsLayer()) {
        store->updateGoldNum();
    }
    return true;
}

void CoinsData::showRequestedBigAd() {
    if (gameType != 1 && gameType != 2) {
        return;
    }
    if (PopupHost* host = deliveryHost()) {
        host->showRequestedBigAd();
    }
}
