// The ready-go intro, the pre-level boosters it applies and the gift box. Filled by the intro
// work; until then the level starts without an intro.
#include "game/level/PropLayer.h"

void PropLayer::showReadyGo() {}
bool PropLayer::checkPanelShowing() { return false; }
bool PropLayer::isReadyGoRunning() const { return false; }
void PropLayer::onBtnOpenGiftTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    (void)sender;
    (void)type;
}
