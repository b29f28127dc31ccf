// Firing, the flight ticks with their wall bounces, contact with the board and the snap into
// the nearest free cell.
#include <cmath>

#include "engine/core/EventListener.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/core/actions/Visibility.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"
#include "game/board/ShotConstants.h"
#include "game/common/Sound.h"

using namespace ShotConstants;

namespace {
// Names the repeating tick, so runScheduleUpdate starts and updateShotBubble stops the same timer.
constexpr char kFlightKey[] = "updateShotBubble";

// Kinds 106 to 109 are the lanterns a player shoots; those built into the board are 6 to 9, see
// isBoardLantern.
bool isLanternKind(BubbleType t) { return t >= 106 && t <= 109; }
}  // namespace

// Turns a tap into a shot. The steps run in order: refuse bad aims, clear what the last shot left,
// launch by the armed booster, then raise the flight flags that updateShotBubble steps on. A
// refused tap returns before any state has changed.
void BubbleLayer::onTouch(const eng::Vec2& point) {
    // The scene forwards taps here too, so the board checks for itself that a shot may leave.
    if (!isReadyForShot()) return;
    // A unit vector, so the limits below are limits on the angle. A tap 300 right and 100 up gives
    // x = 0.95 and is refused; 200 right and 100 up gives 0.89 and flies.
    eng::Vec2 direction = (point - readyBubble->getPosition()).normalized();
    if (direction.y <= 0 || direction.x < -0.9f || direction.x > 0.9f) return;
    // Despite its name this holds the flight direction of the main bubble, not a point; landing
    // sets it back to zero.
    realCenter = direction;
    BoardSceneHost* host = sceneHost();
    if (host && isLanternKind(readyBubble->getType())) host->setToolLanternUse(false);
    if (host && readyBubble->getType() == BubbleKinds::kColourBubble) host->boardBoosterFired(BoardBooster::ColourBubble);
    boosterShot = false;
    skyLanternParticlesPending = countdownBurst = false;
    countdownUpdatedThisTouch = stateUpdatedThisTouch = leavesUpdatedThisTouch = cannonsFiredThisTouch = false;
    // The countdowns of this shot count in the lowest rows as the board stands now.
    lowestTypedRow = getMaxRow();
    ++shotsFired;
    aimedBoosterShot = isBoosterArmed();
    // Just one launch runs. If several boosters were armed at once, the first in this order would
    // win.
    if (deleteFiveArmed) {
        launchDeleteFiveShot();
    } else if (sparklingBlastArmed) {
        launchSparklingBlastShot();
    } else if (fireballArmed) {
        launchFireballShot();
    } else {
        fireBubbleShot();
    }
    if (host) host->clearBoosterTouch();
    // Goes up at once, though fireBubbleShot starts the ticks 0.1 s later.
    shotFlying = true;
    // The side bubbles fly only with one or two lanterns; with more they are never stepped,
    // and a flag left up would refuse every later shot and swap.
    if (yellowSidesFly()) {
        leftShotFlying = rightShotFlying = true;
        // Half a step to each side of the shot; taps that reach here without an aim set them too.
        realLeft = eng::Vec2(direction.x - 0.5f, direction.y);
        // A direction of (0.6, 0.8) gives (0.1, 0.8) on the left and (1.1, 0.8) on the right;
        // neither is normalised here.
        realRight = eng::Vec2(direction.x + 0.5f, direction.y);
    }
    // With boosterShot set, endShotWithoutCell leaves the queue where it is instead of advancing
    // it.
    if (toolModeOn) {
        boosterShot = true;
        toolModeOn = false;
        if (host) host->setToolParrotUsed();
    }
    // With level at 11 the colour mode stays on after the shot, and boosterShot is not set by it.
    if (colourModeOn && level != 11) {
        boosterShot = true;
        colourModeOn = false;
        if (host) host->clearBoosterInUse(BoardBooster::ColourBubble);
        hideColorBubbleParticles();
    }
    hideBoosterMarkers();
    clearBoardMask();
}

// Stretches the bubble while the sequence starts the ticks after 0.1 s and calls allowShot after
// 0.2 s. The stretch is undone when the shot lands or bursts.
void BubbleLayer::fireBubbleShot() {
    readyBubble->runAction(eng::ScaleTo::create(0.2f, 1.0f, 1.4f));
    runAction(eng::Sequence::create({
        eng::DelayTime::create(0.1f),
        eng::CallFunc::create([this] { runScheduleUpdate(); }),
        eng::DelayTime::create(0.1f),
        eng::CallFunc::create([this] { allowShot(); }),
    }));
}

void BubbleLayer::runScheduleUpdate() {
    schedule([this](float dt) { updateShotBubble(dt); }, kTick, kFlightKey);
}

// A null bubble counts as not at a wall. A bubble exactly kWallMargin from either edge is not at
// it yet.
bool BubbleLayer::isAtSideWall(const Bubble* bubble) const {
    if (!bubble) return false;
    float x = bubble->getPositionX();
    return x < kWallMargin || x > visibleWidth - kWallMargin;
}

// Compares squares, which spares the square root. Circles that just touch do not collide: radii 20
// and 20 at distance 40 give 1600 < 1600, which is false.
bool BubbleLayer::isCollisionHeightBubble(const eng::Vec2& a, float ra, const eng::Vec2& b, float rb) {
    double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
    double r = static_cast<double>(ra) + rb;
    return dx * dx + dy * dy < r * r;
}

// One tick of the flight: the main bubble first, then the side bubbles, then the check whether the
// timer may stop. The elapsed time is ignored, so the distance flown depends on the number of
// ticks.
void BubbleLayer::updateShotBubble(float delta) {
    (void)delta;
    if (shotFlying && readyBubble) {
        // Looks at the position the previous tick left, before this tick's step.
        if (isAtSideWall(readyBubble)) {
            readyBubble->setRotation(-readyBubble->getRotation());
            if (shotTrail) shotTrail->setRotation(-shotTrail->getRotation());
            playEffect("dh_som_const");
            if (fireballHit) fireballStop = true;
        }
        if (touchListener) touchListener->setEnabled(false);
        eng::Vec2 p = readyBubble->getPosition();
        stepShotPoint(p, realCenter);
        readyBubble->setPosition(p);
        if (shotTrail) shotTrail->setPosition(p);
        if (!fireballArmed) {
            if (checkCollideOnto(readyBubble)) {
                if (landingMarker) landingMarker->setVisible(false);
                if (shotTrail) shotTrail->setVisible(false);
                // Must drop before the timer check at the end of this tick, or the ticks would go
                // on after the landing.
                shotFlying = false;
                realCenter = eng::Vec2::ZERO;
                snapShotBubble(readyBubble, true, false);
            }
        } else {
            // A fireball does not snap on contact: checkFireballCollide handles what it meets, and
            // the combo count is held at zero on each tick.
            if (shotTrail) shotTrail->setVisible(false);
            checkFireballCollide(readyBubble);
            comboCount = 0;
        }
    }
    if (yellowSidesFly()) {
        if (leftShotFlying) stepSideBubble(0);
        if (rightShotFlying) stepSideBubble(1);
    } else {
        // Without this a leftover flag would keep the timer running and readyWhenSidesLanded
        // waiting.
        leftShotFlying = rightShotFlying = false;
    }
    // An armed fireball keeps the ticks going even when no flight flag is up.
    if (!shotFlying && !leftShotFlying && !rightShotFlying && !fireballArmed) unschedule(kFlightKey);
}

// Steps the left (0) or right (1) side bubble. The references pick that side's flag and direction,
// so the same code serves both.
void BubbleLayer::stepSideBubble(int which) {
    Bubble* side = yellowShotBubbles[static_cast<size_t>(which)];
    bool& flying = which == 0 ? leftShotFlying : rightShotFlying;
    eng::Vec2& direction = which == 0 ? realLeft : realRight;
    if (!side) {
        // A missing bubble counts as landed; otherwise the main bubble would wait for it for ever.
        flying = false;
        return;
    }
    if (touchListener) touchListener->setEnabled(false);
    eng::Vec2 p = side->getPosition();
    stepShotPoint(p, direction);
    side->setPosition(p);
    if (checkCollideOnto(side)) {
        flying = false;
        if (which == 1) realRight = eng::Vec2::ZERO;
        snapShotBubble(side, false, which == 0);
    }
}

// Ends a flight in the free cell found for it. The main bubble is entered in the board and leads
// on to readyAction; a side bubble only records its row, column and flag and glides to the centre,
// without taking a board slot here.
void BubbleLayer::snapShotBubble(Bubble* bubble, bool isMain, bool isLeft) {
    (void)isLeft;
    GridCell cell;
    bool flag = false;
    if (!findLandingCell(bubble->getPosition(), cell, flag)) {
        if (isMain) {
            endShotWithoutCell(bubble);
        } else {
            bubble->setVisible(false);
            bubble->setRowCol(eng::Vec2(-1, -1));  // no cell: no effect at it
        }
        return;
    }
    eng::Vec2 centre = getPointByRowCol(cell.row, cell.column);
    eng::Vec2 rowCol(static_cast<float>(cell.row), static_cast<float>(cell.column));
    if (!isMain) {
        bubble->setRowCol(rowCol);
        bubble->setFlag(flag);
        moveTheLevel(cell.row, cell.column, flag, 50, bubble);
        bubble->runAction(eng::MoveTo::create(kSnapSeconds, centre));
        return;
    }
    bubble->setFlag(flag);
    placeholderReplaced = false;
    placeholderType = 0;
    if (Bubble* old = board[cell.row][cell.column]) {
        // Only a faint placeholder can be in a cell the search chose.
        placeholderReplaced = true;
        placeholderType = old->getType();
        old->setVisible(false);
        old->removeFromParentAndCleanup(true);
        board[cell.row][cell.column] = nullptr;
    }
    // Has to come before playLandingSound, which reads the bubble back from this slot.
    board[cell.row][cell.column] = bubble;
    bubble->setRowCol(rowCol);
    landingCell = BoardCellFlag{cell.row, cell.column, flag};
    moveTheLevel(cell.row, cell.column, flag, 50, bubble);
    // Cleared so that the group size tested against 3 belongs to this landing. The sound step does
    // the counting, so the placeholder step has to follow it.
    sameColourCount = 0;
    playLandingSound(cell.row, cell.column, flag);
    // A lantern gives the placeholder back through its own effect.
    if (placeholderReplaced && !isLanternLoaded()) restorePlaceholderAfterSnap(cell.row, cell.column);
    // Ends a stretch from the launch that may still be running, which would work against the
    // scaling back to 1 below.
    bubble->stopAllActions();
    bubble->setRotation(0);
    // The landing is resolved only after the bubble has reached the centre of its cell.
    bubble->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::MoveTo::create(kSnapSeconds, centre), eng::ScaleTo::create(kSnapSeconds, 1.0f)}),
        eng::CallFunc::create([this] { readyWhenSidesLanded(); }),
    }));
}

// The yellow shot's effects read where all three bubbles landed: the landing waits for side
// bubbles still in flight.
void BubbleLayer::readyWhenSidesLanded() {
    if (!leftShotFlying && !rightShotFlying) {
        readyAction();
        return;
    }
    // Asks again one tick later; updateShotBubble lowers the flags in the meantime.
    scheduleOnce([this](float) { readyWhenSidesLanded(); }, kTick, "readyWhenSidesLanded");
}

// Needs the landed bubble in its slot already. Besides choosing the sound it runs the colour
// search whose count restorePlaceholderAfterSnap uses; lantern and colour bubble shots return
// before that search.
void BubbleLayer::playLandingSound(int row, int column, bool flag) {
    Bubble* bubble = board[row][column];
    bool singleLantern = loadedLanternCount == 1 && (redLanternLoaded || greenLanternLoaded || blueLanternLoaded ||
                                                     yellowLanternLoaded);
    if (singleLantern || bubble->getType() == BubbleKinds::kColourBubble ||
        (loadedLanternCount >= 2 && loadedLanternCount <= 4)) {
        playEffect("dh_gam_directive");
        return;
    }
    findSameColorBubbles(row, column, flag, bubble->getType());
    bool glass = (badBoonUsed || deathUsed || darkPowersUsed) && isNextToGlassBubble(row, column, flag);
    bool reacts = touchesReactiveBubble(row, column, flag);
    // Two of a colour beside a reactive bubble play neither sound here: 2 is below 3, and reacts
    // is true.
    if (glass || sameColourCount >= 3) {
        playEffect("dh_gam_directive");
    } else if (!reacts) {
        playEffect("dh_feb_thirsty", 1);
    }
}

// The placeholder comes back only if the landing sets something off, by a group of three or a
// reactive neighbour. Otherwise the new bubble keeps the cell and no ghost is made.
void BubbleLayer::restorePlaceholderAfterSnap(int row, int column) {
    if (sameColourCount < 3 && !touchesReactiveBubble(row, column, board[row][column]->getFlag())) return;
    makePlaceholderGhost(row, column);
}

// A shot whose end point has no free cell within reach bursts where it stopped; the shot still
// counts and its end-of-shot sequence runs, so play goes on.
void BubbleLayer::endShotWithoutCell(Bubble* bubble) {
    eng::log("shot stopped at (%.1f, %.1f) with no free cell in reach; it bursts", bubble->getPositionX(),
             bubble->getPositionY());
    if (touchListener) touchListener->setEnabled(false);
    // The bubble was never entered in the board, so there is no slot to empty, only the shot's
    // state.
    resetShotState();
    bubble->stopAllActions();
    bubble->setRotation(0);
    bubble->setScale(1);
    bubbleAction(bubble, 0, false, true);
    if (!boosterShot) advanceQueue();
    postShotWait = 0.1f;
    runEndOfShotChecks(0.1f);
}

// Makes a bubble recoil from the impact and swing back. Strength 10 pushes it 17 units away and
// back, then about 11.3 units the other way and back. The four moves add up to zero, so it ends
// where it began; a change to one needs a matching change to its partner.
void BubbleLayer::moveTheLevelAni(int row, int column, int impactRow, int impactColumn, int strength) {
    Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return;
    eng::Vec2 v = (getPointByRowCol(row, column) - getPointByRowCol(impactRow, impactColumn)).normalized() *
                  (1.7f * static_cast<float>(strength));
    bubble->runAction(eng::Sequence::create({
        eng::MoveBy::create(0.15f, v),
        eng::MoveBy::create(0.15f, -v),
        eng::MoveBy::create(2.0f / 15, -v / 1.5f),
        eng::MoveBy::create(2.0f / 15, v / 1.5f),
    }));
}
