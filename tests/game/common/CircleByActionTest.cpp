/*
 * Checks that CircleByAction moves a node counterclockwise from the top of its circle by a fixed
 * angle per update, whatever the frame length, while its end follows the clock.
 */
#include "game/common/CircleByAction.h"

#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"

namespace {

class CircleByActionTest : public EngineFixture {
protected:
    eng::Node* node() {
        eng::Node* n = eng::Node::create();
        n->setPosition(5, 5);
        scene->addChild(n);
        return n;
    }
};

TEST_F(CircleByActionTest, OneTurnPerDurationAtSixtyFrames) {
    eng::Node* target = node();
    target->runAction(CircleByAction::create(1.0f, eng::Vec2(360, 640), 100));
    runner.stepFrame();
    // The step is 6 degrees: x = 360 - 100 sin 6 = 349.55 and y = 640 + 100 cos 6 = 739.45. The
    // node's own start at (5, 5) plays no part.
    EXPECT_NEAR(target->getPositionX(), 349.55f, 0.01f);  // theta = 2 pi / 60: left and down
    EXPECT_NEAR(target->getPositionY(), 739.45f, 0.01f);
    runner.runFrames(14);
    EXPECT_NEAR(target->getPositionX(), 260.0f, 0.01f);  // a quarter turn: the left point
    EXPECT_NEAR(target->getPositionY(), 640.0f, 0.01f);
    runner.runFrames(45);
    EXPECT_NEAR(target->getPositionX(), 360.0f, 0.01f);  // 60 updates: back at the top
    EXPECT_NEAR(target->getPositionY(), 740.0f, 0.01f);
}

TEST_F(CircleByActionTest, SpeedFollowsTheFrameRateNotTheClock) {
    eng::Node* target = node();
    target->runAction(CircleByAction::create(1.0f, eng::Vec2(360, 640), 100));
    eng::HeadlessRunner slow(1.0f / 30);
    slow.runFrames(30);  // one second at 30 frames: half a turn
    EXPECT_NEAR(target->getPositionX(), 360.0f, 0.01f);
    EXPECT_NEAR(target->getPositionY(), 540.0f, 0.01f);
    // A few frames beyond the one-second duration: the action ends on time even with only half the
    // circle done.
    slow.runFrames(5);
    EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
}

}  // namespace
