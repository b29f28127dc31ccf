/*
 * Sells the three lives offers for coins. buy() asks isAvailable() first, then compares the coins
 * with the price, and only when both pass does it apply the effect, take the coins and send the
 * statistic. An offer that would give nothing is refused before the price is looked at, so it does
 * not send the player to the coin store.
 */
#include "game/dialogs/LivesPurchase.h"

#include "game/common/HostMessages.h"
#include "game/common/UserData.h"
#include "game/common/TimeStamp.h"
#include "game/dialogs/LivesState.h"
#include "game/map/LivesClock.h"
#include "game/map/UnlimitedLives.h"

namespace {

const char* statisticOf(BuyLivesType type) {
    switch (type) {
        case BuyLivesType::RefillLives:
            return "buy_lives1_buy";
        case BuyLivesType::ExtraMaxLife:
            return "buy_lives2_buy";
        case BuyLivesType::UnlimitedLives:
            return "buy_lives3_buy";
    }
    return "";
}

}  // namespace

bool LivesPurchase::isAvailable(BuyLivesType type) {
    UserData* user = UserData::getInstance();
    switch (type) {
        case BuyLivesType::RefillLives:
            return !hasUnlimitedLives() && user->getLivesNum() != user->getMaxLivesNum();
        case BuyLivesType::ExtraMaxLife:
            return user->getMaxLivesNum() < kMaxLivesCeiling;
        // With two hours left, 7200 is below the 86400 seconds of a day and the offer stands; with
        // two days left, 172800 is not, and it is refused.
        case BuyLivesType::UnlimitedLives:
            // During a period it runs on to the later end: offered while that is a day from now.
            return unlimitedSecondsLeft(storedUnlimitedPeriod(), getTimeStampSeconds()) <
                   unlimitedPeriodSeconds(kUnlimitedLivesType, 0);
    }
    return false;
}

LivesPurchase::Result LivesPurchase::buy(BuyLivesType type) {
    if (!isAvailable(type)) {
        return Result::NotAvailable;
    }
    UserData* user = UserData::getInstance();
    const int coins = user->getGoldCount();
    const int price = buyLivesPrice(type);
    if (coins < price) {
        return Result::NotEnoughCoins;
    }
    apply(type);
    // The charge uses the count read before apply(), so apply() must not change the coins itself.
    // A price equal to the coins passes: 100 coins at a price of 100 leave 0.
    user->setGoldCount(coins - price);
    sendStatistics(statisticOf(type));
    return Result::Bought;
}

void LivesPurchase::apply(BuyLivesType type) {
    UserData* user = UserData::getInstance();
    switch (type) {
        case BuyLivesType::RefillLives:
            user->setLivesNum(user->getMaxLivesNum());
            break;
        case BuyLivesType::ExtraMaxLife:
            // The maximum goes up first because the refill reads it back: 2 lives of 5 become 6 of
            // 6, while the other order would stop at 5 of 6.
            user->setMaxLivesNum(user->getMaxLivesNum() + 1);
            user->setLivesNum(user->getMaxLivesNum());
            break;
        case BuyLivesType::UnlimitedLives:
            grantUnlimitedLives(kUnlimitedLivesType);
            break;
    }
}
