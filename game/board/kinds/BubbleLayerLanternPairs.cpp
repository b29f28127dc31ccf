// Two lanterns loaded together: six combined effects built from the single-lantern pieces,
// the three-column green, the slow green column and the blue bands.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Sequence.h"
#include "engine/render/Sprite.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/kinds/LanternProfiles.h"
#include "game/common/Sound.h"

namespace {

// Columns from the landing column to the farther side: what the band waits count.
float farSide(int column) { return static_cast<float>(column > 4 ? column : 11 - column); }

// Measured in grid steps: two rows up and one column across is about 2.24. The hit delays below
// scale it, so nearer cells react first.
float cellDistance(int r1, int c1, int r2, int c2) {
    float dr = static_cast<float>(r1 - r2), dc = static_cast<float>(c1 - c2);
    return std::sqrt(dr * dr + dc * dc);
}

}  // namespace

// The cells a combination works at: the landing cell and each yellow bubble that found one.
static std::vector<BoardCellFlag> yellowCells(const BubbleLayer& layer, int row, int column, bool parity) {
    // The landing cell goes in first and without a bounds check, so the list has at least one
    // entry. The loops that treat the last cell specially rely on that.
    std::vector<BoardCellFlag> cells{{row, column, parity}};
    for (Bubble* side : layer.yellowShotBubbles) {
        if (!side) continue;
        // The grid position is stored as a vector with the row in x and the column in y. Side
        // bubbles are created at (-1, -1), which marks those without a cell.
        int r = static_cast<int>(side->getRowCol().x), c = static_cast<int>(side->getRowCol().y);
        if (BoardGeometry::isInside(r, c)) cells.push_back({r, c, side->getFlag()});
    }
    return cells;
}

// --- red and green -------------------------------------------------------------------------

void BubbleLayer::bubbleRedAndGreenLanternMerge(int row, int column, bool parity) {
    // Held by both callbacks, as they run from the sequence after this method has returned.
    auto record = std::make_shared<CellActionData>(CellActionData{row, column, parity ? 1 : 0, 0});
    // Stays set until the blast step has finished, so the blast itself runs knowing that a second
    // step follows.
    comboSequenceRunning = true;
    if (lanternSequenceNode) {
        lanternSequenceNode->runAction(eng::Sequence::create({
            eng::CallFuncN::create([this, record](eng::Node* node) { runTwoMergeBlast(node, record.get()); }),
            eng::DelayTime::create(0.55f),
            eng::CallFuncN::create([this, record](eng::Node* node) { runTwoMergeGreenLantern(node, record.get()); }),
        }));
    }
    // The green step starts at 0.55 and waits at least 1.8 from there, which makes 2.35. That step
    // sets postShotWait anew when it runs.
    postShotWait = 2.35f;
}

void BubbleLayer::runTwoMergeBlast(eng::Node* node, CellActionData* record) {
    (void)node;
    bubbleBlast(record->row, record->column, record->flag != 0, 0.2f, "SuperBubble_Fire", 7, 0.05f, true);
    // Cleared after the blast returns, not before it; the green step that follows is the last and
    // may end the shot.
    comboSequenceRunning = false;
}

void BubbleLayer::runTwoMergeGreenLantern(eng::Node* node, CellActionData* record) {
    (void)node;
    runWideGreenLantern(record->row, record->column, record->flag != 0);
}

// The second step of both red with green and green with blue. It hits three columns from the
// landing row up to six rows above, and sets the shot's wait from its own start.
void BubbleLayer::runWideGreenLantern(int row, int column, bool parity) {
    static const LanternCellProfile profile = LanternProfiles::green(0.2f, false);
    clearLanternCentre(row, column);
    playEffect("dh_bea_guid", 1);
    for (int k = column - 1; k <= column + 1; ++k) {
        if (BoardGeometry::isInside(row, k)) addGreenColumnSprite(row, k, 0);
    }
    LanternCellTally tally;
    tally.origin = GridCell{row, column};
    tally.originParity = parity;
    // Landing in row 9 covers rows 3 to 9; landing in row 4 is cut off at the board's edge and
    // covers rows 0 to 4.
    for (int j = std::max(row - 6, 0); j <= row; ++j) {
        for (int k = column - 1; k <= column + 1; ++k) {
            if (!BoardGeometry::isInside(j, k) || isLanternProof(board[j][k], true)) continue;
            // Delayed by distance, so the hits climb from the landing cell: straight up, the third
            // row above gets 0.9.
            hitLanternCell(j, k, 0.3f * cellDistance(row, column, j, k), profile, tally);
        }
    }
    // A minimum that the next lines can raise but not lower. A gift bag with specialTime 0.9 lifts
    // it to 3.2.
    postShotWait = 1.8f;
    if (giftBagHit) postShotWait = std::max(postShotWait, tally.specialTime + 2.3f);
    postShotWait = std::max(postShotWait, tally.attachmentEnd);
    // When a lantern was reached, the end of the shot is not started from here.
    if (!tally.lanternReached) runEndOfShotChecks(postShotWait);
}

// --- red and yellow ---------------------------------------------------------------------------

void BubbleLayer::bubbleRedAndYellowLanternMerge(int row, int column, bool parity) {
    std::vector<BoardCellFlag> cells = yellowCells(*this, row, column, parity);
    // Tells every blast but the last that another follows. With three cells it holds for the first
    // two; with one cell it is cleared before the single blast.
    redYellowComboRunning = true;
    boardLanternTriggered = false;
    for (size_t i = 0; i < cells.size(); ++i) {
        const BoardCellFlag& cell = cells[i];
        if (i > 0) {
            // What the earlier blasts reached still holds the shot's end.
            blastKeepsChain = true;
            // Reset for each further cell, so that a placeholder found at an earlier one is not
            // applied here. The first cell keeps the state this method was entered with.
            placeholderReplaced = false;
            if (Bubble* held = bubbleAt(cell.row, cell.column); held && isPlaceholder132(held)) {
                placeholderReplaced = true;
                // Read before the blast, which may remove the bubble that holds the type.
                placeholderType = held->getType();
            }
        }
        if (i + 1 == cells.size()) redYellowComboRunning = false;
        bubbleBlast(cell.row, cell.column, cell.flag, 0.2f, "SuperBubble_SunFire", 8, 0.07f, false);
    }
    blastKeepsChain = false;
    // Lantern state is cleared after the loop, so each blast still sees the yellow lantern as
    // loaded.
    loadedLanternCount = 0;
    yellowLanternLoaded = false;
}

// --- red and blue -------------------------------------------------------------------------------

void BubbleLayer::bubbleRedAndBlueLanternMerge(int row, int column, bool parity) {
    static const LanternCellProfile profile = LanternProfiles::lava();
    postShotWait = 0;
    playEffect("dh_vor_sibling", 1);
    // Put back before the loops, so that the cell is treated as what it held and not as the bubble
    // that landed on it.
    if (placeholderReplaced && bubbleAt(row, column)) restorePlaceholder(row, column);
    LanternCellTally tally;
    tally.origin = GridCell{row, column};
    tally.originParity = parity;
    // h is the number of rows reached above and below the landing row: 2 covers five rows, 1
    // covers three.
    auto visitColumn = [&](int j, int h) {
        for (int i = row - h; i <= row + h; ++i) {
            if (!BoardGeometry::isInside(i, j)) continue;
            float d = cellDistance(row, column, i, j);
            runCellEffectAni(i, j, 0.15f * d, "SuperBubble_Lava", 7, 0.05f);
            if (isLanternProof(board[i][j], true)) continue;
            // The hit trails the effect slightly, 0.18 against 0.15 per step: at distance 5 the
            // lava starts at 0.75 and the bubble reacts at 0.9.
            hitLanternCell(i, j, 0.18f * d, profile, tally);
        }
    };
    // The landing column and its two neighbours get five rows, the rest three: a band across the
    // board with a bulge at the landing cell.
    for (int j = column + 1; j < kColumns; ++j) visitColumn(j, j == column + 1 ? 2 : 1);
    for (int j = column; j >= 0; --j) visitColumn(j, j == column || j == column - 1 ? 2 : 1);
    if (tally.specialMet) specialReactionWait = std::max(specialReactionWait, tally.specialTime);
    lanternWait(0.15f * farSide(column) + 0.35f, 2.3f, tally.attachmentEnd);
    if (!tally.lanternReached) runEndOfShotChecks(postShotWait);
}

// --- green and yellow ---------------------------------------------------------------------------

void BubbleLayer::bubbleGreenAndYellowLanternMerge(int row, int column, bool parity) {
    std::vector<BoardCellFlag> cells = yellowCells(*this, row, column, parity);
    // greenDelayActive has to start false, or the first column could end the shot while other
    // cells are still to come.
    greenDelayActive = boardLanternTriggered = yellowChainPending = false;
    specialReactionWait = 0;
    yellowAttachmentWait = 0;
    playEffect("dh_bea_guid", 1);
    // Set before the loop, because runGreenYellowColumn adds it to its sprite, its hits and its
    // wait.
    greenStartDelay = 1.0f;
    for (size_t i = 0; i < cells.size(); ++i) {
        const BoardCellFlag& cell = cells[i];
        if (i > 0) {
            // From the second cell on, the placeholder state must describe this cell; the first
            // cell keeps what was set before the call.
            placeholderReplaced = false;
            if (Bubble* held = bubbleAt(cell.row, cell.column); held && isPlaceholder132(held)) {
                placeholderReplaced = true;
                placeholderType = held->getType();
            }
        }
        // Only the column at the last yellow bubble may end the shot.
        if (i + 1 == cells.size()) greenDelayActive = true;
        // The yellow effect goes first and the green column follows at the same cell, its hits
        // held back by greenStartDelay.
        bubbleYellowLantern(cell.row, cell.column, cell.flag, true, false);
        runGreenYellowColumn(cell.row, cell.column, cell.flag);
    }
}

void BubbleLayer::runGreenYellowColumn(int row, int column, bool parity) {
    static const LanternCellProfile profile = LanternProfiles::green(0, true);
    clearLanternCentre(row, column);
    addGreenColumnSprite(row, column, greenStartDelay);
    LanternCellTally tally;
    tally.origin = GridCell{row, column};
    tally.originParity = parity;
    float lastTime = 0;
    // Climbs at most six rows above the landing row. Landing in row 5 with a start delay of 1.0
    // hits row 5 at 1.0, row 4 at 1.3 and row 0 at 2.5.
    for (int k = row; k >= std::max(row - 6, 0); --k) {
        if (!BoardGeometry::isInside(k, column) || isLanternProof(board[k][column], true)) continue;
        lastTime = 0.3f * static_cast<float>(row - k) + greenStartDelay;
        hitLanternCell(k, column, lastTime, profile, tally);
    }
    postShotWait = 1.8f + greenStartDelay;
    if (giftBagHit) {
        // The wait is renewed when this column's special time has caught up with the stored one; a
        // longer wait from an earlier cell is kept. With a last hit at 2.5 it becomes 4.8.
        if (specialReactionWait <= tally.specialTime) specialReactionWait = lastTime + 2.3f;
        postShotWait = std::max(postShotWait, specialReactionWait);
    }
    postShotWait = std::max(postShotWait, tally.attachmentEnd);
    // boardLanternTriggered is cleared once per shot, not per column, so a lantern set off at an
    // earlier cell still holds back the end.
    if (greenDelayActive && !boardLanternTriggered) runEndOfShotChecks(postShotWait);
}

// --- green and blue -----------------------------------------------------------------------------

void BubbleLayer::bubbleGreenAndBlueLanternMerge(int row, int column, bool parity) {
    auto record = std::make_shared<CellActionData>(CellActionData{row, column, parity ? 1 : 0, 0});
    runGreenBlueBand(row, column, false, true, true);
    if (lanternSequenceNode) {
        lanternSequenceNode->runAction(eng::Sequence::create({
            eng::DelayTime::create(0.7f),
            eng::CallFuncN::create([this, record](eng::Node* node) { runTwoMergeGreenLantern(node, record.get()); }),
        }));
    }
    // Assigned after the band, replacing what it left in postShotWait. Landing in column 2 gives
    // 1.35 + 0.35 + 0.7 = 2.4, until the green step sets its own wait.
    postShotWait = 0.15f * farSide(column) + 0.35f + 0.7f;
}

// Draws and hits a three-row band over the full width. Results go into the caller's tally, so each
// caller decides what to carry over into the layer.
void BubbleLayer::runBandPasses(int row, int column, bool destroyLeft, bool destroyRight,
                                const LanternCellProfile& profile, LanternCellTally& tally) {
    playEffect("dh_tok_data_bound", 1);
    clearLanternCentre(row, column);
    tally.origin = GridCell{row, column};
    auto visitColumn = [&](int n, bool destroys) {
        for (int i = row - 1; i <= row + 1; ++i) {
            if (!BoardGeometry::isInside(i, n)) continue;
            float h = 0.1f * cellDistance(row, column, i, n);
            runCellEffectAni(i, n, h + postShotWait, "InHandWaterEffect_Atlas", 8, 0.1f);
            // A side that does not destroy still shows the water, as do lantern-proof cells.
            if (!destroys || isLanternProof(board[i][n], true)) continue;
            // Keeps the largest hit delay of the band; the yellow and blue merge adds its closing
            // time on top of it.
            postShotWait = std::max(postShotWait, h);
            hitLanternCell(i, n, h, profile, tally);
        }
    };
    // The landing column belongs to the left pass, so destroyLeft decides whether it is hit.
    for (int n = column; n >= 0; --n) visitColumn(n, destroyLeft);
    for (int n = column + 1; n < kColumns; ++n) visitColumn(n, destroyRight);
}

void BubbleLayer::runBlueBand(int row, int column, bool unused, bool destroyLeft, bool destroyRight) {
    (void)unused;
    static const LanternCellProfile profile = LanternProfiles::band(false);
    LanternCellTally tally;
    runBandPasses(row, column, destroyLeft, destroyRight, profile, tally);
    // Merged by maximum because this runs once per cell of the combination; a plain assignment
    // would let a short last band hide a longer earlier one.
    bandAttachmentWait = std::max(bandAttachmentWait, tally.attachmentEnd);
    if (tally.specialMet) specialReactionWait = std::max(specialReactionWait, tally.specialTime);
}

void BubbleLayer::runGreenBlueBand(int row, int column, bool unused, bool destroyLeft, bool destroyRight) {
    (void)unused;
    static const LanternCellProfile profile = LanternProfiles::band(true);
    // The tally is dropped on return: the green and blue merge computes its wait from the landing
    // column instead.
    LanternCellTally tally;
    runBandPasses(row, column, destroyLeft, destroyRight, profile, tally);
}

// --- yellow and blue ----------------------------------------------------------------------------

void BubbleLayer::bubbleYellowAndBlueLanternMerge(int row, int column, bool parity) {
    std::vector<BoardCellFlag> cells = yellowCells(*this, row, column, parity);
    // Must be zero before the loop: the bands raise it and the closing time is added to it, so a
    // leftover value would lengthen the shot.
    postShotWait = 0;
    yellowChainPending = bandChainPending = false;
    bandAttachmentWait = 0;
    for (const BoardCellFlag& cell : cells) {
        bubbleYellowLantern(cell.row, cell.column, cell.flag, false, false);
        runBlueBand(cell.row, cell.column, false, true, true);
    }
    // Added, not assigned. If the loop left 0.8 and the shot landed in column 3, the wait becomes
    // 0.8 + 1.2 + 0.35 = 2.35.
    postShotWait += 0.15f * farSide(column) + 0.35f;
    if (giftBagHit) {
        specialReactionWait += 2.3f;
        postShotWait = std::max(postShotWait, specialReactionWait);
    }
    postShotWait = std::max(postShotWait, bandAttachmentWait);
    // Both flags were cleared at the start, so either one being set means this shot's yellow
    // effects or bands began a chain, and the end is not started here.
    if (!yellowChainPending && !bandChainPending) runEndOfShotChecks(postShotWait);
}
