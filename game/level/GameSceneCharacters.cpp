// The player and cat characters, the aim arrow and the fever overlay. Filled by the
// characters work; until then the characters keep their idle loop.
#include "game/level/GameScene.h"

void GameScene::setPeopleState(int state) { (void)state; }
void GameScene::setAimArrowAngle(const eng::Vec2& touch) { (void)touch; }
void GameScene::hideAimArrow() {}
void GameScene::updateAimArrow(BubbleType colour, bool gray) {
    (void)colour;
    (void)gray;
}
void GameScene::startAimStance() {}
void GameScene::playNormalAni() {}
void GameScene::playDropBallAni() {}
void GameScene::showFeverEffect(bool big) { (void)big; }
void GameScene::hideFeverEffect() {}
void GameScene::updateCharacterTimers(float dt) { (void)dt; }
