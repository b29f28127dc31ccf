// The booster bar's buttons: their touch handlers, the bar guard, the buy paths and what the
// board reports back when a booster's shot leaves the cannon. Filled by the booster work;
// until then every button does nothing.
#include "game/level/PropLayer.h"
#include "game/level/PropLayerListener.h"

// The checks every booster press passes first, in their order; the hint panel closes either way.
bool PropLayer::passesBarGuard(bool lanternCheck, bool boardCheck) {
    if (!listener) {
        return false;
    }
    if (boosterHintPanel && boosterHintPanel->isVisible()) {
        boosterHintPanel->setVisible(false);
    }
    if (isToolIntroPanelVisible() || isPlayGuideOpen() || tip4StepActive() || (slideBanner && slideBanner->isVisible()) ||
        isReadyGoRunning() || effectRunning || isBoosterModeArmed()) {
        return false;
    }
    if (lanternCheck && lanternInUse) {
        return false;
    }
    return !boardCheck || listener->isBoardEnabled();
}

void PropLayer::onBtnAddTenBubblesTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::onBtnColorBubbleTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::onBtnSuperSightTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::onBtnSuperSwapTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::onBtnParrotTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::onBtnBadBoonTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::onBtnDeathTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::onBtnDarkPowersTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::onBtnDeleteFiveTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::onBtnSparklingBlastTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::onBtnFireballTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }

void PropLayer::useSuperSwap() {}
void PropLayer::setTagColorUsed(bool used) { (void)used; }
void PropLayer::setToolParrotFlag(bool on) { (void)on; }
void PropLayer::setToolColorBubbleUsed() {}
void PropLayer::setToolParrotUsed() {}
void PropLayer::setToolDeleteFiveUsed() {}
void PropLayer::setToolSparklingBlastUsed() {}
void PropLayer::setToolFireballUsed() {}
void PropLayer::refreshAfterFreePeriod() {}
void PropLayer::hideBoosterHintPanel() {}
bool PropLayer::isBoosterPanelBlocking() const { return false; }
bool PropLayer::isAddBubblesAnimating() const { return false; }
bool PropLayer::isBoosterModeArmed() const { return deleteFiveArmed; }
