/*
 * Answers the small questions the rest of the board asks about its grid, and holds the few helpers
 * that repaint a bubble or pick a colour. Most queries go through bubbleAt, which turns a cell
 * outside the grid into null, so they treat it like an empty one. Cell positions depend on
 * rowParityFlag and boardTop, and boardTop is derived from rowCount, so those three must agree
 * before any point is computed. Colour picks read startColours and boardTypeCount, which must be
 * filled first for a pick to reflect the level.
 */
#include "game/board/BubbleLayer.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/EventListener.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/BoardPictures.h"
#include "game/board/Bubble.h"
#include "game/board/LevelTable.h"

// Both counters are globals, not members, so their values outlive a layer and carry over into the
// next one unless reset.
float postShotWait = 0;
int sameColourCount = 0;

namespace {
std::string kindFrame(const char* format, BubbleType kind) {
    char name[64];
    std::snprintf(name, sizeof name, format, kind);
    return name;
}

void showFrame(Bubble* bubble, const std::string& name) {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // A name missing from the cache leaves the bubble with the picture it had.
    if (frames->hasSpriteFrame(name)) bubble->setSpriteFrame(frames->getSpriteFrameByName(name));
}
}  // namespace

BubbleLayer* BubbleLayer::create() { return eng::makeRef<BubbleLayer>(); }

BubbleLayer::BubbleLayer() = default;

BubbleLayer::~BubbleLayer() {
    if (touchListener) touchListener->release();
}

// An inclusive index, one past the level's own rows: rowCount 10 gives 10, and 149 is the cap.
int BubbleLayer::getLastGridRow() const { return rowCount < kRows - 1 ? rowCount : kRows - 1; }

Bubble* BubbleLayer::bubbleAt(int row, int column) const {
    return BoardGeometry::isInside(row, column) ? board[row][column] : nullptr;
}

eng::Vec2 BubbleLayer::getPointByRowCol(int row, int column) const {
    return BoardGeometry::cellCentre(row, column, rowParityFlag, boardTop);
}

void BubbleLayer::getAroundSixBubble(int row, int column, eng::Vec2 out[6]) const {
    const Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return;
    // The parity comes from the bubble's own flag, inverted, so an empty centre cell returns early
    // and leaves all of out untouched.
    auto cells = BoardGeometry::aroundCells(row, column, !bubble->getFlag());
    for (int i = 0; i < 6; ++i) {
        if (BoardGeometry::isInside(cells[i].row, cells[i].column))
            out[i] = eng::Vec2(static_cast<float>(cells[i].row), static_cast<float>(cells[i].column));
    }
}

bool BubbleLayer::hasOccupiedNeighbour(int row, int column) const {
    if (!BoardGeometry::isInside(row, column)) return false;
    GridCell cells[6];
    // Parity is worked out from the row here, so the centre cell itself may be empty.
    int n = BoardGeometry::neighbours(row, column, isShiftedRow(row), cells);
    for (int i = 0; i < n; ++i) {
        if (board[cells[i].row][cells[i].column]) return true;
    }
    return false;
}

int BubbleLayer::getMaxRow() const {
    for (int row = getTotalRowCount() - 1; row >= 0; --row) {
        for (int column = 0; column < kColumns; ++column) {
            if (board[row][column]) return row;
        }
    }
    // An empty board gives -1, which callers must not use as a row index.
    return -1;
}

void BubbleLayer::setBoardRowCount(int levelIndex) {
    if (isDaily) {
        rowCount = 10;
    } else {
        // A lowest typed row of 14 gives 15 rows; one of 6 gives 7, raised to the minimum of 10.
        rowCount = LevelTable::current().record(levelIndex).lowestTypedRow() + 1;
        if (rowCount < 10) rowCount = 10;
    }
    // Must follow every change of rowCount, or cell centres are computed from the old height.
    resetBoardTop();
}

bool BubbleLayer::isBlastProofBubble(const Bubble* bubble) {
    return bubble && BubbleKinds::isBlastProof(bubble->getType());
}

void BubbleLayer::changeBubble(Bubble* bubble, BubbleType kind) {
    if (!bubble) return;
    if (versions > 10 && newBubbleArt) {
        showFrame(bubble, kindFrame(BubbleKinds::isPlainColour(kind) ? bubbleNewFrameFormat : bubbleFrameFormat, kind));
    } else if (colourBubbleEveryShot) {
        // The only branch that changes the type; the other two swap the picture alone, so callers
        // set the type themselves.
        bubble->setType(BubbleKinds::kColourBubble);
        showFrame(bubble, colourBubbleFrame);
    } else {
        showFrame(bubble, kindFrame(bubbleFrameFormat, kind));
    }
}

void BubbleLayer::freeCellData(eng::Node* node, CellActionData* data) {
    (void)node;
    // Takes ownership: the record must come from new and must not be used afterwards.
    delete data;
}

BubbleType BubbleLayer::getBubbleType1(int row, int column) const {
    const Bubble* bubble = bubbleAt(row, column);
    return bubble ? bubble->getType() : 0;
}

BubbleType BubbleLayer::getSubType1(int row, int column) const {
    const Bubble* bubble = bubbleAt(row, column);
    return bubble ? bubble->getSubType() : 0;
}

bool BubbleLayer::isCellSameOne(int row, int column) const {
    const Bubble* bubble = bubbleAt(row, column);
    return bubble && bubble->getIsSame();
}

bool BubbleLayer::checkCanBubble(int row, int column) const {
    const Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return false;
    BubbleType sub = bubble->getSubType();
    return bubble->getType() != BubbleKinds::kSpikeRock && sub != 17 && sub != 36 && sub != 39;
}

bool BubbleLayer::isPlaceholder132(const Bubble* bubble) {
    return bubble && bubble->getSubType() == BubbleKinds::kFaintPlaceholder;
}

bool BubbleLayer::isNotPlaceholder132(const Bubble* bubble) {
    return bubble && bubble->getSubType() != BubbleKinds::kFaintPlaceholder;
}

bool BubbleLayer::isSmokeBubble(const Bubble* bubble) { return bubble && BubbleKinds::isSmoke(bubble->getType()); }

bool BubbleLayer::checkSpecialBubbleType(BubbleType kind) {
    return kind == 76 || kind == 116 || kind == 135 || kind == 136 || (kind >= 138 && kind <= 146) ||
           (kind >= 150 && kind <= 157);
}

bool BubbleLayer::isCannonTargetCell(int row, int column) const {
    // Clamped to the array's size, so a larger counter cannot read past the end.
    int count = cannonTargetCount < static_cast<int>(cannonTargets.size()) ? cannonTargetCount
                                                                            : static_cast<int>(cannonTargets.size());
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(cannonTargets[i].x) == row && static_cast<int>(cannonTargets[i].y) == column) return true;
    }
    return false;
}

// Looks at the top row alone; bubbles further down do not affect the answer.
bool BubbleLayer::isPass() const {
    for (int column = 0; column < kColumns; ++column) {
        if (board[0][column]) return false;
    }
    return true;
}

bool BubbleLayer::getFirstRowFlag() const {
    for (int column = 0; column < kColumns; ++column) {
        if (board[0][column]) return board[0][column]->getFlag();
    }
    // With no bubble in the top row there is no flag to read, and true is the default.
    return true;
}

eng::Vec2 BubbleLayer::positionToRowCol(const eng::Vec2& position) const {
    return BoardGeometry::estimateRowCol(position, boardTop);
}

int BubbleLayer::getCellDistance(int row1, int column1, int row2, int column2) const {
    (void)row1;
    (void)column1;
    (void)row2;
    (void)column2;
    return 0;
}

int BubbleLayer::randomStartColourIndex() const {
    int r = std::rand();
    return boardTypeCount > 0 ? r % boardTypeCount : 0;
}

BubbleType BubbleLayer::getStartColour(int index) const {
    return index >= 0 && index < static_cast<int>(startColours.size()) ? startColours[index] : 0;
}

BubbleType BubbleLayer::randomStartColour() const {
    int r = std::rand();
    // startColours has six slots, so the count is capped there. With 4 colours and a draw of 10,
    // slot 2 is used; a slot holding 0 falls back to colour 2.
    int count = boardTypeCount < 6 ? boardTypeCount : 6;
    if (count < 1) return 2;
    BubbleType colour = startColours[r % count];
    return colour != 0 ? colour : 2;
}

void BubbleLayer::recolourReadyBubble(BubbleType kind) {
    if (readyBubble) {
        // The type is set before the repaint because changeBubble may replace it with the colour
        // bubble's; the other order would undo that.
        readyBubble->setType(kind);
        changeBubble(readyBubble, kind);
    }
    // Attempts count from 1 and shots are offset by 3: attempt 1 with shotIndex 3 writes entry
    // [0][0]. Anything outside the table is skipped.
    int row = playCounter - 1, column = shotIndex - 3;
    if (row >= 0 && row < kAttempts && column >= 0 && column < kShotsPerAttempt) shotColourTable[row][column] = kind;
}
