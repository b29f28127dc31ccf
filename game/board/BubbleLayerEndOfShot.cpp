// The end-of-shot sequence that waits for the shot's longest effect, the per-tick drop step,
// the board shift that keeps the lowest row in place, and the impact ripple.
#include <algorithm>
#include <cstdlib>

#include "engine/core/EventListener.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/EaseCurveAction.h"
#include "engine/core/actions/EaseElastic.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/render/Sprite.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/ShotConstants.h"

using namespace ShotConstants;

// Runs the board's timed steps after a shot and moves the bubbles when the row count changes.
// runEndOfShotChecks lets one call through per shot: endOfShotScheduled blocks repeats until
// resetShotState clears it. The sequence requests a drop by setting dropPassRequested, and
// updateOkDown acts on it when next called, so the drop runs outside the sequence. The board shift
// comes later, measured against previousRowCount, and the game result is checked after it. An
// attached cannon adds 0.1 seconds before its obstacles and 0.5 before the shift. The two
// moveTheLevel overloads stand apart and shake the bubbles around a cell.
void BubbleLayer::runEndOfShotChecks(float wait) {
    if (endOfShotScheduled) return;
    endOfShotScheduled = true;
    float b = 0, c = 0;
    if (cannonAttached) {
        stateToggleWait = 0.3f;
        b = 0.5f;
        c = 0.6f;
    }
    passCheckTimer = 0;
    passCheckPending = true;
    runEndOfShotSequence(wait, c - b, b, true, 0.3f);
}

// The steps after a shot settles: countdowns, the check, the characters and guides, the cannon
// obstacles, the board shift and the result, then the ready bubble back after a booster shot.
void BubbleLayer::runEndOfShotSequence(float wait, float obstacleDelay, float shiftDelay, bool recolourCannon,
                                       float readyGrowSeconds) {
    // A new call discards whatever still waits on endOfShotNode, so two sequences do not overlap
    // there. With a wait of 0.2 and a cannon, the countdowns update at 0.2 seconds, the drop
    // request comes at 0.3, the characters at 0.4, the obstacles at 0.5, the shift at 1.0 and the
    // ready bubble at 1.1.
    endOfShotNode->stopAllActions();
    endOfShotNode->runAction(eng::Sequence::create({
        eng::DelayTime::create(std::max(0.0f, wait)),
        eng::CallFunc::create([this] {
            updateCountdownBubbles();
            updateBubbleState();
        }),
        eng::DelayTime::create(0.1f),
        eng::CallFunc::create([this] { setCheckDown(); }),
        eng::DelayTime::create(0.1f),
        eng::CallFunc::create([this] {
            setPeopleStateAfterShot();
            notifyShowTipsGuideOnce();
            checkAlmostThere();
            updateLeafBubbles();
        }),
        eng::DelayTime::create(obstacleDelay),
        eng::CallFunc::create([this] { fireCannonObstacles(); }),
        eng::DelayTime::create(shiftDelay),
        eng::CallFunc::create([this, recolourCannon] {
            // The shift updates rowCount and may lengthen postShotWait, so the steps after it run
            // with the new values.
            shiftBoard();
            checkGameResult();
            if (recolourCannon) changeCannonColors();
            clearChainMarks();
        }),
        eng::DelayTime::create(0.1f),
        eng::CallFunc::create([this, readyGrowSeconds] {
            // Must come before the flags are cleared below, since they decide whether the ready
            // bubble grows back. A won level skips it.
            if ((aimedBoosterShot || boosterShot) && !levelWon && readyBubble) {
                readyBubble->setScale(0.1f);
                readyBubble->setPosition(kCannon);
                readyBubble->setVisible(true);
                readyBubble->runAction(eng::ScaleTo::create(readyGrowSeconds, 1.0f));
            }
            if (aimedBoosterShot) deleteFiveArmed = sparklingBlastArmed = fireballArmed = false;
            aimedBoosterShot = boosterShot = false;
            ++shotsFinished;
        }),
    }));
}

void BubbleLayer::setCheckDown() {
    if (BoardSceneHost* host = sceneHost()) host->hideLanternLight();
    dropPassRequested = true;
}

void BubbleLayer::updateOkDown(float dt) {
    (void)dt;
    // The request is not reset at this point; while it is set, each call runs the drop pass.
    if (dropPassRequested) dropUnconnectedBubbles();
    tickCount += 1;
}

// Scans from the highest row index down and stops at the first row that holds a bubble. A lowest
// index of 13 gives a rowCount of 14; an index up to 9, or an empty board, gives 10, so changes
// within the first ten rows cause no shift.
void BubbleLayer::recountRows() {
    int lowest = -1;
    for (int row = kRows - 1; row >= 0 && lowest < 0; --row) {
        for (int column = 0; column < kColumns; ++column) {
            if (board[row][column]) {
                lowest = row;
                break;
            }
        }
    }
    rowCount = std::max(lowest + 1, 10);
}

void BubbleLayer::shiftBoard() {
    recountRows();
    boardTop = static_cast<float>(rowCount) * BoardGeometry::kRowHeight;
    int d = rowCount - previousRowCount;
    // Stored before the early return and the move, so the next call measures from this count and
    // does not repeat the shift.
    previousRowCount = rowCount;
    if (d == 0) {
        // countdownRefreshDone keeps this refresh from repeating on later shots that leave the row
        // count unchanged.
        if (rowCount <= 10 && !countdownRefreshDone && getMaxRow() >= 7) {
            countdownRefreshDone = true;
            refreshCountdownBubbles();
        }
        if (topLight) {
            topLight->runAction(eng::Sequence::create(
                {eng::DelayTime::create(0.6f), eng::CallFunc::create([this] { showElvesMovIng(); })}));
        }
        return;
    }
    // Going from 14 to 12 rows gives d = -2: an offset of minus two row heights over 0.24 seconds,
    // or 0.32 with leaf bubbles. Growing by two rows takes 0.28 or 0.36.
    float perRow = d < 0 ? (hasLeafBubbles ? 0.16f : 0.12f) : (hasLeafBubbles ? 0.18f : 0.14f);
    float duration = static_cast<float>(d < 0 ? -d : d) * perRow;
    eng::Vec2 offset(0, static_cast<float>(d) * BoardGeometry::kRowHeight);
    float wait = std::max(0.0f, postShotWait);
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (Bubble* bubble : board[row]) {
            if (!bubble) continue;
            bubble->runAction(eng::Sequence::create({eng::DelayTime::create(wait), eng::MoveBy::create(duration, offset)}));
        }
    }
    if (topLight) {
        // Uses the same wait, duration and offset as the bubbles, so the light keeps its place
        // relative to them. The countdown refresh hangs on this node and runs once the move has
        // ended.
        topLight->runAction(eng::Sequence::create({
            eng::DelayTime::create(wait),
            eng::MoveBy::create(duration, offset),
            eng::CallFunc::create([this] { refreshCountdownBubbles(); }),
            eng::DelayTime::create(0.3f),
            eng::CallFunc::create([this] { showElvesMovIng(); }),
        }));
    }
    if (touchListener) touchListener->setEnabled(false);
    // Whoever reads postShotWait after this also waits out the move.
    postShotWait += duration;
}

void BubbleLayer::moveTheLevel(int row, int column, bool parity, float strength, Bubble* shot) {
    (void)parity;
    (void)shot;
    Bubble* centre = bubbleAt(row, column);
    // The move mark on the centre works as a lock: a second ripple from the same bubble is refused
    // until resetAllPass clears it.
    if (strength <= 1 || !centre || centre->getIsMove()) return;
    centre->setIsMove(true);
    eng::Vec2 origin = getPointByRowCol(row, column);
    for (int i = row - 4; i <= row + 4; ++i) {
        for (int j = column - 4; j <= column + 4; ++j) {
            Bubble* bubble = bubbleAt(i, j);
            if (!bubble || bubble == centre) continue;
            eng::Vec2 to = getPointByRowCol(i, j);
            float dist = origin.distance(to);
            if (dist >= 244) continue;
            // The push points away from the centre and weakens with distance: 19.5 at distance 60,
            // 12 at 120 and 0 at 240. Distances come from the cells' own points, not from where
            // the bubbles are at that moment.
            eng::Vec2 push = (to - origin).normalized() * ((7 - dist / 120) * (4 - dist / 60));
            // The same vector is applied and then taken back, so a bubble ends where it began,
            // after about 1.2 seconds.
            bubble->runAction(eng::Sequence::create({
                eng::EaseQuarticOut::create(eng::MoveBy::create(0.25f, push)),
                eng::EaseElasticOut::create(eng::MoveBy::create(0.9666667f, -push), 0.3f),
            }));
        }
    }
}

void BubbleLayer::moveTheLevel(int row, int column, bool parity, float strength) {
    (void)parity;
    (void)strength;
    // Covers a diamond around the cell: the landing row reaches 4 columns each way with push 18,
    // while a row 4 away has reach 0 and push 6.
    for (int i = row - 4; i <= row + 4; ++i) {
        int away = std::abs(i - row);
        int push = 18 - 3 * away;
        int reach = 4 - away;
        // A shifted row seen from an unshifted one starts one column earlier, to allow for the
        // half-cell offset between them.
        int shift = isShiftedRow(i) && !isShiftedRow(row) ? -1 : 0;
        for (int j = column - reach + shift; j <= column + reach; ++j) {
            if (bubbleAt(i, j) && !(i == row && j == column)) moveTheLevelAni(i, j, row, column, push);
        }
    }
}
