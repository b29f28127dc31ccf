#pragma once
#include "game/dialogs/BuyLivesType.h"

// Buying lives with coins, as the lives dialog's host performs it: the price check, the
// charge, the effect and its statistic. The host opens the coin store on NotEnoughCoins and
// the dialog's success panel on Bought.
class LivesPurchase {
public:
    enum class Result { Bought, NotEnoughCoins, NotAvailable };

    // Whether the purchase would give anything now: the same rule that enables the dialog's
    // buy buttons (no refill of full lives, no maximum above 7, no second unlimited period).
    static bool isAvailable(BuyLivesType type);
    static Result buy(BuyLivesType type);

private:
    static void apply(BuyLivesType type);
};
