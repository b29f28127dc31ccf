/*
 * Tests when lantern effects destroy, how long they hold the shot open and which of several
 * effects may end it. Some tests call an effect method straight after placing a bubble with
 * landAt, which isolates its timing; others press the booster buttons and fire with shootInto,
 * which also covers the cannon, the side bubbles and the landing. The wait an effect asks for is
 * read from postShotWait, and the end of the shot shows in endOfShotScheduled and in shotsFinished
 * catching up with shotsFired. Tests that loop over cases remove the board and run a frame before
 * building the next one, so that each case begins on a board of its own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LanternFixture.h"

using namespace lanterntest;

class LanternShotsTest : public LanternFixture {};

// --- the wait rule ------------------------------------------------------------------------------

struct WaitCase {
    // Printed with a failed check, since all the cases run inside one test.
    const char* what;
    std::vector<Put> puts;
    int row, column;
    // Takes the board, the landing row and column, and the parity of the landing row.
    std::function<void(BubbleLayer*, int, int, bool)> effect;
    float wait;
};

// Calls the effect without a shot and reads the wait it set. No frame runs between the call and
// the check, so the whole wait, with the delay of a gift bag in reach, has to be known when the
// effect starts.
TEST_F(LanternShotsTest, EachEffectWaitsAsLongAsItsLongestPart) {
    auto red = [](BubbleLayer* b, int r, int c, bool p) { b->bubbleBlast(r, c, p, 0.2f, "SuperBubble_Fire", 7, 0.05f, true); };
    auto green = [](BubbleLayer* b, int r, int c, bool p) { b->bubbleGreenLantern(r, c, p); };
    auto blue = [](BubbleLayer* b, int r, int c, bool p) { b->bubbleBlueLantern(r, c, p); };
    auto four = [](BubbleLayer* b, int r, int c, bool p) { b->bubbleRedAndGreenAndYellowAndBlueLanternTeam(r, c, p); };
    // The blue wait is 0.1 s for each cell to the farther side plus 0.8 s: column 3 has 8 cells to
    // its right, giving 1.6 s, and column 9 has 9 to its left, giving 1.7 s. Green waits 1.2 s
    // even from row 3, where its column is cut to four cells. Four lanterns wait longer from a
    // side column than from column 5.
    const WaitCase cases[] = {
        {"red", {}, 10, 5, red, 1.05f},
        {"green", {}, 10, 5, green, 1.2f},
        {"green from row 3", {}, 3, 5, green, 1.2f},
        {"blue from column 3: 8 cells to the right", {}, 10, 3, blue, 0.8f + 0.8f},
        {"blue from column 9", {}, 10, 9, blue, 0.9f + 0.8f},
        // A gift bag in ring 1 reacts at 0.2 + 0.3 s; the shot waits 2.3 s more.
        {"red reaching a gift bag", {{10, 6, "66"}}, 10, 5, red, 0.5f + 2.3f},
        // The blue row reaches the bag at 0.2 s and waits 2.5 s more.
        {"blue reaching a gift bag", {{10, 5, "66"}}, 10, 3, blue, 0.2f + 2.5f},
        {"four lanterns in column 0", {}, 10, 0, four, 5.3f},
        {"four lanterns in column 5", {}, 10, 5, four, 4.1f},
        {"four lanterns in column 11", {}, 10, 11, four, 5.3f},
    };
    for (const WaitCase& k : cases) {
        buildOnly(fullLevel(20, true, k.puts));
        landAt(k.row, k.column, true);
        // The parity is asked for after the build, because the level decides which rows are
        // shifted.
        k.effect(board, k.row, k.column, parityAt(k.row));
        // The waits are sums of floats, so they are compared with a small tolerance instead of
        // exactly.
        EXPECT_NEAR(postShotWait, k.wait, 1e-4) << k.what;
        board->removeFromParentAndCleanup(true);
        frame();
    }
}

// --- through real shots: from the landing to the end of the shot -------------------------------

struct ShotCase {
    const char* what;
    std::function<void(BubbleLayer*)> press;
    float wait;  // the effect's wait; the end-of-shot steps add 0.3 s
};

// Rows 0 to 19 are full, so (20, 5) is a free cell right under them. The test checks the wait that
// the landing sets, then the time that really passes until the shot ends, which must be that wait
// plus 0.3 s.
TEST_F(LanternShotsTest, ALanternShotEndsWhenItsEffectHasRun) {
    const ShotCase cases[] = {
        {"red", [](BubbleLayer* b) { b->onBtnRedLantern(); }, 1.05f},
        {"green", [](BubbleLayer* b) { b->onBtnGreenLantern(); }, 1.2f},
        {"yellow", [](BubbleLayer* b) { b->onBtnYellowLantern(); }, 1.35f},
        {"red and green: the wide green 0.55 s later ends it",
         [](BubbleLayer* b) {
             b->onBtnRedLantern();
             b->onBtnGreenLantern();
         },
         2.35f},
        {"the parrot's four lanterns at column 5", [](BubbleLayer* b) { b->onBtnParrot(); }, 4.1f},
    };
    for (const ShotCase& k : cases) {
        start(fullLevel(20, true));
        k.press(board);
        ASSERT_TRUE(shootInto(20, 5)) << k.what;
        EXPECT_NEAR(postShotWait, k.wait, 1e-4) << k.what;
        double seconds = secondsUntilShotFinished();
        EXPECT_NEAR(seconds, k.wait + 0.3, 4.0 / 60) << k.what << ": each step of a sequence ends on a frame";
        // Running on for 3 s gives a second, late end the time to happen; it would push
        // shotsFinished past shotsFired.
        advance(3);
        EXPECT_EQ(board->shotsFinished, board->shotsFired) << k.what << ": one end for one shot";
        board->removeFromParentAndCleanup(true);
        frame();
    }
}

// --- timed parts ---------------------------------------------------------------------------------

TEST_F(LanternShotsTest, TheGreenPartOfRedAndGreenComesAfterTheBlast) {
    // The blast reaches two rows up, to row 8, and the green column is three wide and six rows
    // high above the landing, so (6, 4) and (4, 6) can be cleared by the green part alone. The
    // checks at 0.5 s and 0.6 s lie on either side of its start at 0.55 s.
    start(fullLevel(20, true));
    landAt(10, 5, true);
    board->bubbleRedAndGreenLanternMerge(10, 5, true);
    advance(0.5);
    EXPECT_EQ(board->board[9][5], nullptr) << "the blast has run";
    EXPECT_NE(board->board[6][4], nullptr) << "four rows up only the green reaches";
    advance(0.1);
    EXPECT_EQ(board->board[6][4], nullptr);
    EXPECT_EQ(board->board[4][6], nullptr);
}

TEST_F(LanternShotsTest, TheGreenPartOfGreenAndBlueComesAfterTheBand) {
    // The band covers rows 9 to 11, so (7, 5) belongs to the green part alone. It must still stand
    // at 0.65 s and be gone at 0.75 s.
    start(fullLevel(20, true));
    landAt(10, 5, true);
    board->bubbleGreenAndBlueLanternMerge(10, 5, true);
    EXPECT_EQ(board->board[11][0], nullptr) << "the band destroys at once";
    advance(0.65);
    EXPECT_NE(board->board[7][5], nullptr);
    advance(0.1);
    EXPECT_EQ(board->board[7][5], nullptr);
}

TEST_F(LanternShotsTest, RedGreenAndBlueDestroysNothingBeforeItsFireSweep) {
    start(fullLevel(20, true));
    landAt(10, 5, true);
    Cells before = occupied();
    board->bubbleRedAndGreenAndBlueLanternMerge(10, 5, true);
    // Without this the comparison below would fail on the landing cell, which empties long before
    // the sweep.
    before.erase({10, 5});  // the landed bubble leaves its cell at once
    // The sweep runs at 4.2 s, so the grid is compared just before it, at 4.15 s, and looked at
    // again just after it, at 4.25 s.
    advance(4.15);
    EXPECT_EQ(occupied(), before);
    advance(0.1);
    EXPECT_EQ(board->board[7][0], nullptr);
    EXPECT_EQ(board->board[13][11], nullptr) << "the sweep marks the whole band at once; its flames spread";
}

TEST_F(LanternShotsTest, GreenYellowAndBlueDestroysWithTheWaveFromTheRightEdge) {
    start(fullLevel(20, true));
    landAt(10, 2, true);
    board->bubbleGreenAndYellowAndBlueLanternMerge(10, 2, true);
    // From column 2 the right edge is 11 - 2 = 9 cells away, so the wave destroys at 1.35 + 0.64 +
    // 1.8 = 3.79 s. The cell is checked 0.05 s before and 0.05 s after that.
    float wave = 0.15f * 9 + 0.64f + 1.8f;
    advance(wave - 0.05);
    EXPECT_NE(board->board[10][11], nullptr);
    advance(0.1);
    EXPECT_EQ(board->board[10][11], nullptr);
    EXPECT_EQ(board->board[10][0], nullptr) << "the wave marks every column at once; its animation spreads";
}

// --- board lanterns and the end of the shot ------------------------------------------------------

TEST_F(LanternShotsTest, AReachedBoardLanternLeavesTheEndToItsOwnEffect) {
    // Each board lantern in ring 1 of a red lantern landing at (20, 5).
    for (const char* kind : {"6", "7", "8", "9"}) {
        start(fullLevel(20, true, {{19, 5, kind}}));
        board->onBtnRedLantern();
        // The difference is taken because the count is the board's running total and need not
        // start at zero for this shot.
        int effectsBefore = board->lanternEffectCount;
        ASSERT_TRUE(shootInto(20, 5)) << kind;
        EXPECT_FALSE(board->endOfShotScheduled) << kind << ": the red blast leaves the end to the board lantern";
        EXPECT_TRUE(board->blastChainPending) << kind;
        EXPECT_EQ(board->lanternEffectCount - effectsBefore, 2) << kind << ": the shot and the board lantern";
        double seconds = secondsUntilShotFinished();
        // The board lantern reacts 0.2 + 0.3 s after the landing and the end-of-shot steps take
        // another 0.3 s, so an end at or before 0.8 s could not have waited for it.
        EXPECT_GT(seconds, 0.2 + 0.3 + 0.3) << kind << ": not before the chained effect has started and waited";
        advance(4);
        EXPECT_EQ(board->shotsFinished, board->shotsFired) << kind;
        EXPECT_EQ(board->board[19][5], nullptr) << kind << ": the board lantern went off";
        board->removeFromParentAndCleanup(true);
        frame();
    }
}

// Both board lanterns lie in the rows that the four-lantern sweep from (20, 5) covers, the first
// of which is row 15. Unlike a red blast, this shot keeps its own end at 4.1 + 0.3 = 4.4 s, and
// the chained effects neither bring it forward, put it off nor repeat it.
TEST_F(LanternShotsTest, AFourLanternShotKeepsEveryChainedEffectFromEndingIt) {
    start(fullLevel(20, true, {{17, 5, "8"}, {16, 2, "6"}}));
    board->onBtnParrot();
    ASSERT_TRUE(shootInto(20, 5));
    double seconds = secondsUntilShotFinished();
    EXPECT_NEAR(seconds, 4.1 + 0.3, 2.5 / 60);
    advance(4);
    EXPECT_EQ(board->shotsFinished, board->shotsFired);
}

// --- the skip rule -------------------------------------------------------------------------------

struct SkipCase {
    const char* effect;
    const char* cell;  // what (10, 6) holds; "23" is set on a built bubble
    // True when the bubble must still be in its cell after the effect.
    bool survives;
};

void PrintTo(const SkipCase& k, std::ostream* out) { *out << k.effect << " on " << k.cell; }

class LanternSkipRule : public LanternFixture, public ::testing::WithParamInterface<SkipCase> {};

// Pairs each of the four single lanterns with each of the seven cells, 28 cases in all. The plain
// "2" is the control: it shows that the effect does reach the cell, without which the surviving
// kinds would prove nothing.
std::vector<SkipCase> skipCases() {
    std::vector<SkipCase> out;
    const std::pair<const char*, bool> kinds[] = {{"12", true},   {"17/2", true}, {"2+87", true}, {"2+132", true},
                                                  {"23", true},   {"11", true},   {"2", false}};
    for (const char* effect : {"red", "green", "yellow", "blue"})
        for (const auto& [cell, survives] : kinds) out.push_back({effect, cell, survives});
    return out;
}

// Puts the tested bubble at (10, 6), runs one effect that reaches this cell and looks at the grid
// straight away. No frame passes in between, so a plain bubble has to leave the grid during the
// call itself.
TEST_P(LanternSkipRule, ProofKindsSurviveAndPlainOnesGo) {
    const SkipCase& k = GetParam();
    bool blastProof = std::string(k.cell) == "23";
    buildOnly(fullLevel(20, true, {{10, 6, blastProof ? "2" : k.cell}}));
    Bubble* tested = board->board[10][6];
    ASSERT_NE(tested, nullptr);
    if (blastProof) tested->setType(23);  // the level's marker 23 becomes a colour when built
    std::string effect = k.effect;
    // Each landing reaches (10, 6).
    if (effect == "red") {
        landAt(10, 5, true);
        board->bubbleBlast(10, 5, true, 0.2f, "SuperBubble_Fire", 7, 0.05f, true);
    } else if (effect == "green") {
        // Green clears upwards from its landing, so it lands one row below the tested cell. Row 11
        // has the opposite parity to row 10, hence the false.
        landAt(11, 6, true);
        board->bubbleGreenLantern(11, 6, false);
    } else if (effect == "yellow") {
        landAt(10, 5, true);
        board->bubbleYellowLantern(10, 5, true, true, false);
    } else {
        landAt(10, 5, true);
        board->bubbleBlueLantern(10, 5, true);
    }
    // Compares addresses and does not read through the old pointer, which may no longer point to a
    // live bubble. A different bubble in the cell also counts as not having survived.
    EXPECT_EQ(board->board[10][6] == tested, k.survives);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LanternSkipRule, ::testing::ValuesIn(skipCases()),
                         [](const ::testing::TestParamInfo<SkipCase>& info) {
                             // GoogleTest does not accept a slash or a plus in a test name, so
                             // "17/2" under red becomes red_on_17_2.
                             std::string name = std::string(info.param.effect) + "_on_" + info.param.cell;
                             for (char& ch : name)
                                 if (ch == '/' || ch == '+') ch = '_';
                             return name;
                         });

// --- placeholders --------------------------------------------------------------------------------

TEST_F(LanternShotsTest, OnlyTheShotsCellGetsItsPlaceholderBack) {
    // The red lantern takes the placeholder's cell; the board lantern it sets off in ring 1
    // must not become a placeholder when its own green column starts there.
    start(fullLevel(20, true, {{20, 5, "2+132"}, {19, 5, "8"}}));
    board->onBtnRedLantern();
    ASSERT_TRUE(shootInto(20, 5));
    EXPECT_TRUE(board->placeholderReplaced);
    ASSERT_NE(board->board[20][5], nullptr);
    EXPECT_EQ(board->board[20][5]->getSubType(), BubbleKinds::kFaintPlaceholder) << "the landing cell is a placeholder again";
    // The board lantern reacts 0.5 s after the landing, so at 0.6 s its effect has started and has
    // dealt with its own cell.
    advance(0.6);
    EXPECT_EQ(board->board[19][5], nullptr) << "the set-off board lantern leaves an empty cell";
    ASSERT_GE(secondsUntilShotFinished(), 0);
}

// The effect also handles the cells of the side bubbles. With a placeholder waiting to be put
// back, it may restore the shot's own cell but must create nothing at a side cell that was empty.
TEST_F(LanternShotsTest, YellowAndBlueLeaveAnEmptySideCellEmpty) {
    start(fullLevel(12, true));
    landAt(11, 5, true);
    // These two fields are set by hand because no shot was fired here that could have taken a
    // placeholder's cell.
    board->placeholderReplaced = true;
    board->placeholderType = 2;
    Bubble* side = Bubble::initWithType(108);
    // The side bubble has a position and is a child of the board, but it is not entered in the
    // grid, so (14, 2) is empty before the effect too.
    side->setRowCol(eng::Vec2(14, 2));  // a cell below the board: nothing in it
    side->setFlag(parityAt(14));
    board->addChild(side);
    board->yellowShotBubbles[0] = side;
    board->bubbleYellowAndBlueLanternMerge(11, 5, parityAt(11));
    EXPECT_EQ(board->board[14][2], nullptr);
    EXPECT_EQ(board->board[11][5]->getSubType(), BubbleKinds::kFaintPlaceholder) << "the shot's own cell is restored";
    board->yellowShotBubbles[0] = nullptr;
}

// --- red and yellow ------------------------------------------------------------------------------

TEST_F(LanternShotsTest, RedAndYellowKeepsWhatItsFirstBlastReached) {
    // The first blast reaches a board lantern; the later two reach none. The shot must wait
    // for the board lantern's effect.
    start(fullLevel(20, true, {{9, 1, "8"}}));
    landAt(10, 1, false);
    // Both side cells lie on the far side of the board from the lantern at (9, 1), so just the
    // blast at (10, 1) reaches it. The later blasts then find nothing, and their result must not
    // overwrite the first one.
    std::array<GridCell, 2> sides{GridCell{4, 9}, GridCell{15, 9}};
    for (size_t i = 0; i < 2; ++i) {
        Bubble* side = Bubble::initWithType(108);
        side->setRowCol(eng::Vec2(static_cast<float>(sides[i].row), static_cast<float>(sides[i].column)));
        side->setFlag(parityAt(sides[i].row));
        board->addChild(side);
        board->yellowShotBubbles[i] = side;
    }
    board->bubbleRedAndYellowLanternMerge(10, 1, parityAt(10));
    EXPECT_FALSE(board->endOfShotScheduled) << "the third blast does not end the shot";
    EXPECT_TRUE(board->blastChainPending);
    board->yellowShotBubbles = {};
    // The board lantern goes off 0.5 s after the blast, so by 0.6 s its effect must have scheduled
    // the end.
    advance(0.6);
    EXPECT_TRUE(board->endOfShotScheduled) << "the board lantern's green column ends it";
}

// --- the experience of the four-lantern sweep ---------------------------------------------------

TEST_F(LanternShotsTest, TheFourLanternSweepGrantsSixExperienceABubbleThoughThePoolWraps) {
    // A swept bubble uses one pool sprite for its animation and one for its experience, so this
    // sweep needs more sprites than the pool has and some must be used again. A sprite reused
    // before its experience was granted would leave the total below six for each bubble.
    start(fullLevel(20, true));
    landAt(10, 5, true);
    size_t swept = board->lanternFootprint(LanternEffect::AllFour, 10, 5, true).size() - 1;  // the landing leaves first
    ASSERT_GT(swept * 2, static_cast<size_t>(BubbleLayer::kEffectSprites)) << "animations and experience share the pool";
    board->bubbleRedAndGreenAndYellowAndBlueLanternTeam(10, 5, true);
    // The sweep destroys at 1.3 s; running to 5.1 s lets the last sprites finish and grant their
    // experience before the total is read.
    advance(1.3 + 2.2 + 1.5 + 0.1);
    EXPECT_EQ(levelScene->experience, static_cast<int>(6 * swept));
}

// --- faults of the cannon around lanterns -------------------------------------------------------

TEST_F(LanternShotsTest, ThreeLanternsWithYellowLeaveTheCannonReadyAfterTheShot) {
    start(fullLevel(20, true));
    board->onBtnRedLantern();
    board->onBtnGreenLantern();
    board->onBtnYellowLantern();
    ASSERT_TRUE(shootInto(20, 5));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(board->leftShotFlying);
    EXPECT_FALSE(board->rightShotFlying);
    EXPECT_TRUE(board->isReadyForShot());
    EXPECT_TRUE(board->canSwap());
}

TEST_F(LanternShotsTest, TheYellowShotBurstsWhereAllThreeBubblesLanded) {
    start(fullLevel(20, true));
    board->onBtnYellowLantern();
    ASSERT_TRUE(shootInto(20, 5));
    // Read right after the landing and before settling, so the side bubbles must be gone as part
    // of the landing and not through a later tidy-up.
    for (Bubble* side : board->yellowShotBubbles) EXPECT_EQ(side, nullptr) << "the side bubbles are gone after the landing";
    EXPECT_FALSE(board->leftShotFlying || board->rightShotFlying) << "the landing waited for them";
    ASSERT_TRUE(settle());
    EXPECT_TRUE(board->isReadyForShot());
}

// The cannon bubble stops low on a pillar while its side bubbles fly on for many frames to the
// rows above: the landing waits for them however long, then bursts at all three cells.
TEST_F(LanternShotsTest, TheYellowShotWaitsForSideBubblesThatLandManyFramesLater) {
    std::vector<Put> pillar;
    // The pillar fills rows 4 to 15 of column 5 under four full rows, so the cannon bubble stops
    // at (16, 5) while the columns beside it are open up to row 4.
    for (int row = 4; row < 16; ++row) pillar.push_back({row, 5, "1"});
    start(fullLevel(4, true, pillar));
    board->onBtnYellowLantern();
    ASSERT_TRUE(shootInto(16, 5));
    ASSERT_TRUE(settle());
    // Scans the whole grid, as the side bubbles may land in other cells than expected; a shot
    // bubble of type 108 left anywhere means that a burst was missed.
    for (int r = 0; r < BubbleLayer::kRows; ++r)
        for (int c = 0; c < BubbleLayer::kColumns; ++c)
            if (const Bubble* bubble = board->board[r][c]) { EXPECT_NE(bubble->getType(), 108) << r << ", " << c; }
    EXPECT_EQ(board->board[16][5], nullptr) << "the cannon bubble burst where it landed";
    EXPECT_EQ(board->shotsFinished, board->shotsFired);
    EXPECT_TRUE(board->isReadyForShot()) << "the board takes the next shot";
}

// Changing the colours must not turn a loaded booster into an ordinary bubble, so each of the five
// types is loaded in turn and must come out unchanged.
TEST_F(LanternShotsTest, ReColouringTheCannonLeavesBoostersAlone) {
    for (BubbleType kind : {105, 106, 107, 108, 109}) {
        start(fullLevel(4, true));
        board->setReadyBubbleType(kind);
        board->changeCannonColors();
        EXPECT_EQ(board->readyBubble->getType(), kind);
        board->removeFromParentAndCleanup(true);
        frame();
    }
}

// --- gift bags in a band ----------------------------------------------------------------------

struct BandGiftCase {
    const char* what;
    std::function<void(BubbleLayer*)> effect;
    // Seconds from the call of the effect.
    double lastPart;  // when the part that ends the shot runs
    float wait;       // the wait it ends the shot with
};

// The scan at the start finds the gift bag, but the end of the shot may be scheduled just when the
// last part runs. The board lantern in the same band would normally take over the end; here the
// bag's longer wait has to win.
TEST_F(LanternShotsTest, AGiftBagInTheBandEndsTheShotFromTheLastPartEvenPastABoardLantern) {
    // From column 5 the water wave destroys at 0.15 * 5 + 0.64 + 1.8 = 3.19 s and then asks for
    // 1.1 + 0.8 + 0.5 + 2.3 = 4.7 s. The four-lantern sweep counts the 5 cells from the landing to
    // the bag in column 0: 1.0 + 0.8 + 2.4 = 4.2 s.
    const BandGiftCase cases[] = {
        {"red, green and blue: the fire sweep", [](BubbleLayer* b) { b->bubbleRedAndGreenAndBlueLanternMerge(10, 5, true); },
         4.2, 0.15f * 11 + 0.56f + 2.3f},
        {"green, yellow and blue: the water wave", [](BubbleLayer* b) { b->bubbleGreenAndYellowAndBlueLanternMerge(10, 5, true); },
         0.15 * 5 + 0.64 + 1.8, 0.1f * 11 + 0.8f + 0.5f + 2.3f},
        {"four lanterns: the sweep", [](BubbleLayer* b) { b->bubbleRedAndGreenAndYellowAndBlueLanternTeam(10, 5, true); },
         1.3, 0.2f * 5 + 0.8f + 2.4f},
    };
    for (const BandGiftCase& k : cases) {
        // A gift bag three rows up in column 0 and a board lantern in the band's last column.
        buildOnly(fullLevel(20, true, {{7, 0, "66"}, {13, 10, "8"}}));
        landAt(10, 5, false);
        k.effect(board);
        EXPECT_TRUE(board->giftBagHit) << k.what << ": the scan at the start found the bag";
        double t = 0;
        // Steps frame by frame to catch the moment at which the end is scheduled. The limit of 8 s
        // stops an endless loop, and a case that reaches it fails the next check because t is far
        // from lastPart.
        for (; t < 8 && !board->endOfShotScheduled; t += 1.0 / 60) frame();
        EXPECT_NEAR(t, k.lastPart, 3.0 / 60) << k.what;
        EXPECT_NEAR(postShotWait, k.wait, 1e-4) << k.what;
        board->removeFromParentAndCleanup(true);
        frame();
    }
}
