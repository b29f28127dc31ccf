#pragma once
#include <array>
#include <string>
#include <unordered_map>

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/storage/Value.h"
#include "engine/ui/Widget.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/BubbleLayerListener.h"
#include "game/board/BubbleType.h"

namespace eng {
class EventListenerTouchOneByOne;
class LayerColor;
class LoadingBar;
class Node;
class ParticleSystem;
class ProgressTimer;
class SkeletonAnimation;
class Sprite;
class Text;
class TextAtlas;
class Timeline;
}  // namespace eng

class PropLayerListener;
class SmallAdNode;
enum class PreLevelBooster : int;

// The free keys of the level-start dialog, in the order of PreLevelBooster (the sight has none).
inline constexpr const char* kPreLevelFreeKeys[7] = {"",
                                                     "btn_super_swap_free",
                                                     "btn_badboon_free",
                                                     "btn_death_free",
                                                     "btn_dark_powers_free",
                                                     "btn_lightning_free",
                                                     "btn_add_bubble_free"};

// The heads-up display of one level attempt: the top bar (score, stars, targets, coins, seeds,
// level timer), the shots panel, the booster bar, the four lanterns, and the panels and banners
// that open over the board. Built from one layout at set-up; everything it asks of the board
// goes through its listener. One class over many source files, one topic each; its state is
// plain fields because every topic reads and writes it.
class PropLayer : public eng::Layer {
public:
    // Lantern order of the layer's own arrays.
    static constexpr int kRed = 0, kGreen = 1, kYellow = 2, kBlue = 3;
    static constexpr int kLanterns = 4;
    // Booster buttons, in the bar's order.
    enum Booster : int {
        kColourBubble, kSuperSight, kSuperSwap, kParrot, kBadBoon,
        kDeath, kDarkPowers, kDeleteFive, kSparklingBlast, kFireball, kBoosterCount
    };
    // The five boosters a level can make free and unlimited.
    enum Unlock : int { kUnlockColour, kUnlockParrot, kUnlockFireball, kUnlockSparkling, kUnlockDeleteFive, kUnlockCount };
    static constexpr int kGiftIcons = 8;
    static constexpr int kTierBadges = 5;
    static constexpr int kTimedFreeBoosters = 5;

    struct BoosterButton {
        eng::Widget* button = nullptr;
        eng::Node* countBadge = nullptr;   // "mub"
        eng::Node* plusBadge = nullptr;    // "add"
        eng::Node* badge = nullptr;
        eng::Node* priceBadge = nullptr;
        eng::Text* priceText = nullptr;    // "num" of the price badge
        eng::Node* highlight = nullptr;
        std::array<eng::Node*, 2> unlimitedMarks{};
        eng::Node* freeBadge = nullptr;
        eng::Text* freeTime = nullptr;
    };

    struct Lantern {
        eng::Node* holder = nullptr;
        eng::Timeline* timeline = nullptr;
        eng::Widget* button = nullptr;
        eng::Node* coinBadge = nullptr;
        eng::Text* priceText = nullptr;
        eng::Node* fullMark = nullptr;
        eng::Node* skeletonHolder = nullptr;
        eng::LoadingBar* chargeBar = nullptr;
        eng::Node* extra = nullptr;
        eng::SkeletonAnimation* skeleton = nullptr;
        eng::Node* slot = nullptr;
        float lanternTarget = 0;  // 101: the tutorial mark, fill completely
        bool lanternRising = false, lanternFalling = false;
        float lanternBarDelay = 0;  // the slowest charge particle still in flight
        bool lanternReady = false;      // full: a press fires it for free
        bool lanternFullShown = false;  // the full animation ran; no more charge comes in
        bool lanternRiseAnimPlayed = false;
        bool lanternTutorialCharged = false;
        float lanternIdleSeconds = 0, lanternFullSeconds = 0;
        bool lanternOnItsWay = false;  // fired, not yet loaded into the cannon

        // Back to empty and idle, keeping the widgets.
        void resetCharge();
    };

    static PropLayer* create();
    bool init() override;
    ~PropLayer() override;

    void setListener(PropLayerListener* owner) { listener = owner; }
    void initData();
    void readXMLData(int levelIndex);
    void updateLanguageTexts();
    void updateGoldNum();
    void updateRedDotNum(int n, bool unused = false);
    void onBtnStoreTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnSettingTouch(eng::Ref* sender, eng::Widget::TouchEventType type);

    // Hooks the scene and the board call at fixed moments; nothing to do.
    void showCreamPanel() {}
    void hideToolAndActivityHandler() {}
    void showLadyPanel() {}
    void updateLoadingBarOrder(bool flag) { (void)flag; }
    void GreenRotationArrowState() {}
    void setCannonPosition(const eng::Vec2& point) { (void)point; }
    void updateSeedsState() {}

    // The back key's questions (PropLayerBackKey.cpp).
    bool canOpenMenu();
    bool checkPropShowSpace();
    bool isOutOfMovesPanelShown() const;
    // The coin store over the level closed: an out-of-moves panel under it is open again.
    void onStoreClosed();

    // --- score, stars and seeds (PropLayerScore.cpp) ---
    void UpdateScoreNum(int delta, bool levelWon);
    int updateStarLevel();
    void addExperience(int n, BubbleType unused = 0);
    void setSeedsState(int kind);
    void showScorePopup(int score, float delay, const eng::Vec2& position, bool bonus, bool praise, int comboLevel,
                        bool milestone);
    void stepStarBar();

    // --- targets counter and rescue flights (PropLayerTargets.cpp) ---
    void updateTargetPandaCount(int reached);
    void runTargetPandaAni(const eng::Vec2& from, const eng::Vec2& to, float delay);
    void showPandaSaved();
    void slideInShotsPanel();
    void showTargetArrivalParticle();

    // --- one-second tick (PropLayerTick.cpp) ---
    void runTimes(float seconds);

    // --- shots counter and banners (PropLayerShots.cpp) ---
    void updateRemainingBubbleCount(int count, bool quiet);
    void showRemainingCountChange(float delay, bool add, const eng::Vec2& from, const eng::Vec2& to, float moveTime);
    void showAddBubbleCount(int n);
    void showAddBubbleEffect();
    void showMovesPanel();
    void showGoodLuckPanel();
    void showAlmostTherePanel();
    void showYouWin();

    // --- booster buttons (PropLayerBoosterButtons.cpp) ---
    void onBtnAddTenBubblesTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnColorBubbleTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnSuperSightTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnSuperSwapTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnParrotTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnBadBoonTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnDeathTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnDarkPowersTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnDeleteFiveTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnSparklingBlastTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnFireballTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void useSuperSwap();
    void setTagColorUsed(bool used);
    void setToolParrotFlag(bool on);
    void setToolColorBubbleUsed();
    void setToolParrotUsed();
    void setToolDeleteFiveUsed();
    void setToolSparklingBlastUsed();
    void setToolFireballUsed();
    void refreshAfterFreePeriod();
    void hideBoosterHintPanel();
    bool isBoosterPanelBlocking() const;
    bool isAddBubblesAnimating() const;
    bool isBoosterModeArmed() const;
    // What the board reports of its boosters (PropLayerBoardBoosters.cpp): one fired and used
    // up, or its mode left unused.
    void onBoardBoosterFired(BoardBooster which);
    void clearBoosterInUse(BoardBooster which);
    void pressColourBubble();
    void pressAimedBooster(int booster);
    void pressOncePerLevel(int booster);
    void applySightRequest(int pack);
    void applyOncePerLevelRequests(int pack);
    void enterBoardMode(int booster);

    // --- booster states (PropLayerBoosterStates.cpp) ---
    void updateToolCountDisplays();
    void showToolFreeBadges();
    void buySwap();
    void runToolEntranceAni(eng::Node* node, int kind);
    void onToolReachedLanternBar(BubbleType kind);
    void updateToolState();
    void updateToolFreeState();
    void updateToolUseState(int pack);
    void updateColorBubbleCount();
    void updateParrotToolState();
    void updateToolCounts();

    // --- booster effects (PropLayerBoosterEffects.cpp) ---
    void ShowToolAni();
    void flyToolToLanternBar(BubbleType kind, const eng::Vec2& from, float delay);
    void playToolUseSound();
    // The pre-level extra bubbles fly to the cannon, then the board adds them.
    void useToolAddBubbleEffect();
    // The pre-level lightning flies to the cannon and strikes the board.
    void useToolLightningEffect();
    // The sight's icon flies to the cannon; a clear blocker swallows touches meanwhile.
    void showSightEffect();
    // Kinds 1 to 6; any other kind shows nothing.
    void showToolParticle(int kind);

    // --- lanterns (PropLayerLanterns.cpp) ---
    void onBtnRedLanternTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnGreenLanternTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnYellowLanternTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnBlueLanternTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void updateLanternBars(float dt);
    void ToolLanternLoadingBar(BubbleType colour, bool partial);
    void moveParticleToLanternBar(BubbleType colour, const eng::Vec2& from);
    void setToolLanternUse(bool inUse);
    void useRedLantern();
    void useGreenLantern();
    void useYellowLantern();
    void useBlueLantern();
    void initCollectManLantern();
    void clearLanternCharges();
    void hideLanternLight();
    void tickLanternFullAnimations();
    void tickLanternIdleAnimations();
    // The price of a lantern that is not full, by the installed version.
    static int lanternPrice(int lantern, int versions);
    // A lantern's own bubble kind (106 red to 109 blue).
    static BubbleType lanternKind(int lantern);
    // The bar guard every booster press passes first; false when the press does nothing.
    bool passesBarGuard(bool lanternCheck, bool boardCheck);
    // A lantern is loaded or about to be; the other booster buttons refuse presses meanwhile.
    bool lanternInUse = false;
    // Per booster, in the bar's order: asked for and applied by the next updateToolUseState;
    // a once-per-level booster used in this level; an armed booster's board mode waiting for the
    // shot; the button placed in the bar.
    std::array<bool, kBoosterCount> toolRequest{}, toolUsed{}, toolArmed{}, toolShown{};
    int shownToolCount = 0;
    bool smallAdAllowed = true, smallAdInBar = false;
    // Free keys stored before this level for a booster its start row does not offer.
    std::array<bool, 7> heldBackFreeKeys{};
    // A free key that this level may spend.
    bool freeKeySet(PreLevelBooster booster) const;
    // Where each node of the bar's entrance comes to rest.
    std::unordered_map<eng::Node*, eng::Vec2> entranceHomes;

    // --- guides and tips (PropLayerGuides.cpp) ---
    void showLevelTipsGuide();
    void OnSwapBubble();
    void showCatGuideLayer();
    void hideCatGuideLayer();
    void advanceTips4Guide();
    bool checkShowSearchingGuide() const;
    bool checkToolFirstGuide() const;
    bool isToolIntroPanelVisible() const;
    bool isPlayGuideOpen() const;
    bool isTipsGuideAtTouchStep() const;
    bool isTipsStepPending() const;
    bool isTips17Showing() const;
    bool closePlayGuideForBack();
    bool closeTipsGuideForBack();
    void closeGuidesForSettings();
    bool tip4StepActive() const;
    bool colourGuideActive() const;
    bool colourTipAnswered() const;
    void showLevelPlayGuide(eng::Node* unused);
    void showPlayGuide(int kind);
    void onBtnPlayGuideCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void closePlayGuide();
    void removePlayGuide();
    void showTipsGuide(int kind);
    void buildTipsGuide();
    void closeTipsGuide();
    void playTipsCloseFrames();
    void hideTipsArrows();
    void startSwapDemo();
    void HideFirePanel();
    void showRegisterGuide();
    // The booster the pointer stands on was used: the pointer goes, the bar's marker hides.
    void removeFirstUsePointer();
    // The colour-bubble button was used: the colour tip's hand and marker go, the guide ends.
    void answerColourGuide();
    // initData's part: no guide step waits, no pointer stands on a button.
    void resetGuideSteps();
    // The lantern buttons' part in the lantern tutorials' tips (arrow n is tipsArrows[n - 1]).
    void hideLanternGuideArrow(int lantern);
    bool anyLanternTutorialCharged() const;
    // A fired lantern has not reached the cannon yet.
    bool isLanternOnItsWay() const;
    void endLanternTutorialTips(int lantern);
    // The play guide's page for a level index; -1 on levels without one.
    static int playGuideKindFor(int levelIndex);
    // The tips guide the intro opens on a level index; -1 on levels without one.
    static int introTipsKindFor(int levelIndex);

    // The play guide (built on each opening, removed on close).
    eng::Node* playGuideRoot = nullptr;
    eng::Timeline* playGuideTimeline = nullptr;
    eng::LayerColor* playGuideDim = nullptr;
    eng::Widget* playGuideButton = nullptr;
    eng::Node* playGuideHand = nullptr;
    std::array<eng::Node*, 5> playGuidePages{};
    std::array<eng::Text*, 5> playGuidePageTexts{};
    bool playGuideShowing = false;
    // The tips guide (built once per HUD and kept).
    eng::Node* tipsGuideRoot = nullptr;
    eng::Timeline* tipsGuideTimeline = nullptr;
    eng::Node* tipsBoxRoot = nullptr;
    eng::Node* tipsCatBox = nullptr;
    std::array<eng::Node*, 4> tipsArrows{};
    eng::Node* tipsHand = nullptr;
    std::array<eng::Node*, 2> tipsLevel2Markers{};
    eng::Node* tipsSwapMarker = nullptr;
    eng::Node* tipsTip4Marker = nullptr;
    eng::Node* tipsColourMarker = nullptr;
    std::array<eng::Text*, 22> tipsTexts{};
    int tipsKindShown = -1;
    bool tipsGuideShowing = false;
    bool swapStepActive = false;
    bool tip4Active = false;
    bool colourGuideOn = false;
    bool colourTipDone = false;
    bool tip4Prepared = false, tip4Shown = false;
    // The cat guide and the first-use pointer.
    eng::Node* catGuideRoot = nullptr;
    eng::Timeline* catGuideTimeline = nullptr;
    eng::Node* catGuideBody = nullptr;
    eng::SkeletonAnimation* catGuideSkeleton = nullptr;
    eng::SkeletonAnimation* firstUsePointer = nullptr;

    // --- level intro (PropLayerIntro.cpp) and gift box (PropLayerGiftBox.cpp) ---
    void showReadyGo();
    bool checkPanelShowing();
    bool isReadyGoRunning() const;
    void skipReadyGo();
    void showIntroTipsGuide();
    // What follows the intro, decided (and its index key written) when the intro starts.
    enum class IntroFollowUp { GiftBox, TipsGuide, PlayGuide };
    IntroFollowUp chooseIntroFollowUp();
    void runIntroFollowUp();
    eng::SkeletonAnimation* introCat = nullptr;
    bool introRunning = false, introSkipped = false;
    bool tipsPending = false, playGuidePending = false;
    eng::SkeletonAnimation* giftBoxClosed = nullptr;
    eng::SkeletonAnimation* giftBoxOpening = nullptr;
    // Seconds the intro waits for the effects of the boosters chosen before the level.
    static float introBoosterDelayFor(bool lightning, bool sight, bool extraBubbles);
    void CallOpenGift();
    void onBtnOpenGiftTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    // The gift a stored kind gives: -1 draws super swap (2), lightning (3) or three extra shots
    // (4), without the shots when the extra bubbles were bought as well.
    static int giftKindFor(int stored, bool addThreeBought, int draw);

    // --- out-of-moves panel and play-on (PropLayerOutOfMoves.cpp) ---
    void showGameOverType(GameOverType type);
    void onBtnPlayOnTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnOutOfMovesCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnTurntableTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void closeWatchAllBallPanel();
    void buyBubblesAndContinue();
    void finishOutOfMovesClose();
    void resetFreeSpinTime();
    void hideAddBubbleBtn();

    // --- loss flow and offers (PropLayerLossFlow.cpp) ---
    void showGameOverBox();
    void afterGameOverBox();
    void showLoseLife();
    void showPlanetGift();
    void onBtnPlanetGiftBuyTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnPlanetGiftCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    bool isGiftOfferShown() const;

    // --- quit-level panel (PropLayerQuitPanel.cpp) ---
    void showQuitLevelLayer();
    void onBtnQuitCancelTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnQuitCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnQuitLeaveTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void closeQuitLevelLayer();
    bool closeQuitPanelForBack();
    // The panel's layout node and timeline (null while none is built), its three buttons, and
    // whether it is open.
    eng::Node* quitPanel = nullptr;
    eng::Timeline* quitTimeline = nullptr;
    eng::Widget* quitCloseButton = nullptr;
    eng::Widget* quitLeaveButton = nullptr;
    eng::Widget* quitCancelButton = nullptr;
    bool quitPanelOpen = false;

    // ---------------------------------------------------------------------------------------
    // Level data and settings.
    PropLayerListener* listener = nullptr;
    bool countdownRunning = false;
    int countdownElapsed = 0;
    int tickCount = 0;
    bool superSwapVideoRequested = false;
    int targetTotal = 0;
    int targetsReached = 0;
    int levelIndex = 0;
    std::array<float, kLanterns> bombFill{};
    std::array<bool, kLanterns> pendingLanternTutorial{};
    bool parrotInLevel = false;
    int countdownSeconds = 0;
    std::array<eng::ValueMap, 5> particleDefs;
    int versions = 1;
    bool doubleSeedsVideo = false;
    bool allLanternsActive = false;
    int star1Score = 0, star2Score = 0, star3Score = 0;
    int shotsAtStart = 0;
    SmallAdNode* smallAd = nullptr;
    int readySkeletonIndex = 1;
    bool dailyChallenge = false;
    bool newBubble = false;
    std::array<bool, kUnlockCount> unlockFree{};
    // Pre-level choices of the once-per-level boosters.
    bool deathChosen = false, badBoonChosen = false, darkPowersChosen = false;
    bool sparklingBlastOpen = false;

    // Elements of the layout.
    eng::Node* hudRoot = nullptr;
    eng::Timeline* hudTimeline = nullptr;
    eng::Node* boosterBar = nullptr;
    eng::Node* topGroup = nullptr;
    eng::Node* topPanel = nullptr;
    eng::Text* targetTotalText = nullptr;
    eng::Text* targetCountText = nullptr;
    eng::TextAtlas* scoreLabel = nullptr;
    eng::Node* targetIcon = nullptr;
    eng::Node* lanternGlow = nullptr;
    eng::Widget* storeButton = nullptr;
    eng::Text* coinsText = nullptr;
    eng::Text* levelTimeText = nullptr;
    eng::Text* seedsText = nullptr;
    eng::Node* starBar = nullptr;
    eng::LoadingBar* starProgress = nullptr;
    int starBarWidth = 0;
    std::array<eng::Node*, 3> starTicks{};
    std::array<eng::Node*, 3> starBursts{};
    std::array<eng::Node*, 3> starIcons{};
    eng::Node* starBarGlow = nullptr;
    eng::ParticleSystem* starBarParticle = nullptr;
    eng::Node* scorePopup = nullptr;
    eng::Text* scorePopupText = nullptr;
    eng::Text* scorePopupNumber = nullptr;
    eng::Node* bonusPopup = nullptr;
    eng::Text* bonusPopupText = nullptr;
    eng::Text* bonusPopupNumber = nullptr;
    eng::Text* pandaSavedLabel = nullptr;
    eng::Node* shotsPanel = nullptr;
    eng::TextAtlas* shotsLabel = nullptr;
    eng::TextAtlas* shotsWarnLabel = nullptr;
    eng::Text* addedShotsLabel = nullptr;
    eng::Node* slideBanner = nullptr;
    eng::Text* bannerIntroText = nullptr;
    eng::Text* bannerMovesText = nullptr;
    eng::Text* bannerWinText = nullptr;
    eng::Text* bannerGoodLuckText = nullptr;
    eng::Widget* settingButton = nullptr;
    eng::Node* redDot = nullptr;
    eng::TextAtlas* redDotNumber = nullptr;
    eng::Node* addBubbleGroup = nullptr;
    eng::Timeline* addBubbleTimeline = nullptr;
    std::array<eng::Widget*, 2> addBubbleButtons{};
    eng::Text* addBubbleCount = nullptr;
    std::array<BoosterButton, kBoosterCount> boosters{};
    eng::Node* swapSkeletonHolder = nullptr;
    eng::SkeletonAnimation* swapSkeleton = nullptr;
    eng::Widget* swapVideoBadge = nullptr;
    eng::Text* swapVideoLabel = nullptr;
    eng::Node* swapCoinBadge = nullptr;
    eng::Node* boosterHintPanel = nullptr;
    eng::Widget* hintVideoButton = nullptr;
    eng::Text* hintVideoLabel = nullptr;
    eng::Widget* hintSecondButton = nullptr;
    eng::Node* parrotSkeletonHolder = nullptr;
    eng::SkeletonAnimation* parrotSkeleton = nullptr;
    eng::Node* toolIntroPanel = nullptr;
    std::array<eng::Text*, 4> toolIntroTexts{};
    eng::Node* toolIntroExtra = nullptr;
    eng::Node* firstUseMarker = nullptr;
    eng::Node* lanternGroup = nullptr;
    std::array<Lantern, kLanterns> lanterns{};

    // The out-of-moves panel (its set-up here; what it does in PropLayerOutOfMoves.cpp).
    eng::Node* outOfMovesPanel = nullptr;
    eng::Timeline* outOfMovesTimeline = nullptr;
    eng::LayerColor* outOfMovesDim = nullptr;
    eng::RefPtr<eng::EventListenerTouchOneByOne> outOfMovesTouchBlocker;
    eng::Node* outOfMovesMain = nullptr;
    eng::Node* outOfMovesCatGroup = nullptr;
    eng::Widget* outOfMovesCoinButton = nullptr;
    eng::Text* outOfMovesCoinsText = nullptr;
    eng::SkeletonAnimation* outOfMovesCat = nullptr;
    eng::Widget* offlineCloseButton = nullptr;
    eng::Widget* closeButton = nullptr;
    eng::Node* wheelGroup = nullptr;
    eng::Widget* wheelButton = nullptr;
    eng::Node* freeSpinBadge = nullptr;
    eng::Text* freeSpinTime = nullptr;
    eng::Node* playOnGroup = nullptr;
    eng::Node* playOnLoop = nullptr;
    eng::Timeline* playOnLoopTimeline = nullptr;
    eng::Widget* playOnButton = nullptr;
    std::array<eng::Node*, kTierBadges> tierBadges{};
    eng::Node* videoPlayOnGroup = nullptr;
    eng::Timeline* videoPlayOnTimeline = nullptr;
    eng::Widget* videoPlayOnButton = nullptr;
    eng::SkeletonAnimation* videoPlayOnSkeleton = nullptr;
    eng::Node* countdownRing = nullptr;
    eng::ProgressTimer* countdownBar = nullptr;

    // The status banner.
    eng::Node* statusBanner = nullptr;
    eng::Timeline* statusTimeline = nullptr;
    eng::Widget* statusTouchPanel = nullptr;
    eng::Widget* statusPanel = nullptr;
    eng::Node* readyGoCatGroup = nullptr;
    eng::Node* readyGoGroup = nullptr;
    eng::Text* readyGoText = nullptr;
    eng::Node* statusTitleGroup = nullptr;
    eng::Text* statusTitle = nullptr;
    eng::Node* statusExtra = nullptr;
    eng::Widget* statusButton = nullptr;

    // The gift box of the level intro.
    eng::Widget* giftBox = nullptr;
    std::array<eng::Node*, kGiftIcons> giftIcons{};
    int giftKind = 0;
    bool giftOpened = false, giftShowing = false;
    float introBoosterDelay = 0;

    // Timing of the effects of the boosters chosen before the level.
    bool addBubblesAfterSight = false, lightningAfterOther = false, lightningPending = false;
    // A pre-level booster effect runs; the bar refuses presses meanwhile.
    bool effectRunning = false;

    // Score, stars and seeds.
    float starTargetPercent = 0;
    int stars = 0;
    bool starAwarded3 = false, starAwarded2 = false, starAwarded1 = false;
    int seeds = 0;
    bool seedsDouble = false, seedsTriple = false;
    int popupSoundCounter = 0;

    // Targets.
    bool targetWobbling = false;
    bool pandaSavedShowing = false;

    // Shots and banners.
    int remainingShots = 0;
    eng::SkeletonAnimation* bannerScaredCat = nullptr;
    eng::SkeletonAnimation* bannerGuideCat = nullptr;
    eng::Node* almostTherePanel = nullptr;
    eng::Timeline* almostThereTimeline = nullptr;
    eng::SkeletonAnimation* winSkeleton = nullptr;

    // Countdowns of the one-second tick.
    bool freeSpinCountdownOn = false;
    int freeSpinStamp = 0;
    bool freePeriodRunning = false;
    int freePeriodStart = 0;
    int freePeriodLength = 0;

    // The out-of-moves panel's state.
    GameOverType gameOverType = GameOverOutOfShots;
    bool outOfMovesOpen = false;
    bool outOfMovesClosing = false;
    bool closeWarned = false;
    bool declined = false;
    int videoPlayOnsLeft = 1;
    bool videoPlayOnRequested = false;

    // The loss flow's state.
    bool lossFlowStarted = false;

    // --- out-of-moves panel texts and loss-flow pieces, taken on the panel's first opening
    // (PropLayerOutOfMoves.cpp, PropLayerLossFlow.cpp) ---
    bool outOfMovesTextsTaken = false;
    eng::Text* outOfMovesTitle = nullptr;
    eng::Text* extraShotsText = nullptr;
    eng::Text* playOnPrice = nullptr;
    eng::Text* shotsMessage = nullptr;
    eng::Text* nearGoalText = nullptr;
    eng::Text* nearGoalMessage = nullptr;
    eng::Node* shotsLeftMessage = nullptr;
    eng::Node* shotsLeftExtra = nullptr;
    eng::Node* closeWarning = nullptr;
    eng::Text* closeWarningText = nullptr;
    // The tier whose price the panel shows, and so charges.
    int playOnTierShown = 0;
    bool videoPlayOnOffered = false;
    eng::Node* planetGift = nullptr;
    eng::Timeline* planetGiftTimeline = nullptr;
    eng::Widget* planetGiftBuyButton = nullptr;
    eng::Node* gameOverSkeleton = nullptr;
    eng::Node* loseLifeHeart = nullptr;

    // Booster modes the bar keeps; a booster touch blocks the board's queue swap.
    bool deleteFiveArmed = false;
    bool boosterTouchOn = false;

private:
    // Set-up, one step each (PropLayerSetUp.cpp, PropLayerPanels.cpp).
    void readSettings();
    void buildLayout();
    void takeTopBar();
    void takeStarBar();
    void takePopupsAndShots();
    void takeBoosterBar();
    void takeBoosterButtons();
    void takeSwapAndParrotExtras();
    void takeLanterns();
    void writePrices();
    void setUpOutOfMovesPanel();
    void takeOutOfMovesButtons();
    void takeOutOfMovesBadges();
    void chooseAddBubbleOffer();
    void setUpCountdownRing();
    void setUpStatusBanner();
    void setUpGiftBox();
    void loadParticleDefs();

    // initData's steps (PropLayerData.cpp).
    void readPreLevelChoices();
    void holdBackUnofferedFreeKeys();
    void adoptSmallAd();
    void chooseUnlockFree();
    void advanceReadySkeleton();
    void startLevelTimer();
    void markLanternTutorials();
    void writeStartTexts();
    void placeStarBar();
    void resetLanterns();
    void hideBoosterBar();
    void giveFirstRedLantern();
    void showUnlockMarks();

    // The lanterns' steps (PropLayerLanterns.cpp).
    void onLanternTouch(int lantern, eng::Widget::TouchEventType type);
    void pressLantern(int lantern);
    void pressReadyLantern(int lantern);
    void buyLantern(int lantern);
    void useLantern(int lantern);
    void finishLanternFiring(int lantern);
    void chargeLantern(int lantern, bool partial);
    void stepLanternBar(int lantern);
    void makeLanternFull(int lantern);
    void setLanternButtonAnimation(int lantern, int sequence);
    void runLanternFullAnimation(int lantern);
    void runLanternFireAnimation(int lantern);
    void showLanternButtonParticle(int lantern, bool first);
    void showLanternGlow();
    void emptyLantern(int lantern);
    void clearBlueTutorialCharge();

    // The booster bar's steps (PropLayerBoosterStates.cpp, PropLayerBoosterButtons.cpp).
    void showCount(int booster, int stock);
    void showUnlimited(int booster);
    bool isUnlockFree(int booster) const;
    void placeShownButtons();
    // pack: the purchase's pack tag; a swap asked for after its use in the level goes to the
    // stock by the pack's count (3, a plain use: one).
    void applySwapRequest(int pack);
    void applyArmedRequest(int booster);
    void consumeArmed(int booster);
    void returnArmed(int booster);
    void tintBooster(eng::Ref* sender, eng::Widget::TouchEventType type, eng::Node* skeleton);
    void pressParrot();
    void pressSwap(int tag);
    void toggleBoosterHintPanel();

    // The pre-level choices applied once (PropLayerBoosterStates.cpp).
    float readPreLevelTiming();
    void applyExtraBubblesRequest(float delay);
    void applyLightningRequest(float& delay);
    void finishReadyGo();
    // The gift box's steps (PropLayerGiftBox.cpp).
    void flyGift(int kind);
    void grantGift(int kind);

    // Score popups' pieces (PropLayerScore.cpp).
    void flyPopup(eng::Node* popup, const eng::Vec2& at, int score, float delay);
    void addPopupSoundNode(float delay, bool pulse, bool milestone, int value);
    void awardStar(int index);
};
