// The end of a lost level on the HUD: the game-over box, the planet gift offer and the
// lose-a-life step with its offer triggers. Filled by the loss-flow work.
#include "game/level/PropLayer.h"

void PropLayer::showGameOverBox() {}
void PropLayer::afterGameOverBox() {}
void PropLayer::showLoseLife() {}
void PropLayer::showPlanetGift() {}
void PropLayer::onBtnPlanetGiftBuyTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    (void)sender;
    (void)type;
}
void PropLayer::onBtnPlanetGiftCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    (void)sender;
    (void)type;
}
bool PropLayer::isGiftOfferShown() const { return false; }
