// What the board reports of the boosters it fires for the bar.
#include "game/level/PropLayer.h"

namespace {
int barBooster(BoardBooster which) {
    switch (which) {
        case BoardBooster::ColourBubble: return PropLayer::kColourBubble;
        case BoardBooster::DeleteFive: return PropLayer::kDeleteFive;
        case BoardBooster::SparklingBlast: return PropLayer::kSparklingBlast;
        case BoardBooster::Fireball: return PropLayer::kFireball;
    }
    return PropLayer::kColourBubble;
}
}  // namespace

// Only a booster the bar armed is used up: a colour bubble a play-on loads costs no stock.
void PropLayer::onBoardBoosterFired(BoardBooster which) {
    const int booster = barBooster(which);
    if (which == BoardBooster::DeleteFive) deleteFiveArmed = false;
    if (toolArmed[static_cast<size_t>(booster)]) consumeArmed(booster);
}

void PropLayer::clearBoosterInUse(BoardBooster which) {
    if (which == BoardBooster::ColourBubble) {
        setTagColorUsed(false);
        return;
    }
    if (which == BoardBooster::DeleteFive) deleteFiveArmed = false;
    returnArmed(barBooster(which));
}
