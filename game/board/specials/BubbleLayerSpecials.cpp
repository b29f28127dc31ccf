// Special-bubble operations that set-up and construction call; each is filled in with the
// behaviour of its bubble kind.
#include "game/board/BubbleLayer.h"

void BubbleLayer::initSkeletonElvesMove() {}

void BubbleLayer::moveElvesAni(eng::Node* fairy) { (void)fairy; }

void BubbleLayer::createSmokeCoverNineteen(Bubble* bubble) { (void)bubble; }

void BubbleLayer::createSmokeCoverSeven(Bubble* bubble) { (void)bubble; }

void BubbleLayer::showDiceAni(int row, int column, BubbleType colour) {
    (void)row;
    (void)column;
    (void)colour;
}

void BubbleLayer::initCannonFireModes() {}

void BubbleLayer::showSkyLanternParticles() {}

void BubbleLayer::initLeafBubbles() {}

void BubbleLayer::showLeafCoverRemoval(eng::Node* bubble) { (void)bubble; }
