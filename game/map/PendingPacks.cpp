/*
 * Turns the purchase fields saved in UserData into one ordered list of steps; nothing is granted
 * here. The pack fields are taken first, then the coin fields, both into the same vector. Since a
 * field is cleared before its step is added, the caller must carry out the whole list.
 */
#include "game/map/PendingPacks.h"

#include "engine/platform/Log.h"
#include "game/common/UserData.h"
#include "game/shop/PurchaseItem.h"

namespace {

using Kind = PendingPackStep::Kind;

// The setter comes in as a member pointer, so each yes/no field shares the same order: clear, then
// add.
void takeFlag(bool set, void (UserData::*clear)(bool), int product, std::vector<PendingPackStep>& out) {
    if (set) {
        (UserData::getInstance()->*clear)(false);
        out.push_back({Kind::Grant, product});
    }
}

// An int field names its product; a value outside the field's products is a damaged save.
int takeProductField(int value, void (UserData::*clear)(int), int first, int last, const char* what) {
    if (value == 0) {
        return 0;
    }
    (UserData::getInstance()->*clear)(0);
    // The field is already cleared at this point, so a damaged value is logged once and not again
    // on every tick.
    if (!inItemRange(value, first, last)) {
        eng::log("purchase: stored %s product %d is not one of %d to %d; ignored", what, value, first, last);
        return 0;
    }
    return value;
}

void takeFlags(std::vector<PendingPackStep>& out) {
    UserData* u = UserData::getInstance();
    takeFlag(u->getBuyPlanetGift(), &UserData::setBuyPlanetGift, kItemPlanetGift, out);
    takeFlag(u->getBuySpecialLimitedOffer(), &UserData::setBuySpecialLimitedOffer, kItemSpecialLimitedOffer, out);
    takeFlag(u->getBuyLivesBundle(), &UserData::setBuyLivesBundle, kItemLivesBundle, out);
    takeFlag(u->getBuyBirdBundle(), &UserData::setBuyBirdBundle, kItemBirdBundle, out);
    int color = takeProductField(u->getBuyColorBubble(), &UserData::setBuyColorBubble, kItemColorBubble1,
                                 kItemColorBubble3, "colour-pack");
    if (color != 0) {
        out.push_back({Kind::Grant, color});
    }
    takeFlag(u->getBuyGiftDelectFiveBubble(), &UserData::setBuyGiftDelectFiveBubble, kItemDeleteFiveGift, out);
    takeFlag(u->getBuySmallStarterPack(), &UserData::setBuySmallStarterPack, kItemSmallStarterPack, out);
}

void takeCoinFields(std::vector<PendingPackStep>& out) {
    UserData* u = UserData::getInstance();
    // Goes in ahead of the coins; its value is not used.
    if (u->getShowExtraCoins()) {
        u->setShowExtraCoins(false);
        out.push_back({Kind::ShowExtraCoins, 0});
    }
    int extra = takeProductField(u->getBuyExtraCoins(), &UserData::setBuyExtraCoins, kItemExtraCoins1,
                                 kItemExtraCoins3, "extra-coins");
    if (extra != 0) {
        // The first product gives index 0. The range check in takeProductField() keeps the index
        // from going negative or past the last product.
        out.push_back({Kind::AddCoins, kExtraCoinsAmounts[extra - kItemExtraCoins1]});
    }
    if (u->getBuyRemoveAds()) {
        u->setBuyRemoveAds(false);
        // Only the coins that come with this purchase are handled here.
        out.push_back({Kind::AddCoins, 100});
    }
    int gift = takeProductField(u->getBuyCoinsGift(), &UserData::setBuyCoinsGift, kItemCoinsGift1, kItemCoinsGift5,
                                "coins-gift");
    if (gift != 0) {
        out.push_back({Kind::Grant, gift});
    }
}

}  // namespace

std::vector<PendingPackStep> takePendingPacks() {
    std::vector<PendingPackStep> steps;
    takeFlags(steps);
    takeCoinFields(steps);
    return steps;
}
