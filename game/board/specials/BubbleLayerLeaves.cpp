// Leaf bubbles that grow covers over their neighbours while they hang low, and the removal of
// leaves and covers.
#include "game/board/BubbleLayer.h"

void BubbleLayer::initLeafBubbles() {}
void BubbleLayer::showLeafCoverRemoval(eng::Node* bubble) { (void)bubble; }
bool BubbleLayer::spreadLeafRemoval(int row, int column, int centreRow, int centreColumn, bool remove,
                                    float removalDelay, float coverDelay) {
    (void)row, (void)column, (void)centreRow, (void)centreColumn, (void)remove, (void)removalDelay, (void)coverDelay;
    return false;
}
void BubbleLayer::updateLeafBubbles() {}
bool BubbleLayer::clearLeafAt(int row, int column, float delay) {
    (void)row, (void)column, (void)delay;
    return false;
}
void BubbleLayer::removeLeafCover(int row, int column, float delay) { (void)row, (void)column, (void)delay; }
