// The map's two piggy-bank popups: the bank itself, opened on arrival, and the success popup
// after a bought bank.
#include "game/map/MapLevelLayer.h"
#include "game/shop/PiggyBankLayer.h"
#include "game/shop/PiggyBankSuccessLayer.h"

namespace {
constexpr int kPiggyBankOrder = 10;
constexpr int kPiggyBankSuccessOrder = 12;
}  // namespace

void MapLevelLayer::showPiggyBank(bool full) {
    (void)full;  // the bank's own coins decide what the popup shows
    if (!piggyBankLayer_) {
        piggyBankLayer_ = PiggyBankLayer::getInstance();
        if (!piggyBankLayer_) {
            return;
        }
        piggyBankLayer_->removeFromParentAndCleanup(false);
        piggyBankLayer_->InitActAction();
        addChild(piggyBankLayer_, kPiggyBankOrder);
        piggyBankLayer_->setVisible(true);
    }
    piggyBankLayer_->show(1);
}

// Shown for the first delivery of a map scene only; any later one refreshes the counters at
// once, since no popup is there to do it on collecting.
void MapLevelLayer::showPiggyBankSuccess(int paid) {
    if (piggyBankSuccessLayer_) {
        updateGoldNum();
        return;
    }
    piggyBankSuccessLayer_ = PiggyBankSuccessLayer::getInstance();
    if (!piggyBankSuccessLayer_) {
        updateGoldNum();
        return;
    }
    piggyBankSuccessLayer_->removeFromParentAndCleanup(false);
    piggyBankSuccessLayer_->InitActAction();
    addChild(piggyBankSuccessLayer_, kPiggyBankSuccessOrder);
    piggyBankSuccessLayer_->show(PiggyBankSuccessLayer::kCollectView, paid);
}

void MapLevelLayer::onPiggyBankClosed() { showGamePlayLayer(); }
