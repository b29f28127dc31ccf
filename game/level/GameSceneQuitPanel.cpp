// The quit-level panel that the settings panel's quit button opens. Filled by the quit-panel
// work; until then the settings panel closes as it would.
#include "game/level/GameScene.h"

void GameScene::showQuitLevelPanel() {
    quitPanelShown = true;
    closeSettingLayer();
}
