/*
 * Fires shots on a running board and compares the cell predicted by the aim line with the cell
 * where the bubble ends up, then tests the wall step, the contact distance, the landing search and
 * the touch handling one by one. A full shot follows a fixed order: build, waitUntilReady,
 * fireAndLand, then settle, so that one shot is resolved before the next is aimed. Tests of a
 * single step skip the waiting and call the board's own methods with hand-picked points.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "PlayFixture.h"

using playtest::PlayFixture;

namespace {
// A random board of plain colours: row 0 mostly full, lower rows thinning out, nothing in
// column 11 of a shifted row.
LevelFixture randomLevel(std::mt19937& random, bool parity) {
    LevelFixture level;
    level.parity(parity).targets(1);
    // Gives 4 to 12 rows, as the remainder runs from 0 to 8.
    int rows = 4 + static_cast<int>(random() % 9);
    std::vector<std::string> lines;
    for (int r = 0; r < rows; ++r) {
        bool shifted = BoardGeometry::isShiftedRow(r, parity);
        // Row 1 is filled to 0.71 and row 11, the lowest possible, to 0.31, so the value stays a
        // valid probability for every row.
        double fill = r == 0 ? 0.9 : 0.75 - 0.04 * r;
        std::ostringstream line;
        for (int c = 0; c < 12; ++c) {
            // The test for column 11 comes first and cuts the expression short, so no number is
            // drawn for that cell. Boards of different parity therefore use up the generator at a
            // different pace.
            bool put = !(shifted && c == 11) && std::uniform_real_distribution<double>(0, 1)(random) < fill;
            line << (put ? std::to_string(1 + random() % 4) : ".") << ' ';
        }
        lines.push_back(line.str());
    }
    return level.rows(lines);
}
}  // namespace

class BubbleLayerShotTest : public PlayFixture {};

TEST_F(BubbleLayerShotTest, TheAimLinesCellIsWhereTheShotLands) {
    // One generator with a fixed seed supplies both boards and angles, so a failure can be
    // repeated. An extra draw anywhere changes everything after it, and the real-number
    // distributions may differ between standard libraries, which is why the totals at the end are
    // lower bounds.
    std::mt19937 random(20260517);
    int shots = 0, bounced = 0, landedOnParity[2] = {0, 0};
    for (int boardNumber = 0; boardNumber < 20; ++boardNumber) {
        bool parity = boardNumber % 2 == 1;
        build(randomLevel(random, parity));
        ASSERT_TRUE(waitUntilReady()) << boardNumber;
        // A board that is no longer ready for a shot ends the loop early, so 20 boards give at
        // most 120 shots, and the total below asks for more than 100.
        for (int shot = 0; shot < 6 && waitUntilReady(); ++shot) {
            float degrees = std::uniform_real_distribution<float>(-64, 64)(random);
            eng::Vec2 point = pointAt(degrees);
            // Predicted before firing, on the same grid that the shot will meet. Once the bubble
            // has landed, its cell is taken and the check for a free cell could not be made.
            BubbleLayer::ShotPrediction predicted = predict(point);
            ASSERT_TRUE(predicted.found);
            ASSERT_EQ(board->board[predicted.cell.row][predicted.cell.column], nullptr) << "a free cell only";
            Bubble* fired = fireAndLand(point);
            // getRowCol keeps the row in x and the column in y, the reverse of what the names
            // suggest for a screen position.
            GridCell landed{static_cast<int>(fired->getRowCol().x), static_cast<int>(fired->getRowCol().y)};
            EXPECT_EQ(landed, predicted.cell) << "board " << boardNumber << " shot " << shot << " at " << degrees;
            EXPECT_EQ(fired->getFlag(), predicted.flag);
            ++shots;
            // A zero vector stands for a path that touched no wall.
            bounced += predicted.firstBounce != eng::Vec2::ZERO;
            ++landedOnParity[parity];
            // Waits for the shot's effects to finish, since the next prediction would otherwise
            // read a grid that is still changing.
            ASSERT_TRUE(settle()) << "board " << boardNumber << " shot " << shot << " never finished";
        }
        board->removeFromParent();
        runner.stepFrame();
    }
    EXPECT_GT(shots, 100);
    EXPECT_GT(bounced, 20) << "the angles must reach the walls";
    EXPECT_GT(landedOnParity[0], 0);
    EXPECT_GT(landedOnParity[1], 0);
}

TEST_F(BubbleLayerShotTest, AShotIntoAnEmptyTopSnapsIntoRowZero) {
    // The bubbles stand in the two rightmost columns, so a shot straight up meets nothing and is
    // stopped by the top alone.
    build(LevelFixture().targets(1).rows({". . . . . . . . . . 1 1", ". . . . . . . . . . 2 2"}));
    ASSERT_TRUE(waitUntilReady());
    Bubble* fired = fireAndLand(pointAt(0));
    EXPECT_EQ(fired->getRowCol(), eng::Vec2(0, 5));
    EXPECT_EQ(board->board[0][5], fired);
    EXPECT_GE(fired->getPositionY(), board->boardTop + ShotConstants::kTopContact - 1);
}

TEST_F(BubbleLayerShotTest, TheWallTestUsesThePositionBeforeTheStep) {
    build(LevelFixture().targets(1).rows({"1 1 1"}));
    // Both vectors are changed by stepShotPoint. The first call finds x 30 still allowed, moves
    // the point past the margin and keeps the direction; the second call sees the new x and turns
    // the direction round.
    eng::Vec2 point(30, 600), direction = eng::Vec2(-1, 1).normalized();
    board->stepShotPoint(point, direction);
    EXPECT_LT(point.x, ShotConstants::kWallMargin) << "x 30 is inside the margin's line; the step passes it";
    EXPECT_LT(direction.x, 0);
    board->stepShotPoint(point, direction);
    EXPECT_GT(direction.x, 0) << "turned back on the next tick";
}

TEST_F(BubbleLayerShotTest, ContactIsCloserThanFortyEightPoints) {
    build(LevelFixture().targets(1).rows({"1 . . . . . . . . . . .", ". . . .", ". . . .", ". . . . . . 2"}));
    eng::Vec2 centre = board->getPointByRowCol(3, 6);
    // The limit is strict: 48 points away is no contact, 47.9 is. It is tried sideways and from
    // below because the distance must count the same in both directions.
    EXPECT_FALSE(board->checkCollideOnto2(centre + eng::Vec2(48, 0)));
    EXPECT_TRUE(board->checkCollideOnto2(centre + eng::Vec2(47.9f, 0)));
    EXPECT_TRUE(board->checkCollideOnto2(centre - eng::Vec2(0, 47.9f)));
    EXPECT_FALSE(board->checkCollideOnto2(centre - eng::Vec2(0, 48)));
    EXPECT_TRUE(board->checkCollideOnto2({100, board->boardTop + ShotConstants::kTopContact}))
        << "the centre line of row 0 stops a shot";
}

TEST_F(BubbleLayerShotTest, TheSearchSkipsColumnElevenOfShiftedRowsBelowTheTop) {
    build(LevelFixture().parity(false).targets(1).rows({"1 1 1"}));
    // Both variables are filled by findLandingCell, so each result is read only after the ASSERT
    // has confirmed that a cell was found.
    GridCell cell;
    bool flag = true;
    // Row 2 is shifted; its column 11 would be the nearest cell to a point at the right wall.
    eng::Vec2 point = board->getPointByRowCol(2, 11);
    ASSERT_TRUE(board->findLandingCell(point, cell, flag));
    EXPECT_NE(cell, (GridCell{2, 11}));
    ASSERT_TRUE(board->findLandingCell(board->getPointByRowCol(0, 11), cell, flag));
    EXPECT_EQ(cell, (GridCell{0, 11})) << "row 0 keeps its twelfth cell";
}

TEST_F(BubbleLayerShotTest, EqualDistancesGoToTheCellScannedFirst) {
    build(LevelFixture().parity(true).targets(1).rows({". . . . . . . . . . . .", ". . . . . . . . . . . 1"}));
    // Halfway between the centres of (1, 3) and (1, 4): the left one comes first.
    eng::Vec2 point = (board->getPointByRowCol(1, 3) + board->getPointByRowCol(1, 4)) * 0.5f;
    GridCell cell;
    bool flag = false;
    ASSERT_TRUE(board->findLandingCell(point, cell, flag));
    EXPECT_EQ(cell, (GridCell{1, 3}));
}

TEST_F(BubbleLayerShotTest, AShotWithNoFreeCellInReachBurstsAndPlayGoesOn) {
    std::vector<std::string> full(10, "1 2 3 4 1 2 3 4 1 2 3 4");
    build(LevelFixture().parity(true).targets(1).rows(full));
    ASSERT_TRUE(waitUntilReady());
    int before = countBubbles(board), shots = board->remainingBubbleCount;
    // Remembers which bubble stands in each cell. The count alone would not notice a bubble that
    // was replaced by the shot.
    std::map<std::pair<int, int>, Bubble*> cells;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 12; ++c) cells[{r, c}] = board->board[r][c];
    // The cannon bubble stands in the middle of the packed block when it is told to snap.
    Bubble* shot = board->readyBubble;
    // No real firing takes place, so the flag and the counter are set by hand to what a fired shot
    // would leave. The flag is cleared again before the snap, as the bubble has stopped by then.
    board->shotFlying = true;
    ++board->shotsFired;
    shot->setPosition(board->getPointByRowCol(4, 5));
    board->shotFlying = false;
    board->snapShotBubble(shot, true, false);
    for (const auto& [cell, bubble] : cells) EXPECT_EQ(board->board[cell.first][cell.second], bubble);
    EXPECT_EQ(countBubbles(board), before);
    // The next bubble has already moved up although the shot found no cell, and the shot is still
    // charged.
    EXPECT_NE(board->readyBubble, shot);
    EXPECT_EQ(board->remainingBubbleCount, shots - 1);
    EXPECT_TRUE(settle()) << "the end-of-shot sequence runs and the board takes the next shot";
    EXPECT_FALSE(shot->isVisible()) << "the shot burst where it stopped";
    EXPECT_TRUE(log.contains("no free cell")) << log.joined();
}

TEST_F(BubbleLayerShotTest, AReleaseFiresOnlyInsideTheFiringRange) {
    build(LevelFixture().targets(1).rows({"1 1 1 1 1 1 1 1 1 1 1 1"}));
    ASSERT_TRUE(waitUntilReady());
    // The touch lies far to the right and low, so the aim is almost level. The refused release
    // must leave canShoot set, or the second half of the test could not fire.
    runner.touchDown({700, 340});
    runner.touchUp({700, 340});
    EXPECT_FALSE(board->shotFlying) << "d.x above 0.9 fires nothing";
    EXPECT_TRUE(board->canShoot);
    runner.touchDown({363, 900});
    runner.touchMove({363, 900});
    runner.touchUp({363, 900});
    EXPECT_TRUE(board->shotFlying) << "a release straight up fires";
    EXPECT_FALSE(board->canShoot);
    EXPECT_GE(listener.count("arrow"), 1);
}

TEST_F(BubbleLayerShotTest, NoSecondShotLeavesWhileOneIsInFlightOrUnresolved) {
    build(LevelFixture().targets(1).rows({"1 1 2 2 3 3 4 4 1 1 2 2"}));
    ASSERT_TRUE(waitUntilReady());
    Bubble* first = board->readyBubble;
    board->onTouch(pointAt(10));
    // Leaves enough time for the bubble to be on its way, but not for it to land.
    runner.advance(0.25);
    ASSERT_TRUE(board->shotFlying);
    board->onTouch(pointAt(-30));
    EXPECT_EQ(board->readyBubble, first);
    EXPECT_EQ(board->shotsFired, 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(board->shotsFinished, 1);
    board->onTouch(pointAt(-30));
    // The counter rises inside onTouch itself, so no time has to pass before it is read.
    EXPECT_EQ(board->shotsFired, 2);
}
