// The quit-level panel that the settings panel's quit button opens: the HUD builds it, the
// scene puts the settings panel away.
#include "game/common/SettingLayer.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"

void GameScene::showQuitLevelPanel() {
    if (propLayer) {
        propLayer->showQuitLevelLayer();
    }
    slideSettingLayerBack();
    if (settingLayer) {
        settingLayer->closeSetting();
    }
    settingOpen = false;
}

bool GameScene::isQuitPanelShown() const { return propLayer && propLayer->quitPanelOpen; }
