// The out-of-moves panel: opening on a game over, coin and video play-on, the prize wheel and
// declining. The panel's widgets are taken at set-up (PropLayerPanels.cpp). Filled by the
// out-of-moves work.
#include "game/level/PropLayer.h"

void PropLayer::showGameOverType(GameOverType type) { (void)type; }
void PropLayer::onBtnPlayOnTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::onBtnOutOfMovesCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    (void)sender;
    (void)type;
}
void PropLayer::onBtnTurntableTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::closeWatchAllBallPanel() {}
void PropLayer::buyBubblesAndContinue() {}
void PropLayer::finishOutOfMovesClose() {}
void PropLayer::resetFreeSpinTime() {}
void PropLayer::hideAddBubbleBtn() {}
