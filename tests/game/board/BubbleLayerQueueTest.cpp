/*
 * Follows the cannon bubble and the two waiting bubbles through shots, swaps and the super swap.
 * The tests compare bubble pointers to see who holds which place, and positions or visibility to
 * see what the player is shown. Pointers change before the movement ends, so position checks come
 * after the runner has advanced or the board has settled.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"

using playtest::PlayFixture;

class BubbleLayerQueueTest : public PlayFixture {
protected:
    // Waits for the board to accept a shot, then fires and lands it. A failed assertion here
    // leaves this helper but not the calling test.
    void fire(float degrees) {
        ASSERT_TRUE(waitUntilReady());
        fireAndLand(pointAt(degrees));
    }
};

// With nothing but 2s on the board, the bubble that moves up to the cannon, the second waiting
// bubble and its stored type must be 2 after one shot.
TEST_F(BubbleLayerQueueTest, ABoardOfOneColourFeedsOnlyThatColour) {
    build(LevelFixture().parity(true).targets(1).rows({"2 2 2 2 2 2 2 2 2 2 2 2"}));
    fire(0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(board->waitBubbles[1]->getType(), 2);
    EXPECT_EQ(board->readyBubble->getType(), 2);
    EXPECT_EQ(board->waitBubbleTypes[1], 2);
}

TEST_F(BubbleLayerQueueTest, AShotMovesTheQueueOnAndCountsDown) {
    build(LevelFixture().parity(true).targets(1).rows({"1 2 3 4 1 2 3 4 1 2 3 4"}), 0, 12);
    ASSERT_TRUE(waitUntilReady());
    Bubble* waiting = board->waitBubbles[0];
    fire(20);
    // Checked before settling: the places have been handed on by the time the shot has landed,
    // while the positions below are tested after the movement.
    EXPECT_EQ(board->readyBubble, waiting);
    EXPECT_EQ(board->remainingBubbleCount, 11);
    ASSERT_TRUE(settle());
    EXPECT_EQ(board->readyBubble->getPosition(), ShotConstants::kCannon);
    EXPECT_EQ(board->waitBubbles[0]->getPosition(), ShotConstants::kFirstWaiting);
    EXPECT_FLOAT_EQ(board->waitBubbles[0]->getScaleX(), ShotConstants::kFirstWaitingScale);
    EXPECT_EQ(listener.shotCounts.back(), std::make_pair(11, false));
}

TEST_F(BubbleLayerQueueTest, TheAddShotsHintAndTheMovesPanel) {
    // Eleven shots, so that the first one leaves 10, the count at which the hint is expected.
    build(LevelFixture().parity(true).targets(1).rows({"1 2 3 4 1 2 3 4 1 2 3 4"}), 0, 11);
    fire(-20);
    ASSERT_TRUE(settle());
    EXPECT_EQ(levelScene->addShotsHints, 1) << "with fewer than 4 stored versions the hint comes at 10";
    // The next shot leaves 5. That opens the moves panel and must not repeat the hint.
    board->remainingBubbleCount = 6;
    fire(20);
    ASSERT_TRUE(settle());
    EXPECT_EQ(levelScene->addShotsHints, 1);
    EXPECT_EQ(listener.count("moves"), 1);
}

TEST_F(BubbleLayerQueueTest, ASwapExchangesTheCannonAndTheFirstWaitingBubble) {
    build(LevelFixture().parity(true).targets(1).rows({"1 2 3 4 1 2 3 4 1 2 3 4"}));
    ASSERT_TRUE(waitUntilReady());
    Bubble* cannon = board->readyBubble;
    Bubble* waiting = board->waitBubbles[0];
    // The swap goes through touch input here, so the touch area is tested together with the
    // exchange.
    runner.touchDown({330, 250});
    runner.touchUp({330, 250});
    EXPECT_EQ(board->readyBubble, waiting);
    EXPECT_EQ(board->waitBubbles[0], cannon);
    EXPECT_EQ(listener.count("swap"), 1);
    EXPECT_EQ(levelScene->peopleStates.back(), 9);
    EXPECT_FALSE(board->isReadyForShot()) << "the bubbles are still changing places";
    runner.advance(0.3);
    EXPECT_EQ(board->readyBubble->getPosition(), ShotConstants::kCannon);
    EXPECT_TRUE(board->isReadyForShot());
}

// Three shots let one test reach the three refusals: the first shot covers the flight and the
// moving queue, and the second leaves a single shot.
TEST_F(BubbleLayerQueueTest, ASwapIsRefusedInFlightWhileTheQueueMovesAndOnTheLastShot) {
    build(LevelFixture().parity(true).targets(1).rows({"1 2 3 4 1 2 3 4 1 2 3 4"}), 0, 3);
    ASSERT_TRUE(waitUntilReady());
    board->onTouch(pointAt(5));
    runner.advance(0.2);
    ASSERT_TRUE(board->shotFlying);
    Bubble* waiting = board->waitBubbles[0];
    board->onSwapBubble();
    EXPECT_EQ(board->waitBubbles[0], waiting) << "in flight";
    // Steps frame by frame to catch the short time in which the queue moves. The limit of 300
    // makes a queue that never moves fail the assertion below instead of looping forever.
    for (int i = 0; i < 300 && !board->queueMoving; ++i) runner.stepFrame();
    ASSERT_TRUE(board->queueMoving);
    Bubble* cannon = board->readyBubble;
    board->onSwapBubble();
    EXPECT_EQ(board->readyBubble, cannon) << "while the queue moves";
    ASSERT_TRUE(settle());
    fire(-5);
    ASSERT_TRUE(settle());
    ASSERT_EQ(board->remainingBubbleCount, 1);
    cannon = board->readyBubble;
    board->onSwapBubble();
    EXPECT_EQ(board->readyBubble, cannon) << "one shot left";
}

// The bubbles rotate one place: cannon, first, second become first, second, cannon. Four shots
// minus the two fired leave 2, where the swap falls back to an exchange of two.
TEST_F(BubbleLayerQueueTest, SuperSwapRotatesThreeBubblesWhileThreeShotsAreLeft) {
    build(LevelFixture().parity(true).targets(1).rows({"1 2 3 4 1 2 3 4 1 2 3 4"}), 0, 4);
    ASSERT_TRUE(waitUntilReady());
    board->onBtnSuperSwap();
    EXPECT_TRUE(board->waitBubbles[1]->isVisible());
    Bubble* cannon = board->readyBubble;
    Bubble* first = board->waitBubbles[0];
    Bubble* second = board->waitBubbles[1];
    board->onSwapBubble();
    EXPECT_EQ(board->readyBubble, first);
    EXPECT_EQ(board->waitBubbles[0], second);
    EXPECT_EQ(board->waitBubbles[1], cannon);
    // Lets the rotation finish before the next shot, as an exchange blocks shooting while the
    // bubbles move.
    runner.advance(0.3);
    fire(10);
    ASSERT_TRUE(settle());
    fire(-10);
    ASSERT_TRUE(settle());
    ASSERT_EQ(board->remainingBubbleCount, 2);
    EXPECT_FALSE(board->waitBubbles[1]->isVisible()) << "two shots left: the second place stays empty";
    cannon = board->readyBubble;
    first = board->waitBubbles[0];
    board->onSwapBubble();
    EXPECT_EQ(board->readyBubble, first) << "a two-bubble swap";
    EXPECT_EQ(board->waitBubbles[0], cannon);
}
