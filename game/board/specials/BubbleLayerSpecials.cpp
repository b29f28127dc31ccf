// Special-bubble operations that set-up and construction call; each is filled in with the
// behaviour of its bubble kind.
#include "game/board/BubbleLayer.h"

void BubbleLayer::initSkeletonElvesMove() {}

void BubbleLayer::moveElvesAni(eng::Node* fairy) { (void)fairy; }

void BubbleLayer::createSmokeCoverNineteen(Bubble* bubble) { (void)bubble; }

void BubbleLayer::createSmokeCoverSeven(Bubble* bubble) { (void)bubble; }

void BubbleLayer::initCannonFireModes() {}

void BubbleLayer::initLeafBubbles() {}

void BubbleLayer::showLeafCoverRemoval(eng::Node* bubble) { (void)bubble; }

// The smoke, leaf, countdown, spike, cannon and fairy hand-overs; each kind's work fills its
// own in. A board without those kinds needs none of them.
bool BubbleLayer::hasSmokeNeighbour(int row, int column, bool parity) const {
    (void)row, (void)column, (void)parity;
    return false;
}

bool BubbleLayer::spreadLeafRemoval(int row, int column, int centreRow, int centreColumn, bool remove,
                                    float removalDelay, float coverDelay) {
    (void)row, (void)column, (void)centreRow, (void)centreColumn, (void)remove, (void)removalDelay, (void)coverDelay;
    return false;
}

void BubbleLayer::clearSmokeBubbles(int row, int column, bool parity) { (void)row, (void)column, (void)parity; }

void BubbleLayer::showElvesMove(const eng::Vec2& position, float delay) { (void)position, (void)delay; }

void BubbleLayer::updateCountdownBubbles() {}

void BubbleLayer::refreshCountdownBubbles() {}

void BubbleLayer::updateLeafBubbles() {}

void BubbleLayer::fireCannonObstacles() {}

void BubbleLayer::showElvesMovIng() {}

void BubbleLayer::showSpikesBreak(eng::Node* bubble) { (void)bubble; }

bool BubbleLayer::clearLeafAt(int row, int column, float delay) {
    (void)row, (void)column, (void)delay;
    return false;
}

void BubbleLayer::removeLeafCover(int row, int column, float delay) { (void)row, (void)column, (void)delay; }
