// What happens when a shot has arrived in its cell: the dispatch by what was fired, the normal
// pop with its reactions, the queue step and the start of the end-of-shot sequence.
#include <cstdlib>

#include "engine/anim/Animate.h"
#include "engine/anim/Animation.h"
#include "engine/core/EventListener.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"
#include "game/board/ShotConstants.h"
#include "game/common/AnimationFactory.h"

using namespace ShotConstants;

// Carries a shot from its arrival in a cell to the start of the end-of-shot steps. readyAction
// drives it: it clears the per-shot state, tries the special landings, falls back to the normal
// pop, replaces the cannon bubble and then schedules the closing steps. The order matters because
// the lantern flags choose the landing and must outlive the dispatch, while the effects set flags
// such as giftBagHit that decide who starts the end of the shot. Clearing endOfShotScheduled here
// is what allows a new sequence for the next shot.
void BubbleLayer::resetShotState() {
    postShotWait = 0;
    canShoot = true;
    endOfShotScheduled = false;
    lanternEffectShot = giftBagHit = false;
    teamShotRunning = redYellowComboRunning = greenDelayActive = false;
    greenStartDelay = 0;
    specialReactionWait = 0;
    darkPowersChargesCleared = addShotsPending = dropInProgress = diceHit = false;
    fairyCount = 0;
    if (BoardSceneHost* host = sceneHost()) host->initCollectManLantern();
}

void BubbleLayer::readyAction() {
    if (touchListener) touchListener->setEnabled(false);
    if (!readyBubble) return;
    int row = static_cast<int>(readyBubble->getRowCol().x);
    int column = static_cast<int>(readyBubble->getRowCol().y);
    bool flag = readyBubble->getFlag();
    resetShotState();
    // Taken before the landing runs, so endLandingShot gets the count loaded on arrival whatever
    // the effects do to the member.
    int lanterns = loadedLanternCount;
    bool resolved = false;
    if (!dispatchSpecialLanding(row, column, flag)) {
        resolveNormalLanding(row, column, flag);
        resolved = true;
    } else if (readyBubble->getType() == BubbleKinds::kColourBubble) {
        // A colour bubble is dispatched as special but ends like a plain shot, so endLandingShot
        // schedules its closing steps.
        resolved = true;
    }
    if ((lanternEffectShot || lanternShot) && !deathBubbleHit) notifyShowScorePanel(row, column, true);
    if (lanternShot || lanternEffectShot || isBoosterArmed()) {
        if (lanternShot) comboCount = 0;
        if (BoardSceneHost* host = sceneHost()) host->updateLoadingBarOrder(false);
    }
    // The loop variable is a reference to the slot, so the last line of the body empties the
    // member itself and no pointer to a removed bubble remains.
    for (Bubble*& side : yellowShotBubbles) {
        if (!side) continue;
        side->setVisible(false);
        side->removeAllChildrenWithCleanup(true);
        side->removeFromParentAndCleanup(true);
        side = nullptr;
    }
    // The dispatch above chooses its effect by these flags, so they are cleared after it.
    redLanternLoaded = greenLanternLoaded = yellowLanternLoaded = blueLanternLoaded = false;
    moveQueueAfterLanding();
    endLandingShot(resolved, lanterns);
    loadedLanternCount = 0;
}

// The lantern, colour-bubble and booster landings; false for a plain shot.
bool BubbleLayer::dispatchSpecialLanding(int row, int column, bool flag) {
    BubbleType kind = readyBubble->getType();
    // A single lantern needs its kind, its loaded flag and a count of exactly 1. If they disagree,
    // the chain goes on to the booster tests and may end as a plain shot.
    int n = loadedLanternCount;
    auto markLantern = [this] {
        lanternShot = true;
        lanternEffectCount += 1;
    };
    if (kind == 106 && redLanternLoaded && n == 1) {
        bubbleBlast(row, column, flag, 0.2f, "SuperBubble_Fire", 7, 0.05f, true);
        // The hint flag is cleared before the call, so the lantern bar is told once.
        if (level == 4 && !isDaily && redLanternHintPending) {
            redLanternHintPending = false;
            if (listener) listener->onLanternBarData(2, false);
        }
        markLantern();
    } else if (kind == BubbleKinds::kColourBubble) {
        bubbleColor(row, column, flag);
        comboCount = 0;
        removeNeighbourRocks(row, column, flag);
    } else if (kind == 107 && greenLanternLoaded && n == 1) {
        bubbleGreenLantern(row, column, flag);
        markLantern();
    } else if (kind == 109 && blueLanternLoaded && n == 1) {
        bubbleBlueLantern(row, column, flag);
        markLantern();
    } else if (kind == 108 && yellowLanternLoaded && n == 1) {
        runYellowLantern();
        comboCount = 0;
    } else if (n == 4) {
        if (redLanternLoaded && greenLanternLoaded && yellowLanternLoaded && blueLanternLoaded)
            bubbleRedAndGreenAndYellowAndBlueLanternTeam(row, column, flag);
        markLantern();
    } else if (n == 3) {
        // With three lanterns loaded, the one that is missing names the merge: without red, the
        // green, yellow and blue one runs.
        if (!redLanternLoaded) bubbleGreenAndYellowAndBlueLanternMerge(row, column, flag);
        else if (!greenLanternLoaded) bubbleRedAndYellowAndBlueLanternMerge(row, column, flag);
        else if (!yellowLanternLoaded) bubbleRedAndGreenAndBlueLanternMerge(row, column, flag);
        else bubbleRedAndGreenAndYellowLanternMerge(row, column, flag);
        markLantern();
    } else if (n == 2) {
        // With exactly two flags set, one pair can match, so the order of these tests does not
        // affect the result.
        bool r = redLanternLoaded, g = greenLanternLoaded, y = yellowLanternLoaded, b = blueLanternLoaded;
        if (y && b) bubbleYellowAndBlueLanternMerge(row, column, flag);
        else if (g && b) bubbleGreenAndBlueLanternMerge(row, column, flag);
        else if (g && y) bubbleGreenAndYellowLanternMerge(row, column, flag);
        else if (r && b) bubbleRedAndBlueLanternMerge(row, column, flag);
        else if (r && y) bubbleRedAndYellowLanternMerge(row, column, flag);
        else if (r && g) bubbleRedAndGreenLanternMerge(row, column, flag);
        markLantern();
    } else if (deleteFiveArmed) {
        // The boosters act on the cell stored as their target, not on the one where the shot
        // landed.
        deleteFiveBubbles(deleteFiveTarget.row, deleteFiveTarget.column, flag);
        comboCount = 0;
    } else if (sparklingBlastArmed) {
        runSparklingBlast(sparklingBlastTarget.row, sparklingBlastTarget.column, flag);
        comboCount = 0;
    } else {
        return false;
    }
    return true;
}

// Resolves a plain shot from the group already counted in sameColourCount. The reaction flags are
// cleared first because they are read again at the end to tell a true miss from a shot that set
// something off.
void BubbleLayer::resolveNormalLanding(int row, int column, bool flag) {
    popHappened = false;
    poppedTargetCount = 0;
    spikesHit = spikeRockHit = smokeHit = cloudHit = rockCoverHit = false;
    postShotWait = 0;
    landedColour = readyBubble->getType();
    diceMode = std::rand() % 2;
    diceCells.fill(eng::Vec2(-1, -1));
    diceCells[0] = eng::Vec2(static_cast<float>(row), static_cast<float>(column));
    diceCellCount = 1;

    // The combo and the copy n must be taken before deleteMatchedBubbles, which lowers
    // sameColourCount when the group is too small. A group of 3 raises the combo; a group of 2
    // resets it to 0.
    comboCount = sameColourCount > 2 ? comboCount + 1 : 0;
    int n = sameColourCount;
    deleteMatchedBubbles(row, column, flag);
    // Bubbles that drop later charge the lanterns only if this shot made a normal pop.
    dropChargesLanterns = popHappened;
    if (badBoonUsed || deathUsed || darkPowersUsed) breakNeighbourGlass(row, column, flag);
    triggerNeighbourSpecials(row, column, flag);
    if (diceHit) rollDiceBubbles();

    if (!lanternEffectShot) {
        if (popHappened) {
            scoreStreak += 1;
            notifyShowScorePanel(row, column, false);
        } else {
            scoreStreak = 0;
        }
    }
    // A hit that pops nothing but triggers a neighbour still counts as a reaction, so no miss
    // flash is shown.
    bool reacted = spikesHit || spikeRockHit || smokeHit || cloudHit || rockCoverHit || diceHit;
    if (!popHappened && !lanternEffectShot && !deathBubbleHit && !darkPowersTriggered && !reacted)
        showMissFlash(row, column, n);
}

void BubbleLayer::showMissFlash(int row, int column, int groupSize) {
    Bubble* landed = bubbleAt(row, column);
    if (!landed) return;
    // The group counts the landed bubble itself, so below 2 means that it touched no matching
    // partner.
    if (groupSize < 2) {
        if (BoardSceneHost* host = sceneHost()) host->setPeopleState(5);
    }
    Bubble* flash = Bubble::initWithType(0);
    flash->setPosition(30, 30);
    landed->addChild(flash, 1);
    eng::Animation* light = addAnimation("board_light_", 13, 0.05f, "board_light_", 0);
    // If the frames are missing, a plain delay of 13 * 0.05 = 0.65 seconds takes their place, so
    // the flash is still hidden and removed on time.
    std::vector<eng::FiniteTimeAction*> steps;
    if (light && !light->getFrames().empty()) steps.push_back(eng::Animate::create(light));
    else steps.push_back(eng::DelayTime::create(13 * 0.05f));
    steps.push_back(eng::Hide::create());
    steps.push_back(eng::CallFuncN::create([](eng::Node* node) { node->removeFromParentAndCleanup(true); }));
    flash->runAction(eng::Sequence::create(steps));
}

void BubbleLayer::moveQueueAfterLanding() {
    if (!boosterShot) {
        advanceQueue();
        return;
    }
    // While a booster is still armed, the current ready bubble stays in place.
    if (isBoosterArmed()) return;
    // A parrot or colour-bubble shot leaves nothing in the queue's place: a fresh cannon
    // bubble of the colour set aside takes it.
    Bubble* shot = readyBubble;
    int row = static_cast<int>(shot->getRowCol().x), column = static_cast<int>(shot->getRowCol().y);
    // The cell is emptied only if it still holds this very bubble, so a bubble that has since
    // taken the cell is kept. It has to happen before the node is removed, or the board would
    // point at a removed bubble.
    if (bubbleAt(row, column) == shot) board[row][column] = nullptr;
    shot->removeAllChildrenWithCleanup(true);
    shot->removeFromParentAndCleanup(true);
    makeSetAsideReadyBubble();
}

// A fresh cannon bubble of the colour set aside, hidden until the end of the shot shows it.
void BubbleLayer::makeSetAsideReadyBubble() {
    readyBubble = Bubble::initWithType(savedReadyType);
    // The last step of runEndOfShotSequence makes it visible and grows it from scale 0.1 to 1, as
    // long as the booster flag is still set.
    readyBubble->setVisible(false);
    readyBubble->setPosition(kCannon);
    addChild(readyBubble, 2);
    updateLine(savedReadyType, true);
    aimDotColour = savedReadyType;
    addDarkOverlay(readyBubble);
}

void BubbleLayer::endLandingShot(bool resolved, int lanternsLoaded) {
    if (resolved && !diceHit) {
        // For a gift bag, deleteMatchedBubbles has already scheduled the end of the shot with a
        // longer wait, so nothing is started again.
        if (lanternEffectShot || giftBagHit) return;
        // After a miss the marks are taken back and the count is 0, which gives the shorter wait;
        // a popped group keeps its count.
        float wait = sameColourCount == 0 ? 0.1f : 0.2f;
        // Replaces the longest pop delay gathered so far; shiftBoard later uses this value as its
        // wait.
        postShotWait = 0.1f;
        runEndOfShotChecks(wait);
        // A drop request that does not depend on endOfShotNode, so it still comes if that node's
        // sequence is replaced.
        runAction(eng::Sequence::create({eng::DelayTime::create(0.3f), eng::CallFunc::create([this] { setCheckDown(); })}));
        return;
    }
    if (lanternsLoaded > 3 && !giftBagHit) runFourLanternEndOfShot();
}

// The four-lantern shot runs its own end-of-shot steps, without the cannon re-colouring.
void BubbleLayer::runFourLanternEndOfShot() {
    // With a cannon this yields the same 0.1 and 0.5 second waits as runEndOfShotChecks. It does
    // not consult endOfShotScheduled, and it waits for the full postShotWait that the effects have
    // built up.
    float a = 0, b = 0;
    if (cannonAttached) {
        a = 0.6f;
        b = 0.5f;
        stateToggleWait = 0.3f;
    }
    passCheckTimer = 0;
    passCheckPending = true;
    runEndOfShotSequence(postShotWait, a - b, b, false, 0.2f);
}
