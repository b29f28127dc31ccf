#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/storage/Value.h"
#include "engine/ui/Widget.h"
#include "game/common/PopupHost.h"
#include "game/dialogs/ShowBuyToolType.h"
#include "game/map/ArrivalChooser.h"
#include "game/map/MapBackKey.h"

namespace eng {
class EventListenerKeyboard;
class LoadingBar;
class ParticleSystem;
class Scene;
class Sprite;
class Text;
class Timeline;
}  // namespace eng

class CoinsData;
class CoinsBonusPopup;
class DailyLoginPanel;
class FreeCoinsPanel;
class LimitAdsNotice;
class RewardNotice;
class WatchVideoPanel;
class LanguageLayer;
class MapLevelPath;
class EvaluationLayer;
class PiggyBankLayer;
class PiggyBankSuccessLayer;
class StoreCoinsLayer;
struct PackReward;

// The home map between levels: the level path with the current level on its button, the lives
// and coin bars and their clocks, the arrival popup, level entry and the Back key. Placed alone
// in a fresh scene every time the game comes back to the map. It hosts the shared popups
// (settings, language, store) and receives the purchases CoinsData delivers while it runs.
class MapLevelLayer : public eng::Layer, public PopupHost {
public:
    // The sky at the top of the map (what shows at kSkyProbe).
    static constexpr eng::Color4B kSkyColour{120, 196, 246, 255};
    static constexpr float kSkyProbeX = 360;
    static constexpr float kSkyProbeY = 1272;
    // The settings panel's slide and the pause after it.
    static constexpr float kSettingSlideSeconds = 0.38f + 0.1f;
    static constexpr int kSettingLayerOrder = 3;
    static constexpr int kBottomBarOrder = 2;
    static constexpr int kLanguageLayerOrder = 10;
    static constexpr int kFirstDialogLevel = 5;
    // The level-box button's label fits this box (the language refresh too).
    static constexpr float kLevelBoxLabelWidth = 120;
    static constexpr float kLevelBoxLabelHeight = 29;
    // The free-coins-and-more offer's window and the free drops' refill (server seconds).
    static constexpr int kFreeCoinsSeconds = 7200;
    static constexpr int kFreeDropSeconds = 172800;

    // Seconds left on the lives timer: to the next life, or to the end of an unlimited period.
    static int BenefitTimeSec;

    static eng::Scene* createScene();
    MapLevelLayer();
    bool init() override;
    ~MapLevelLayer() override;

    // --- clock ---
    void update(float dt) override;
    // The one-second tick; the argument is the gathered time (0 for the call at set-up).
    void runTime(float seconds);
    void initTime();
    // Stops the per-frame update (and with it the tick) before the map is left for a level.
    void stopSchedule();

    // --- arrival and level entry ---
    void checkOpenLayer();
    void onBtnLevelTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void showGamePlayLayer();
    void closeDailyLoginLayer();
    void showMaxLevelGamePlayLayer();
    void onEvaluationClosed() override;
    // The rating hint: the rate dialog, after which no level-start dialog follows.
    void onBtnRatingHintTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    // Leaves for the current level through the loading scene.
    void enterLevel();
    void onKeyReleased(eng::KeyCode key, eng::Event* event);
    // The level-box button's label: text 8 and the next target level.
    void updateLevelBoxLabel();
    // The developer key (the phone's key code 146): the current level one forward (the highest
    // at most one more, never past the last level).
    static constexpr int kLevelAdvanceKeyCode = 146;
    void advanceLevelByKey();

    // --- popups the arrival opens; the ones not built yet only log ---
    // The hand guide on a bottom button (the build button when none is named); it holds the
    // Back key until a build or clothes tap takes it away.
    virtual void showButtonGuide(eng::Widget* button = nullptr);
    void removeButtonGuide();
    // First-time unlock of the clothes tab, with the guide on it.
    void showClothesGuide();

    // --- bottom bar (MapLevelLayerTabs.cpp) ---
    static constexpr float kPanelSlideTime = 0.4f;
    static constexpr float kPanelHideDelay = 0.1f;
    static constexpr float kPanelWidth = 720;
    void onBtnBuildTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnMapTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnClothesTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnFourthTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void updateBottomBarState(int tab);
    void moveMapLayer(bool out);
    void moveMapLayerLeft(bool out);
    void moveBuildLayer(bool out);
    void moveClothesLayer(bool out);
    bool isPanelIdle() const { return panelIdle_; }
    bool isMapTabShown() const { return mapTabShown_; }
    bool isBuildTabShown() const { return buildTabShown_; }
    bool isClothesTabShown() const { return clothesTabShown_; }
    eng::Node* getBuildPanel() const;
    eng::Node* getClothesPanel() const;
    eng::Node* getButtonGuide() const { return buttonGuide_; }
    eng::Widget* getMapButton() const { return widgets_.mapButton; }
    eng::Widget* getClothesButton() const { return widgets_.clothesButton; }
    eng::Widget* getFourthButton() const { return widgets_.fourthButton; }
    eng::Node* getBottomHighlight() const { return widgets_.highlight; }
    virtual void startLevelBox();
    virtual void showPiggyBank(bool full);
    // The piggy-bank button: the bank's coins, or "full" from 500 on; a tap opens the bank.
    static constexpr int kPiggyFullCoins = 500;
    void updatePiggyButtonState();
    void onBtnPiggyBank(eng::Ref* sender, eng::Widget::TouchEventType type);
    eng::Widget* getPiggyButton() const { return widgets_.piggyButton; }
    PiggyBankLayer* getPiggyBankLayer() const { return piggyBankLayer_; }
    // The bought piggy bank's coins, shown once in a map scene (MapLevelLayerPiggyBank.cpp).
    void showPiggyBankSuccess(int paid);
    void onPiggyBankClosed() override;
    virtual void showDailyLoginLayer();
    DailyLoginPanel* getDailyPanel() const { return dailyPanel_; }
    // One item of a kind for the daily panel (coins: 20); an amount of a kind for the boxes.
    void grantDailyReward(int type);
    void grantReward(int type, int amount);
    virtual void showBuyLivesLayer();
    // Opens the level-start dialog (levels from kFirstDialogLevel) or enters the level.
    virtual void openLevelDialog();

    // --- free coins and videos (MapLevelLayerVideos.cpp) ---
    static constexpr int kFreeCoinsVideoReward = 20;
    static constexpr int kWatchPanelVideoReward = 8;
    void onBtnFreeCoinsAndMore(eng::Ref* sender, eng::Widget::TouchEventType type);
    void showFreeCoinsAndMoreLayer();
    void removeFreeCoinsAndMoreLayer();
    void onFreeCoinsPanelClosing();
    FreeCoinsPanel* getFreeCoinsPanel() const { return freeCoinsPanel_; }
    bool isFreeCoinsPanelOpen() const { return freeCoinsPanelOpen_; }
    // Item 2 of the panel: the drop game.
    void leaveForDropGame();
    void restartFreeGift(int stamp);
    int freeGiftSecondsLeft() const;
    bool canPlayVideo() const;
    // Asks the host for a video of the panel's first (or second) video item.
    void requestFreeCoinsVideo(bool second);
    // The watch-video panel asks for the next video.
    void requestPanelVideo();
    bool isFreeCoinsVideoRequested() const { return freeCoinsVideoRequested_; }
    bool isWatchPanelVideoRequested() const { return watchPanelVideoRequested_; }
    void showLimitAdsLayer(int kind);
    void closeLimitAdsLayer();
    bool isLimitNoticeOpen() const { return limitNotice_ != nullptr; }
    void showWatchVideoLayer();
    void showWatchVideoLimitLayer();
    void onWatchVideoReward();
    void onWatchVideoReward2();
    void removeWatchVideoLayer();
    void onWatchVideoPanelClosing();
    void collectVideoCoins();
    void grantVideoLife();
    WatchVideoPanel* getWatchVideoPanel() const { return watchVideoPanel_; }
    int videoCoinsDefault() const { return versions_ >= 9 ? 6 : 8; }
    int getVideoCoins() const { return videoCoins_; }
    bool isVideoCoinsCollected() const { return videoCoinsCollected_; }
    int getPendingVideoItem() const { return pendingVideoItem_; }
    void setPendingVideoItem(int item) { pendingVideoItem_ = item; }
    // Credits n coins at once and flies twelve coins from `from` to `to`; the label catches up
    // when they have landed.
    void flyGoldAni(eng::Vec2 from, eng::Vec2 to, int n);
    void showSmallAdNode();
    void hideSmallAdNode();

    // --- lives ---
    void onBtnLivesPlusTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    // Re-reads the lives and refreshes the lives bar.
    void updateLivesState();

    // --- coins and the store ---
    void onBtnCoinsPlusTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void showStoreCoinsLayer();
    // Adds n coins (n may be negative), capped, and refreshes every coin display.
    void addGoldNum(int n);

    // --- booster purchases (MapLevelLayerBoosterPurchase.cpp) ---
    // A pack sold in the booster purchase popup: the price goes, the coin label counts down to
    // the new total, and an open level-start dialog counts the pack in.
    void updateToolStateAfterBuy(ShowBuyToolType type, int price, int packTag);
    void stepCoinCountDown(float dt);

    // --- settings and language ---
    void onBtnSettingTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void openSettingLayer();
    void closeSettingLayer() override;
    void slideSettingLayerBack();
    bool isSettingPanelMoving() const override { return settingPanelMoving_; }
    bool isSettingOpen() const { return settingsOpen_; }
    void showLanguageLayer() override;
    void onLanguageLayerClosed() override;
    void updateLanguageTexts() override;
    void showEvaluationLayer() override;
    void showMoresGameLayer() override;
    bool moresGameActualReady() const override { return false; }

    // --- what the purchase delivery and the shared popups ask of the running scene ---
    void addGoldNum(int coins, bool silent, bool starterPack, bool firstPurchaseBonus, bool piggyBank) override;
    void grantPurchaseReward(int index) override;
    void updateGoldNum() override;
    void updateRedDotNum(int n) override;
    StoreCoinsLayer* getStoreCoinsLayer() const override { return storeCoinsLayer_; }
    void showRequestedBigAd() override;
    void onStoreCoinsClosed() override;

    // --- the coins bonus popup of a delivered pack (MapLevelLayerCoinsBonus.cpp) ---
    static constexpr int kCoinsBonusOrder = 12;
    void showCoinsBonusLayer();
    void closeCoinsBonusLayer();
    void onCoinsBonusOk(bool coinsGranted) override;
    void onCoinsBonusClosed(CoinsBonusPopup* popup) override;
    CoinsBonusPopup* getCoinsBonusPopup() const { return coinsBonus_; }

    // Set by the settings panel's rate button and the rating hint: closing the rate dialog
    // then opens nothing.
    void setRateFlag(bool flag) { suppressDialogAfterRating_ = flag; }
    bool getRateFlag() const { return suppressDialogAfterRating_; }

    // --- state, for the popups and for tests ---
    bool isStartUpArrival() const { return startUpArrival_; }
    int getArrivalBackType() const { return arrivalBackType_; }
    LanguageLayer* getLanguageLayer() const { return languageLayer_; }
    int getCoins() const { return coins_; }
    int getLives() const { return lives_; }
    int getLivesType() const { return livesType_; }
    bool isLevelEntryAllowed() const { return levelEntryAllowed_; }
    bool isLevelDialogPending() const { return levelDialogPending_; }
    bool getDialogGiftFlag() const { return dialogGiftFlag_; }
    bool isDailyDue() const { return dailyDue_; }
    bool isAnimationBusy() const { return animationBusy_; }
    bool isScheduleStopped() const { return scheduleStopped_; }
    const ArrivalChoice& getLastArrival() const { return lastArrival_; }
    eng::Node* getLayout() const { return layout_; }
    eng::Node* getMapPanel() const { return widgets_.panel; }
    eng::Text* getLivesCount() const { return widgets_.livesCount; }
    eng::Text* getLifeTimer() const { return widgets_.lifeTimer; }
    eng::Node* getLivesFull() const { return widgets_.livesFull; }
    eng::Node* getUnlimitedIcon() const { return widgets_.unlimitedIcon; }
    eng::Text* getCoinLabel() const { return widgets_.coinLabel; }
    eng::Text* getLevelLabel() const { return widgets_.levelLabel; }
    eng::Text* getLevelBoxLabel() const { return widgets_.levelBoxLabel; }
    eng::Widget* getLevelButton() const { return widgets_.levelButton; }
    eng::Widget* getBuildButton() const { return widgets_.buildButton; }
    eng::Text* getBuildProgressLabel() const { return widgets_.buildProgress; }
    eng::Widget* getCoinPlusButton() const { return widgets_.coinPlus; }
    eng::Node* getGuideShade() const { return widgets_.guideShade; }
    RewardNotice* getRewardNotice() const { return rewardNotice_.get(); }
    MapLevelPath* getLevelPath() const { return path_.get(); }


    // --- building game, star box and level box (MapLevelLayerBuild.cpp, MapLevelLayerBoxes.cpp) ---
    // The won level's experience goes into the building, with a star flying to the build tab.
    void collectBuildExperience();
    // The build tab's bar, percent and red dot.
    void updateBuildProgress();
    eng::Node* getBuildRedDot() const { return buildRedDot_; }
    void flyLevelStarsToBox();
    void flyStarToBox(int n, float delay, float extraDelay);
    void onBtnStarBoxTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnLevelBoxTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnLevelBoxTimerTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnLevelBoxPlayTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnLevelBoxCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    // The popup's collect of an opened star box: the row it showed, and the chooser after.
    void grantBoxOpenReward();
    void updateLevelBoxTarget();
    // A watched video takes half an hour off the countdown; true when it is over.
    bool checkTreasureBoxTime();
    void updateLevelBoxState();
    void showLevelBoxProgressPanel();
    void closeLevelBoxProgressPanel();
    void closeTreasureBoxLayer(int unused = 0);
    class TreasureBoxLayer* getTreasureBoxLayer() const { return treasureBoxLayer_; }
    eng::Node* getLevelBoxPanel() const { return levelBoxPanel_; }
    eng::Widget* getStarBoxButton() const { return widgets_.starBoxButton; }
    eng::Widget* getLevelBoxButton() const { return widgets_.levelBoxButton; }
    eng::Node* getLevelBoxTimer() const { return widgets_.levelBoxTimer; }
    eng::Text* getStarBoxLabel() const { return widgets_.starBoxLabel; }
    eng::Node* getStarBoxFull() const { return widgets_.starBoxFull; }
    eng::Node* getStarBoxArrow() const { return widgets_.starBoxArrow; }
    int getStarBoxShown() const { return starBoxShown_; }
    int getLevelStarsToFly() const { return levelStarsToFly_; }
    bool isLevelBoxCountdownDone() const { return levelBoxCountdownDone_; }
    float getStarBoxPercent() const;

protected:
    // What the Back key sees of the map's popups.
    virtual MapBackKeyState backKeyState() const;

private:
    struct Widgets {
        eng::Node* panel = nullptr;
        eng::Node* bottomBar = nullptr;
        eng::Node* guideShade = nullptr;
        eng::Widget* livesPlus = nullptr;
        eng::Node* unlimitedIcon = nullptr;
        eng::Text* livesCount = nullptr;
        eng::Text* lifeTimer = nullptr;
        eng::Node* livesFull = nullptr;
        eng::Widget* coinPlus = nullptr;
        eng::Text* coinLabel = nullptr;
        eng::Widget* settingButton = nullptr;
        eng::Node* settingRedDot = nullptr;
        eng::Widget* buildButton = nullptr;
        eng::Text* buildProgress = nullptr;
        eng::LoadingBar* buildBar = nullptr;
        eng::Widget* piggyButton = nullptr;
        eng::Node* levelBoxTimer = nullptr;
        eng::Widget* levelBoxButton = nullptr;
        eng::Text* levelBoxLabel = nullptr;
        eng::Node* freeCoins = nullptr;
        eng::Widget* freeCoinsButton = nullptr;
        eng::Text* freeCoinsCountdown = nullptr;
        eng::Node* overlay = nullptr;
        eng::Widget* clothesButton = nullptr;
        eng::Widget* ratingHint = nullptr;
        eng::Widget* fourthButton = nullptr;
        eng::Widget* starBoxButton = nullptr;
        eng::Text* starBoxLabel = nullptr;
        eng::LoadingBar* starBoxBar = nullptr;
        eng::Node* starBoxArrow = nullptr;
        eng::Node* starBoxFull = nullptr;
        eng::Node* levelGroup = nullptr;
        eng::Widget* levelButton = nullptr;
        eng::Text* levelLabel = nullptr;
        eng::Widget* mapButton = nullptr;
        eng::Node* highlight = nullptr;
        eng::Node* dividers[3] = {nullptr, nullptr, nullptr};
    };

    // set-up (MapLevelLayerSetUp.cpp)
    void setUpState();
    void runDayAndFirstEntry();
    bool loadLayout();
    void findWidgets();
    void setUpLivesAndCoins();
    void attachSingletons();
    void setUpBuildButton();
    void setUpPiggyButton();
    void setUpLevelBoxes();
    void markPassedLevelBoxes();
    void setUpPromotionsAndDaily();
    void setUpLivesBar();
    void runStartUpAd();
    void placeFreeCoinsNode();
    void runArrival();
    void setUpBottomButtons();
    void setUpRatingHint(int maxLevel);
    void playMapMusic();
    void setUpFreeCoins();
    void setUpStarBox();
    void setUpLevelButton();
    void registerBackKey();

    // clock (MapLevelLayerTimers.cpp)
    void tickYearChange(int now);
    void tickLives(int now);
    void showLivesTimer();
    void showLivesFull();
    void refreshLivesDialog();
    void takeWatchedVideo();
    void tickFreeCoinsOffer(int now);
    void tickFreeDrops();
    void deliverPendingPacks();
    void takeWatchPanelVideo();
    WatchVideoPanel* openRewardPanel();
    int drawVideoCoins() const;
    void flyVideoCoins(int coins, eng::Vec2 from);
    void refreshFreeCoinsPanel(int left);

    // arrival and keys (MapLevelLayerArrival.cpp)
    ArrivalState arrivalState() const;
    void applyArrival(const ArrivalChoice& choice);
    void openArrivalPopup(const ArrivalChoice& choice);
    void showUnlimitedCountdown();
    void refreshLivesBar();
    void openLevelStartDialog();
    void performBackKey(MapBackKeyAction action);
    void refreshLevelBoxLabel(float fitHeight);
    void refreshLevelLabel();

    // coins (MapLevelLayerCoins.cpp)
    void showCoins();
    void creditPiggyBank(int coins);
    void applyTwoHourBonus();
    void applyFirstPurchaseBonus();
    void applyPackLives(const PackReward& reward);
    void stepCoinCountUp(float dt);

    void startSettingSlide();

    // bottom bar (MapLevelLayerTabs.cpp)
    bool tabIgnoresTouch() const { return animationBusy_ || !panelIdle_; }
    void slideOut(eng::Node* panel, float dx);
    void slideIn(eng::Node* panel, float fromX);
    void enableTabButtons(eng::Widget* shown);


    // building game and boxes (MapLevelLayerBuild.cpp, MapLevelLayerBoxes.cpp)
    void setUpBoxButtons();
    void showStarBoxCount(int shown);
    void enterStarBoxFullState();
    void endStarFlight();
    void openTreasureBox(int mode);
    void tickLevelBoxCountdown(int now);
    void showLevelBoxCountdownText(int remaining);
    void showLevelBoxReady();
    // The two arrival particles of the star flight, read from file once per map.
    eng::ParticleSystem* getStarBoxParticleData(const std::string& file);
    struct ParticleData {
        eng::ValueMap values;
        std::string directory;
    };
    std::map<std::string, ParticleData> starBoxParticleData_;
    eng::Node* buildRedDot_ = nullptr;
    class TreasureBoxLayer* treasureBoxLayer_ = nullptr;
    eng::Node* levelBoxPanel_ = nullptr;
    eng::Timeline* levelBoxPanelTimeline_ = nullptr;
    eng::Sprite* flyStars_[3] = {nullptr, nullptr, nullptr};
    int levelStarsToFly_ = 0;
    float starFlyDelay_ = 0;
    int levelBoxTarget_ = 0;
    bool levelBoxCountdownDone_ = false;

    Widgets widgets_;
    eng::Node* layout_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    std::unique_ptr<MapLevelPath> path_;
    eng::RefPtr<eng::EventListenerKeyboard> keyListener_;

    int coins_ = 0;
    int lives_ = 0;
    int maxLives_ = 0;
    int livesType_ = 0;
    int add2HRTimes_ = 0;
    int versions_ = 1;
    bool startUpArrival_ = false;
    int arrivalBackType_ = 0;
    bool firstEntry_ = false;
    bool dailyDue_ = false;
    int nextDailyCount_ = -1;
    bool bigAdShownAtStart_ = false;
    bool starFlyPending_ = false;
    bool levelDialogPending_ = false;
    bool levelEntryAllowed_ = false;
    bool dialogGiftFlag_ = false;
    bool suppressDialogAfterRating_ = false;
    bool settingsOpen_ = false;
    bool settingPanelMoving_ = false;
    bool animationBusy_ = false;
    bool scheduleStopped_ = false;
    float secondAccumulator_ = 0;
    int starBoxShown_ = 0;
    ArrivalChoice lastArrival_;

    bool freeCoinsButtonActive_ = false;
    int freeCoinsAndMoreTime_ = 0;
    bool offerAnimating_ = false;
    bool offerAnimationStopped_ = false;
    int dropFreeCount_ = 2;
    int giveDropFreeCountOldTime_ = 0;
    bool dropRefillArmed_ = false;
    bool freeCoinsVideoRequested_ = false;
    bool freeCoinsSecondVideoRequested_ = false;
    bool freeCoinsSecondMode_ = false;
    int pendingVideoItem_ = -1;

    bool mapTabShown_ = true;
    bool buildTabShown_ = false;
    bool clothesTabShown_ = false;
    bool panelIdle_ = true;
    bool buildTabUnlocked_ = false;
    bool clothesTabUnlocked_ = false;
    bool fourthButtonEnabled_ = false;
    class BuildLayer* buildLayer_ = nullptr;
    class ClothesScene* clothesLayer_ = nullptr;
    eng::Node* buttonGuide_ = nullptr;

    DailyLoginPanel* dailyPanel_ = nullptr;
    FreeCoinsPanel* freeCoinsPanel_ = nullptr;
    bool freeCoinsPanelOpen_ = false;
    WatchVideoPanel* watchVideoPanel_ = nullptr;
    LimitAdsNotice* limitNotice_ = nullptr;
    int videoCoins_ = 0;
    bool videoCoinsCollected_ = false;
    bool watchPanelVideoRequested_ = false;
    std::vector<eng::Sprite*> coinFlyPool_;
    std::unique_ptr<RewardNotice> rewardNotice_;

    CoinsData* coinsData_ = nullptr;
    StoreCoinsLayer* storeCoinsLayer_ = nullptr;
    LanguageLayer* languageLayer_ = nullptr;
    EvaluationLayer* evaluationLayer_ = nullptr;
    PiggyBankLayer* piggyBankLayer_ = nullptr;
    PiggyBankSuccessLayer* piggyBankSuccessLayer_ = nullptr;

    // The coins bonus popup (MapLevelLayerCoinsBonus.cpp).
    CoinsBonusPopup* coinsBonus_ = nullptr;
};
