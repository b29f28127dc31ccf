#pragma once
#include "game/dialogs/BuyLivesType.h"

// Buying lives with coins, as the lives dialog's host performs it: the price check, the
// charge, the effect and its statistic. The host opens the coin store on NotEnoughCoins and
// the dialog's success panel on Bought.
class LivesPurchase {
public:
    enum class Result { Bought, NotEnoughCoins, NotAvailable };

    // The "lives_type" the unlimited purchase grants: a day.
    static constexpr int kUnlimitedLivesType = 2;

    // Whether the purchase would give anything now: the same rule that enables the dialog's
    // buy buttons (no refill of full lives or during an unlimited period, no maximum above 7,
    // no unlimited lives while a longer period runs). Unlimited lives bought during a period
    // make it run to the later of its end and a day from now.
    static bool isAvailable(BuyLivesType type);
    static Result buy(BuyLivesType type);

private:
    static void apply(BuyLivesType type);
};
