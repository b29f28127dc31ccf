#include "game/shop/PackReward.h"

#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/shop/CoinCap.h"
#include "game/common/FreeToolPeriod.h"
#include "game/shop/PurchaseItem.h"

namespace {

PackReward planetGift() {
    PackReward r;
    r.lives = PackLivesRule::PlusFive;
    r.colorBubble = r.badBoon = r.deleteFive = r.parrot = r.fireball = r.sparklingBlast = 2;
    r.coinsGranted = false;
    return r;
}

PackReward colorBubblePack(int product) {
    static constexpr int coins[] = {80, 100, 150};
    static constexpr int bubbles[] = {1, 5, 8};
    PackReward r;
    r.coins = coins[product - kItemColorBubble1];
    r.colorBubble = bubbles[product - kItemColorBubble1];
    return r;
}

PackReward coinsGift(int product) {
    static constexpr int coins[] = {500, 1000, 2500, 5000, 10000};
    static constexpr int boosters[] = {1, 2, 4, 10, 24};
    static constexpr int unlimited[] = {0, 0, 3, 5, 2};
    const int i = product - kItemCoinsGift1;
    PackReward r;
    r.coins = coins[i];
    r.parrot = r.deleteFive = r.fireball = r.sparklingBlast = r.colorBubble = boosters[i];
    r.freeToolType = i + 1;
    if (unlimited[i] != 0) {
        r.lives = PackLivesRule::Unlimited;
        r.unlimitedType = unlimited[i];
    }
    return r;
}

PackReward simplePack(int product) {
    PackReward r;
    switch (product) {
        case kItemSpecialLimitedOffer:
            r.lives = PackLivesRule::Unlimited;
            r.unlimitedType = 3;
            r.superSwap = 1;
            r.coins = 200;
            break;
        case kItemLivesBundle:
            r.lives = PackLivesRule::Bundle;
            r.coins = 100;
            break;
        case kItemBirdBundle:
            r.coins = 100;
            r.parrot = 1;
            break;
        case kItemDeleteFiveGift:
            r.coins = 500;
            r.parrot = r.colorBubble = r.deleteFive = 2;
            break;
        default:  // the small starter pack
            r.coins = 300;
            r.colorBubble = 1;
            r.removeAds = true;
            r.lives = PackLivesRule::Starter;
            break;
    }
    return r;
}

}  // namespace

std::optional<PackReward> packRewardFor(int product) {
    if (product == kItemPlanetGift) {
        return planetGift();
    }
    if (inItemRange(product, kItemColorBubble1, kItemColorBubble3)) {
        return colorBubblePack(product);
    }
    if (inItemRange(product, kItemCoinsGift1, kItemCoinsGift5)) {
        return coinsGift(product);
    }
    if (inItemRange(product, kItemSpecialLimitedOffer, kItemBirdBundle) || product == kItemDeleteFiveGift ||
        product == kItemSmallStarterPack) {
        return simplePack(product);
    }
    return std::nullopt;
}

void grantPackGoods(const PackReward& r) {
    UserData* user = UserData::getInstance();
    if (r.coins != 0) {
        user->setGoldCount(cappedGold(user->getGoldCount(), r.coins));
    }
    user->setColorBubble(user->getColorBubble() + r.colorBubble);
    user->setBadBoonCount(user->getBadBoonCount() + r.badBoon);
    user->setSuperSwapCount(user->getSuperSwapCount() + r.superSwap);
    user->setLinearFiveBubbleCount(user->getLinearFiveBubbleCount() + r.deleteFive);
    user->setParrotCount(user->getParrotCount() + r.parrot);
    user->setFireballBubbleCount(user->getFireballBubbleCount() + r.fireball);
    user->setWoodBlastBubbleCount(user->getWoodBlastBubbleCount() + r.sparklingBlast);
    if (r.freeToolType != 0) {
        grantFreeToolPeriod(r.freeToolType);
    }
    if (r.removeAds) {
        setIntSetting("no_ad", 100);
    }
}
