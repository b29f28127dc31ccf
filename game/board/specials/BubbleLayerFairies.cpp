// Fairies: released from the bubbles that carry them, they fly to low cells once the board has
// settled and clear what they find.
#include "game/board/BubbleLayer.h"

void BubbleLayer::initSkeletonElvesMove() {}
void BubbleLayer::moveElvesAni(eng::Node* fairy) { (void)fairy; }
void BubbleLayer::showElvesMove(const eng::Vec2& position, float delay) { (void)position, (void)delay; }
void BubbleLayer::showElvesMovIng() {}
