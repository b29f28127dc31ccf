#pragma once
#include "game/dialogs/ShowBuyToolType.h"

// What the booster purchase popups ask of the scene that sells through them: the map (its
// dialog layer, the popups' parent there) or the level scene (their host-scene link).
class BoostersBuyHost {
public:
    virtual ~BoostersBuyHost() = default;

    // Takes the price of a sold pack from the coins and hands over what the host delivers at
    // once (the map counts the pack into the level-start dialog).
    virtual void bookBoosterPurchase(ShowBuyToolType kind, int price, int packTag) = 0;
    virtual void showStoreCoinsLayer() = 0;
    // After a sale: the confirmation, or (a lantern in the level) the booster itself.
    virtual void onBoosterBought(ShowBuyToolType kind, int packTag) = 0;
    // The end of the purchase popup's close.
    virtual void onBoostersBuyClosed() = 0;
    // The end of the confirmation's close: the level applies what was bought.
    virtual void onBoostersBuyOkClosed(ShowBuyToolType kind, int packTag) = 0;
    // The map's level-start dialog is up under the popup (it takes message 20 back).
    virtual bool isLevelStartOpen() const { return false; }
};
