// The boosters' effects on the HUD: the booster bar's entrance when play starts and tool
// bubbles flying from the board to the bar. Filled by the booster-effects work.
#include "game/level/PropLayer.h"

void PropLayer::ShowToolAni() {}
void PropLayer::flyToolToLanternBar(BubbleType kind, const eng::Vec2& from, float delay) {
    (void)kind;
    (void)from;
    (void)delay;
}
