/*
 * Builds boards and checks the state they start with: rows, shots, star scores, colours, rescue
 * order, saved counters and log lines. GeneratedBoardTest takes its levels from the generated
 * table and adds the build's res directory to the search paths, while the other fixture's tests
 * put a small FixtureTable in place before they make a board. Settings and the random seed feed
 * into creation, so a test stores them first. Where the scroll-in matters, the runner advances
 * time, and the listener's list or the board's flags show how far the start sequence has come.
 */
#include <gtest/gtest.h>

#include "engine/render/TestPictures.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "LevelFixture.h"
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "game/board/BubbleLayerListener.h"
#include "game/board/LevelTable.h"

namespace {
// Writes down the callbacks the board makes, in order.
class RecordingListener : public BubbleLayerListener {
public:
    // Compared as a whole list, so an extra callback, a missing one or a changed order fails the
    // test. Arguments are dropped except for the shot count, which becomes part of the text, as in
    // "shots 12".
    std::vector<std::string> calls;

    void onTargetCountChanged(int) override { calls.push_back("targetCount"); }
    void onTargetAni(eng::Vec2, eng::Vec2, float) override { calls.push_back("targetAni"); }
    void onRemainingBubblesChanged(int shots, bool) override { calls.push_back("shots " + std::to_string(shots)); }
    void onCharacterHappy(bool) override { calls.push_back("happy"); }
    void onRotationArrowState() override { calls.push_back("arrow"); }
    void onShowReadyGo() override { calls.push_back("readyGo"); }
    void onTargetPandaAni() override { calls.push_back("targetPanda"); }
    void onShowToolAni() override { calls.push_back("toolAni"); }
    void onLanternUsed(bool) override { calls.push_back("lantern"); }
    void onShowMovesPanel() override { calls.push_back("moves"); }
    void onLevelPassed(int) override { calls.push_back("passed"); }
    void onShowWinLayer() override { calls.push_back("win"); }
    void onShowGameOver(GameOverType) override { calls.push_back("gameOver"); }
    void onScoreChanged(int, bool) override { calls.push_back("score"); }
    void onPandaSaved() override { calls.push_back("saved"); }
    void onShowTipsGuide() override { calls.push_back("tips"); }
    void onSwapDone() override { calls.push_back("swap"); }
    void onShowScorePanel(int, float, eng::Vec2, bool, bool, int, bool) override { calls.push_back("scorePanel"); }
    void onToolStateAt(BubbleType, eng::Vec2, float) override { calls.push_back("toolState"); }
    void onLanternBarData(BubbleType, bool) override { calls.push_back("lanternBar"); }
    void onMoveToLanternBar(BubbleType, eng::Vec2) override { calls.push_back("toLanternBar"); }
    // Answers yes so that the listener does not hold back a touch. It adds nothing to the list, so
    // the number of times the board asks cannot upset a comparison.
    bool checkCanTouch() override { return true; }
    void onColorCodeState() override { calls.push_back("colourCode"); }
    void onToolStateChanged() override { calls.push_back("toolChanged"); }
};

// Empty cells are skipped and positions are compared exactly, so a bubble still a fraction away
// from its cell gives false. A board with no bubbles gives true; whether bubbles were built needs
// its own check.
bool allAtTheirCells(const BubbleLayer* board) {
    for (int r = 0; r < BubbleLayer::kRows; ++r)
        for (int c = 0; c < BubbleLayer::kColumns; ++c)
            if (board->board[r][c] && board->board[r][c]->getPosition() != board->getPointByRowCol(r, c)) return false;
    return true;
}

// A seed whose first draw has the given remainder mod 3.
unsigned seedWithFirstDraw(int remainder) {
    // Tries seeds from 1 upwards until one fits. The search leaves the generator one draw past the
    // seed, so the caller has to pass the result to std::srand again before the code under test
    // draws.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (std::rand() % 3 == remainder) return seed;
    }
}
}  // namespace

class BubbleLayerSetUpTest : public BoardFixture {};

// The generated table and the help files the build wrote.
class GeneratedBoardTest : public BoardFixture {
protected:
    // The base SetUp runs first, so that the null reader and the extra search path set here are
    // the ones in force when the test makes its board.
    void SetUp() override {
        BoardFixture::SetUp();
        LevelHelpFile::setReader(nullptr);
        // Copied before the res directory is added. FileUtils is shared by the whole process, and
        // TearDown needs the list as it was to keep the generated files out of later tests.
        savedPaths_ = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->addSearchPath(std::string(QUILLON_BINARY_DIR) + "/res", true);
    }
    void TearDown() override {
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths_);
        BoardFixture::TearDown();
    }

private:
    std::vector<std::string> savedPaths_;
};

TEST_F(GeneratedBoardTest, LevelsOneTwoAndTheLastScrollInAndAreReadyForTheFirstShot) {
    // Indices count from zero, so 839 is level 840.
    for (int index : {0, 1, 839}) {
        BubbleLayer* board = makeBoard(index);
        ASSERT_NE(board, nullptr) << index;
        RecordingListener listener;
        // Set after makeBoard has returned, so the list holds what the start sequence reports and
        // nothing from creation itself.
        board->setListener(&listener);
        LevelRecord record = LevelTable::builtIn().record(index);
        EXPECT_TRUE(board->boardEntering);
        // Rows also count from zero: a lowest typed row of 30 means 31 rows, while a lowest typed
        // row of 7 would give 8 and is raised to the minimum of ten.
        EXPECT_EQ(board->rowCount, std::max(10, record.lowestTypedRow() + 1));
        EXPECT_EQ(board->remainingBubbleCount, LevelHelpFile::shotsForLevel(index, record.header(LevelHeader::kShots)));
        EXPECT_EQ(board->starScores[2], record.header(LevelHeader::kStarThree));
        EXPECT_EQ(board->targetTotal, record.header(LevelHeader::kTargets));
        EXPECT_GT(countBubbles(board), 0);

        // The start sequence lasts 0.1 s for each row plus 1.2 s, which is 2.2 s for ten rows.
        // Waiting 2.4 s there leaves 0.2 s to spare.
        runner.advance(board->rowCount * 0.1 + 1.4);
        EXPECT_FALSE(board->boardEntering) << index;
        EXPECT_TRUE(allAtTheirCells(board)) << index;
        EXPECT_TRUE(board->canShoot);
        EXPECT_FALSE(board->superSightOn) << "the long aim line comes only with the sight booster";
        EXPECT_TRUE(board->touchListener->isEnabled());
        EXPECT_EQ(board->playCounter, 1);
        // Each index has a key of its own, so the stored count is 1 in every round and does not
        // add up over the loop.
        EXPECT_EQ(getIntSetting(BubbleLayer::attemptCounterKey(false, index), 0), 1);
        EXPECT_EQ(listener.calls, (std::vector<std::string>{"targetPanda", "toolAni", "readyGo"})) << index;
        // The listener dies at the end of this round, so the board leaves the scene while the
        // pointer it was given is still good.
        board->removeFromParent();
        runner.stepFrame();
    }
    EXPECT_FALSE(log.contains("missing or unreadable")) << log.joined();
}

TEST_F(GeneratedBoardTest, LevelOneGetsItsShotsAndStarsFromItsHelpFile) {
    // The numbers are written out instead of being read from the record, so a change to level
    // one's data has to be repeated here.
    BubbleLayer* board = makeBoard(0);
    EXPECT_EQ(board->remainingBubbleCount, 54);
    EXPECT_EQ(board->starScores, (std::array<int32_t, 3>{590, 3000, 11000}));
    EXPECT_EQ(board->targetCount, 6);
    EXPECT_EQ(board->rowParityFlag, false);
}

TEST_F(GeneratedBoardTest, LevelOnesBoardDrawsOffscreenAfterTheScrollIn) {
    for (const char* sheet : {"eh_mul_cascading.plist", "eh_unb_shy.plist", "praise/oran_examination.plist"})
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    auto output = eng::SdlRenderer::createOffscreen(720, 1280);
    ASSERT_NE(output, nullptr);
    // Ownership moves to the Director on the next line, which empties the unique_ptr. This plain
    // pointer stays usable for the picture and the pixel reads as long as the Director keeps the
    // renderer.
    eng::SdlRenderer* renderer = output.get();
    eng::Director::getInstance()->setRenderer(std::move(output));

    BubbleLayer* board = makeBoard(0);
    runner.advance(board->rowCount * 0.1 + 1.4);
    ASSERT_FALSE(board->boardEntering);
    ASSERT_TRUE(renderer->savePng(testPicturePath(dir.path(), "board_level1.png")));

    // A cell with a bubble is painted; a row below the level's rows is not.
    int painted = 0;
    for (int c = 0; c < BubbleLayer::kColumns; ++c) {
        if (!board->board[3][c]) continue;
        eng::Color4B pixel = renderer->readCanvasPixel(board->getPointByRowCol(3, c));
        // Counts a pixel that is opaque and has at least one channel above 40, so a dark
        // background such as (40, 40, 40) does not pass for a bubble. The bool adds 0 or 1.
        painted += pixel.a == 255 && (pixel.r > 40 || pixel.g > 40 || pixel.b > 40);
    }
    EXPECT_GE(painted, 10);
    // The level is padded to ten rows, so row 9 has a place on the board but no bubble. The three
    // channels are summed, and 20 + 20 + 19 would just pass as dark.
    eng::Color4B empty = renderer->readCanvasPixel(board->getPointByRowCol(9, 5));
    EXPECT_LT(int(empty.r) + empty.g + empty.b, 60) << "row 9 of an eight-row level stays clear";

    // Both caches are shared by the process. Without this, the sheets loaded above would still be
    // there for the next test.
    eng::SpriteFrameCache::destroyInstance();
    eng::TextureCache::destroyInstance();
}

TEST_F(BubbleLayerSetUpTest, TheAttemptCounterPicksTheRecordedSequence) {
    FixtureTable table({{0, LevelFixture().rows({"1 2 3 4"})}});
    helpFiles["vardel/help_1.xml"] = {{"bubbleOrder1", "3, 1, 4"}, {"bubbleOrder2", "2, 4"}, {"bubbleOrder3", "4, 2, 1"}};
    // One stored attempt count and what creation makes of it. With three recorded sequences the
    // row is the count modulo three: 190 gives row 1, and the value saved back is 2, not 191. A
    // negative count such as -5 is treated as 0. A first colour of 0 marks the case whose start
    // colours are random.
    struct Case {
        int stored, row, stored_after;
        BubbleType first, second;
        int shotIndex;
    };
    // The queue's second waiting bubble takes one more entry after the two cannon colours.
    for (Case c : {Case{0, 0, 1, 3, 1, 3}, Case{2, 2, 3, 4, 2, 3}, Case{190, 1, 2, 0, 0, 5}, Case{-5, 0, 1, 3, 1, 3}}) {
        setIntSetting("play_level_times_1", c.stored);
        BubbleLayer* board = makeBoard(0);
        EXPECT_EQ(board->playCounter, c.row + 1) << c.stored;
        EXPECT_EQ(getIntSetting("play_level_times_1", 0), c.stored_after) << c.stored;
        // Three entries are used up after a long enough sequence. Row 1 records only two colours,
        // which are passed over, so the index there is 2 + 3 = 5.
        EXPECT_EQ(board->shotIndex, c.shotIndex) << c.stored;
        if (c.first != 0) {
            EXPECT_EQ(board->firstCannonColour, c.first) << c.stored;
            EXPECT_EQ(board->secondCannonColour, c.second) << c.stored;
        } else {
            // Exactly two recorded colours: two random start colours follow them.
            EXPECT_EQ(board->shotColourTable[1][0], 2);
            EXPECT_EQ(board->shotColourTable[1][1], 4);
            EXPECT_NE(board->shotColourTable[1][2], 0);
            EXPECT_NE(board->shotColourTable[1][3], 0);
            EXPECT_EQ(board->firstCannonColour, board->shotColourTable[1][2]);
        }
        board->removeFromParent();
    }
}

TEST_F(BubbleLayerSetUpTest, WithoutARecordedSequenceTwoStartColoursAreDrawn) {
    // The level holds only the kinds 70 and 71, so a drawn colour outside these two did not come
    // from the board.
    FixtureTable table({{0, LevelFixture().rows({"70 70 71"})}});
    setBoolSetting("bDailychallenge", false);
    BubbleLayer* board = makeBoard(0);
    EXPECT_EQ(board->shotIndex, 3) << "two cannon colours and the second waiting bubble's";
    for (BubbleType colour : {board->firstCannonColour, board->secondCannonColour})
        EXPECT_TRUE(colour == 70 || colour == 71) << colour;
    // The first attempt uses row 0 of the table, and a drawn colour is written there just like a
    // recorded one.
    EXPECT_EQ(board->shotColourTable[0][0], board->firstCannonColour);
}

TEST_F(BubbleLayerSetUpTest, DailyAttemptsCountUnderTheirOwnKeyAndBuildNoBubbles) {
    // Level 0 is in the table too, so a board that ignored the daily setting would still be built,
    // and would show up by its level number.
    FixtureTable table({{0, LevelFixture().rows({"1 2"})}, {7, LevelFixture().rows({"1 2"})}});
    setBoolSetting("bDailychallenge", true);
    setIntSetting("dailyLevelId", 7);
    BubbleLayer* board = BubbleLayer::create();
    scene->addChild(board);
    EXPECT_TRUE(board->isDaily);
    EXPECT_EQ(board->level, 7);
    EXPECT_EQ(board->rowCount, 10);
    // The record for level 7 has bubbles in it, yet a daily board takes neither them nor its row
    // count from the table.
    EXPECT_EQ(countBubbles(board), 0);
    // The key carries the level number counted from one, so index 7 is stored under 8. The normal
    // counter for the same level must stay untouched.
    EXPECT_EQ(getIntSetting("play_daily_level_times_8", 0), 1);
    EXPECT_EQ(getIntSetting("play_level_times_8", 0), 0);
}

TEST_F(BubbleLayerSetUpTest, CreationResetsALongWinningStreak) {
    FixtureTable table({{0, LevelFixture().rows({"1"})}});
    // The limit lies between 4 and 5: a streak of 4 is kept, while 5 and 7 go back to 0. The
    // default of -1 in the read below tells a missing setting from a stored zero.
    for (auto [stored, after] : {std::pair{5, 0}, {7, 0}, {4, 4}}) {
        setIntSetting("ConsecutiveVictories", stored);
        makeBoard(0)->removeFromParent();
        EXPECT_EQ(getIntSetting("ConsecutiveVictories", -1), after) << stored;
    }
}

TEST_F(BubbleLayerSetUpTest, TheRescueCharacterFollowsTheLevelOrTheStoredTurn) {
    FixtureTable table({{12, LevelFixture().rows({"1"})}, {30, LevelFixture().rows({"1"})}});
    // Seeded right before makeBoard, since a draw in between would shift the remainder that the
    // board sees.
    std::srand(seedWithFirstDraw(0));
    EXPECT_EQ(makeBoard(12)->littlePandaType, 3);
    EXPECT_EQ(getIntSetting("littlePandaType", 0), 3);

    // The steps below build on each other through the stored turn. With remainder 2 the turn moves
    // on and is saved, from 5 to 1 and then from 1 to 2. With remainder 1 the board gets 0 and the
    // saved turn stays at 2.
    setIntSetting("littlePandaType", 5);
    std::srand(seedWithFirstDraw(2));
    EXPECT_EQ(makeBoard(30)->littlePandaType, 1);
    EXPECT_EQ(getIntSetting("littlePandaType", 0), 1);
    std::srand(seedWithFirstDraw(2));
    EXPECT_EQ(makeBoard(30)->littlePandaType, 2);
    std::srand(seedWithFirstDraw(1));
    EXPECT_EQ(makeBoard(30)->littlePandaType, 0);
    EXPECT_EQ(getIntSetting("littlePandaType", 0), 2);
}

TEST_F(BubbleLayerSetUpTest, TheRescueOrderIsAShuffleThatStartsWithTheFirstOrSecondKind) {
    FixtureTable table({{0, LevelFixture().targets(6).rows({"1+52 1+52 1+52 1+52 1+52 1+52"})}});
    // The order is random, so several boards are made to give a wrong start or a repeated kind
    // more chances to show.
    for (int attempt = 0; attempt < 5; ++attempt) {
        BubbleLayer* board = makeBoard(0);
        std::vector<int> order(board->targetOrder.begin(), board->targetOrder.begin() + 6);
        // Has to be checked before the sort, which destroys the order. After sorting, the list 1
        // to 6 proves that no kind is missing or doubled.
        EXPECT_TRUE(order[0] == 1 || order[0] == 2);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6}));
        // The array is longer than the six targets, and the entry after the last one used stays 0.
        EXPECT_EQ(board->targetOrder[6], 0);
        board->removeFromParent();
    }
}

TEST_F(BubbleLayerSetUpTest, OutOfRangeLevelDataIsRefusedWithALogLine) {
    FixtureTable table({{0, LevelFixture().targets(60).rows({"1"})}, {839, LevelFixture().rows({"2"})}});
    BubbleLayer* board = makeBoard(0);
    EXPECT_EQ(board->targetCount, BubbleLayer::kTargetOrder);
    EXPECT_TRUE(log.contains("declares 60 rescue targets")) << log.joined();

    // An index past the table falls back to the last level. Its single bubble of kind 2 shows that
    // the record was taken from there as well, and not just the number.
    BubbleLayer* beyond = makeBoard(900);
    EXPECT_EQ(beyond->level, 839);
    EXPECT_EQ(beyond->board[0][0]->getType(), 2);
    EXPECT_TRUE(log.contains("stored level 900")) << log.joined();
}

TEST_F(BubbleLayerSetUpTest, AMissingHelpFileLeavesTheTableValues) {
    FixtureTable table({{0, LevelFixture().header(LevelHeader::kShots, 33).rows({"1"})}});
    BubbleLayer* board = makeBoard(0);
    EXPECT_EQ(board->remainingBubbleCount, 33);
    EXPECT_EQ(board->starScores, (std::array<int32_t, 3>{100, 200, 300}));
    EXPECT_TRUE(log.contains("vardel/help_1.xml is missing")) << log.joined();
}

TEST_F(BubbleLayerSetUpTest, NewArtLevelsAreReportedOncePerInstallation) {
    FixtureTable table({{2, LevelFixture().rows({"1"})}, {5, LevelFixture().rows({"1"})}});
    // The two settings pick the key: without bNewBubble the report goes to bubble_3, and with it
    // to bubble_new3. Index 2 is level 3 in both names, and index 5 is level 6, the first one past
    // the range.
    setIntSetting("versions", 11);
    makeBoard(2);
    EXPECT_TRUE(getBoolSetting("bubble_3", 0));
    setBoolSetting("bNewBubble", true);
    makeBoard(2);
    EXPECT_TRUE(getBoolSetting("bubble_new3", 0));
    makeBoard(5);
    EXPECT_FALSE(getBoolSetting("bubble_new6", 0)) << "only levels 2 to 5 report";
}

TEST_F(BubbleLayerSetUpTest, ATapShortensATallBoardsScrollInButNotAShortOne) {
    LevelFixture tall, shortLevel;
    // One bubble in row 24 is enough to make the board 25 rows high.
    tall.rows({"1 2 1 2"}).row(24, "1");
    shortLevel.rows({"1 2 1 2"});
    FixtureTable table({{0, tall}, {1, shortLevel}});

    // Tall: 25 rows take 2 s to scroll in and 3.7 s to finish the start sequence; a tap
    // brings the bubbles in within 0.8 s and ends the sequence near 2.1 s.
    for (bool tap : {false, true}) {
        BubbleLayer* board = makeBoard(0);
        // Gives the new board one frame before the tap arrives.
        runner.stepFrame();
        if (tap) runner.tap({360, 640});
        // 1.2 s lies between the two scroll-in times: a tapped board was in place at 0.8 s, an
        // untapped one needs 2 s.
        runner.advance(1.2);
        EXPECT_EQ(allAtTheirCells(board), tap) << "tap " << tap;
        // Now 2.2 s have passed, just after the tapped sequence ends and well before the 3.7 s of
        // the untapped one.
        runner.advance(1.0);
        EXPECT_EQ(board->boardEntering, !tap) << "tap " << tap;
        EXPECT_EQ(board->boardEnteringSkipped, tap);
        board->removeFromParent();
        runner.stepFrame();
    }
    // Ten rows: the tap is noted and changes nothing; the sequence still ends at 2.2 s.
    BubbleLayer* board = makeBoard(1);
    runner.stepFrame();
    runner.tap({360, 640});
    EXPECT_TRUE(board->boardEnteringSkipped);
    // 2.1 s and then 2.3 s bracket the expected end at 2.2 s, so a tap that shortened the sequence
    // by more than 0.1 s would be caught.
    runner.advance(2.1);
    EXPECT_TRUE(board->boardEntering);
    runner.advance(0.2);
    EXPECT_FALSE(board->boardEntering);
}
