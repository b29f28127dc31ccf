// Creation step, level data set-up, scroll-in and the level-start sequence.
#include <cstdio>
#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "game/board/BoardNodes.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"
#include "game/board/LevelHelpFile.h"
#include "game/board/LevelTable.h"
#include "game/common/HostMessages.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/common/Utilities.h"

namespace {
// Level indexes count from zero, so the last valid one is one below the table's count.
constexpr int kLastLevelIndex = LevelTable::kLevelCount - 1;
// On a shifted board the top light sits 31.5 units further left.
constexpr float kTopLightX = 376.0f;
constexpr float kTopLightXOnParity = 344.5f;

// Keeps a bad stored level from being used as a table index: negative values play the first level
// and values past the end play the last.
int clampLevel(int levelIndex) {
    if (levelIndex >= 0 && levelIndex <= kLastLevelIndex) return levelIndex;
    eng::log("stored level %d is outside the level table; playing level %d", levelIndex,
             levelIndex < 0 ? 0 : kLastLevelIndex);
    return levelIndex < 0 ? 0 : kLastLevelIndex;
}

// A child without a picture, useful as a carrier for actions. Stopping all actions on
// sequenceNode, for instance, leaves those of the layer itself running.
eng::Sprite* emptySprite(eng::Node* parent) {
    eng::Sprite* sprite = eng::Sprite::create();
    parent->addChild(sprite);
    return sprite;
}
}  // namespace

// The order matters. The level must be known before the cells are cleared, since that step reads
// its record. The art settings must be read and the touch listener created before initGameData,
// which uses them.
bool BubbleLayer::init() {
    if (!Layer::init()) return false;
    // No listener is attached yet, so the shot count that initGameData announces reaches nobody
    // during creation.
    listener = nullptr;
    rebuildForReplay = rebuildForNextLevel = false;
    particleData = ParticleDictionaries{};
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
    // The stored run of victories starts again from zero once it has reached five.
    if (getIntSetting("ConsecutiveVictories", 0) >= 5) storeIntSetting("ConsecutiveVictories", 0);
    isDaily = getBoolSetting("bDailychallenge", 0);
    // Daily and normal play keep separate level ids, and both pass through the same range check.
    level = clampLevel(isDaily ? UserData::getInstance()->getDailyLevelId() : UserData::getInstance()->getLevelId());
    clearCellsForCreation();
    versions = getIntSetting("versions", 1);
    newBubbleArt = getBoolSetting("bNewBubble", 0);
    sequenceNode = emptySprite(this);
    endOfShotNode = emptySprite(this);

    touchListener = eng::EventListenerTouchOneByOne::create();
    // Takes a reference of the layer's own, so the pointer stays usable if the dispatcher lets go
    // of the listener. It needs a matching release.
    touchListener->retain();
    // A touch accepted by onTouchBegan is not passed on to listeners behind this one.
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);

    winLightSkeleton = BoardNodes::skeleton("thi_hardly/thi_delighted/in_the_game_win_light.skel",
                                            "thi_hardly/thi_delighted/in_the_game_win_light.atlas", 1.0f);
    // The light is optional: if the skeleton gives no node, the level runs without it.
    if (eng::Node* light = BoardNodes::asNode(winLightSkeleton)) {
        light->setPosition(360, 300);
        light->setVisible(false);
        addChild(light, 10);
    }

    initGameData(level);
    initTheBoard(level);
    initWaitBubbles();
    initWheelPaoPao();
    getPopPlist();
    getRibbonParticleData();
    return true;
}

// Empties all per-cell state and finds the lowest row the level fills. The rows are walked
// downwards and each filled cell overwrites the result, so bubbles in rows 0 to 11 leave 11. A
// daily level leaves it at 0.
void BubbleLayer::clearCellsForCreation() {
    LevelRecord record = LevelTable::current().record(level);
    lowestTypedRow = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            board[row][column] = nullptr;
            rescueHolders[row][column] = nullptr;
            rescueBirds[row][column] = nullptr;
            rescuePandas[row][column] = nullptr;
            leafCovered[row][column] = leafOpen[row][column] = leafCloseRequest[row][column] = false;
            leafState[row][column] = leafCoverStage[row][column] = 0;
            // Minus one is not a valid row or column, so this marks a cell without an owner.
            leafOwner[row][column] = GridCell{-1, -1};
            if (!isDaily && record.type(row, column) != 0) lowestTypedRow = row;
        }
    }
}

// Sets up one attempt, from general to specific: defaults, then the level header, then the help
// data, then this attempt's colour sequence. Each step may overwrite the one before, so moving
// them changes which value wins.
void BubbleLayer::initGameData(int levelIndex) {
    resetLevelFields();
    chooseRescueCharacter(levelIndex);
    setBoolSetting("bUseTool", false);
    setBoolSetting("bStatistics", false);
    startColours.fill(0);
    // A daily level skips the table header. Its shots and star scores come from the help data or
    // stay zero, and it has no rescue targets.
    if (!isDaily) readLevelHeader(levelIndex);
    readXMLData(levelIndex);
    // Needs the colour table that readXMLData has just filled and the shot index that the reset
    // put back to zero.
    selectAttempt(levelIndex);
    UserData::getInstance()->setScore(0);
    rescueOrderIndex = 0;
    fillRescueOrder();
    setBoardRowCount(levelIndex);
    previousRowCount = rowCount;
    startColours.fill(0);
    collectStartColours(startColours.data());
    drawStartCannonColours();
    // Raised only after the colours are chosen, because the old value picks this attempt's row in
    // the colour table. The stored number is the row for the next attempt.
    playCounter += 1;
    storeIntSetting(attemptCounterKey(isDaily, levelIndex), playCounter);
    if (listener) listener->onRemainingBubblesChanged(remainingBubbleCount, levelWon);
    initCannonFireModes();
    if (touchListener) touchListener->setEnabled(true);
    reportNewArtLevel(levelIndex);
}

// Everything one attempt counts, marks or arms goes back to its start value; the nodes,
// pools and dictionaries made once per layer stay.
void BubbleLayer::resetLevelFields() {
    firstCannonColour = secondCannonColour = 0;
    startBoardTypeCount = boardTypeCount = 0;
    playCounter = shotIndex = 0;
    redLanternLoaded = greenLanternLoaded = yellowLanternLoaded = blueLanternLoaded = false;
    parrotSkeleton = nullptr;  // a rebuild removed it with the attempt's nodes
    yellowShotBubbles = {};
    rowCount = 0;
    boardTop = 0;
    rowParityFlag = false;
    // Zero until the header or the help data supplies the real number of shots.
    remainingBubbleCount = 0;
    starScores.fill(0);
    bombFill.fill(0);
    targetCount = targetTotal = 0;
    targetOrder.fill(0);
    littlePandaType = 0;
    normalBubbleSubPandaCount = 0;
    realCenter = realLeft = realRight = eng::Vec2::ZERO;
    countdownStart = {9, 8, 7, 6, 5, 4};
    questionMarkIndex = 0;
    badBoonUsed = deathUsed = darkPowersUsed = false;
    dumpShotCount = 0;
    hasSmokeBubbles = hasQuestionMarks = hasSpikeBubbles = hasPlaceholderBubbles = hasMaskBubbles = false;
    hasCannonObstacles = hasChains = hasCountdownBubbles = hasClouds = hasSkyLanterns = false;
    hasLeafBubbles = fairiesEnabled = cannonAttached = skyLanternParticlesPending = false;
    countdownGroupActive.fill(false);
    stateToggleWait = 0.1f;
    // collectStartColours reads this field instead of the index passed to initGameData.
    levelForColours = level;

    savedReadyType = 0;
    superSwapOn = queueMoving = false;
    boardColourSeen.fill(false);
    predictedCellFlag = 0;
    aimBlocked = false;
    canShoot = true;
    superSightOn = false;
    boardEnteringSkipped = false;
    redLanternHintPending = true;
    tips4Toggle = false;
    loadedLanternCount = 0;
    colourModeOn = toolModeOn = deleteFiveArmed = sparklingBlastArmed = fireballArmed = false;
    colourBubbleEveryShot = boosterShot = aimedBoosterShot = false;
    shotFlying = leftShotFlying = rightShotFlying = false;
    landingCell = BoardCellFlag{};
    placeholderReplaced = false;
    placeholderType = 0;
    fireballWait = 0;
    fireballHit = fireballDone = fireballStop = fireballHitFlag = false;
    fireballLastCell = deleteFiveTarget = sparklingBlastTarget = GridCell{};

    // A replay in the same scene starts without the smoke of the last attempt's death groups.
    stopSmokeParticles();
    tipsGuideShown = levelWon = deathBubbleHit = dropChargesLanterns = false;
    scoreStreak = 0;
    popHappened = lanternEffectShot = giftBagHit = releaseLandedBubble = lanternShot = false;
    lanternEffectCount = poppedTargetCount = popScoreSum = dropScoreSum = dropStreak = 0;
    dropChargeFlags.fill(false);
    comboCount = 0;
    feverShown = false;
    bigPopArmed = true;
    catGuideCount = 0;
    skyLanternGroupOnly = false;
    endOfShotScheduled = dropInProgress = dropPassRequested = false;
    passCheckTimer = 0;
    passCheckPending = almostThereShown = false;
    // A placeholder only: initGameData replaces it once the real row count is known.
    previousRowCount = 10;
    tickCount = 0;
    // With this false, shots signs take shots away until something switches it on.
    addShotsSign = addShotsPending = countdownRefreshDone = false;

    lanternButtonUsed = skipMaskClear = false;
    boardLanternTriggered = blastChainPending = yellowChainPending = bandChainPending = false;
    blastAttachmentWait = yellowAttachmentWait = bandAttachmentWait = 0;
    teamShotRunning = comboSequenceRunning = redYellowComboRunning = greenDelayActive = false;
    greenStartDelay = 0;
    blastLeafCell = GridCell{};
    specialReactionWait = 0;
    darkPowersTriggered = darkPowersChargesCleared = false;
    spikesHit = spikeRockHit = smokeHit = cloudHit = rockCoverHit = diceHit = false;
    landedColour = 0;
    diceMode = diceCellCount = 0;
    diceCells.fill(eng::Vec2::ZERO);
    cannonsFiredThisTouch = cannonAlternateToggle = false;
    cannonFiresEveryShot.fill(false);
    cannonTargetCount = 0;
    leavesUpdatedThisTouch = stateUpdatedThisTouch = countdownBurst = countdownUpdatedThisTouch = false;
    stateTogglesRunning = false;
    farthestEffectDistance = 0;
    fairyPending = false;
    rescuedCount = rescueOrderIndex = 0;
    addShotsRunning = false;

    // Points still owed from the last attempt are forgotten, so a label in flight from then pays
    // nothing into the new score.
    scoreLabelPoints.fill(0);
    // Back to Playing, so that a shots sign which takes the last shots can decide the level again.
    levelResult = LevelResult::Playing;
    shotsFired = shotsFinished = 0;
}

// The first 25 levels use a fixed character for each five: indexes 0 to 4 give 1, and 20 to 24
// give 5. Later levels move on to the next stored one in about a third of the calls, wrapping from
// 5 to 1. Otherwise the field keeps the 0 from the reset and the stored value stays.
void BubbleLayer::chooseRescueCharacter(int levelIndex) {
    int r = std::rand();
    if (levelIndex <= 24) {
        littlePandaType = levelIndex / 5 + 1;
    } else if (r % 3 == 2) {
        int stored = getIntSetting("littlePandaType", 0);
        littlePandaType = stored >= 5 ? 1 : stored + 1;
    } else {
        return;
    }
    storeIntSetting("littlePandaType", littlePandaType);
}

// Reads the defaults that applyHelpData may replace afterwards: shots, star scores, rescue
// targets, cannon colours and row parity.
void BubbleLayer::readLevelHeader(int levelIndex) {
    LevelRecord record = LevelTable::current().record(levelIndex);
    remainingBubbleCount = record.header(LevelHeader::kShots);
    for (int i = 0; i < 3; ++i) starScores[i] = record.header(LevelHeader::kStarOne + i);
    targetCount = record.header(LevelHeader::kTargets);
    // fillRescueOrder writes one entry per target into an array of kTargetOrder entries, so a
    // larger count would run past its end.
    if (targetCount < 0 || targetCount > kTargetOrder) {
        eng::log("level %d declares %d rescue targets; the board holds at most %d", levelIndex + 1, targetCount,
                 kTargetOrder);
        targetCount = targetCount < 0 ? 0 : kTargetOrder;
    }
    targetTotal = targetCount;
    firstCannonColour = record.header(LevelHeader::kFirstCannonColour);
    secondCannonColour = record.header(LevelHeader::kSecondCannonColour);
    rowParityFlag = record.header(LevelHeader::kRowParity) != 0;
}

// Daily and normal attempts are counted apart, and the key uses the level number from one: index 0
// gives play_level_times_1. The longest key needs 35 bytes, so the buffer is large enough.
std::string BubbleLayer::attemptCounterKey(bool daily, int levelIndex) {
    char key[48];
    std::snprintf(key, sizeof key, daily ? "play_daily_level_times_%d" : "play_level_times_%d", levelIndex + 1);
    return key;
}

// Picks the colour row for this attempt from the stored counter. Above 189 it starts again at 1,
// not 0, and a negative value becomes 0.
void BubbleLayer::selectAttempt(int levelIndex) {
    int stored = getIntSetting(attemptCounterKey(isDaily, levelIndex), 0);
    playCounter = stored < 0 ? 0 : (stored <= 189 ? stored : 1);
    // Zero means no colour is laid down, so the header's colours stay. Otherwise the first two
    // entries load the cannon and the index moves past them.
    if (shotColourTable[playCounter][shotIndex] != 0) {
        firstCannonColour = shotColourTable[playCounter][shotIndex];
        secondCannonColour = shotColourTable[playCounter][shotIndex + 1];
        shotIndex += 2;
    }
}

// Puts 1 or 2 at the front of a random order of distinct values.
void BubbleLayer::fillRescueOrder() {
    if (targetCount < 1) return;
    fillDistinctRandomValues(targetOrder.data(), targetCount, targetCount + 1);
    int k = (std::rand() % 2 == 1) ? 2 : 1;
    for (int i = 0; i < targetCount; ++i) {
        // A swap keeps the values distinct: with 3, 1, 2 and k = 2, the 3 moves to the last place
        // and the result is 2, 1, 3. If k is not in the list, the first value is simply replaced.
        if (targetOrder[i] == k) {
            targetOrder[i] = targetOrder[0];
            break;
        }
    }
    targetOrder[0] = k;
}

// Draws random start colours where the table has none at the current index, and writes them back
// so the table matches what is loaded.
void BubbleLayer::drawStartCannonColours() {
    // The range test must come first, as it guards the table lookup beside it.
    if (playCounter >= kAttempts || shotColourTable[playCounter][shotIndex] != 0) return;
    firstCannonColour = randomStartColour();
    secondCannonColour = randomStartColour();
    shotColourTable[playCounter][shotIndex] = firstCannonColour;
    shotColourTable[playCounter][shotIndex + 1] = secondCannonColour;
    shotIndex += 2;
}

// Sends one statistic per level and art style, for level numbers 2 to 5 only. The setting named
// after the event remembers that it was sent.
void BubbleLayer::reportNewArtLevel(int levelIndex) {
    if (versions < 11 || levelIndex < 1 || levelIndex > 4) return;
    char name[32];
    std::snprintf(name, sizeof name, newBubbleArt ? "bubble_new%d" : "bubble_%d", levelIndex + 1);
    if (getBoolSetting(name, 0)) return;
    setBoolSetting(name, true);
    sendStatistics(name);
}

// Lists the plain colours of the level in order of first appearance and counts them. Slots beyond
// the count are not written, so the caller clears the array first. A daily level reports none.
void BubbleLayer::collectStartColours(BubbleType out[6]) {
    boardTypeCount = startBoardTypeCount = 0;
    if (isDaily) return;
    LevelRecord record = LevelTable::current().record(levelForColours);
    int found = 0;
    bool seen[6] = {};
    // Stops after the row in which the sixth colour turns up. The seen flags keep the count from
    // passing six within that row.
    for (int row = 0; row < kRows && found < 6; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            BubbleType t = record.type(row, column);
            for (int i = 0; i < 6; ++i) {
                if (t == BubbleKinds::kPlainColours[i] && !seen[i]) {
                    seen[i] = true;
                    out[found++] = t;
                }
            }
        }
    }
    boardTypeCount = startBoardTypeCount = found;
}

void BubbleLayer::readXMLData(int levelIndex) { applyHelpData(levelIndex, LevelHelpFile::load(levelIndex)); }

// Replaces only what the help data holds; anything it leaves out keeps its header value.
void BubbleLayer::applyHelpData(int levelIndex, const LevelHelpData& data) {
    if (data.remainCount) remainingBubbleCount = LevelHelpFile::shotsForLevel(levelIndex, *data.remainCount);
    for (size_t i = 0; i < data.star.size() && i < starScores.size(); ++i) starScores[i] = data.star[i];
    for (size_t i = 0; i < data.bombFill.size() && i < bombFill.size(); ++i) bombFill[i] = data.bombFill[i];
    // Cleared even if no sequence follows, so colours drawn or read for an earlier attempt cannot
    // come back.
    for (auto& row : shotColourTable) row.fill(0);
    for (int k = 0; k < LevelHelpFile::kSequences; ++k) {
        const std::vector<int>& order = data.bubbleOrders[k];
        if (order.size() > static_cast<size_t>(kShotsPerAttempt))
            eng::log("level %d: bubbleOrder%d holds %zu colours; keeping the first %d", levelIndex + 1, k + 1,
                     order.size(), kShotsPerAttempt);
        // Sequence k fills row k, the one played when the attempt counter is k. A short sequence
        // leaves zeros behind it, and a long one is cut.
        for (size_t i = 0; i < order.size() && i < static_cast<size_t>(kShotsPerAttempt); ++i)
            shotColourTable[k][i] = order[i];
    }
}

// Places a bubble below its cell and scrolls it up. The duration depends on the row count and not
// on the row, so all rows arrive together. The row count must be set before this runs.
void BubbleLayer::runBubbleEntry(Bubble* bubble, int row, int column) {
    if (!bubble) return;
    eng::Vec2 centre = getPointByRowCol(row, column);
    bubble->setPosition(centre.x, 300 - BoardGeometry::kRowHeight * row);
    eng::Action* move = eng::MoveTo::create(rowCount * kEntrySecondsPerRow, centre);
    // The tag lets speedUpBoardEntry stop this move without touching the bubble's other actions.
    move->setTag(kEntryMoveTag);
    bubble->runAction(move);
}

// Moves the light in step with the bubbles, using the same duration. The travel is boardTop + 296
// whatever the row, since the row offset is in both start and end.
void BubbleLayer::runTopLightEntry(eng::Node* node, int row, int column) {
    (void)column;
    if (!node) return;
    float x = rowParityFlag ? kTopLightXOnParity : kTopLightX;
    node->setPosition(x, 327 - BoardGeometry::kRowHeight * row);
    eng::Action* move = eng::MoveTo::create(rowCount * kEntrySecondsPerRow,
                                            eng::Vec2(x, boardTop + 623 - BoardGeometry::kRowHeight * row));
    move->setTag(kEntryMoveTag);
    node->runAction(move);
}

void BubbleLayer::runLevelStartSequence(float firstWait) {
    // speedUpBoardEntry calls this again while the first run is still waiting; without the stop,
    // both would play.
    sequenceNode->stopAllActions();
    eng::Action* sequence = eng::Sequence::create({
        eng::DelayTime::create(firstWait),
        eng::CallFunc::create([this] { notifyTargetPandaAni(); }),
        eng::DelayTime::create(0.5f),
        eng::CallFunc::create([this] {
            showSkyLanternParticles();
            initLeafBubbles();
            notifyShowToolAni();
            notifyShowReadyGo();
            showQueueBubbles();
        }),
        eng::DelayTime::create(0.7f),
        eng::CallFunc::create([this] { finishLevelStart(); }),
    });
    sequence->setTag(kLevelStartTag);
    sequenceNode->runAction(sequence);
}

void BubbleLayer::finishLevelStart() { boardEntering = false; }

// Shortens the scroll-in of boards with more than ten rows. It does nothing once a bubble of the
// last row has risen above 100, as the scroll is then almost over.
void BubbleLayer::speedUpBoardEntry() {
    if (rowCount <= 10) return;
    int lastRow = rowCount - 1 < kRows ? rowCount - 1 : kRows - 1;
    for (int column = 0; column < kColumns; ++column) {
        if (board[lastRow][column] && board[lastRow][column]->getPositionY() > 100) return;
    }
    float d = 0;
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Bubble* bubble = board[row][column];
            if (!bubble) continue;
            bubble->stopActionByTag(kEntryMoveTag);
            eng::Vec2 target = getPointByRowCol(row, column);
            // Must match the start height in runBubbleEntry, because the remaining time is worked
            // out from it.
            float start = 300 - BoardGeometry::kRowHeight * row;
            // Time is the share of the way still to go, at 0.03 seconds per row. With start 300,
            // target 1100, position 500 and 20 rows, that is 0.75 * 0.6 = 0.45 seconds.
            d = (target.y - bubble->getPositionY()) / (target.y - start) * rowCount * 0.03f;
            if (d < 0) d = 0;
            eng::Action* move = eng::MoveTo::create(d, target);
            move->setTag(kEntryMoveTag);
            bubble->runAction(move);
        }
    }
    if (topLight) {
        topLight->stopAllActions();
        // Uses the time of the last bubble visited above, and so does the restarted sequence
        // below, which begins 0.1 seconds after that bubble arrives.
        topLight->runAction(eng::MoveTo::create(d, eng::Vec2(topLight->getPositionX(), boardTop + 623)));
    }
    runLevelStartSequence(d + 0.1f);
}

// Reads a dictionary on first use. The flag, not the content, marks it as loaded, so an empty
// result is kept and not read again. Callers get a copy and can change it without altering the
// cache.
eng::ValueMap BubbleLayer::cached(bool& loaded, eng::ValueMap& field, const char* plist) {
    if (!loaded) {
        field = BoardNodes::readDictionary(plist);
        loaded = true;
    }
    return field;
}

// One flag covers two dictionaries that are read together. Only the front one is returned; the
// back one is left in particleData. The call in init loads both before play starts.
eng::ValueMap BubbleLayer::getRibbonParticleData() {
    if (!particleData.ribbonLoaded) {
        particleData.ribbon = BoardNodes::readDictionary("eh_ima_six.plist");
        particleData.ribbonBack = BoardNodes::readDictionary("eh_whe_back.plist");
        particleData.ribbonLoaded = true;
    }
    return particleData.ribbon;
}

eng::ValueMap BubbleLayer::getCountdownParticleData() {
    return cached(particleData.countdownLoaded, particleData.countdown, "alone/eh_ene_farther.plist");
}

eng::ValueMap BubbleLayer::getCannonParticleData() {
    return cached(particleData.cannonLoaded, particleData.cannon, "eh_rub_calendar.plist");
}
