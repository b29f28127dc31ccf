#pragma once
#include <array>

#include "engine/core/Event.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/Widget.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/BubbleLayerListener.h"
#include "game/common/PopupHost.h"
#include "game/dialogs/BoostersBuyHost.h"
#include "game/dialogs/LevelEndHost.h"
#include "game/level/OperateFlag.h"
#include "game/level/PropLayerListener.h"
#include "game/shop/TurntableHost.h"

namespace eng {
class EventListenerKeyboard;
class Node;
class ParticleSystem;
class Scene;
class SkeletonAnimation;
class Sprite;
class Text;
class Timeline;
}  // namespace eng

class BigAdLayer;
class BoostersBuyLayer;
class BoostersBuyOkLayer;
class BubbleLayer;
class CoinsData;
class EvaluationLayer;
class GameLoseLayer;
class GamePassLayer;
class LanguageLayer;
class LimitAdsNotice;
class MoresAdNode;
class PiggyBankLayer;
class PiggyBankSuccessLayer;
class PropLayer;
class SettingAdNode;
class SettingLayer;
class SmallAdNode;
class StoreCoinsLayer;
class TurntableLayer;

// The in-level scene: it owns the board and the heads-up display as children, relays the
// events between them through the two listener interfaces, runs the level loop with its
// one-second tick once play starts, answers the back key, hosts the shared popups and leaves
// for the map on replay or next. One class over many source files, one topic each; its state
// is plain fields because every topic reads and writes it.
class GameScene : public eng::Layer,
                  public PropLayerListener,
                  public BubbleLayerListener,
                  public BoardSceneHost,
                  public PopupHost,
                  public LevelEndHost,
                  public TurntableHost,
                  public BoostersBuyHost {
public:
    static constexpr int kSettingLayerOrder = 20;
    static constexpr int kLanguageLayerOrder = 20;
    static constexpr int kBoostersBuyOrder = 2;
    static constexpr float kLoopInterval = 0.01f;
    static constexpr const char* kLoopKey = "game_scene_update_var";

    // A new scene holding one new level scene (none when its set-up fails).
    static eng::Scene* createScene();
    bool init() override;
    ~GameScene() override;

    // --- level loop and lifecycle (GameSceneLoop.cpp) ---
    void UpdateVar(float dt);
    void stopSchedule() override;
    void pauseNodeTree(eng::Node* node, OperateFlag flag);
    void onBtnNext() override;
    void onBackKey(eng::KeyCode key, eng::Event* event);

    // --- board events (GameSceneBoardRelay.cpp) ---
    void onTargetCountChanged(int count) override;
    void onTargetAni(eng::Vec2 from, eng::Vec2 to, float delay) override;
    void onRemainingBubblesChanged(int shots, bool levelWon) override;
    void onCharacterHappy(bool won) override;
    void onRotationArrowState() override;
    void onShowReadyGo() override;
    void onTargetPandaAni() override;
    void onShowToolAni() override;
    void onLanternUsed(bool used) override;
    void onShowMovesPanel() override;
    void onLevelPassed(int value) override;
    void onShowWinLayer() override;
    void onShowGameOver(GameOverType type) override;
    void onScoreChanged(int points, bool levelWon) override;
    void onPandaSaved() override;
    void onShowTipsGuide() override;
    void onSwapDone() override;
    void onShowScorePanel(int score, float delay, eng::Vec2 position, bool dropBonus, bool lanternShot,
                          int comboLevel, bool comboStep) override;
    void onToolStateAt(BubbleType tool, eng::Vec2 from, float delay) override;
    void onLanternBarData(BubbleType colour, bool animate) override;
    void onMoveToLanternBar(BubbleType colour, eng::Vec2 from) override;
    bool checkCanTouch() override;
    void onColorCodeState() override;
    void onToolStateChanged() override;

    // --- HUD requests (GameSceneHudRequests.cpp) ---
    void onRedLanternButton() override;
    void onGreenLanternButton() override;
    void onYellowLanternButton() override;
    void onBlueLanternButton() override;
    void onBombButton() override;
    void onColorBubbleButton() override;
    void onParrotButton() override;
    void onSightBoosterButton() override;
    bool isBoardEnabled() override;
    void onSwapButton() override;
    void onAddBubblesBought(int kind) override;
    void onPlayOnBought(int shots) override;
    void showBoostersBuyLayer(ShowBuyToolType kind, int price) override;
    void onPauseButton() override;
    void onSettingButton() override;
    void onBadBoonButton() override;
    void onDeathButton() override;
    void onReplayButton() override;
    void onResetBoard() override;
    void applyBoughtBooster(ShowBuyToolType kind, int pack) override;
    bool isLanternLoaded(BubbleType lantern) override;
    void setBoardTouchEnabled(bool enabled) override;
    void showLanternToolEffect(BubbleType lantern) override;
    void showLimitAdsLayer() override { showLimitAdsLayer(0); }
    void showSuperEffect() override;
    void resetToolState() override;
    bool isShotSaleClosed() override;

    // --- what the board asks of its scene and the HUD (GameSceneBoardHost.cpp) ---
    void gameOver(bool flag) override;
    bool isGuideOverlayUp() const override;
    bool isTips4GuideUp() const override;
    bool isColourBubbleGuideUp() const override;
    bool isBoosterTouchOn() const override;
    void clearBoosterTouch() override;
    void advanceTips4Guide() override;
    void tapColourBubbleButton() override;
    void showAlmostTherePanel() override;
    void showCatGuideLayer() override;
    void showAddShotsHint() override;
    void showAddBubbleCount(int added) override;
    void showRemainingCountChange(bool add, float delay, const eng::Vec2& from, const eng::Vec2& to,
                                  float duration) override;
    void addExperience(int points, BubbleType kind) override;
    void hideLanternLight() override;
    void clearLanternCharges() override;
    void initCollectManLantern() override;
    void setToolLanternUse(bool used) override;
    void setToolParrotUsed() override;
    // The board boosters' side of the booster bar (GameSceneBoardBoosters.cpp).
    void boardBoosterFired(BoardBooster which) override;
    void clearBoosterInUse(BoardBooster which) override;
    void onDarkPowersButton() override;
    void onDeleteFiveButton() override;
    void onSparklingBlastButton() override;
    void onFireballButton() override;
    void setAimedBoosterState(BoardBooster which, bool on) override;
    void cancelAimedBooster() override;
    void resetColourMode() override;
    void strikeLightning() override;
    void showAimLight() override;
    void setCannonPosition(const eng::Vec2& point) override;
    void updateLoadingBarOrder(bool flag) override;
    void setSeedsState(int state) override;
    void showCreamPanel() override;
    void hideToolAndActivityHandler() override;
    void showLadyPanel();

    // --- characters, aim arrow and fever overlay (GameSceneCharacters.cpp) ---
    void setPeopleState(int state) override;
    void setAimArrowAngle(const eng::Vec2& touch) override;
    void hideAimArrow() override;
    void updateAimArrow(BubbleType colour, bool gray) override;
    void startAimStance() override;
    void playNormalAni() override;
    void playDropBallAni() override;
    void showFeverEffect(bool big) override;
    void hideFeverEffect() override;
    void updateCharacterTimers(float dt);
    void reactToNoMatch();
    void reactToScore();
    void queueCalmAfterSmile();

    // --- drop effect of a milestone score popup (GameSceneDropEffect.cpp) ---
    void showDropParticles();

    // --- coins and rewards (GameSceneCoins.cpp) ---
    void addGoldNum(int amount, bool quiet, bool starterPack, bool adsBonus, bool piggyBank) override;
    void grantPurchaseReward(int pack) override;
    void updateCoinsLabels() override;
    void updateToolStateAfterBuy(ShowBuyToolType kind, int price) override;
    void showCoinsBonusLayer();
    void closeCoinsBonusLayer();
    void onCoinsBonusOk(bool coinsGranted) override;
    void onCoinsBonusClosed(CoinsBonusPopup* popup) override;
    // The item fade of the reward banner.
    void showFadingLabelAni(eng::Node* node);
    void updateRedDotNum(int n) override;
    void updateLanguageTexts() override;
    // What the shared popups and the purchase delivery ask of the scene (PopupHost).
    void updateGoldNum() override;
    StoreCoinsLayer* getStoreCoinsLayer() const override { return storeLayer; }
    void onStoreCoinsClosed() override;

    // --- popup hosting (GameScenePopupHosting.cpp) ---
    void openSettingLayer();
    void slideSettingLayerBack();
    void closeSettingLayer() override;
    bool isSettingPanelMoving() const override { return settingMoving; }
    void showLanguageLayer() override;
    void onLanguageLayerClosed() override;
    void showEvaluationLayer() override;
    void onEvaluationClosed() override;
    void showMoresGameLayer() override;
    bool moresGameActualReady() const override;
    // The host asked for our own big promotion: the full-screen form when its pictures are in.
    void showRequestedBigAd() override;
    void showAchievements();
    void showStoreCoinsLayer() override;
    void showSmallAdNode() override;
    void hideSmallAdNode();
    // The booster purchase popups (BoostersBuyHost).
    void bookBoosterPurchase(ShowBuyToolType kind, int price, int packTag) override;
    void onBoosterBought(ShowBuyToolType kind, int packTag) override;
    void showBoostersBuyOkLayer(ShowBuyToolType kind, int packTag);
    void onBoostersBuyClosed() override;
    void onBoostersBuyOkClosed(ShowBuyToolType kind, int packTag) override;
    // Takes the purchase confirmation out of the scene (without cleanup) and forgets it.
    void detachBoostersBuyOkLayer();
    void showLimitAdsLayer(int kind) override;
    void onBtnLimitAdsOk(eng::Ref* sender, eng::Widget::TouchEventType type);
    void showPiggyBankFull() override;
    void showPiggyBankSuccess(int paid);
    // What the back key and the loop ask of the popups this scene may hold.
    bool isStoreVisible() const;
    bool isBoostersBuyVisible() const;
    bool isBoostersBuyOkVisible() const;
    bool isLimitAdsOpen() const;
    bool isMoresAdPanelMoving() const;
    void closeBoostersBuyLayer();
    void closeEvaluationLayer();

    // --- services of the shop and promotion subsystems (GameSceneServices.cpp) ---
    void adoptSharedServices();
    void pollPendingPurchases(float dt);
    void updateStoreTime(float seconds);
    void updateSettingAdIcon(float seconds);
    void updateNetTime();
    void stopPromotionRefresh();
    void showStoreExtraCoins();
    void refreshStoreCoins();
    void updateStoreLanguageTexts();

    // --- level-won and level-lost screens (GameSceneLevelScreens.cpp) ---
    void openPassLayer();
    void showPassLayer(int seconds, int stars, int seeds, bool alreadyPassed, int freedTargets);
    bool isPassLayerShowing() const;
    // The level-won screen runs its own video step; true when it took the loop's turn.
    bool passLayerTakesVideo();
    bool loseLayerTakesVideo() const;

    // --- loss flow and the prize wheel (GameSceneLossFlow.cpp) ---
    void showLoseLayer();
    void showTurntable();
    void onTurntableClosed(bool continuePlay) override;
    // What the prize wheel asks beside the store and the coin counters.
    void resetFreeSpinTime() override;
    void updateToolCounts() override;

    // --- quit-level panel (GameSceneQuitPanel.cpp) ---
    void showQuitLevelPanel();
    bool isQuitPanelShown() const;

    // --- coins bonus dialog, free-coins dialog, remove-ads dialog ---
    bool isBonusDialogBusy() const;
    bool isFreeCoinsDialogOpen() const;
    void openFreeCoinsDialog(int amount);
    void onBtnWatchVideo(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnWatchVideoClose(eng::Ref* sender, eng::Widget::TouchEventType type);
    void flyGoldAni(int amount, const eng::Vec2& from, const eng::Vec2& to);
    void showRemoveAdsLayer();
    void onBtnBuyRemoveAdsTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnCloseRemoveAdsTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    bool isRemoveAdsOpen() const;

    bool isSettingOpen() const { return settingOpen; }
    LanguageLayer* getLanguageLayer() const { return languageLayer; }

    // ---------------------------------------------------------------------------------------
    // State, in the order of the scene's data model.
    PropLayer* propLayer = nullptr;
    BubbleLayer* bubbleLayer = nullptr;
    GamePassLayer* passLayer = nullptr;
    GameLoseLayer* loseLayer = nullptr;
    PiggyBankLayer* piggyBankLayer = nullptr;
    PiggyBankSuccessLayer* piggyBankSuccessLayer = nullptr;
    StoreCoinsLayer* storeLayer = nullptr;
    BoostersBuyLayer* boostersBuyLayer = nullptr;
    BoostersBuyOkLayer* boostersBuyOkLayer = nullptr;
    SettingLayer* settingLayer = nullptr;
    MoresAdNode* moresAdNode = nullptr;
    BigAdLayer* bigAdLayer = nullptr;
    SettingAdNode* settingAdNode = nullptr;
    LanguageLayer* languageLayer = nullptr;
    CoinsData* coinsData = nullptr;
    TurntableLayer* turntableLayer = nullptr;
    SmallAdNode* smallAdNode = nullptr;
    eng::Sprite* screenMask = nullptr;
    bool aimStanceArmed = false, aimStanceDone = false;
    float aimStanceTimer = 0;
    bool idleShown = false;
    eng::Sprite* shooterGlow = nullptr;
    eng::ParticleSystem* shooterParticle = nullptr;
    bool shooterParticleOn = false;
    eng::Sprite* aimArrow = nullptr;
    bool aimLightOn = false;
    float tickAccumulator = 0;
    int versions = 0;
    std::array<eng::Sprite*, 20> coinSprites{};
    eng::SkeletonAnimation* playerSkeleton = nullptr;
    eng::SkeletonAnimation* catSkeleton = nullptr;
    bool notMatchActive = false;
    float notMatchTimer = 0;
    bool smileActive = false;
    float smileTimer = 0;
    int lastPopupScore = 0;
    bool idleTimerOn = false;
    float idleTimer = 0;
    bool fearMode = false;
    eng::Sprite* gameBox = nullptr;
    eng::ParticleSystem* gameBoxParticle = nullptr;
    bool settingOpen = false;
    eng::Widget* rewardBanner = nullptr;
    eng::Widget* rewardBannerBack = nullptr;
    eng::Node* bannerCoinIcon = nullptr;
    eng::Text* bannerTitle = nullptr;
    eng::Text* bannerCoinAmount = nullptr;
    eng::Node* bannerColorIcon = nullptr;
    eng::Text* bannerColorCount = nullptr;
    eng::Node* bannerLivesIcon = nullptr;
    eng::Text* bannerLivesCount = nullptr;
    eng::Node* bannerUnlimitedIcon = nullptr;
    eng::Text* bannerUnlimitedLabel = nullptr;
    bool settingMoving = false;
    bool levelFinished = false;
    CoinsBonusPopup* bonusDialog = nullptr;  // the coins bonus popup while it is up
    eng::Sprite* feverOverlay = nullptr;
    bool freeCoinsOpen = false;
    bool limitAdsOpen = false;
    bool removeAdsOpen = false;
    bool levelPassHandled = false;
    bool dailyChallenge = false;
    bool smallAdShown = false;
    bool levelRunning = false;
    bool evaluationOpen = false;
    EvaluationLayer* evaluationLayer = nullptr;

    // The milestone drop effect, made on first use.
    eng::Node* dropEffectNode = nullptr;
    eng::Timeline* dropEffectTimeline = nullptr;
    // The level index the scene was set up with (0 to 839).
    int levelIndex = 0;

    // The no-video notice while it is up; where the small ad sat in the HUD.
    LimitAdsNotice* limitAdsNotice = nullptr;
    eng::Vec2 smallAdHudPosition;
    // The free-coins dialog (layout, timeline, widgets), null while none is up.
    eng::Node* freeCoinsDialog = nullptr;
    eng::Timeline* freeCoinsTimeline = nullptr;
    eng::Widget* freeCoinsCollectButton = nullptr;
    eng::Widget* freeCoinsCloseButton = nullptr;
    eng::Text* freeCoinsTitle = nullptr;
    eng::Text* freeCoinsAmount = nullptr;
    eng::Text* freeCoinsCollectLabel = nullptr;
    eng::Node* freeCoinsExtra = nullptr;
    // The remove-ads offer, null while none is up.
    eng::Node* removeAdsDialog = nullptr;
    eng::Timeline* removeAdsTimeline = nullptr;
    eng::Widget* removeAdsCloseButton = nullptr;

private:
    // Set-up, one step each (GameScene.cpp).
    void takeLife();
    void addBackground();
    void addGameBox();
    void addHud();
    void addShooterMarks();
    void addBoard();
    void addCharacters();
    void adoptSettingPanel();
    void addCoinBanner();
    void addScreenMask();
    void listenForBackKey();

    // Popup hosting (GameScenePopupHosting.cpp): the small ad's way back into the HUD.
    void returnSmallAdToHud();
    // The free-coins reward by install version (GameSceneFreeCoins.cpp).
    int freeCoinsReward() const;

    // The level loop's steps (GameSceneLoop.cpp).
    void runOneSecondTick();
    void handleWatchedVideo();
    void consumePurchaseFlags();
    void leaveForMap();

    // Back-key chain (GameSceneBackKey.cpp).
    bool backKeyIgnored();
    void toggleSettingFromBackKey();

    // Coins (GameSceneCoins.cpp).
    void creditPiggyBank(int coins);
    void placeBannerItemsAtRest();
    void showCoinBanner(int amount);
    void applyTwoHourLives();
    void applyAdsBonus();

    // Board booster operations that come with the special-bubble work (GameSceneBoardBoosters.cpp).
    void addShotsOnBoard(int kind);
    void armDeleteFiveOnBoard();

    // Relay helpers (GameSceneBoardRelay.cpp).
    void blinkShooterParticle(float seconds);
    void blinkAimArrow(float seconds);
    void applyFearRule(bool fear);
    void giveLifeBack();
    void recordPassedLevel(int passed, int next, bool& alreadyPassed);
    void startGameBoxCircle();

    eng::RefPtr<eng::EventListenerKeyboard> keyListener_;
};
