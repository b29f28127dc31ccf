// The free-coins video dialog and its coin flight. Filled by the free-coins work.
#include "game/level/GameScene.h"

bool GameScene::isFreeCoinsDialogOpen() const { return freeCoinsOpen; }
void GameScene::openFreeCoinsDialog(int amount) { (void)amount; }
void GameScene::flyGoldAni(int amount, const eng::Vec2& from, const eng::Vec2& to) {
    (void)amount;
    (void)from;
    (void)to;
}
