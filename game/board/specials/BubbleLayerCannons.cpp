// Cannon obstacles: after the player's shots each attached cannon turns toward a free cell
// near it and shoots a bubble there.
#include "game/board/BubbleLayer.h"

void BubbleLayer::initCannonFireModes() {}
void BubbleLayer::fireCannonObstacles() {}
