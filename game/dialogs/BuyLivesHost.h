#pragma once
#include "game/dialogs/BuyLivesType.h"

// What the lives dialog asks of the map that hosts it (its parent).
class BuyLivesHost {
public:
    virtual ~BuyLivesHost() = default;

    // Performs the purchase (LivesPurchase), opens the coin store when coins are short, and
    // on success refreshes its labels and calls the dialog's showBuyLivesOk.
    virtual void btnBuyLive(BuyLivesType type) = 0;
    // Re-reads the lives and refreshes the map's lives counter and timer.
    virtual void updateLivesState() = 0;
    virtual void showFreeCoinsAndMoreLayer() = 0;
    // The dialog has finished closing: the host detaches it and forgets it.
    virtual void onBuyLivesClosed() = 0;
};
