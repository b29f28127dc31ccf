#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Vec2.h"
#include "engine/storage/Value.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BubbleType.h"
#include "game/board/CellActionData.h"

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Node;
class ParticleSystem;
class SkeletonAnimation;
class Sprite;
class Timeline;
class Touch;
}  // namespace eng

class Bubble;
class BubbleLayerListener;
struct LevelHelpData;

// End time, in seconds, of the longest effect of the current shot; the end-of-shot sequence
// waits for it.
extern float postShotWait;
// Size of the same-colour group found at the landing.
extern int sameColourCount;

// A landing cell with the parity of its row.
struct BoardCellFlag {
    int row = 0;
    int column = 0;
    bool flag = false;
};

// The play field of one level: a 150 x 12 grid of bubbles in offset rows, the cannon queue,
// every per-level counter and mode, the effect pools and the owner's listener. One class
// across the plain board and the special bubbles; each source file holds one topic.
class BubbleLayer : public eng::Layer {
public:
    static constexpr int kRows = BoardGeometry::kRows;
    static constexpr int kColumns = BoardGeometry::kColumns;
    static constexpr int kAttempts = 200;
    static constexpr int kShotsPerAttempt = 500;
    static constexpr int kQuestionMarks = 200;
    static constexpr int kTargetOrder = 45;
    static constexpr int kScoreLabels = 400;
    static constexpr int kEffectSprites = 200;
    static constexpr int kAimDots = 100;
    static constexpr float kEntrySecondsPerRow = 0.08f;
    static constexpr int kEntryMoveTag = 100;
    static constexpr int kLevelStartTag = 101;

    template <typename T>
    using Grid = std::array<std::array<T, kColumns>, kRows>;

    static BubbleLayer* create();
    BubbleLayer();
    ~BubbleLayer() override;
    // The creation step: fields, touch listener, win light, level data, board and queue.
    bool init() override;

    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);

    virtual int getNormalBubbleSubPandaCount() const { return normalBubbleSubPandaCount; }
    virtual void setNormalBubbleSubPandaCount(int v) { normalBubbleSubPandaCount = v; }
    virtual int getRemainingBubbleCount() const { return remainingBubbleCount; }
    virtual void setRemainingBubbleCount(int v) { remainingBubbleCount = v; }
    virtual eng::Vec2 getRealCenter() const { return realCenter; }
    virtual void setRealCenter(const eng::Vec2& v) { realCenter = v; }
    virtual eng::Vec2 getRealLeft() const { return realLeft; }
    virtual void setRealLeft(const eng::Vec2& v) { realLeft = v; }
    virtual eng::Vec2 getRealRight() const { return realRight; }
    virtual void setRealRight(const eng::Vec2& v) { realRight = v; }
    virtual int getBoardTypeCount() const { return boardTypeCount; }
    virtual void setBoardTypeCount(int v) { boardTypeCount = v; }
    virtual int getStartBoardTypeCount() const { return startBoardTypeCount; }
    virtual void setStartBoardTypeCount(int v) { startBoardTypeCount = v; }
    virtual int getLevel() const { return level; }
    virtual void setLevel(int v) { level = v; }

    // --- grid geometry and small queries ---
    eng::Vec2 getPointByRowCol(int row, int column) const;
    // Requires a bubble in the cell; entries whose cell does not exist keep what the caller set.
    void getAroundSixBubble(int row, int column, eng::Vec2 out[6]) const;
    bool hasOccupiedNeighbour(int row, int column) const;
    int getMaxRow() const;
    void setBoardRowCount(int levelIndex);
    bool isShiftedRow(int row) const { return BoardGeometry::isShiftedRow(row, rowParityFlag); }
    // Rows 0 to min(rowCount, 149): the span every grid loop walks.
    int getLastGridRow() const;
    Bubble* bubbleAt(int row, int column) const;

    static bool isBlastProofBubble(const Bubble* bubble);
    void changeBubble(Bubble* bubble, BubbleType kind);
    static void freeCellData(eng::Node* node, CellActionData* data);

    // Cell queries: an empty cell (or one outside the grid) answers 0 or false.
    BubbleType getBubbleType1(int row, int column) const;
    BubbleType getBubbleType2(int row, int column) const { return getBubbleType1(row, column); }
    BubbleType getBubbleType3(int row, int column) const { return getBubbleType1(row, column); }
    BubbleType getBubbleType4(int row, int column) const { return getBubbleType1(row, column); }
    BubbleType getBubbleType5(int row, int column) const { return getBubbleType1(row, column); }
    BubbleType getBubbleType6(int row, int column) const { return getBubbleType1(row, column); }
    BubbleType getBubbleType7(int row, int column) const { return getBubbleType1(row, column); }
    BubbleType getSubType1(int row, int column) const;
    BubbleType getSubType2(int row, int column) const { return getSubType1(row, column); }
    BubbleType getSubType3(int row, int column) const { return getSubType1(row, column); }
    BubbleType getSubType4(int row, int column) const { return getSubType1(row, column); }
    BubbleType getSubType5(int row, int column) const { return getSubType1(row, column); }
    bool isCellSameOne(int row, int column) const;
    bool isCellSameTwo(int row, int column) const { return isCellSameOne(row, column); }
    bool checkCanBubble(int row, int column) const;
    static bool isMask87(BubbleType kind) { return kind == 87; }
    static bool isPlaceholder132(const Bubble* bubble);
    static bool isNotPlaceholder132(const Bubble* bubble);
    static bool isSmokeBubble(const Bubble* bubble);
    static bool checkSpecialBubbleType(BubbleType kind);
    bool isCannonTargetCell(int row, int column) const;
    int getRowCount() const { return rowCount; }
    int getTotalRowCount() const { return rowCount + 1 < kRows ? rowCount + 1 : kRows; }
    void resetBoardTop() { boardTop = static_cast<float>(rowCount) * BoardGeometry::kRowHeight; }
    bool isPass() const;
    bool getFirstRowFlag() const;
    eng::Vec2 positionToRowCol(const eng::Vec2& position) const;
    int getCellDistance(int row1, int column1, int row2, int column2) const;
    int randomStartColourIndex() const;
    BubbleType getStartColour(int index) const;
    BubbleType getStartColour2(int index) const { return getStartColour(index); }
    // A random entry of startColours; colour 2 while the level has none.
    BubbleType randomStartColour() const;
    void recolourReadyBubble(BubbleType kind);
    void stoneDownHook(Bubble* bubble, float delay) { (void)bubble; (void)delay; }
    void randomTypeHook() {}

    // --- level data and set-up ---
    void setListener(BubbleLayerListener* owner) { listener = owner; }
    void initGameData(int levelIndex);
    void readXMLData(int levelIndex);
    void applyHelpData(int levelIndex, const LevelHelpData& data);
    void collectStartColours(BubbleType out[6]);
    void speedUpBoardEntry();
    void runBubbleEntry(Bubble* bubble, int row, int column);
    void runTopLightEntry(eng::Node* node, int row, int column);
    eng::ValueMap getRibbonParticleData();
    eng::ValueMap getCountdownParticleData();
    eng::ValueMap getCannonParticleData();
    static std::string attemptCounterKey(bool daily, int levelIndex);

    // --- board construction ---
    void initTheBoard(int levelIndex);
    BubbleType getLinkedNeighbourColour(int levelIndex, int row, int column, bool unshifted, int marker) const;
    void addStarDefaultPos(eng::Node* node, const eng::Vec2& position, bool flag, int value);
    void updateStarPos(eng::Node* node);

    // --- developer level dumps ---
    // Folders of the authoring machine (absolute); the dumps write nothing while unset.
    static void setDumpFolders(const std::string& levelDataFolder, const std::string& resourceFolder);
    void printData(int levelIndex);
    void printSendFlushData(int levelIndex);
    void writeXML(int levelIndex);

    // --- cannon queue and listener, filled by their own work ---
    void initWaitBubbles();
    void initWheelPaoPao();
    void collectBoardColors(BubbleType list[6]);
    void showQueueBubbles();
    void notifyTargetPandaAni();
    void notifyShowReadyGo();
    void notifyShowToolAni();

    // --- pop particles, particle dictionaries and small effects ---
    void showPopParticle(eng::Node* node, bool dropped);
    eng::ValueMap getPopPlist();
    eng::ValueMap getSpikesPlist();
    eng::ValueMap getMaskPlist();
    eng::ValueMap getMaskSmokePlist();
    eng::ValueMap getCountdownPopPlists();
    eng::ValueMap getSkyLanternPlists();
    eng::ValueMap getRockPlists();
    eng::ValueMap getJewelPlist();
    std::string getBubbleSkeletonFile(BubbleType kind) const;
    static std::string getBirdBubbleSkeletonFile();
    eng::Node* getWonderfulAni();
    void showWonderfulAni();
    void showStoneAni(eng::SkeletonAnimation* skeleton);
    static float passThroughDelay(Bubble* bubble, float delay) { (void)bubble; return delay; }

    // --- fever layout ---
    eng::Node* getFeverAni();
    void endFeverEffect();

    // --- special bubbles, filled by their own work ---
    void initSkeletonElvesMove();
    void moveElvesAni(eng::Node* fairy);
    void createSmokeCoverNineteen(Bubble* bubble);
    void createSmokeCoverSeven(Bubble* bubble);
    void showDiceAni(int row, int column, BubbleType colour);
    void initCannonFireModes();
    void showSkyLanternParticles();
    void initLeafBubbles();
    void showLeafCoverRemoval(eng::Node* bubble);

    // Particle definitions, each read once from its plist and kept for the layer's life.
    struct ParticleDictionaries {
        bool ribbonLoaded = false, countdownLoaded = false, cannonLoaded = false, popLoaded = false;
        bool spikesLoaded = false, maskLoaded = false, maskSmokeLoaded = false, countdownPopLoaded = false;
        bool skyLanternLoaded = false, rockLoaded = false, jewelLoaded = false, stoneLoaded = false;
        eng::ValueMap ribbon, ribbonBack, countdown, cannon, pop, spikes, mask, maskSmoke, jewel;
        std::array<eng::ValueMap, 6> countdownPop;
        std::array<eng::ValueMap, 8> skyLantern;
        std::array<eng::ValueMap, 5> rock;
        std::array<eng::ValueMap, 5> stone;
    };

    // ---------------------------------------------------------------------------------------
    // State. Plain fields: every part of the board reads and writes them.

    // Grid and per-cell state.
    Grid<Bubble*> board{};
    Grid<int32_t> countdownValue{};
    Grid<int32_t> placeholderState{};
    Grid<eng::Node*> cannonBarrels{};
    Grid<Bubble*> rescueHolders{};
    Grid<eng::SkeletonAnimation*> rescueBirds{};
    Grid<eng::Sprite*> rescuePandas{};
    Grid<bool> leafCovered{};
    Grid<int32_t> leafState{};
    Grid<bool> leafOpen{};
    Grid<bool> leafCloseRequest{};
    Grid<int32_t> leafCoverStage{};
    Grid<GridCell> leafOwner{};
    Grid<bool> dropPassMark{};

    // Cannon and colours.
    Bubble* readyBubble = nullptr;
    std::array<Bubble*, 2> waitBubbles{};
    std::array<BubbleType, 2> waitBubbleTypes{};
    BubbleType firstCannonColour = 0;
    BubbleType secondCannonColour = 0;
    std::array<BubbleType, 6> startColours{};
    int32_t startBoardTypeCount = 0;
    int32_t boardTypeCount = 0;
    std::array<std::array<int32_t, kShotsPerAttempt>, kAttempts> shotColourTable{};
    int32_t playCounter = 0;
    int32_t shotIndex = 0;
    bool redLanternLoaded = false, greenLanternLoaded = false, yellowLanternLoaded = false, blueLanternLoaded = false;

    // Level data and counters.
    int32_t level = 0;
    bool isDaily = false;
    int32_t versions = 0;
    bool newBubbleArt = false;
    int32_t rowCount = 0;
    float boardTop = 0;
    bool rowParityFlag = false;
    int32_t lowestTypedRow = 0;
    int32_t remainingBubbleCount = 0;
    std::array<int32_t, 3> starScores{};
    std::array<float, 4> bombFill{};
    int32_t targetCount = 0;
    int32_t targetTotal = 0;
    std::array<int32_t, kTargetOrder> targetOrder{};
    int32_t littlePandaType = 0;
    int32_t normalBubbleSubPandaCount = 0;
    eng::Vec2 realCenter, realLeft, realRight;
    std::array<int32_t, 6> countdownStart{};
    std::array<std::array<int32_t, 6>, kQuestionMarks> questionMarkColours{};
    int32_t questionMarkIndex = 0;
    bool badBoonUsed = false, deathUsed = false, darkPowersUsed = false;
    int32_t dumpShotCount = 0;

    // What the level holds, set by construction.
    bool hasSmokeBubbles = false, hasQuestionMarks = false, hasSpikeBubbles = false;
    bool hasPlaceholderBubbles = false, hasMaskBubbles = false, hasCannonObstacles = false;
    bool hasChains = false, hasCountdownBubbles = false, hasClouds = false, hasSkyLanterns = false;
    bool hasLeafBubbles = false, fairiesEnabled = false, cannonAttached = false;
    bool skyLanternParticlesPending = false;
    std::array<bool, 6> countdownGroupActive{};

    // Mode and timing.
    bool boardEntering = false;
    float stateToggleWait = 0;

    // Nodes, pools and caches made at set-up.
    eng::EventListenerTouchOneByOne* touchListener = nullptr;
    eng::Node* sequenceNode = nullptr;
    std::array<eng::Node*, kScoreLabels> scoreLabelPool{};
    std::array<eng::Sprite*, kEffectSprites> effectSpritePool{};
    eng::Sprite* topLight = nullptr;
    eng::Node* shotTrail = nullptr;
    eng::Sprite* shotTrailSprite = nullptr;
    eng::Node* landingMarker = nullptr;
    eng::Timeline* landingMarkerTimeline = nullptr;
    int32_t aimDotColour = 0;
    std::array<eng::Sprite*, 12> deleteFiveRings{};
    std::array<eng::Sprite*, 12> deleteFiveRingCores{};
    std::array<eng::Sprite*, 7> sparklingRings{};
    std::array<eng::Sprite*, 7> sparklingRingCores{};
    ParticleDictionaries particleData;
    eng::Node* endOfShotNode = nullptr;
    eng::SkeletonAnimation* winLightSkeleton = nullptr;
    eng::Sprite* deleteFiveMarker = nullptr;
    eng::Sprite* sparklingMarker = nullptr;
    eng::Sprite* bounceMarker = nullptr;
    float visibleWidth = 0, visibleHeight = 0;
    bool rebuildForReplay = false, rebuildForNextLevel = false;
    int32_t levelForColours = 0;
    BubbleLayerListener* listener = nullptr;

    // Cannon queue, aiming, flight and landing.
    BubbleType savedReadyType = 0;
    Bubble* savedReadyBubble = nullptr;
    bool superSwapOn = false;
    bool queueMoving = false;
    std::array<bool, 6> boardColourSeen{};
    std::array<eng::Sprite*, kAimDots> aimDots{}, aimDotsLeft{}, aimDotsRight{};
    std::array<eng::Vec2, kAimDots> aimDotPoints{}, aimDotPointsLeft{}, aimDotPointsRight{};
    eng::Vec2 firstBouncePoint, secondBouncePoint, aimEndPoint;
    int32_t predictedCellFlag = 0;
    std::array<eng::Vec2, 6> landingNeighbours{};
    bool aimBlocked = false;
    bool canShoot = false;
    bool superSightOn = false;
    bool boardEnteringSkipped = false;
    bool redLanternHintPending = false;
    bool tips4Toggle = false;
    eng::ParticleSystem* trailParticle = nullptr;
    int32_t loadedLanternCount = 0;
    bool colourModeOn = false, toolModeOn = false, deleteFiveArmed = false, sparklingBlastArmed = false;
    bool fireballArmed = false;
    bool colourBubbleEveryShot = false;
    bool boosterShot = false;
    bool shotFlying = false, leftShotFlying = false, rightShotFlying = false;
    std::array<Bubble*, 2> yellowShotBubbles{};
    BoardCellFlag landingCell;
    bool placeholderReplaced = false;
    BubbleType placeholderType = 0;
    float fireballWait = 0;
    bool fireballHit = false, fireballDone = false, fireballStop = false, fireballHitFlag = false;
    GridCell fireballLastCell;
    GridCell deleteFiveTarget;
    GridCell sparklingBlastTarget;

    // Listener, pop, removal, dropping and result.
    bool tipsGuideShown = false;
    bool levelWon = false;
    bool deathBubbleHit = false;
    bool dropChargesLanterns = false;
    int32_t scoreStreak = 0;
    bool popHappened = false;
    bool lanternEffectShot = false;
    bool giftBagHit = false;
    bool releaseLandedBubble = false;
    int32_t lanternEffectCount = 0;
    bool lanternShot = false;
    int32_t poppedTargetCount = 0;
    int32_t popScoreSum = 0, dropScoreSum = 0;
    int32_t dropStreak = 0;
    std::array<bool, 4> dropChargeFlags{};
    int32_t comboCount = 0;
    bool feverShown = false;
    bool bigPopArmed = false;
    int32_t catGuideCount = 0;
    bool skyLanternGroupOnly = false;
    Grid<int32_t> groupVisitMarks{};
    bool endOfShotScheduled = false, dropInProgress = false;
    bool dropPassRequested = false;
    float passCheckTimer = 0;
    bool passCheckPending = false;
    bool almostThereShown = false;
    std::array<eng::ParticleSystem*, 10> smokeParticles{};
    int32_t smokeParticleCount = 0;
    int32_t previousRowCount = 0;
    int32_t tickCount = 0;
    bool addShotsSign = false;
    bool addShotsPending = false;
    bool countdownRefreshDone = false;
    eng::Node* feverLayout = nullptr;
    eng::Timeline* feverTimeline = nullptr;

    // Lanterns.
    int32_t effectSpriteIndex = 0;
    eng::Sprite* lanternSequenceNode = nullptr;
    bool lanternButtonUsed = false;
    bool skipMaskClear = false;
    bool boardLanternTriggered = false, blastChainPending = false, yellowChainPending = false;
    bool bandChainPending = false;
    float blastAttachmentWait = 0, yellowAttachmentWait = 0, bandAttachmentWait = 0;
    bool teamShotRunning = false;
    Bubble* greenLanternMark = nullptr;
    Bubble* yellowLanternMarks = nullptr;
    Bubble* redLanternMark = nullptr;
    Bubble* blueLanternMark = nullptr;
    Bubble* extraLanternMarks2 = nullptr;
    Bubble* extraLanternMarks3 = nullptr;
    bool comboSequenceRunning = false, redYellowComboRunning = false, greenDelayActive = false;
    float greenStartDelay = 0;
    GridCell blastLeafCell;
    float specialReactionWait = 0;
    eng::SkeletonAnimation* parrotSkeleton = nullptr;

    // Neighbour reactions.
    bool darkPowersTriggered = false, darkPowersChargesCleared = false;
    bool spikesHit = false, spikeRockHit = false, smokeHit = false, cloudHit = false;
    bool rockCoverHit = false, diceHit = false;
    BubbleType landedColour = 0;
    int32_t diceMode = 0;
    int32_t diceCellCount = 0;
    std::array<eng::Vec2, 7> diceCells{};

    // Obstacles.
    bool cannonsFiredThisTouch = false, cannonAlternateToggle = false;
    std::array<bool, 6> cannonFiresEveryShot{};
    std::array<eng::Vec2, 30> cannonTargets{};
    int32_t cannonTargetCount = 0;
    bool leavesUpdatedThisTouch = false, stateUpdatedThisTouch = false, countdownBurst = false;
    bool countdownUpdatedThisTouch = false;
    float farthestEffectDistance = 0;
    std::array<eng::SkeletonAnimation*, 20> fairySkeletons{};
    std::array<eng::Vec2, 20> fairyTargets{};
    int32_t fairyCount = 0;
    bool fairyPending = false;
    int32_t rescuedCount = 0, rescueOrderIndex = 0;

    // Board boosters.
    std::array<eng::ParticleSystem*, 2> colourBubbleParticles{};
    std::array<eng::ParticleSystem*, 2> colourBurstParticles{};
    bool addShotsRunning = false;
    eng::Node* sparklingLayout = nullptr;
    eng::Timeline* sparklingTimeline = nullptr;
    eng::Node* lightningLayout = nullptr;
    eng::Timeline* lightningTimeline = nullptr;
    std::array<eng::ParticleSystem*, 2> fireballParticles{};

    // Small effects.
    eng::Node* wonderfulAni = nullptr;
    eng::Timeline* wonderfulAniTimeline = nullptr;

private:
    void clearCellsForCreation();
    void resetLevelFields();
    void readLevelHeader(int levelIndex);
    void chooseRescueCharacter(int levelIndex);
    void selectAttempt(int levelIndex);
    void fillRescueOrder();
    void drawStartCannonColours();
    void reportNewArtLevel(int levelIndex);
    void runLevelStartSequence(float firstWait);
    void finishLevelStart();

    // Construction, one step each.
    void createBoardPools();
    void createBoosterMarkers();
    void createAimHelpers();
    void buildCellPass(int levelIndex, std::vector<GridCell>& fairyCandidates);
    Bubble* buildCell(int levelIndex, int row, int column, bool& candidate);
    Bubble* makeChainBubble(BubbleType kind, BubbleType chain);
    BubbleType linkedMarkerColour(int levelIndex, int row, int column, int marker) const;
    void addAttachment(Bubble* bubble, int row, int column, BubbleType attachment);
    void addRescueTarget(Bubble* bubble, int row, int column);
    void addCannonBarrel(Bubble* bubble, int row, int column);
    void finishCell(Bubble* bubble, int row, int column, BubbleType typeValue, BubbleType attachment, int levelIndex);
    void addCountdown(Bubble* bubble, int row, int column);
    void addSkyLantern(Bubble* bubble);
    void placeOnGrid(Bubble* bubble, int row, int column);
    void buildSecondPass(int levelIndex);
    void buildQuestionMark(int row, int column, int id);
    void placeFairies(int levelIndex, const std::vector<GridCell>& candidates);
    void startTopLight();

    bool showElves() const;
    eng::Sprite* addPicture(eng::Node* parent, const std::string& frame, const eng::Vec2& position, int z, int tag);
    void addParticleBurst(const eng::ValueMap& dictionary, const eng::Vec2& position);
    static eng::ValueMap cached(bool& loaded, eng::ValueMap& field, const char* plist);
};
