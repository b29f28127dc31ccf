// Special-bubble operations that set-up and construction call; each is filled in with the
// behaviour of its bubble kind.
#include "game/board/BubbleLayer.h"

void BubbleLayer::showDiceAni(int row, int column, BubbleType colour) {
    (void)row;
    (void)column;
    (void)colour;
}

void BubbleLayer::showSkyLanternParticles() {}

// Reactions of special bubbles to a landing or a pop, and the per-shot steps of the obstacles;
// each kind's work fills its own in. A board of plain colours needs none of them.
void BubbleLayer::triggerNeighbourSpecials(int row, int column, bool parity) { (void)row, (void)column, (void)parity; }

void BubbleLayer::breakNeighbourGlass(int row, int column, bool parity) { (void)row, (void)column, (void)parity; }

bool BubbleLayer::isNextToGlassBubble(int row, int column, bool parity) const {
    (void)row, (void)column, (void)parity;
    return false;
}

bool BubbleLayer::isNextToDeathBubble(int row, int column, bool parity) const {
    (void)row, (void)column, (void)parity;
    return false;
}

bool BubbleLayer::isNextToDarkPowers(int row, int column, bool parity) const {
    (void)row, (void)column, (void)parity;
    return false;
}

void BubbleLayer::rollDiceBubbles() {}

void BubbleLayer::removeNeighbourRocks(int row, int column, bool parity) { (void)row, (void)column, (void)parity; }

void BubbleLayer::popAttachedBubble(int row, int column, float delay, bool addsShots) {
    (void)row, (void)column, (void)delay, (void)addsShots;
}

void BubbleLayer::addToolType(int row, int column, float delay) { (void)row, (void)column, (void)delay; }

void BubbleLayer::popPlaceholderBubble(int row, int column) { (void)row, (void)column; }

bool BubbleLayer::openNeighbourGiftBags(int originRow, int originColumn, int row, int column) {
    (void)originRow, (void)originColumn, (void)row, (void)column;
    return false;
}

void BubbleLayer::changeNeighbourDiamonds(int originRow, int originColumn, int row, int column, BubbleType colour) {
    (void)originRow, (void)originColumn, (void)row, (void)column, (void)colour;
}

void BubbleLayer::breakChainAt(int row, int column, bool parity, BubbleType subType, float delay) {
    (void)row, (void)column, (void)parity, (void)subType, (void)delay;
}

void BubbleLayer::runCloudBubbleAni(int row, int column, float delay) { (void)row, (void)column, (void)delay; }

void BubbleLayer::clearChainMarks() {}
