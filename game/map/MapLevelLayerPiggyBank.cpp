// The map's two piggy-bank popups: the bank itself, opened on arrival, and the success popup
// after a bought bank.
#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/map/MapLevelLayer.h"
#include "game/shop/PiggyBankLayer.h"
#include "game/shop/PiggyBankSuccessLayer.h"

namespace {
constexpr int kPiggyBankOrder = 10;
constexpr int kPiggyBankSuccessOrder = 12;
constexpr int kCoinsLabel = 515;
constexpr int kFullHolder = 609;
constexpr int kFullText = 2;
}  // namespace

void MapLevelLayer::updatePiggyButtonState() {
    eng::Widget* button = widgets_.piggyButton;
    if (!button) {
        return;
    }
    const int coins = UserData::getInstance()->getBiggyBankGoldNum();
    auto* label = dynamic_cast<eng::Text*>(findLayoutChild(button, getUiName(kCoinsLabel)));
    eng::Node* full = findLayoutChild(button, getUiName(kFullHolder));
    if (coins < kPiggyFullCoins) {
        button->stopAllActions();
        button->setScale(1.0f);
        if (full) {
            full->setVisible(false);
        }
        if (label) {
            label->setScale(1.0f);
            label->setString(std::to_string(coins));
        }
        return;
    }
    if (label) {
        setLocalizedText(label, kFullText);
        const eng::Size size = label->getContentSize();
        if (size.width > 0 && size.height > 0) {
            label->setScale(std::min(55 / size.width, 25 / size.height));
        }
    }
    if (full) {
        full->setVisible(true);
    }
}

void MapLevelLayer::onBtnPiggyBank(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (animationBusy_ || !buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect("dh_sax_worse");
    showPiggyBank(false);
    showSmallAdNode();
}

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
