#include "game/map/MapLevelLayer.h"

#include <algorithm>
#include "game/dialogs/EvaluationLayer.h"

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/LanguageLayer.h"
#include "game/common/LocalTime.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/SettingLayer.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/map/ClothesScene.h"
#include "game/map/MapLevelPath.h"
#include "game/map/RewardNotice.h"

namespace {
constexpr int kFreeCoinsLabel = 647;  // the free-coins button's word
constexpr int kFreeText = 61;

// The words of the map's own layout; a label whose name repeats is looked up below its button.
struct MapWord {
    const char* holder;
    const char* label;
    int textId;
};
constexpr MapWord kMapWords[] = {
    {"", "lives_full", 64},   {"btn_star_box", "txt_box_title", 65}, {"btn_level_box", "txt_box_title", 66},
    {"", "txt_build", 67},    {"", "txt_map", 68},                   {"", "txt_clothes", 69},
    {"", "fourth_label", 70},
};
}  // namespace

int MapLevelLayer::BenefitTimeSec = 0;

eng::Scene* MapLevelLayer::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (MapLevelLayer* layer = eng::makeRef<MapLevelLayer>()) {
        scene->addChild(layer);
    }
    return scene;
}

MapLevelLayer::MapLevelLayer() = default;
MapLevelLayer::~MapLevelLayer() = default;

// The set-up runs in a fixed order: each step may read what the ones before it prepared.
bool MapLevelLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    getCurrentMilliseconds();
    setUpState();
    runDayAndFirstEntry();
    if (loadLayout()) {
        findWidgets();
    }
    setUpLivesAndCoins();
    if (UserData::getInstance()->getMaxLevelId() == 0) {
        sendLevelStatisticOnce(2);
    }
    attachSingletons();
    setUpBuildButton();
    setUpPiggyButton();
    setUpLevelBoxes();
    setUpPromotionsAndDaily();
    setUpLivesBar();
    runStartUpAd();
    placeFreeCoinsNode();
    runArrival();
    setUpBottomButtons();
    playMapMusic();
    setUpFreeCoins();
    setUpStarBox();
    setUpLevelButton();
    setUpBoxButtons();
    MapLevelLayer::updateLanguageTexts();  // the map's own texts; not a refresh a subclass counts
    update(0);
    scheduleUpdate();
    runTime(0);
    updatePiggyButtonState();
    registerBackKey();
    return true;
}

void MapLevelLayer::stopSchedule() {
    unscheduleUpdate();
    scheduleStopped_ = true;
}

// --- settings and language -------------------------------------------------------------------

void MapLevelLayer::onBtnSettingTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || settingPanelMoving_ || animationBusy_) {
        return;
    }
    playEffect("dh_sax_worse");
    if (settingsOpen_) {
        closeSettingLayer();
    } else {
        openSettingLayer();
    }
}

// The settings promotion is not part of the map yet, so the host is told to show its own
// beside the panel (22) and to take it away when the panel goes (23), as in a level.
void MapLevelLayer::openSettingLayer() {
    settingsOpen_ = true;
    startSettingSlide();
    SettingLayer::getInstance()->openSetting();
    sendJavaMessage(22);
}

void MapLevelLayer::closeSettingLayer() {
    slideSettingLayerBack();
    SettingLayer::getInstance()->closeSetting();
    settingsOpen_ = false;
}

void MapLevelLayer::slideSettingLayerBack() {
    sendJavaMessage(23);
    startSettingSlide();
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

void MapLevelLayer::updateLanguageTexts() {
    refreshLevelLabel();
    refreshLevelBoxLabel(kLevelBoxLabelHeight);
    if (widgets_.freeCoins) {
        setLocalizedText(dynamic_cast<eng::Text*>(findLayoutChild(widgets_.freeCoins, getUiName(kFreeCoinsLabel))),
                         kFreeText);
    }
    for (const MapWord& word : kMapWords) {
        eng::Node* holder = *word.holder ? findLayoutChild(this, word.holder) : this;
        // text ids 64 to 70
        setLocalizedText(dynamic_cast<eng::Text*>(holder ? findLayoutChild(holder, word.label) : nullptr), word.textId);
    }
    if (clothesLayer_) {
        clothesLayer_->updateLanguageTexts();
    }
}

constexpr int kEvaluationOrder = 3;

// A new rate dialog each time, while none is held.
void MapLevelLayer::showEvaluationLayer() {
    if (evaluationLayer_) {
        return;
    }
    evaluationLayer_ = EvaluationLayer::create();
    if (!evaluationLayer_) {
        onEvaluationClosed();  // nothing to show: go on as after a close
        return;
    }
    addChild(evaluationLayer_, kEvaluationOrder);
    evaluationLayer_->showEvaluation();
}

void MapLevelLayer::showMoresGameLayer() { sendStatistics("more_game_level_menu_dialog_open"); }
