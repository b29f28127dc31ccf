#include "game/level/GameScene.h"

#include "engine/core/Scene.h"
#include "game/common/HostMessages.h"
#include "game/common/LanguageLayer.h"
#include "game/common/SettingLayer.h"
#include "game/common/UserData.h"
#include "game/map/MapGlobals.h"
#include "game/shop/CoinCap.h"

namespace {
constexpr float kSettingSlideSeconds = 0.38f + 0.1f;
}

eng::Scene* GameScene::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (GameScene* layer = eng::makeRef<GameScene>()) {
        scene->addChild(layer);
    }
    return scene;
}

bool GameScene::init() {
    if (!Layer::init()) {
        return false;
    }
    gameSceneType = 2;
    gameType = 2;
    adoptSettingPanel();
    return true;
}

// The settings panel outlives the level; it must not keep pointing here.
GameScene::~GameScene() { SettingLayer::forgetLevelScene(this); }

void GameScene::adoptSettingPanel() {
    SettingLayer* settings = SettingLayer::getInstance();
    settings->removeFromParentAndCleanup(false);
    addChild(settings, kSettingLayerOrder);
    settings->InitActAction();
    settings->levelScene = this;
}

void GameScene::openSettingLayer() {
    SettingLayer::getInstance()->openSetting();
    settingOpen_ = true;
    startSettingSlide();
}

void GameScene::closeSettingLayer() {
    startSettingSlide();
    SettingLayer::getInstance()->closeSetting();
    settingOpen_ = false;
}

void GameScene::startSettingSlide() {
    settingPanelMoving_ = true;
    scheduleOnce([this](float) { settingPanelMoving_ = false; }, kSettingSlideSeconds, "setting_slide");
}

// The HUD's quit panel is not built yet; the settings panel closes as it would.
void GameScene::showQuitLevelPanel() {
    quitPanelShown_ = true;
    closeSettingLayer();
}

// The remove-ads offer is not built yet.
void GameScene::showRemoveAdsLayer() {}

void GameScene::showAchievements() {}

void GameScene::showLanguageLayer() {
    if (languageLayer_) {
        return;
    }
    languageLayer_ = LanguageLayer::getInstance();
    languageLayer_->removeFromParentAndCleanup(false);
    addChild(languageLayer_, kLanguageLayerOrder);
    languageLayer_->InitActAction();
    languageLayer_->show();
}

void GameScene::onLanguageLayerClosed() {
    if (!languageLayer_) {
        return;
    }
    languageLayer_->removeFromParentAndCleanup(false);
    languageLayer_ = nullptr;
}

void GameScene::updateLanguageTexts() {}

// The rate dialog is not built yet.
void GameScene::showEvaluationLayer() {}

void GameScene::showMoresGameLayer() { sendStatistics("more_game_game_menu_dialog_open"); }

// The HUD's coin counters are not built yet; the coins are kept.
void GameScene::addGoldNum(int coins, bool, bool, bool, bool) {
    UserData* user = UserData::getInstance();
    user->setGoldCount(cappedGold(user->getGoldCount(), coins));
}

// The gift packs are granted before this is called; the level's own packs are not built yet.
void GameScene::grantPurchaseReward(int) {}

void GameScene::updateRedDotNum(int n) { SettingLayer::getInstance()->updateRedDotNum(n); }
