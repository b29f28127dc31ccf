#include "game/map/MapLevelLayer.h"

#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "game/app/LoadingLayer.h"
#include "game/common/HostMessages.h"
#include "game/common/LanguageLayer.h"
#include "game/common/SettingLayer.h"
#include "game/map/MapGlobals.h"

namespace {
constexpr int kLanguageLayerOrder = 10;
}

eng::Scene* MapLevelLayer::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (MapLevelLayer* layer = eng::makeRef<MapLevelLayer>()) {
        scene->addChild(layer);
    }
    return scene;
}

bool MapLevelLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    startUpArrival_ = LoadingLayer::bComputerEnterAd;
    LoadingLayer::bComputerEnterAd = false;
    arrivalBackType_ = gameBackType;
    gameSceneType = 1;
    gameType = 1;
    addChild(eng::LayerColor::create(kSkyColour));
    adoptSettingPanel();
    return true;
}

void MapLevelLayer::adoptSettingPanel() {
    SettingLayer* settings = SettingLayer::getInstance();
    settings->removeFromParentAndCleanup(false);
    addChild(settings);
    settings->InitActAction();
}

void MapLevelLayer::openSettingLayer() {
    SettingLayer::getInstance()->openSetting();
    settingOpen_ = true;
    startSettingSlide();
}

void MapLevelLayer::closeSettingLayer() {
    startSettingSlide();
    SettingLayer::getInstance()->closeSetting();
    settingOpen_ = false;
}

void MapLevelLayer::startSettingSlide() {
    settingPanelMoving_ = true;
    scheduleOnce([this](float) { settingPanelMoving_ = false; }, kSettingSlideSeconds, "setting_slide");
}

void MapLevelLayer::showLanguageLayer() {
    if (languageLayer_) {
        return;
    }
    languageLayer_ = LanguageLayer::getInstance();
    languageLayer_->removeFromParentAndCleanup(false);
    addChild(languageLayer_, kLanguageLayerOrder);
    languageLayer_->InitActAction();
    languageLayer_->show();
}

void MapLevelLayer::onLanguageLayerClosed() {
    if (!languageLayer_) {
        return;
    }
    languageLayer_->removeFromParentAndCleanup(false);
    languageLayer_ = nullptr;
}

// The map has no texts of its own yet; its popups refresh theirs when they open.
void MapLevelLayer::updateLanguageTexts() {}

// The rate dialog is not built yet.
void MapLevelLayer::showEvaluationLayer() {}

void MapLevelLayer::showMoresGameLayer() { sendStatistics("more_game_level_menu_dialog_open"); }
