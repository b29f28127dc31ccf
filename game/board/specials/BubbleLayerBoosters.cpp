// Board boosters that aim or land (colour bubble, delete-five, sparkling blast, fireball) and
// the booster modes; the booster work fills them in. Until then none of them can be armed.
#include "game/board/BubbleLayer.h"

void BubbleLayer::bubbleColor(int row, int column, bool parity) { (void)row, (void)column, (void)parity; }

void BubbleLayer::deleteFiveBubbles(int row, int column, bool parity) { (void)row, (void)column, (void)parity; }

void BubbleLayer::runSparklingBlast(int row, int column, bool parity) { (void)row, (void)column, (void)parity; }

void BubbleLayer::launchDeleteFiveShot() {}

void BubbleLayer::launchSparklingBlastShot() {}

void BubbleLayer::launchFireballShot() {}

bool BubbleLayer::checkFireballCollide(Bubble* bubble) {
    (void)bubble;
    return false;
}

void BubbleLayer::clearBoardMask() {}

void BubbleLayer::resetColorState() {}

void BubbleLayer::resetToolState() {}
