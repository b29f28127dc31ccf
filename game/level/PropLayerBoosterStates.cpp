// The booster bar's layout and states: which buttons show, their counts, badges, free periods,
// and the pre-level choices applied once. Filled by the booster-state work; until then the bar
// keeps what set-up gave it.
#include "game/level/PropLayer.h"

void PropLayer::updateToolState() {}
void PropLayer::updateToolFreeState() {}
void PropLayer::updateToolUseState(int pack) { (void)pack; }
void PropLayer::updateColorBubbleCount() {}
void PropLayer::updateParrotToolState() {}
void PropLayer::updateToolCounts() {}
