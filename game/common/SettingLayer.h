#pragma once
#include "engine/core/EventListener.h"
#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {
class Text;
class TextAtlas;
class Timeline;
}  // namespace eng

class GameScene;
class MapLevelLayer;
class PopupHost;

// The settings panel shared by the map and the level scene: sound and music switches, the
// language button with the current language's flag, rate, share, more games and quit. Made
// once; each host scene adopts it at set-up and opens and closes it through its own
// operations. The panel reaches the running scene through gameSceneType / gameType: the map
// is its parent, the level scene records itself in levelScene.
class SettingLayer : public eng::Layer {
public:
    static constexpr int kFlagCount = 20;
    static constexpr float kOutsideTapX = 582;
    // The labels of the sound and music rows.
    static constexpr int kSoundTextId = 475;
    static constexpr int kMusicTextId = 476;

    static SettingLayer* getInstance();
    // A level scene that goes away is no longer the panel's levelScene.
    static void forgetLevelScene(GameScene* scene);
    // Releases the panel; the next getInstance makes it afresh (tests).
    static void destroyInstance();
    // The panel if it has been made, else null (without making it).
    static SettingLayer* existingInstance();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // A fresh timeline held at frame 0 (the panel out of sight); the mask hidden.
    void InitActAction();
    void openSetting();
    void closeSetting();
    // The more-games red dot shows n + 1; hidden for 0.
    void updateRedDotNum(int n);
    void updateLanguageTexts();
    // The sliding panel, which also carries the settings promotion.
    eng::Node* getPanel() const { return panel_; }

    void onBtnSoundTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnMusicTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnLanguageTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnQuitTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnMoreGamesTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnRateTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnShareTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnAchievementTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnRemoveAdsTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnSpareTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnClickOnlyTouch(eng::Ref* sender, eng::Widget::TouchEventType type);

    bool isClosed() const { return closed_; }
    bool isSoundOn() const { return soundOn_; }
    bool isMusicOn() const { return musicOn_; }
    eng::Node* getRoot() const { return root_; }
    eng::Timeline* getTimeline() const { return timeline_; }

    // The level scene that holds the panel; set by it.
    GameScene* levelScene = nullptr;
    // Whether the more-games red dot still counts down.
    static bool moreGamesDotShown;

private:
    void findWidgets();
    void wireHandlers();
    void registerTouch();
    void onTouchEnded(eng::Touch* touch);
    void showOffMarks();
    void showOnlyFlag(int index);
    void setSwallowing(bool swallow);
    // The running host scene, by gameSceneType (1 map, 2 level).
    PopupHost* hostByScene() const;
    // The running host scene, by gameType (1 map by parent, other non-zero the level scene).
    PopupHost* hostByGame() const;
    MapLevelLayer* parentMap() const;

    eng::Node* root_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Node* panel_ = nullptr;
    eng::Widget* soundOff_ = nullptr;
    eng::Widget* soundButton_ = nullptr;
    eng::Widget* musicOff_ = nullptr;
    eng::Widget* musicButton_ = nullptr;
    eng::Widget* flags_[kFlagCount] = {};
    eng::Widget* languageButton_ = nullptr;
    eng::Widget* quitButton_ = nullptr;
    eng::Widget* closeButton_ = nullptr;
    eng::Widget* moreGamesButton_ = nullptr;
    eng::Node* moreGamesGroup_ = nullptr;
    eng::Widget* rateButton_ = nullptr;
    eng::Node* rateGroup_ = nullptr;
    eng::Text* rateText_ = nullptr;
    eng::Text* soundText_ = nullptr;
    eng::Text* musicText_ = nullptr;
    eng::Widget* shareButton_ = nullptr;
    eng::Node* shareGroup_ = nullptr;
    eng::Node* redDot_ = nullptr;
    eng::TextAtlas* redDotNumber_ = nullptr;
    eng::Text* moreGamesText_ = nullptr;
    eng::Text* shareText_ = nullptr;
    eng::Text* languageText_ = nullptr;
    eng::Node* mask_ = nullptr;
    eng::RefPtr<eng::EventListenerTouchOneByOne> touchListener_;
    bool soundOn_ = true;
    bool musicOn_ = true;
    bool closed_ = true;
};
