#pragma once
#include "engine/core/Color.h"
#include "engine/core/Layer.h"
#include "game/common/PopupHost.h"

namespace eng {
class Scene;
}

class LanguageLayer;

// The home map between levels. So far its arrival (whether it follows the start-up loading
// scene, which popup the returning screen asked for), its place as the running host scene of
// the shared popups, and the settings and language popups it hosts.
class MapLevelLayer : public eng::Layer, public PopupHost {
public:
    // The plain sky the map shows until its screens are built.
    static constexpr eng::Color4B kSkyColour{96, 160, 220, 255};
    // The settings panel's closing slide and the pause after it.
    static constexpr float kSettingSlideSeconds = 0.38f + 0.1f;

    static eng::Scene* createScene();
    bool init() override;

    // The start-up loading scene led here: the start-up promotion may show.
    bool isStartUpArrival() const { return startUpArrival_; }
    // gameBackType as it was on arrival.
    int getArrivalBackType() const { return arrivalBackType_; }

    void openSettingLayer();
    void closeSettingLayer() override;
    bool isSettingPanelMoving() const override { return settingPanelMoving_; }
    bool isSettingOpen() const { return settingOpen_; }
    void showLanguageLayer() override;
    void onLanguageLayerClosed() override;
    void updateLanguageTexts() override;
    void showEvaluationLayer() override;
    void showMoresGameLayer() override;
    bool moresGameActualReady() const override { return false; }

    // Set by the settings panel's rate button: closing the rate dialog then opens nothing.
    void setRateFlag(bool flag) { rateFlag_ = flag; }
    bool getRateFlag() const { return rateFlag_; }
    LanguageLayer* getLanguageLayer() const { return languageLayer_; }

private:
    void adoptSettingPanel();
    void startSettingSlide();

    bool startUpArrival_ = false;
    int arrivalBackType_ = 0;
    bool settingOpen_ = false;
    bool settingPanelMoving_ = false;
    bool rateFlag_ = false;
    LanguageLayer* languageLayer_ = nullptr;
};
