/*
 * Checks the board's small queries and helpers on a BubbleLayer made with new, so that no level is
 * loaded and nothing else fills the grid. The fixture sets the row count and the board top itself,
 * and put writes bubbles straight into the grid. Fields that a method reads, such as versions,
 * playCounter or the start colours, are therefore set in the test just before the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "LevelFixture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

namespace {
// Each frame is a single white pixel. The tests tell frames apart by pointer, so the content does
// not matter, but the name must be the one that the board looks up.
eng::SpriteFrame* addFrame(const std::string& name) {
    eng::Texture2D* texture = eng::Texture2D::createWithPixels(1, 1, std::vector<uint8_t>(4, 255));
    eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, 1, 1));
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    return frame;
}
}  // namespace

// A board that never ran its creation step, with bubbles put in by hand.
class BubbleLayerTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board = new BubbleLayer();
        scene->addChild(board);
        // Gives up the reference that came with new. This has to follow addChild, so that the
        // scene already holds the board.
        board->release();
        // The row count has to be there before the board top is reset, because the top follows
        // from it: ten rows of 52 points give 520.
        board->rowCount = 10;
        board->resetBoardTop();
    }
    void TearDown() override {
        // The frames added by name live in a shared cache and would otherwise be found by the next
        // test.
        eng::SpriteFrameCache::destroyInstance();
        BoardFixture::TearDown();
    }

    // Writes the cell without a range check and sets no position. A bubble that was already in the
    // cell is only replaced in the grid and stays a child of the board. The flag depends on the
    // row parity at the time of the call, so a test that changes rowParityFlag later has to bring
    // the flag up to date.
    Bubble* put(int row, int column, BubbleType type, BubbleType sub = 0) {
        Bubble* bubble = Bubble::create();
        bubble->setType(type);
        bubble->setSubType(sub);
        bubble->setFlag(!board->isShiftedRow(row));
        board->addChild(bubble);
        board->board[row][column] = bubble;
        return bubble;
    }

    BubbleLayer* board = nullptr;
};

TEST_F(BubbleLayerTest, QueriesOnAnEmptyCellAnswerNoBubble) {
    // One empty cell inside the grid, then a row before the first, a column just past the last
    // (12) and a row just past the last (150).
    for (auto [row, column] : {std::pair{3, 4}, {-1, 0}, {0, 12}, {150, 0}}) {
        EXPECT_EQ(board->getBubbleType1(row, column), 0);
        EXPECT_EQ(board->getBubbleType7(row, column), 0);
        EXPECT_EQ(board->getSubType1(row, column), 0);
        EXPECT_EQ(board->getSubType5(row, column), 0);
        EXPECT_FALSE(board->isCellSameOne(row, column));
        EXPECT_FALSE(board->isCellSameTwo(row, column));
        EXPECT_FALSE(board->checkCanBubble(row, column));
        EXPECT_FALSE(board->hasOccupiedNeighbour(row, column));
        eng::Vec2 out[6];
        // The value -7 cannot be a real cell, so an entry that still holds it was not written.
        for (auto& v : out) v = {-7, -7};
        board->getAroundSixBubble(row, column, out);
        for (const auto& v : out) EXPECT_EQ(v, eng::Vec2(-7, -7));
    }
    EXPECT_FALSE(BubbleLayer::isBlastProofBubble(nullptr));
    EXPECT_FALSE(BubbleLayer::isPlaceholder132(nullptr));
    EXPECT_FALSE(BubbleLayer::isNotPlaceholder132(nullptr));
    EXPECT_FALSE(BubbleLayer::isSmokeBubble(nullptr));
}

TEST_F(BubbleLayerTest, CellQueriesReadTheBubble) {
    // The first cell is ruled out by its type 12. The next three share the plain type 3 and are
    // ruled out by the subtypes 17, 36 and 39 alone, since type 3 with subtype 45 passes.
    put(2, 0, 12);
    put(2, 1, 3, 17);
    put(2, 2, 3, 36);
    put(2, 3, 3, 39);
    put(2, 4, 3, 45)->setIsSame(true);
    put(2, 5, 74, 132);
    EXPECT_FALSE(board->checkCanBubble(2, 0));
    EXPECT_FALSE(board->checkCanBubble(2, 1));
    EXPECT_FALSE(board->checkCanBubble(2, 2));
    EXPECT_FALSE(board->checkCanBubble(2, 3));
    EXPECT_TRUE(board->checkCanBubble(2, 4));
    EXPECT_TRUE(board->isCellSameOne(2, 4));
    EXPECT_EQ(board->getSubType3(2, 4), 45);
    EXPECT_EQ(board->getBubbleType4(2, 5), 74);
    EXPECT_TRUE(BubbleLayer::isSmokeBubble(board->board[2][5]));
    EXPECT_TRUE(BubbleLayer::isPlaceholder132(board->board[2][5]));
    EXPECT_FALSE(BubbleLayer::isNotPlaceholder132(board->board[2][5]));
    EXPECT_TRUE(BubbleLayer::isNotPlaceholder132(board->board[2][4]));
    // The same cell is filled again and again, as only the returned bubble is looked at.
    for (BubbleType t : {23, 24, 30, 31, 34, 35, 42, 43, 44}) {
        EXPECT_TRUE(BubbleLayer::isBlastProofBubble(put(3, 0, t))) << t;
    }
    for (BubbleType t : {1, 22, 25, 45, 51}) {
        EXPECT_FALSE(BubbleLayer::isBlastProofBubble(put(3, 0, t))) << t;
    }
    // The two lists meet at the edges of the accepted numbers: 75 is out and 76 in, 137 is a gap
    // between 136 and 138, 146 is in and 147 out, 149 is out and 150 in, 157 is in and 158 out.
    for (BubbleType t : {76, 116, 135, 136, 138, 146, 150, 157}) EXPECT_TRUE(BubbleLayer::checkSpecialBubbleType(t)) << t;
    for (BubbleType t : {75, 137, 147, 149, 158, 1}) EXPECT_FALSE(BubbleLayer::checkSpecialBubbleType(t)) << t;
}

TEST_F(BubbleLayerTest, NeighbourQueriesStayInsideTheGrid) {
    // The two bubbles are next to the last cell of the first row and above the last cell of the
    // last row, where a lookup of a missing neighbour would leave the grid.
    put(0, 10, 1);
    put(148, 11, 1);
    EXPECT_TRUE(board->hasOccupiedNeighbour(0, 11));
    EXPECT_TRUE(board->hasOccupiedNeighbour(149, 11));
    EXPECT_FALSE(board->hasOccupiedNeighbour(149, 0));
    // Every cell of the grid, corners included; the sanitizer catches a look past the edge.
    int occupied = 0;
    for (int r = 0; r < BubbleLayer::kRows; ++r)
        for (int c = 0; c < BubbleLayer::kColumns; ++c) occupied += board->hasOccupiedNeighbour(r, c);
    EXPECT_GT(occupied, 0);

    // Around an unshifted corner cell only the lower and the right neighbour exist.
    board->rowParityFlag = true;
    put(0, 0, 2)->setFlag(true);
    eng::Vec2 out[6];
    for (auto& v : out) v = {-7, -7};
    board->getAroundSixBubble(0, 0, out);
    // x is the row and y the column, so entry 3 is the cell below, (1, 0), and entry 5 the cell to
    // the right, (0, 1). The four neighbours outside the grid leave their entries alone.
    const eng::Vec2 expected[6] = {{-7, -7}, {-7, -7}, {-7, -7}, {1, 0}, {-7, -7}, {0, 1}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(out[i], expected[i]) << i;
}

TEST_F(BubbleLayerTest, MaxRowScansOneRowBelowTheLevel) {
    EXPECT_EQ(board->getMaxRow(), -1);
    put(10, 3, 1);
    EXPECT_EQ(board->getMaxRow(), 10);
    // Row 10 has to be emptied first, or it would still be the answer and hide whether row 11 is
    // scanned.
    board->board[10][3] = nullptr;
    put(11, 3, 1);
    EXPECT_EQ(board->getMaxRow(), -1) << "row 11 lies below the scanned rows";
    board->rowCount = 149;
    put(149, 0, 1);
    EXPECT_EQ(board->getMaxRow(), 149);
    // A row count larger than the grid must not carry the scan past its last row, 149.
    board->rowCount = 400;
    EXPECT_EQ(board->getMaxRow(), 149);
    EXPECT_EQ(board->getTotalRowCount(), 150);
}

TEST_F(BubbleLayerTest, ChangeBubbleShowsTheKindsPicture) {
    eng::SpriteFrame* plain70 = addFrame("bubble_70.png");
    eng::SpriteFrame* new70 = addFrame("bubble_70_new.png");
    eng::SpriteFrame* plain6 = addFrame("bubble_6.png");
    eng::SpriteFrame* colour = addFrame("caihong1.png");
    Bubble* bubble = put(1, 1, 1);

    // The new picture needs both settings. Kind 6 has no such picture here and shows the plain
    // one, and with version 10 kind 70 goes back to plain although newBubbleArt is still true.
    board->versions = 11;
    board->newBubbleArt = true;
    board->changeBubble(bubble, 70);
    EXPECT_EQ(bubble->getSpriteFrame(), new70);
    EXPECT_EQ(bubble->getType(), 1) << "only the picture changes";
    board->changeBubble(bubble, 6);
    EXPECT_EQ(bubble->getSpriteFrame(), plain6);

    board->versions = 10;
    board->changeBubble(bubble, 70);
    EXPECT_EQ(bubble->getSpriteFrame(), plain70);

    // This flag overrides the requested kind, and it is the one case here in which the type
    // changes along with the picture, to 105.
    board->colourBubbleEveryShot = true;
    board->changeBubble(bubble, 70);
    EXPECT_EQ(bubble->getSpriteFrame(), colour);
    EXPECT_EQ(bubble->getType(), 105);
    board->changeBubble(nullptr, 70);
}

TEST_F(BubbleLayerTest, RecolouringTheReadyBubbleRecordsOnlyInsideItsRow) {
    board->readyBubble = put(5, 5, 1);
    board->playCounter = 1;
    // The column written is shotIndex minus 3, so these values would give -3, -2 and -1. The
    // bubble still takes the new colour, but the table stays empty.
    for (int shotIndex : {0, 1, 2}) {
        board->shotIndex = shotIndex;
        board->recolourReadyBubble(3);
    }
    for (const auto& row : board->shotColourTable)
        for (int v : row) ASSERT_EQ(v, 0);
    EXPECT_EQ(board->readyBubble->getType(), 3);
    // 5 - 3 is column 2, and the first attempt has row 0.
    board->shotIndex = 5;
    board->recolourReadyBubble(4);
    EXPECT_EQ(board->shotColourTable[0][2], 4);
    // 502 - 3 is column 499, and attempt 200 has row 199.
    board->shotIndex = 502;
    board->playCounter = 200;
    board->recolourReadyBubble(2);
    EXPECT_EQ(board->shotColourTable[199][499], 2);
    // Both indices are now out of range, column 501 and row -1, so only the bubble changes.
    board->shotIndex = 504;
    board->playCounter = 0;
    board->recolourReadyBubble(2);
    EXPECT_EQ(board->readyBubble->getType(), 2);
}

TEST_F(BubbleLayerTest, ColourDrawsWithoutStartColoursDoNotDivideByZero) {
    // A remainder by this count would divide by zero. The draw falls back to index 0 and colour 2,
    // while a lookup outside the six entries gives 0.
    board->boardTypeCount = 0;
    EXPECT_EQ(board->randomStartColourIndex(), 0);
    EXPECT_EQ(board->randomStartColour(), 2);
    EXPECT_EQ(board->getStartColour(7), 0);
    EXPECT_EQ(board->getStartColour(-1), 0);
    // Only the first two entries count. A draw that reached further would return one of the zeros.
    board->startColours = {70, 3, 0, 0, 0, 0};
    board->boardTypeCount = 2;
    for (int i = 0; i < 20; ++i) {
        BubbleType c = board->randomStartColour();
        EXPECT_TRUE(c == 70 || c == 3) << c;
    }
}

TEST_F(BubbleLayerTest, RowZeroDecidesPassAndFirstRowFlag) {
    EXPECT_TRUE(board->isPass());
    EXPECT_TRUE(board->getFirstRowFlag());
    // The bubble stands in column 7, so looking at the first cell of the row would not be enough
    // to find it.
    put(0, 7, 1)->setFlag(false);
    EXPECT_FALSE(board->isPass());
    EXPECT_FALSE(board->getFirstRowFlag());
}

TEST_F(BubbleLayerTest, CannonTargetsAreLookedUpAmongTheUsedEntries) {
    board->cannonTargets[0] = {4, 5};
    // The second entry is filled but lies beyond the count of 1, so it must not be found until the
    // count is raised.
    board->cannonTargets[1] = {6, 7};
    board->cannonTargetCount = 1;
    EXPECT_TRUE(board->isCannonTargetCell(4, 5));
    EXPECT_FALSE(board->isCannonTargetCell(6, 7));
    board->cannonTargetCount = 1000;
    EXPECT_TRUE(board->isCannonTargetCell(6, 7));
}

TEST_F(BubbleLayerTest, RowCountComesFromTheTypeLayer) {
    FixtureTable table({{0, LevelFixture().row(3, "1")}, {1, LevelFixture().row(30, ". . 4")}, {2, LevelFixture()}});
    struct Case {
        int level;
        bool daily;
        int rows;
    };
    // A lowest row of 3 needs four rows and gets the minimum of ten; row 30 gives 31. The same
    // level as a daily board has ten again. The daily case has to stay last, because the two
    // checks after the loop rely on a board of ten rows.
    for (Case c : {Case{0, false, 10}, Case{1, false, 31}, Case{2, false, 10}, Case{1, true, 10}}) {
        board->isDaily = c.daily;
        board->setBoardRowCount(c.level);
        EXPECT_EQ(board->rowCount, c.rows) << c.level;
        // Every row adds 52 points, so 31 rows put the top at 1612.
        EXPECT_EQ(board->boardTop, c.rows * 52.0f);
    }
    EXPECT_EQ(board->getPointByRowCol(0, 0).y, 1116);
    EXPECT_EQ(board->positionToRowCol({100, 1140}), eng::Vec2(0, 1));
}

TEST_F(BubbleLayerTest, CellRecordsAreFreedByTheLastStep) {
    // Neither a missing node nor a missing record may stop this step. It releases the record, so
    // the test reads row and column before handing it over.
    BubbleLayer::freeCellData(board, CellActionData::make(3, 4, true));
    BubbleLayer::freeCellData(board, nullptr);
    CellActionData* cell = CellActionData::make(2, 9);
    EXPECT_EQ(cell->row, 2);
    EXPECT_EQ(cell->column, 9);
    BubbleLayer::freeCellData(nullptr, cell);
}
