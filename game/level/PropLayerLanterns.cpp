// The four lanterns: charge particles, bars, firing, purchases and idle animations. Filled by
// the lantern work; the loop's bar update already runs the star bar.
#include "game/level/PropLayer.h"

void PropLayer::onBtnRedLanternTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::onBtnGreenLanternTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::onBtnYellowLanternTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }
void PropLayer::onBtnBlueLanternTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { (void)sender; (void)type; }

// The lantern bars move first, then the star bar.
void PropLayer::updateLanternBars(float dt) {
    (void)dt;
    stepStarBar();
}

void PropLayer::ToolLanternLoadingBar(BubbleType colour, bool partial) {
    (void)colour;
    (void)partial;
}
void PropLayer::moveParticleToLanternBar(BubbleType colour, const eng::Vec2& from) {
    (void)colour;
    (void)from;
}
void PropLayer::setToolLanternUse(bool inUse) { (void)inUse; }
void PropLayer::useRedLantern() {}
void PropLayer::useGreenLantern() {}
void PropLayer::useYellowLantern() {}
void PropLayer::useBlueLantern() {}
void PropLayer::initCollectManLantern() {}
void PropLayer::clearLanternCharges() {}
void PropLayer::hideLanternLight() {}
void PropLayer::tickLanternFullAnimations() {}
void PropLayer::tickLanternIdleAnimations() {}
