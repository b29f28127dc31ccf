// Three and four lanterns loaded together: timed sequences of band parts over the rows
// around the landing (sunlight, green row, water wave, fire sweep), and the four-lantern
// sweep with its ribbon and experience.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/render/Sprite.h"
#include "game/board/BoardNodes.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/kinds/LanternActions.h"
#include "game/board/kinds/LanternProfiles.h"
#include "game/common/Sound.h"

namespace {

// Column 0 gives 11 and column 4 gives 7, while column 5 gives 5 and column 11 gives 11. The waits
// multiply this by their seconds per column, so a landing near an edge waits longest.
float farSide(int column) { return static_cast<float>(column > 4 ? column : 11 - column); }

// Straight-line distance in grid steps, not screen units: three rows and four columns apart gives
// 5. Callers multiply it by seconds per step, which makes an effect spread outwards in rings.
float cellDistance(int r1, int c1, int r2, int c2) {
    float dr = static_cast<float>(r1 - r2), dc = static_cast<float>(c1 - c2);
    return std::sqrt(dr * dr + dc * dc);
}

// Which part a three-lantern sequence plays.
enum class Part { Sunlight, GreenRow, Water, Fire };

}  // namespace

// --- the four three-lantern sequences -------------------------------------------------------

namespace {
// The timetable of one three-lantern shot. The four merges below fill it by position, so
// reordering or inserting a field silently shifts their values.
struct ThreeLanternPlan {
    Part first, second, third;
    bool sweepFromLanding;  // the first delay depends on the landing column
    float secondDelay;      // fixed first delay when it does not
    // Counted from the start of the second part, not of the shot, because the delays of a sequence
    // add up.
    float thirdDelay;
    // Set just for the plan that ends with water. Where fire comes last, the water is drawn
    // without hitting cells, and the fire sweep does the hitting.
    bool waterDestroys;
    bool redScan;           // the three with red scan the band; the other scans wide
};
}  // namespace

// Clears the landing cell, scans for gift bags, then queues the three parts and returns at once.
// The parts run later from the sequence, so what they need travels in the record, and the bag
// result waits for them in giftBagHit.
static void runThreeLanternPlan(BubbleLayer& layer, int row, int column, bool parity, const ThreeLanternPlan& plan,
                                float wait) {
    layer.clearLanternCentre(row, column);
    // Shared because the callbacks run after this function has returned; each one holds its own
    // reference. The parity goes into flag and waterDestroys into extra, where runThreeMergeWater
    // reads them back.
    auto record = std::make_shared<CellActionData>(CellActionData{row, column, parity ? 1 : 0, plan.waterDestroys});
    // Scan before anything is hit: the closing fire or water part picks its wait by giftBagHit,
    // and by then the bags may be gone from the board.
    if (plan.redScan) {
        for (int c = 0; c < BubbleLayer::kColumns; ++c) {
            for (int r = row - 3; r <= row + 3; ++r) {
                Bubble* bubble = layer.bubbleAt(r, c);
                if (bubble && BubbleKinds::isGiftBag(bubble->getType())) {
                    layer.giftBagHit = true;
                    // Leaves just this column's rows; the remaining columns are still scanned.
                    break;
                }
            }
        }
    } else {
        layer.checkWideGiftBags(row, column, false);
    }
    // The time the sunlight needs to travel to the farther side along the landing row. Landing in
    // column 2 gives 0.15 * 9 = 1.35.
    float d = 0.15f * farSide(column);
    auto part = [&layer, record](Part p) {
        return eng::CallFuncN::create([&layer, record, p](eng::Node* node) {
            switch (p) {
                case Part::Sunlight: layer.runThreeMergeSunlight(node, record.get()); break;
                case Part::GreenRow: layer.runThreeMergeGreen(node, record.get()); break;
                case Part::Water: layer.runThreeMergeWater(node, record.get()); break;
                case Part::Fire: layer.runThreeMergeFire(node, record.get()); break;
            }
        });
    };
    // Without the node no part plays, but postShotWait below is set all the same.
    if (layer.lanternSequenceNode) {
        layer.lanternSequenceNode->runAction(eng::Sequence::create({
            eng::DelayTime::create(0),
            part(plan.first),
            eng::DelayTime::create(plan.sweepFromLanding ? d + 0.64f : plan.secondDelay),
            part(plan.second),
            eng::DelayTime::create(plan.thirdDelay),
            part(plan.third),
        }));
    }
    // Adds the landing-dependent delay that the callers cannot put in their constant. Red, green
    // and yellow landing in column 2: 4.36 + 1.35 + 0.64 = 6.35 seconds from now. The closing part
    // may later replace this with a wait counted from its own start.
    postShotWait = wait + (plan.sweepFromLanding ? d + 0.64f : 0);
}

void BubbleLayer::bubbleRedAndGreenAndYellowLanternMerge(int row, int column, bool parity) {
    // The wait is the fire sweep, 0.15 * 11 + 0.56 = 2.21, plus the 2.15 before it. Changing the
    // third delay means changing the same number in the wait.
    runThreeLanternPlan(*this, row, column, parity, {Part::Sunlight, Part::GreenRow, Part::Fire, true, 0, 2.15f, false, true},
                        0.15f * 11 + 0.56f + 2.15f);
}

void BubbleLayer::bubbleRedAndGreenAndBlueLanternMerge(int row, int column, bool parity) {
    // The one plan without sunlight, so nothing spreads from the landing column and the second
    // part starts after a fixed 2.1. Both delays are therefore in the wait: 2.21 + 2.1 + 2.1 =
    // 6.41.
    runThreeLanternPlan(*this, row, column, parity, {Part::GreenRow, Part::Water, Part::Fire, false, 2.1f, 2.1f, false, true},
                        0.15f * 11 + 0.56f + 2.1f + 2.1f);
}

void BubbleLayer::bubbleRedAndYellowAndBlueLanternMerge(int row, int column, bool parity) {
    runThreeLanternPlan(*this, row, column, parity, {Part::Sunlight, Part::Water, Part::Fire, true, 0, 2.1f, false, true},
                        0.15f * 11 + 0.56f + 2.1f);
}

void BubbleLayer::bubbleGreenAndYellowAndBlueLanternMerge(int row, int column, bool parity) {
    // No fire here, so the closing water wave must destroy cells and run the end-of-shot checks;
    // that is why waterDestroys is true. The wait follows the wave's 0.1 per column instead of the
    // fire's 0.15.
    runThreeLanternPlan(*this, row, column, parity, {Part::Sunlight, Part::GreenRow, Part::Water, true, 0, 1.8f, true, false},
                        0.1f * 11 + 0.8f + 0.2f + 1.8f);
}

void BubbleLayer::runThreeMergeSunlight(eng::Node* node, CellActionData* record) {
    (void)node;
    playEffect("dh_tok_data_bound", 1);
    runBandSunlight(record->row, record->column, false);
}

void BubbleLayer::runThreeMergeGreen(eng::Node* node, CellActionData* record) {
    (void)node;
    playEffect("dh_bea_guid", 1);
    runBandGreenRow(record->row, 0, false);
}

void BubbleLayer::runThreeMergeWater(eng::Node* node, CellActionData* record) {
    (void)node;
    playEffect("dh_tok_data_bound", 1);
    runBandWaterWave(record->row, 0, record->flag != 0, record->extra != 0);
}

void BubbleLayer::runThreeMergeFire(eng::Node* node, CellActionData* record) {
    (void)node;
    playEffect("dh_vor_sibling", 1);
    runBandFireSweep(record->row, 0, record->flag != 0);
}

// --- band parts ---------------------------------------------------------------------------------

void BubbleLayer::runBandSunlight(int row, int column, bool unused) {
    (void)unused;
    // Effects only; no bubble is hit by the sunlight. The delay comes from the distance to the
    // landing cell, so the order in which columns are visited does not affect the timing.
    auto visit = [&](int i) {
        for (int r = row - 3; r <= row + 3; ++r) {
            if (BoardGeometry::isInside(r, i))
                runCellEffectAni(r, i, 0.15f * cellDistance(row, column, r, i), "SuperBubble_Sun", 8, 0.08f);
        }
    };
    for (int i = column; i < kColumns; ++i) visit(i);
    for (int i = column; i >= 0; --i) visit(i);
}

void BubbleLayer::runBandGreenRow(int row, int unused, bool unused2) {
    (void)unused, (void)unused2;
    // One check covers the whole row, since the loop below varies just the column.
    if (row < 0 || row >= kRows) return;
    for (int i = 0; i < kColumns; ++i) {
        eng::Sprite* sprite = LanternActions::emptySprite();
        sprite->setName(kAttemptNodeName);
        sprite->setPosition(getPointByRowCol(row, i));
        addChild(sprite, 10);
        runGreenLanternAni(sprite, 0);
    }
}

void BubbleLayer::runBandWaterWave(int row, int unused, bool parity, bool destroy) {
    (void)unused;
    // Built on the first call and shared by later shots. Anything that belongs to a single shot
    // goes into the tally instead.
    static const LanternCellProfile profile = LanternProfiles::water();
    LanternCellTally tally;
    tally.origin = GridCell{row, 0};
    tally.originParity = parity;
    // The wave runs from the right edge to the left, wherever the shot landed. A cell four columns
    // in and three rows off the landing row is 5 steps from the wave's start and gets 0.1 * 5 =
    // 0.5.
    for (int n = kColumns - 1; n >= 0; --n) {
        for (int r = row - 3; r <= row + 3; ++r) {
            if (!BoardGeometry::isInside(r, n)) continue;
            float e = 0.1f * cellDistance(row, kColumns - 1, r, n);
            runCellEffectAni(r, n, e, "InHandWaterEffect_Atlas", 8, 0.1f);
            // The hit uses the same delay as the effect, so a bubble reacts as the wave gets to
            // it.
            if (destroy && !isLanternProof(board[r][n], true)) hitLanternCell(r, n, e, profile, tally);
        }
    }
    // b is 2.4, giving a wait of 4.7 with a gift bag and 2.9 without. If the wave reached a
    // lantern and there is no bag, postShotWait keeps its earlier value.
    float b = 0.1f * 11 + 0.8f + 0.5f;
    if (giftBagHit) postShotWait = b + 2.3f;
    else if (!tally.lanternReached) postShotWait = b + 0.5f;
    // With destroy false the checks are left to the fire part that follows. A reached lantern also
    // holds them back, unless a gift bag was hit.
    if (destroy && (!tally.lanternReached || giftBagHit)) runEndOfShotChecks(postShotWait);
}

void BubbleLayer::runBandFireSweep(int row, int unused, bool parity) {
    (void)unused;
    static const LanternCellProfile profile = LanternProfiles::fire();
    LanternCellTally tally;
    tally.origin = GridCell{row, 0};
    tally.originParity = parity;
    for (int i = 0; i < kColumns; ++i) {
        // The delay depends on the column alone, so up to seven rows burn together as one front
        // moving right: column 4 starts at 0.6.
        float f = 0.15f * static_cast<float>(i);
        for (int r = row - 3; r <= row + 3; ++r) {
            if (!BoardGeometry::isInside(r, i)) continue;
            runCellEffectAni(r, i, f, "SuperBubble_Fire", 7, 0.08f);
            if (!isLanternProof(board[r][i], true)) hitLanternCell(r, i, f, profile, tally);
        }
    }
    // A gift bag takes precedence over a reached lantern: wait 4.51 and run the checks. With
    // neither, the wait is 2.41. With just a lantern, this sweep does not end the shot.
    if (giftBagHit) {
        postShotWait = 0.15f * 11 + 0.56f + 2.3f;
        runEndOfShotChecks(postShotWait);
    } else if (!tally.lanternReached) {
        postShotWait = 0.15f * 11 + 0.56f + 0.2f;
        runEndOfShotChecks(postShotWait);
    }
}

// --- gift-bag scans -----------------------------------------------------------------------------

namespace {
// One column over rows first..last: stops at its first gift bag; true when it held one.
bool scanColumn(BubbleLayer& layer, int column, int first, int last) {
    for (int r = first; r <= last; ++r) {
        Bubble* bubble = layer.bubbleAt(r, column);
        if (bubble && BubbleKinds::isGiftBag(bubble->getType())) {
            // The scans raise this flag but do not lower it, so a bag found in one column still
            // counts after empty ones.
            layer.giftBagHit = true;
            return true;
        }
    }
    return false;
}
}  // namespace

// The result speaks for the rightmost column alone, the last one scanned. Read giftBagHit to learn
// whether the band held a bag.
bool BubbleLayer::checkBandGiftBags(int row, int unused) {
    (void)unused;
    bool last = false;
    for (int c = 0; c < kColumns; ++c) last = scanColumn(*this, c, row - 3, row + 3);
    return last;
}

// Covers the same cells as checkBandGiftBags, but ends at column 0, so its result describes that
// column.
bool BubbleLayer::checkBandGiftBagsFromRight(int row, int unused) {
    (void)unused;
    bool last = false;
    for (int c = kColumns - 1; c >= 0; --c) last = scanColumn(*this, c, row - 3, row + 3);
    return last;
}

// Rows row - 5 to row + 4 are the ones runFourLanternSweep hits; change both together. The result
// describes column 0, the last one scanned.
bool BubbleLayer::checkWideGiftBags(int row, int column, bool unused) {
    (void)unused;
    bool last = false;
    for (int c = column + 1; c < kColumns; ++c) last = scanColumn(*this, c, row - 5, row + 4);
    for (int c = column; c >= 0; --c) last = scanColumn(*this, c, row - 5, row + 4);
    return last;
}

// --- four lanterns ------------------------------------------------------------------------------

void BubbleLayer::bubbleRedAndGreenAndYellowAndBlueLanternTeam(int row, int column, bool parity) {
    clearLanternCentre(row, column);
    auto record = std::make_shared<CellActionData>(CellActionData{row, column, parity ? 1 : 0, 0});
    teamShotRunning = true;
    // Must come before the sweep, which reads giftBagHit 1.3 seconds later to decide whether it
    // ends the shot.
    checkWideGiftBags(row, column, false);
    if (lanternSequenceNode) {
        // Two timelines start together: the ribbon shows from 0 to 2.3 and the sweep begins at
        // 1.3, so they overlap for a second.
        lanternSequenceNode->runAction(eng::Spawn::create({
            eng::Sequence::create({
                eng::CallFuncN::create([this, record](eng::Node* node) { showParrotSkeleton(node, record.get()); }),
                eng::DelayTime::create(2.3f),
                eng::CallFunc::create([this] { removeParrot(); }),
            }),
            eng::Sequence::create({
                eng::DelayTime::create(1.3f),
                eng::CallFuncN::create([this, record](eng::Node* node) { runFourLanternSweep(node, record.get()); }),
            }),
        }));
    }
    // Landing in column 3 gives 0.2 * 8 + 0.8 + 2.3 = 4.7, counted from now. The sweep replaces it
    // when a gift bag was hit.
    postShotWait = 0.2f * farSide(column) + 0.8f + 2.3f;
}

void BubbleLayer::showParrotSkeleton(eng::Node* node, CellActionData* record) {
    (void)node;
    playEffect("dh_lin_band", 1);
    // Detach a ribbon still showing before the pointer is overwritten, or nothing could remove it
    // later.
    removeParrot();
    parrotSkeleton = BoardNodes::skeleton("thi_hardly/ribbon.skel", "thi_hardly/ribbon.atlas", 1);
    eng::Node* ribbon = BoardNodes::asNode(parrotSkeleton);
    // Without a ribbon the sweep still runs, as it sits on its own timeline.
    if (!ribbon) return;
    BoardNodes::setAnimation(parrotSkeleton, "animation", true);
    parrotSkeleton->setTimeScale(1);
    ribbon->setName(kAttemptNodeName);
    ribbon->setPosition(getPointByRowCol(record->row, record->column) - eng::Vec2(0, 130));
    addChild(ribbon, 110);
}

void BubbleLayer::removeParrot() {
    if (eng::Node* ribbon = BoardNodes::asNode(parrotSkeleton)) ribbon->removeFromParentAndCleanup(true);
    // Dropped together with the detach, because the parent may have held the last reference to the
    // node.
    parrotSkeleton = nullptr;
}

void BubbleLayer::runFourLanternSweep(eng::Node* node, CellActionData* record) {
    (void)node;
    static const LanternCellProfile profile = LanternProfiles::team();
    int row = record->row, column = record->column;
    LanternCellTally tally;
    tally.origin = GridCell{row, column};
    tally.originParity = record->flag != 0;
    // h is passed in because the two directions count their steps differently; all rows of a
    // column share it.
    auto visit = [&](int i, float h) {
        for (int r = row - 5; r <= row + 4; ++r) {
            if (!BoardGeometry::isInside(r, i)) continue;
            runCellEffectAni(r, i, h, "InHandWaterEffect_Atlas", 8, 0.1f);
            if (!isLanternProof(board[r][i], true)) hitLanternCell(r, i, h, profile, tally);
        }
    };
    // The extra -1 starts the first column on the right together with the landing column. Landing
    // in column 3, columns 3 and 4 go at 0, columns 2 and 5 at 0.2.
    for (int i = column + 1; i < kColumns; ++i) visit(i, 0.2f * static_cast<float>(i - column - 1));
    for (int i = column; i >= 0; --i) visit(i, 0.2f * static_cast<float>(column - i));
    // Counted from the start of the sweep: column 3 gives 1.6 + 0.8 + 2.4 = 4.8. Without a bag,
    // neither the wait nor the end of the shot is touched here.
    if (giftBagHit) {
        postShotWait = 0.2f * farSide(column) + 0.8f + 2.4f;
        runEndOfShotChecks(postShotWait);
    }
}

// Carried by a pool sprite, which is never stopped when the pool wraps: every bubble's
// experience arrives.
void BubbleLayer::scheduleTeamExperience(float delay) {
    eng::Sprite* sprite = nextEffectSprite();
    if (!sprite) return;
    sprite->setScale(1);
    // A bubble hit with a delay of 0.4 pays out after 0.4 + 0.3 + 0.8 = 1.5 seconds.
    sprite->runAction(eng::Sequence::create({
        eng::DelayTime::create(delay + 0.3f + 0.8f),
        eng::CallFunc::create([this] {
            // The host is looked up when the timer fires, not when it is set, so a host that has
            // gone by then is skipped.
            if (BoardSceneHost* host = sceneHost()) host->addExperience(6, 0);
        }),
    }));
}
