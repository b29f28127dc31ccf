// Play guides, tips guides, the cat guide and the first-use pointer. Filled by the guides
// work; until then no guide opens and none blocks.
#include "engine/core/Node.h"
#include "game/level/PropLayer.h"

void PropLayer::showLevelTipsGuide() {}
void PropLayer::OnSwapBubble() {}
void PropLayer::showCatGuideLayer() {}
void PropLayer::advanceTips4Guide() {}
bool PropLayer::checkShowSearchingGuide() const { return false; }
bool PropLayer::isToolIntroPanelVisible() const { return toolIntroPanel && toolIntroPanel->isVisible(); }
bool PropLayer::isPlayGuideOpen() const { return false; }
bool PropLayer::isTipsGuideAtTouchStep() const { return false; }
bool PropLayer::isTipsStepPending() const { return false; }
bool PropLayer::isTips17Showing() const { return false; }
bool PropLayer::closePlayGuideForBack() { return false; }
bool PropLayer::closeTipsGuideForBack() { return false; }
void PropLayer::closeGuidesForSettings() {}
bool PropLayer::tip4StepActive() const { return false; }
bool PropLayer::colourGuideActive() const { return false; }
bool PropLayer::colourTipAnswered() const { return false; }
