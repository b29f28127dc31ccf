/*
 * Tests the extra shots a player gets through onBtnEnergyBubble: how many each kind adds, when
 * they arrive, when touch returns and how a lost level goes on. The amounts are first checked
 * through addedShotsOf alone, as a function of kind and "versions". The board tests then build a
 * small grid, wait until the board takes a shot, press the button and step time past the waits
 * before they look at the board, the listener and the scene.
 */
#include <gtest/gtest.h>

#include "../PlayFixture.h"
#include "engine/core/EventListener.h"
#include "game/board/BubbleType.h"

using playtest::PlayFixture;

namespace {

// One rescue target in a pair of reds under a full top row: a red shot into (1, 2) frees it.
LevelFixture oneTargetLevel() {
    // Row 1 is shifted, so (1, 2) touches (0, 3) above it and (1, 3) beside it. Both are type 2,
    // and a third 2 landing there completes the group that holds the target.
    return LevelFixture().parity(true).targets(1).rows({"3 4 1 2+52 3 4 1 2 3 4 1 2", ". . . 2 . . . . . . . ."});
}

TEST(AddShotsCount, ShotsByKindAndVersions) {
    struct Case {
        int kind, versions, shots;
    };
    // Kinds 0 and 1 are tried with both settings: 10 shots at versions 3, 5 at versions 12. Kind 4
    // already gives 5 at versions 4.
    for (const Case& c : {Case{1, 3, 10}, Case{1, 12, 5}, Case{2, 3, 10}, Case{4, 4, 5}, Case{0, 3, 10},
                          Case{0, 12, 5}, Case{-1, 3, 3}, Case{-2, 12, 3}, Case{-3, 3, 2}, Case{-4, 12, 5},
                          Case{-5, 3, 10}, Case{-9, 12, 5}}) {
        EXPECT_EQ(BubbleLayer::addedShotsOf(c.kind, c.versions), c.shots) << c.kind << " " << c.versions;
    }
}

// Installs since the first release store "versions" 12: the paid kinds add five shots.
class AddShotsTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Must be stored before build(), which drops the UserData instance and then creates the
        // board.
        storeIntSetting("versions", 12);
    }
    // A board that has no touch listener counts as touch off.
    bool touchOn() const { return board->touchListener && board->touchListener->isEnabled(); }
    // Recognises the show by z-order 10 together with the exact position (360, 640), so a change
    // to either makes this return 0.
    int showsOverTheBoard() const {
        int n = 0;
        for (eng::Node* child : board->getChildren()) {
            n += child->getLocalZOrder() == 10 && child->getPosition() == eng::Vec2(360, 640);
        }
        return n;
    }
};

TEST_F(AddShotsTest, ShotsArriveAfterTheirWaitAndTouchComesBackLater) {
    struct Case {
        int kind;
        float wait;
        int shots;
        bool show;
    };
    for (const Case& c : {Case{-4, 0.5f, 5, false}, Case{-3, 0.5f, 2, false}, Case{-1, 2, 3, true},
                          Case{0, 2, 5, true}, Case{2, 2, 5, true}}) {
        SCOPED_TRACE(c.kind);
        build(oneTargetLevel(), 0, 7);
        ASSERT_TRUE(waitUntilReady());
        // Drops what was recorded while the board got ready, so the checks below see this purchase
        // alone.
        levelScene->addedCounts.clear();
        listener.shotCounts.clear();
        board->onBtnEnergyBubble(c.kind);
        EXPECT_TRUE(board->addShotsRunning);
        EXPECT_FALSE(touchOn());
        EXPECT_EQ(showsOverTheBoard(), c.show ? 1 : 0);
        // Stops 0.05 s short of the wait, for kind 0 at 1.95 s, where the count must still be 7.
        // The next 0.1 s crosses the mark.
        runner.advance(c.wait - 0.05f);
        EXPECT_EQ(board->remainingBubbleCount, 7);
        runner.advance(0.1f);
        EXPECT_EQ(board->remainingBubbleCount, 7 + c.shots);
        EXPECT_EQ(levelScene->addedCounts, std::vector<int>{c.shots});
        EXPECT_FALSE(touchOn()) << "touch stays off 0.7 s more";
        EXPECT_TRUE(listener.shotCounts.empty()) << "the count is reported when touch comes back";
        // Brings the total to the wait plus 0.75 s, just past the 0.7 s that touch stays off.
        runner.advance(0.7f);
        EXPECT_TRUE(touchOn());
        EXPECT_FALSE(board->addShotsRunning);
        ASSERT_FALSE(listener.shotCounts.empty());
        EXPECT_EQ(listener.shotCounts.back(), std::make_pair(7 + c.shots, false));
    }
}

TEST_F(AddShotsTest, ShotsBoughtAfterTheLossPutTheLevelBackIntoPlay) {
    build(oneTargetLevel(), 2, 1);
    ASSERT_TRUE(waitUntilReady());
    // Spends the only shot without a match: in (1, 9) a 4 meets a single other 4, at (0, 9), so
    // nothing goes and the target stays.
    board->setReadyBubbleType(4);
    eng::Vec2 point;
    ASSERT_TRUE(aimInto({1, 9}, point));
    fireAndLand(point);
    ASSERT_TRUE(settle());
    ASSERT_EQ(board->levelResult, BubbleLayer::LevelResult::Lost);
    runner.advance(1.5);
    ASSERT_EQ(listener.gameOvers.size(), 1u);
    EXPECT_FALSE(board->readyBubble->isVisible());
    // Set by hand, as the grid has no death bubble to hit.
    board->deathBubbleHit = true;

    board->onBtnEnergyBubble(0);
    EXPECT_FALSE(board->deathBubbleHit) << "buying shots ends a death bubble's loss";
    // Covers the 2 s wait and the 0.7 s without touch. The count was 0 after the loss, so 5 is the
    // purchase alone.
    runner.advance(2.8);
    EXPECT_EQ(board->remainingBubbleCount, 5);
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Playing);
    EXPECT_TRUE(board->readyBubble->isVisible());
    EXPECT_TRUE(board->waitBubbles[0]->isVisible());
    EXPECT_FALSE(board->waitBubbles[1]->isVisible()) << "the third bubble only with the super swap";
    ASSERT_TRUE(waitUntilReady());
    board->setReadyBubbleType(2);
    ASSERT_TRUE(aimInto({1, 2}, point));
    fireAndLand(point);
    ASSERT_TRUE(settle());
    EXPECT_EQ(board->levelResult, BubbleLayer::LevelResult::Won);
    // Still the one call from the first loss; the win adds none.
    EXPECT_EQ(listener.gameOvers.size(), 1u);
}

TEST_F(AddShotsTest, TheSecondPlayOnLoadsAColourBubble) {
    build(oneTargetLevel(), 0, 3);
    ASSERT_TRUE(waitUntilReady());
    // A known type, so the test can see that the colour bubble takes its place in the cannon while
    // 3 is kept in savedReadyType.
    board->setReadyBubbleType(3);
    board->onBtnEnergyBubble(1);
    runner.advance(2.1);
    EXPECT_EQ(board->readyBubble->getType(), BubbleKinds::kColourBubble);
    EXPECT_TRUE(board->colourModeOn);
    EXPECT_EQ(board->savedReadyType, 3);
    EXPECT_EQ(board->remainingBubbleCount, 3 + BubbleLayer::addedShotsOf(1, board->versions));
}

}  // namespace

namespace {

// The colour bubble the second play-on loads takes the groups around its landing cell.
TEST_F(AddShotsTest, TheLoadedColourBubbleTakesTheGroupsAroundIt) {
    // The cell aimed at, (1, 2), lies under the pair of 2s in columns 2 and 3. The 1s to their
    // left and the 3s to their right are the groups that must stay.
    build(LevelFixture().parity(true).targets(2).rows({"1 1 2 2 3 3 4 4 1 2 3 4+52", ". . . . . . . . . . . ."}), 0, 3);
    ASSERT_TRUE(waitUntilReady());
    board->onBtnEnergyBubble(1);
    runner.advance(2.8);
    ASSERT_EQ(board->readyBubble->getType(), BubbleKinds::kColourBubble);
    ASSERT_TRUE(waitUntilReady());
    eng::Vec2 point;
    ASSERT_TRUE(aimInto({1, 2}, point));
    fireAndLand(point);
    ASSERT_TRUE(settle());
    // Its upper neighbours are (0, 2) and (0, 3): their group of kind 2 goes.
    EXPECT_EQ(board->board[0][2], nullptr);
    EXPECT_EQ(board->board[0][3], nullptr);
    EXPECT_EQ(board->board[1][2], nullptr) << "the colour bubble goes with them";
    EXPECT_NE(board->board[0][1], nullptr) << "groups it does not touch stay";
    EXPECT_NE(board->board[0][4], nullptr);
    EXPECT_FALSE(board->colourModeOn);
}

}  // namespace
