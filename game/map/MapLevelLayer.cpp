#include "game/map/MapLevelLayer.h"

#include <algorithm>
#include "game/dialogs/EvaluationLayer.h"

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/LanguageLayer.h"
#include "game/common/LocalTime.h"
#include "game/common/SettingLayer.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/common/LocalizedText.h"
#include "game/common/GameLayout.h"
#include "game/common/NameTable.h"
#include "engine/ui/Text.h"
#include "game/map/ClothesScene.h"
#include "game/map/MapLevelPath.h"
#include "game/map/RewardNotice.h"

int MapLevelLayer::BenefitTimeSec = 0;

namespace {
constexpr float kTabCaptionWidth = 90;
constexpr float kTabCaptionHeight = 24;
}  // namespace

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
    refreshLevelBoxLabel(kLevelBoxLanguageHeight);
    // The bottom bar's tab captions.
    struct Caption {
        eng::Widget* button;
        int entry, text;
    };
    for (const Caption& c : {Caption{widgets_.buildButton, 604, 470}, Caption{widgets_.mapButton, 663, 471},
                             Caption{widgets_.clothesButton, 100, 477}}) {
        auto* label = c.button ? dynamic_cast<eng::Text*>(findLayoutChild(c.button, getUiName(c.entry))) : nullptr;
        setLocalizedText(label, c.text);
        // Under its icon on the tab.
        if (label && label->getContentSize().width > 0 && label->getContentSize().height > 0) {
            label->setScale(std::min(kTabCaptionWidth / label->getContentSize().width,
                                     kTabCaptionHeight / label->getContentSize().height));
        }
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
