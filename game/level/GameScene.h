#pragma once
#include "engine/core/Layer.h"
#include "game/common/PopupHost.h"

namespace eng {
class Scene;
}

class LanguageLayer;

// The in-level scene; so far its creation as the loading scene's level target, its place as
// the running host scene of the shared popups, and the settings and language popups it hosts.
class GameScene : public eng::Layer, public PopupHost {
public:
    static constexpr int kSettingLayerOrder = 20;
    static constexpr int kLanguageLayerOrder = 20;

    static eng::Scene* createScene();
    bool init() override;
    ~GameScene() override;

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
    void addGoldNum(int coins, bool silent, bool starterPack, bool firstPurchaseBonus, bool piggyBank) override;
    void grantPurchaseReward(int index) override;
    void updateGoldNum() override {}
    void updateRedDotNum(int n) override;
    StoreCoinsLayer* getStoreCoinsLayer() const override { return nullptr; }

    void showQuitLevelPanel();
    void showRemoveAdsLayer();
    void showAchievements();

    LanguageLayer* getLanguageLayer() const { return languageLayer_; }
    bool isQuitPanelShown() const { return quitPanelShown_; }

private:
    void adoptSettingPanel();
    void startSettingSlide();

    bool settingOpen_ = false;
    bool settingPanelMoving_ = false;
    bool quitPanelShown_ = false;
    LanguageLayer* languageLayer_ = nullptr;
};
