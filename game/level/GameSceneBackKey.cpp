// The back key: the first rule that applies ends the handling. It closes the topmost thing
// that may close, and otherwise opens or closes the settings panel.
#include "game/common/HostMessages.h"
#include "game/common/LanguageLayer.h"
#include "game/common/SettingLayer.h"
#include "game/dialogs/BoostersBuyLayer.h"
#include "game/common/Sound.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"

namespace {
constexpr const char* kClick = "dh_sax_worse";
}

// Rules 1 to 8: something that must not be interrupted is up, or play has not started.
bool GameScene::backKeyIgnored() {
    return isPassLayerShowing() || !propLayer->canOpenMenu() || isLimitAdsOpen() || isRemoveAdsOpen() ||
           isBonusDialogBusy() || propLayer->isGiftOfferShown() || isFreeCoinsDialogOpen() || !levelRunning ||
           propLayer->checkShowSearchingGuide() || isStoreVisible() || isBoostersBuyOkVisible();
}

void GameScene::onBackKey(eng::KeyCode key, eng::Event* event) {
    (void)event;
    if (key != eng::KeyCode::Back || backKeyIgnored() || propLayer->checkPropShowSpace()) {
        return;
    }
    if (languageLayer && languageLayer->isOpen()) {
        playEffect(kClick);
        languageLayer->close();
        sendJavaMessage(21);
    } else if (isBoostersBuyVisible()) {
        if (boostersBuyLayer->isShowing()) {  // while it closes, further presses do nothing
            playEffect(kClick);
            sendJavaMessage(21);
            closeBoostersBuyLayer();
        }
    } else if (isMoresAdPanelMoving()) {
        return;
    } else if (evaluationOpen) {
        closeEvaluationLayer();  // while it closes, further presses find it closing and do nothing
    } else if (!settingMoving) {
        toggleSettingFromBackKey();
    }
}

void GameScene::toggleSettingFromBackKey() {
    if (settingOpen) {
        settingMoving = true;
        playEffect(kClick);
        settingLayer->closeSetting();
        slideSettingLayerBack();
        settingLayer->closeSetting();
        settingOpen = false;
        sendJavaMessage(21);
    } else {
        playEffect(kClick);
        settingOpen = true;
        settingMoving = true;
        settingLayer->openSetting();
        openSettingLayer();
    }
}
