#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/render/ParticleSystem.h"  // held by counted references below
#include "engine/storage/Value.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BubbleType.h"
#include "game/board/CellActionData.h"

namespace eng {
class ActionInterval;
class FiniteTimeAction;
class Event;
class EventListenerTouchOneByOne;
class Node;
class SkeletonAnimation;
class Sprite;
class Timeline;
class Touch;
}  // namespace eng

class BoardSceneHost;
enum class BoardBooster;
class Bubble;
struct GlassSweep;
enum class LanternEffect;
struct LanternCellProfile;
struct LanternCellTally;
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

// One shot of a cannon obstacle: the cannon's cell and its target's.
struct CannonShot {
    int cannonRow = 0, cannonColumn = 0;
    int targetRow = 0, targetColumn = 0;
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
    static constexpr int kOverlayTag = 299;
    // Name of the helper nodes of one attempt (signs, freed targets, flashes, bonus labels):
    // a rebuild inside the same scene removes them with their pending call-backs.
    static constexpr const char* kAttemptNodeName = "attemptCarrier";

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

    // --- cannon queue ---
    void initWaitBubbles();
    BubbleType getInitWaitShotPaoHeapType();
    void getInitWaitShotPaoHeapType2(int which);
    void initWheelPaoPao();
    Bubble* randomPaoPao();
    void collectBoardColors(BubbleType list[6]);
    void setReadyBubbleType(BubbleType kind);
    void advanceQueue();
    void finishQueueAdvance();
    void onSwapBubble();
    void onBtnSuperSwap();
    void changeCannonColors();
    void showQueueBubbles();
    void hideShooterBubbles();
    void runReady(int row, int column, bool flag, float delay, Bubble* bubble);
    // A swap is refused while a shot flies, the queue moves or too few shots are left.
    bool canSwap() const;

    // --- aiming and the aim line ---
    bool onAimStarted(eng::Touch* touch, eng::Event* event);
    void onAimMoved(eng::Touch* touch, eng::Event* event);
    void onAimReleased(eng::Touch* touch, eng::Event* event);
    void updateAuxiliaryLine(const eng::Vec2& point);
    void updateAuxiliaryLineLeft(const eng::Vec2& point);
    void updateAuxiliaryLineRight(const eng::Vec2& point);
    // (row, column) of the free cell nearest to the point; sets predictedCellFlag.
    eng::Vec2 predictLandingCell(const eng::Vec2& point);
    void updateLine(BubbleType kind, bool grayInBoosterModes);
    void hideLine();
    void setLineHide();
    void lineMoveAni(int n);
    void leftLineMoveAni(int n);
    void rightLineMoveAni(int n);
    void restartLineMoveAni(eng::Node* node);
    void restartLeftLineMoveAni(eng::Node* node);
    void restartRightLineMoveAni(eng::Node* node);
    void trailingMove();
    void showYellowSideBubbles();
    void resetShotTrail();
    void rotateCannonToward(const eng::Vec2& point);
    void addBubbleLine() {}
    float getTouchPos() const { return 0; }
    // Whether a touch counts for aiming: the owner allows it, shots are left, the goal is open
    // and neither the scroll-in nor the queue is moving.
    bool touchCounts() const;
    // True while the board would take a shot now: a touch counts, the cannon is loaded and
    // the previous shot has been resolved.
    bool isReadyForShot() const;
    // No shot in flight and every fired shot's end-of-shot sequence has run, in a level still
    // being played: nothing of the board's own will give the touch back.
    bool isBetweenShots() const {
        return !shotFlying && !leftShotFlying && !rightShotFlying && shotsFinished >= shotsFired && !levelWon &&
               levelResult == LevelResult::Playing;
    }

    // --- the path of a shot ---
    // Where a bubble fired from the cannon in a direction stops and lands. The aim line and
    // the flight step the same way from the same start, so the prediction is the landing.
    struct ShotPrediction {
        eng::Vec2 endPoint;
        eng::Vec2 firstBounce;
        GridCell cell;
        bool flag = false;
        bool found = false;  // false: no free cell in reach of the end point
    };
    ShotPrediction predictShot(const eng::Vec2& direction) const;
    // One flight step: the wall test on the position before the step, then the step.
    void stepShotPoint(eng::Vec2& point, eng::Vec2& direction) const;
    // The free cell nearest to a point in the block around it; false when the block has none.
    bool findLandingCell(const eng::Vec2& point, GridCell& cell, bool& flag) const;

    // --- shot flight, collision and snapping ---
    void onTouch(const eng::Vec2& point);
    void runScheduleUpdate();
    void updateShotBubble(float delta);
    bool checkCollideOnto(const Bubble* bubble) const;
    bool checkCollideOnto2(const eng::Vec2& point) const;
    static bool isCollisionHeightBubble(const eng::Vec2& a, float ra, const eng::Vec2& b, float rb);
    bool isAtSideWall(const Bubble* bubble) const;
    void bubblePosHook(const eng::Vec2& point) { (void)point; }
    void snapShotBubble(Bubble* bubble, bool isMain, bool isLeft);
    void moveTheLevelAni(int row, int column, int impactRow, int impactColumn, int strength);
    void allowShot() { canShoot = true; }

    // --- landing resolution ---
    void readyAction();

    // --- listener notifications ---
    void notifyRotationArrowState();
    void notifyTargetPandaAni();
    void notifyShowReadyGo();
    void notifyShowToolAni();
    void notifyShowMovesPanel();
    void notifyShowWinLayer();
    void notifyLevelPassed();
    void notifyCharacterHappy(bool happy);
    void notifyPandaSaved();
    void notifySwapDone();
    void notifyMoveToLanternBar(BubbleType colour, const eng::Vec2& from);
    void notifyRemainingBubbles();
    bool notifyCheckCanTouch();
    void notifyShowTipsGuideOnce();
    void setPeopleStateAfterShot();
    void gameOver(bool flag);

    // --- colour matching and the normal pop ---
    void findSameColorBubbles(int row, int column, bool parity, BubbleType colour);
    void deleteMatchedBubbles(int row, int column, bool parity);
    bool touchesReactiveBubble(int row, int column, bool parity) const;
    bool isReactiveBubble(int row, int column) const;
    bool noDiamondNeighbour(int row, int column, bool parity) const;
    void resetAllPass();
    void markBubbleNo(int row, int column, bool parity, int number);
    bool checkMaskAll() const;
    int findMinNeighbourMark(int row, int column, bool parity, int start) const;
    bool neighboursDifferFromMark(int row, int column, bool parity, int number) const;
    void setMark(int row, int column, bool parity, int number) const;

    // --- cell removal, score and combo ---
    void runBoardEachAni(int row, int column, float delay, bool dropped, const eng::Vec2& landing, bool experience);
    void bubbleAction(Bubble* bubble, float delay, bool dropped, bool force);
    void applyRemainingCountChange(eng::Node* sign);
    void notifyUpdateScore(eng::Node* label);
    void notifyShowScorePanel(int row, int column, bool lanternShotPanel);
    void showDropScore(int column, int row, int unused, float delay, bool highRow);
    void showComboEffect();

    // --- dropping ---
    void dropUnconnectedBubbles();
    void markConnectedToTop(int row, int column, bool parity);
    void markHeldByCloud(int row, int column, bool parity);
    void checkSkyLanternGroup(int row, int column, bool parity);
    bool hasNeighbourBubble(int row, int column, bool parity) const;
    bool hasFreeNeighbour(int row, int column, bool parity, BubbleType kind) const;
    void downBubble();
    void downJudgeAction(Bubble* bubble, int row, int column);
    void downJudgeActionCallBack(eng::Node* node);
    void hidePlaceholderBubble(Bubble* bubble);
    void getStoneParticleData();

    // --- end of shot and board shift ---
    void runEndOfShotChecks(float wait);
    void runEndOfShotSequence(float wait, float obstacleDelay, float shiftDelay, bool recolourCannon,
                              float readyGrowSeconds);
    void setCheckDown();
    void updateOkDown(float dt);
    void shiftBoard();
    void recountRows();
    void moveTheLevel(int row, int column, bool parity, float strength, Bubble* shot);
    void moveTheLevel(int row, int column, bool parity, float strength);

    // --- level result, continue and bonus ---
    void checkGameResult();
    void updateCheckPass(float dt);
    void showGameOver();
    void resumeAfterContinue();
    void runRemainAni();
    void takeRemainingShot();
    void checkAlmostThere();
    int getLevelTargetCount() const;
    void newRandomWaitBubble();
    void showPlaceholderParticle(eng::Node* node);
    void onBtnNext();
    void onBtnReplay();
    void setEnable();
    void setDisable();

    // --- rescue targets ---
    // Frees the target of the cell; false when the cell holds none (or it was freed already).
    bool runSaveTargetAni(int row, int column, float delay, const eng::Vec2& pandaPosition);
    void showTargetEf(int row, int column, float delay);
    void releaseRescueCharacter(CellActionData* record);
    eng::ActionInterval* getRescueFlightPath(int row, int column);
    void notifyTargetCount();
    void notifyTargetAni(const eng::Vec2& from, const eng::Vec2& to, float delay);
    static std::string getBirdSkeletonName() { return "thi_hardly/game_bird.skel"; }
    static std::string getBirdAtlasName() { return "thi_hardly/game_bird.atlas"; }
    static std::string getBirdBubbleAtlasName() { return "thi_hardly/game_bird_bubble.atlas"; }
    void startRescueSitIdle(CellActionData* record);
    void setRescueSitting(CellActionData* record);
    void setRescueLanding(CellActionData* record);
    void setRescueCrying(CellActionData* record);
    void setRescueAirLanding(CellActionData* record);

    // --- lantern shots: the per-cell machinery every lantern effect shares ---
    void runCellEffectAni(int row, int column, float time, const std::string& frames, int count, float frameDelay);
    void bubbleRedAni(int row, int column, float time, float frameDelay);
    void runRedFlameAni(int row, int column, float time, bool parity, int direction, float frameDelay);
    void runMicroBlastAni(int row, int column, float time);
    void runYellowMicroBlastAni(int row, int column, int wholeSeconds, bool unused);
    void scheduleCellReaction(int row, int column, float delay);
    void scheduleRedBlast(int row, int column, bool parity, float delay);
    static eng::Vec2 getZeroOffset() { return eng::Vec2::ZERO; }
    // Whether lantern effects pass over the bubble untouched; `placeholdersToo` for every
    // effect but the red blast.
    static bool isLanternProof(const Bubble* bubble, bool placeholdersToo);
    // The shot's own cell (or a yellow bubble's cell holding a placeholder) gets the
    // placeholder back the shot took; any other centre is emptied.
    void clearLanternCentre(int row, int column);

    // The cells a lantern effect from this landing would clear on the board as it is now:
    // its footprint's cells holding a bubble that the effect removes.
    std::vector<GridCell> lanternFootprint(LanternEffect effect, int row, int column, bool parity) const;

    // --- single lanterns ---
    void bubbleBlast(int row, int column, bool parity, float step, const std::string& frames, int frameCount,
                     float frameDelay, bool fireStyle);
    void bubbleGreenLantern(int row, int column, bool parity);
    void runGreenLanternAni(eng::Sprite* sprite, float delay);
    void runYellowLantern();
    void bubbleYellowLantern(int row, int column, bool parity, bool destroyNeighbours, bool finishShot);
    void bubbleBlueLantern(int row, int column, bool parity);

    // --- two lanterns ---
    void bubbleRedAndGreenLanternMerge(int row, int column, bool parity);
    void bubbleRedAndYellowLanternMerge(int row, int column, bool parity);
    void bubbleRedAndBlueLanternMerge(int row, int column, bool parity);
    void bubbleGreenAndYellowLanternMerge(int row, int column, bool parity);
    void bubbleGreenAndBlueLanternMerge(int row, int column, bool parity);
    void bubbleYellowAndBlueLanternMerge(int row, int column, bool parity);
    void runTwoMergeBlast(eng::Node* node, CellActionData* record);
    void runTwoMergeGreenLantern(eng::Node* node, CellActionData* record);
    void runWideGreenLantern(int row, int column, bool parity);
    void runGreenYellowColumn(int row, int column, bool parity);
    void runBlueBand(int row, int column, bool unused, bool destroyLeft, bool destroyRight);
    void runGreenBlueBand(int row, int column, bool unused, bool destroyLeft, bool destroyRight);

    // --- three and four lanterns ---
    void bubbleRedAndGreenAndYellowLanternMerge(int row, int column, bool parity);
    void bubbleRedAndGreenAndBlueLanternMerge(int row, int column, bool parity);
    void bubbleRedAndYellowAndBlueLanternMerge(int row, int column, bool parity);
    void bubbleGreenAndYellowAndBlueLanternMerge(int row, int column, bool parity);
    void runThreeMergeSunlight(eng::Node* node, CellActionData* record);
    void runThreeMergeGreen(eng::Node* node, CellActionData* record);
    void runThreeMergeWater(eng::Node* node, CellActionData* record);
    void runThreeMergeFire(eng::Node* node, CellActionData* record);
    void runBandSunlight(int row, int column, bool unused);
    void runBandGreenRow(int row, int unused, bool unused2);
    void runBandWaterWave(int row, int unused, bool parity, bool destroy);
    void runBandFireSweep(int row, int unused, bool parity);
    bool checkBandGiftBags(int row, int unused);
    bool checkBandGiftBagsFromRight(int row, int unused);
    bool checkWideGiftBags(int row, int column, bool unused);
    void bubbleRedAndGreenAndYellowAndBlueLanternTeam(int row, int column, bool parity);
    void showParrotSkeleton(eng::Node* node, CellActionData* record);
    void runFourLanternSweep(eng::Node* node, CellActionData* record);
    void removeParrot();
    void scheduleTeamExperience(float delay);

    // --- lantern boosters and loading ---
    void onBtnRedLantern();
    void onBtnGreenLantern();
    void onBtnYellowLantern();
    void onBtnBlueLantern();
    void onRedLantern();
    void loadGreenLantern();
    void loadYellowLantern();
    void loadBlueLantern();
    void onBtnParrot();
    void bombBubble();
    void showLanternToolEffect(BubbleType kind);
    void addLanternToolAni();
    void notifyLanternBarData(BubbleType colour, bool animate);
    void notifyLanternUsed(bool used);
    int getLanternCount() const { return loadedLanternCount; }

    // --- hand-overs to the leaf kinds (their own work fills them in) ---
    bool clearLeafAt(int row, int column, float delay);
    void removeLeafCover(int row, int column, float delay);

    // --- board boosters: the colour bubble and the booster modes ---
    void onBtnColorBubble();
    void showColorBubbleEffect();
    void bubbleColor(int row, int column, bool parity);
    bool hasMatchingNeighbour(int row, int column, bool parity, BubbleType kind) const;
    // Action call-back; frees its record {row, column, extra = the number}.
    void runMarkBubbleNo(eng::Node* node, CellActionData* record);
    bool isToolInUse() const;
    void clearBoardMask();
    void resetColorState();
    void resetToolState();

    // --- once-per-level boosters ---
    void onBtnBadBoon();
    void onBtnDeath();
    void onBtnDarkPowers();
    void onBtnMovie();
    void onPropHook();

    // --- delete-five, sparkling blast and fireball ---
    void onBtnDeleteFive();
    void setDeleteFiveState(bool on);
    void deleteFiveBubbles(int row, int column, bool parity);
    void onBtnSparklingBlast();
    void setSparklingBlastState(bool on);
    void runSparklingBlast(int row, int column, bool parity);
    void showLandingMarks(int row, int column, bool parity);
    void setLandingMark(int row, int column, bool parity, int index);
    eng::Node* getSparklingAni();
    void onFireballBubble();
    void setFireballState(bool on);
    void cancelToolMode();
    void launchDeleteFiveShot();
    void launchSparklingBlastShot();
    void launchFireballShot();
    bool checkFireballCollide(Bubble* bubble);

    // --- the add-shots booster ---
    // Kinds: 1 and up the paid play-on tiers (1 also loads a colour bubble), 0 the bought
    // add-ten booster and the prize wheel, -1 the extra-shots video, -4 to -2 the pre-level
    // extra bubbles (five, two, three).
    void onBtnEnergyBubble(int kind);
    static int addedShotsOf(int kind, int versions);
    void showAddBubblesEffect();
    void showAddShotsParticle();
    void onBtnSuperSight();
    void scheduleSightTick();
    void sightTick() {}

    // --- the lightning strike ---
    void strikeRandomBubbles();
    void showLightningEffect();
    eng::Node* getLightningAni();
    void showLightningParticles(const eng::Vec2& point, float scaleA, float scaleB);

    // --- reactions of special bubbles and per-shot obstacle steps (their own work fills them in) ---
    void triggerNeighbourSpecials(int row, int column, bool parity);
    void breakNeighbourGlass(int row, int column, bool parity);
    bool isNextToGlassBubble(int row, int column, bool parity) const;
    bool isNextToDeathBubble(int row, int column, bool parity) const;
    bool isNextToDarkPowers(int row, int column, bool parity) const;
    bool hasSmokeNeighbour(int row, int column, bool parity) const;
    void rollDiceBubbles();
    void removeNeighbourRocks(int row, int column, bool parity);
    void popAttachedBubble(int row, int column, float delay, bool addsShots);
    void addToolType(int row, int column, float delay);
    void popPlaceholderBubble(int row, int column);
    bool openNeighbourGiftBags(int originRow, int originColumn, int row, int column);
    void changeNeighbourDiamonds(int originRow, int originColumn, int row, int column, BubbleType colour);
    bool spreadLeafRemoval(int row, int column, int centreRow, int centreColumn, bool remove, float removalDelay,
                           float coverDelay);
    void breakChainAt(int row, int column, bool parity, BubbleType subType, float delay);
    void runCloudBubbleAni(int row, int column, float delay);
    void clearSmokeBubbles(int row, int column, bool parity);
    void showElvesMove(const eng::Vec2& position, float delay);
    void updateCountdownBubbles();
    void refreshCountdownBubbles();
    void updateLeafBubbles();
    void fireCannonObstacles();
    void clearChainMarks();
    void showElvesMovIng();
    void showSpikesBreak(eng::Node* bubble);

    // --- neighbour reactions and the delayed reaction of a reached special bubble ---
    // Action call-back: the bubble now in the record's cell reacts by its kind. The record
    // belongs to the sequence that carries it.
    void runSpecialReaction(eng::Node* node, CellActionData* record);

    // --- glass, diamonds, death and dark powers ---
    // Action call-back of the glass-making boosters; frees its record.
    void changeToGlassBubble(eng::Node* node, CellActionData* record);
    void runDiamondChange(int row, int column, BubbleType colour, float delay);
    void finishDiamondChange(Bubble* bubble, BubbleType colour);
    void showJewelParticle(eng::Node* node);
    void markDeathGroup(int row, int column, bool parity);
    void burstMarkedDeathBubbles(int row, int column, bool flag);
    void markDarkPowers(int row, int column, bool flag);
    void removeDarkPowersBubbles(int row, int column, bool flag);
    // Endless smoke where a death group went off; every one started is kept until the stop.
    void startSmokeParticle(const eng::Vec2& point);
    void stopSmokeParticles();

    // --- gift bags ---
    void openGiftBag(int row, int column, float delay);
    void rollGiftBag(Bubble* bubble);
    bool isGiftBag(int row, int column);
    // 0 when no tool colour is available.
    BubbleType pickToolColour() const;
    void changeGiftToKind(Bubble* bubble, BubbleType kind);
    void changeGiftToToolBubble(Bubble* bubble, BubbleType colour);
    void changeGiftToAddShots(Bubble* bubble, BubbleType colour);

    // --- dice, rock covers, tools, placeholders and shot attachments ---
    void triggerDiceBubble(int row, int column);
    void removeRockCover(int row, int column, float delay);
    void notifyToolStateAt(BubbleType tool, const eng::Vec2& from, float delay);
    // Puts the ghost placeholder back in the cell the shot took from it, once a lantern has
    // fired there; any other cell, an empty one or one already a ghost is left alone.
    void restorePlaceholder(int row, int column);
    void makePlaceholderGhost(int row, int column);
    // When the animation of the attachment (or cloud, tool, chain) in the cell ends, for an
    // effect reaching it at `start`; 0 for anything else.
    float getAttachmentEndTime(int row, int column, float start) const;

    // --- chains ---
    static bool isChainJoint(BubbleType type) { return BubbleKinds::isChainJoint(type); }
    static bool checkScissorsLock(BubbleType type) { return BubbleKinds::isChainLink(type); }
    void findChainLine(int row, int column, bool parity, BubbleType kind);
    void breakMarkedChains(int row, int column, bool flag, float delay);
    // Action call-back; the record stays its caller's.
    void showChainBreakParticle(eng::Node* node, CellActionData* record);

    // --- small board effects ---
    void initColorBubbleParticles();
    void hideColorBubbleParticles();
    std::string getSkeletonBubbleAtlasName(BubbleType type) const;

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

    // --- countdown bubbles and the per-shot toggles ---
    static bool isCountdownBubble(const Bubble* bubble);
    // One step of every toggling kind, at most once per shot.
    void updateBubbleState();
    void updateQuestionMarks();
    void toggleSpikesAndPlaceholders();
    void toggleMasks();
    void swapSpikeType(eng::Node* bubble);
    void swapMaskSubType(eng::Node* bubble);
    void applyQuestionMarkColour(int row, int column, BubbleType colour);
    void fillQuestionMarkColours(int id);
    void showIceAni(eng::Node* skeleton);
    void trackFarthestCell(int row, int column, int otherRow, int otherColumn);

    // --- smoke ---
    void markSmokeHit(int row, int column, bool parity);
    void toggleSmokeCovers();

    // --- leaves ---
    bool canTakeLeaf(const Bubble* bubble) const;
    bool canSpreadLeaf(int row, int column, bool parity) const;
    void spreadLeaves(bool parity, int row, int column);
    void addLeaf(int row, int column, int stage);
    void requestLeafClose(int row, int column, bool parity);
    void removeLeafBubbleAt(int row, int column, float delay);
    void clearNeighbourLeaves(int row, int column, bool parity);

    // --- cannon obstacles ---
    static bool isCannonObstacle(const Bubble* bubble);
    // Seconds the barrel takes from one angle to another (radians), the short way round.
    static float cannonTurnSeconds(float fromRadians, float toRadians);
    void fireCannonObstacle(int row, int column);
    // (row, column) of the cell the cannon shoots at; (-1, -1) when there is none.
    eng::Vec2 pickCannonTarget(int row, int column);
    void showCannonMuzzleFlash(eng::Node* barrel);
    void launchCannonBubble(const CannonShot& shot);
    // 0 when the board has no colour to give.
    BubbleType chooseCannonColour(const Bubble* cannon);
    void landCannonBubble(const CannonShot& shot, BubbleType colour);

    // --- fairies ---
    // (row, column) of a free low cell a fairy may fly to; (-1, -1) when there is none.
    eng::Vec2 getElvesMovePos();
    static bool checkElvesDelect(const Bubble* bubble);
    void showElvesMovIngEnd(eng::Node* fairy, int row, int column);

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
    // The shot in play left with an aimed booster armed: only its own end disarms it, so one
    // armed while that end is still running waits for the next shot.
    bool aimedBoosterShot = false;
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
    std::vector<eng::RefPtr<eng::ParticleSystem>> smokeParticles;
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
    std::array<Bubble*, 3> yellowLanternMarks{};
    Bubble* redLanternMark = nullptr;
    Bubble* blueLanternMark = nullptr;
    std::array<Bubble*, 3> extraLanternMarks2{};
    std::array<Bubble*, 3> extraLanternMarks3{};
    // Red and yellow's later blasts keep what its first blasts reached.
    bool blastKeepsChain = false;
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
    // The toggles of this shot are still animating: the next shot waits for them.
    bool stateTogglesRunning = false;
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
    // Held so that a glow that has played out and removed itself is never touched again.
    std::array<eng::RefPtr<eng::ParticleSystem>, 2> fireballParticles{};

    // Small effects.
    eng::Node* wonderfulAni = nullptr;
    eng::Timeline* wonderfulAniTimeline = nullptr;

    // Play bookkeeping.
    std::array<int32_t, kScoreLabels> scoreLabelPoints{};  // points a label still has to credit
    int32_t scoreLabelIndex = 0;
    // The outcome decided for this attempt: a win is final, a loss stands until a continue.
    enum class LevelResult { Playing, Won, Lost };
    LevelResult levelResult = LevelResult::Playing;
    int32_t shotsFired = 0;     // shots that left the cannon in this attempt
    int32_t shotsFinished = 0;  // shots whose end-of-shot sequence ran to its last step

private:
    BoardSceneHost* sceneHost() const;
    // Removes what the landing cell still holds, as a neighbour that destroys the shot does.
    void removeLandedShot(int row, int column);
    // The whole death group around a cell goes, outward from it, and the level is lost.
    void setOffDeathGroup(int row, int column, bool parity);
    void addAttachmentPicture(Bubble* bubble, const char* frame, BubbleType tag);
    // The kind's own picture on a board bubble (the cannon's colour-bubble rule aside).
    static void showKindPicture(Bubble* bubble, BubbleType kind);
    void addShotsStep(int kind);
    bool setOffBoardLantern(int row, int column, Bubble* lantern);
    // What one colour-bubble resolution collects on its way over the marked bubbles.
    struct ColourSweep {
        std::array<bool, 4> collected{};  // lantern bars charged, red, green, yellow, blue
        bool giftBagOpened = false;
    };
    bool colourSpecialReaction(int row, int column, Bubble* bubble, float t, int landingRow, int landingColumn);
    void removeColourCell(int row, int column, Bubble* bubble, float t, int landingRow, int landingColumn,
                          ColourSweep& sweep);
    void sweepToGlass(const GlassSweep& sweep);
    void armAimedBooster();
    void switchAimedBooster(BoardBooster which, bool on);
    static bool resistsAimedBooster(const Bubble* bubble, bool placeholdersToo);
    void showDeleteFiveBurst(const eng::Vec2& point);
    bool deleteFiveCell(int row, int column, Bubble* bubble, float t, float& latest);
    void launchTargetShot(BoardBooster which, eng::Sprite* marker, const char* plist, const GridCell& target);
    void burnFireballCell(int row, int column, Bubble* hit, bool& bagOpened);
    bool hasBubbleAheadOfFireball(int row, int column, int lowest) const;
    bool anyUnburntBubble() const;
    void endFireball(int lowest, bool bagOpened);
    void makeSetAsideReadyBubble();
    void strikeCell(const GridCell& cell, float& attachmentEnd);
    void restoreTouchAfterLightning();
    void finishAddShots();
    void loadColourBubble();
    // One cell reached by a lantern effect: destroyed, set off or handed to its reaction, with
    // the times and bookkeeping of the effect's profile.
    void hitLanternCell(int row, int column, float time, const LanternCellProfile& profile, LanternCellTally& tally);
    // The end-of-shot wait every lantern effect closes with: gift bags and reached attachments
    // lengthen it.
    float lanternWait(float base, float giftExtra, float attachmentEnd);
    eng::Sprite* nextEffectSprite();
    void playOnCell(int row, int column, float time, eng::FiniteTimeAction* animation, float scale, float rotation,
                    float frameDelay);
    void loadLantern(int colour);
    void pressLantern(int colour);
    Bubble* addLanternMark(Bubble* carrier, BubbleType markKind, int z, BubbleType idleOf, bool shown);
    void makeYellowShotBubbles();
    // A green column picture over a cell, 183.5 points up.
    void addGreenColumnSprite(int row, int column, float delay);
    // The blue bands of the two-lantern shots; `profile` says what they write down.
    void runBandPasses(int row, int column, bool destroyLeft, bool destroyRight, const LanternCellProfile& profile,
                       LanternCellTally& tally);
    void readyWhenSidesLanded();
    bool yellowSidesFly() const { return yellowLanternLoaded && loadedLanternCount < 3; }
    // Stops every delayed call-back of the current attempt, so none acts on a rebuilt board.
    void stopPendingSequences();
    void removeAttemptNodes();
    void addDarkOverlay(Bubble* bubble);
    void placeWaitingBubble(Bubble* bubble, int which);
    void swapTwo();
    void swapThree();
    void swapLantern(Bubble* leaving, Bubble* arriving, BubbleType leavingColour);
    void carryLanternMarksTo(Bubble* arriving);
    void refreshQueueVisibility();
    void createAimDots(BubbleType kind);
    void aimUpdate(const eng::Vec2& point, const eng::Vec2& direction);
    void drawSideLine(const eng::Vec2& point, bool left);
    void drawCentreDots();
    void startTrailParticle(const std::vector<eng::FiniteTimeAction*>& legs, float seconds, bool gray);
    void hideBoosterMarkers();
    void updateBoosterTargets(int row, int column);
    bool isBoosterArmed() const { return deleteFiveArmed || sparklingBlastArmed || fireballArmed; }
    bool isLanternLoaded() const;
    void fireBubbleShot();
    void stepSideBubble(int which);
    void endShotWithoutCell(Bubble* bubble);
    void playLandingSound(int row, int column, bool flag);
    void restorePlaceholderAfterSnap(int row, int column);
    void resetShotState();
    bool dispatchSpecialLanding(int row, int column, bool flag);
    void resolveNormalLanding(int row, int column, bool flag);
    void showMissFlash(int row, int column, int groupSize);
    void moveQueueAfterLanding();
    void endLandingShot(bool resolved, int lanternsLoaded);
    void runFourLanternEndOfShot();
    void popMarkedBubble(int row, int column, int landingRow, int landingColumn, bool& giftOpened,
                         std::array<bool, 4>& charged);
    void playBigPopCelebration();
    void creditScoreLabel(int index);
    void startScoreLabel(int points, float scale, const eng::Vec2& position, float wait, bool experience);
    void sendShotsSign(Bubble* bubble, float delay);
    void floodHeld(int row, int column);
    void dropOneBubble(Bubble* bubble, int row, int column, bool& dropped);
    void splitSpikeRock(const eng::Vec2& at);
    void shatterStone(Bubble* bubble);
    void breakRockCover(Bubble* bubble);
    void endComboEffect();
    void decideWin();
    void storeWinProgress();
    void decideLoss();
    void restartInScene(bool nextLevel);
    void spendBonusShot(int index, int shots);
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

    // Per-shot obstacle steps, one cell or one piece each.
    void startCountdownPenalty();
    void paintCountdown(Bubble* bubble, int value, bool counting);
    bool toggleQuestionMarkAt(int row, int column);
    bool toggleSpikeAt(int row, int column);
    bool togglePlaceholderAt(int row, int column);
    bool toggleMaskAt(int row, int column, bool& soundPlayed);
    bool toggleSmokeCoverAt(int row, int column);
    void stepQuestionMarkIndex();
    void holdShotForToggles();
    void closeLeaf(int row, int column, Bubble* leaf);
    void playLeafOpening(Bubble* leaf, bool opening);
    bool isInLeafWindow(int row) const;
    // After the fairies' flight: the end of the shot runs once more for what they cleared.
    void runFairyEndOfShot();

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
