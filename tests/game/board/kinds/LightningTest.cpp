/*
 * Tests a lightning strike, started by calling strikeRandomBubbles on a board that is ready for a
 * shot. Struck bubbles leave the grid at once but stay as children of the board while they are
 * shown, so the tests count grid cells with occupied and shown bubbles with struck. Since the
 * targets are random, the checks use totals or levels with so few candidates that all of them must
 * be hit. Later checks advance the clock to see attachments and lanterns react and touch come
 * back.
 */
#include <gtest/gtest.h>

#include <string>

#include "../PlayFixture.h"
#include "engine/core/EventListener.h"

using playtest::PlayFixture;

namespace {

class LightningTest : public PlayFixture {
protected:
    // Both row bounds are included, and the defaults cover the whole grid.
    int occupied(int fromRow = 0, int toRow = BubbleLayer::kRows - 1) const {
        int n = 0;
        for (int row = fromRow; row <= toRow; ++row) {
            for (int column = 0; column < BubbleLayer::kColumns; ++column) n += board->board[row][column] != nullptr;
        }
        return n;
    }
    // Struck bubbles are drawn over the board while they go.
    int struck() const {
        // Children that are not bubbles give a null cast and add nothing; the z-order tells a
        // struck bubble from other bubble children.
        int n = 0;
        for (eng::Node* child : board->getChildren()) n += dynamic_cast<Bubble*>(child) && child->getLocalZOrder() == 100;
        return n;
    }
    // Two targets to rescue and one on the board: the level never ends under the tests.
    static LevelFixture level(const std::vector<std::string>& rows) {
        return LevelFixture().parity(true).targets(2).rows(rows);
    }
    static std::string fullRow(const char* cell) {
        std::string line;
        for (int i = 0; i < BubbleLayer::kColumns; ++i) line += std::string(i ? " " : "") + cell;
        return line;
    }
};

// With five candidates all five are struck; with 24 the number stops at eight.
TEST_F(LightningTest, AFewCandidatesAreAllStruckAndManyGiveEight) {
    struct Case {
        std::vector<std::string> rows;
        int before, after;
    };
    for (const Case& c : {Case{{"1 2 3 4 1+52 . . . . . . ."}, 5, 5}, Case{{fullRow("1"), "2+52 " + fullRow("2")}, 24, 8}}) {
        SCOPED_TRACE(c.before);
        build(level(c.rows), 0, 10);
        ASSERT_TRUE(waitUntilReady());
        ASSERT_EQ(occupied(), c.before);
        // Makes sure that nothing is drawn at that z-order beforehand, so the count after the call
        // comes from the strike alone.
        ASSERT_EQ(struck(), 0);
        board->strikeRandomBubbles();
        EXPECT_EQ(struck(), c.after);
        // An upper bound, as the check allows more bubbles to leave the grid than were struck.
        EXPECT_LE(occupied(), c.before - c.after) << "struck bubbles leave the grid at once";
    }
}

// Of 16 rows the lowest thirteen are rows 3 to 15, so rows 0 to 2 must keep 3 * 12 = 36 bubbles.
// At least eight of the 192 bubbles go, which leaves 184 at most.
TEST_F(LightningTest, OnlyTheLowestThirteenRowsAreStruck) {
    std::vector<std::string> rows(16, fullRow("3"));
    rows[0] = "3+52 " + fullRow("3");
    build(level(rows), 0, 10);
    ASSERT_TRUE(waitUntilReady());
    board->strikeRandomBubbles();
    EXPECT_EQ(occupied(0, 2), 36) << "the three rows above the band keep every bubble";
    EXPECT_LE(occupied(), 16 * 12 - 8);
}

TEST_F(LightningTest, BadBoonsAreNeverStruckAndAddShotsAttachmentsReact) {
    // Columns 0 to 6 carry the attachment that must be spared, which leaves columns 7 to 11 as
    // five candidates. That is fewer than eight, so all of them are struck and the result does not
    // depend on chance.
    build(level({"1+15 2+15 3+15 4+15 1+15 2+15 3+15 1+16 1 2 3 4+52"}), 0, 10);
    ASSERT_TRUE(waitUntilReady());
    board->strikeRandomBubbles();
    for (int column = 0; column < 7; ++column) EXPECT_NE(board->board[0][column], nullptr) << column;
    // Starts at column 8 because column 7 holds the add-shots attachment, whose cell is checked
    // after the wait.
    for (int column = 8; column < 12; ++column) EXPECT_EQ(board->board[0][column], nullptr) << column;
    ASSERT_TRUE(waitUntilReady(5));
    EXPECT_EQ(board->board[0][7], nullptr) << "the add-shots attachment went off";
}

// At the end of its show the strike gives touch back only while no shot is still resolving.
TEST_F(LightningTest, TheShowGivesTouchBackOnlyWhenNoShotResolves) {
    for (bool resolving : {true, false}) {
        SCOPED_TRACE(resolving);
        build(level({fullRow("1"), "2+52 " + fullRow("2")}), 0, 10);
        ASSERT_TRUE(waitUntilReady());
        board->strikeRandomBubbles();
        // Stops shortly before the end of the show, so that the next 0.2 s contain its end and
        // little else.
        runner.advance(1.9f);
        // A shot whose effects run longer than the show holds touch off meanwhile.
        if (resolving) ++board->shotsFired;
        // Touch is switched off by hand in both cases, so if it is on afterwards, the end of the
        // show must have switched it on.
        board->touchListener->setEnabled(false);
        runner.advance(0.2f);
        EXPECT_EQ(board->touchListener->isEnabled(), !resolving);
        // Takes back the shot that was never fired, so the counters agree again before the next
        // build.
        if (resolving) --board->shotsFired;
    }
}

// A struck lantern must run its own effect and then close the shot; if nothing closed it, the
// board would stay blocked and the last wait would time out.
TEST_F(LightningTest, AStruckBoardLanternGoesOffAndEndsTheShot) {
    build(level({". 1 1 6 1 2+52 . . . . . ."}), 0, 10);  // five candidates: every one is struck
    ASSERT_TRUE(waitUntilReady());
    board->strikeRandomBubbles();
    EXPECT_TRUE(board->boardLanternTriggered);
    runner.advance(3);
    EXPECT_EQ(board->board[0][3], nullptr) << "the lantern went off";
    ASSERT_TRUE(waitUntilReady(8)) << "the lantern's effect ends the shot and the board takes shots again";
}

TEST_F(LightningTest, TheStrikeEndsLikeAShotAndGivesTouchBack) {
    build(level({fullRow("1"), "2+52 " + fullRow("2")}), 0, 10);
    ASSERT_TRUE(waitUntilReady());
    board->strikeRandomBubbles();
    EXPECT_FALSE(board->touchListener->isEnabled()) << "the show keeps touch off";
    // Ten is the number of shots the level was built with.
    EXPECT_EQ(board->remainingBubbleCount, 10) << "a strike costs no shot";
    ASSERT_TRUE(waitUntilReady(5));
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Playing);
}

}  // namespace
