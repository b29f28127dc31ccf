/*
 * Runs small scenes through the physics world and compares positions, velocities and angles with
 * values worked out by hand. Each test starts from the fixture's fresh world, adds bodies and
 * steps frames, with gravity switched off where it would blur the effect being measured. The link
 * between node and body is checked both ways: a dynamic body carries its node along, while a
 * static node, or a dynamic one placed by hand, carries its body. Parameterized suites repeat a
 * check over restitutions, frame lengths and parent transforms.
 */
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Director.h"
#include "engine/physics/PhysicsFixture.h"

using eng::Node;
using eng::PhysicsBody;
using eng::PhysicsMaterial;
using eng::Size;
using eng::Vec2;

namespace {
constexpr float kPi = 3.14159265f;
}

class PhysicsWorldTest : public PhysicsFixture {};

TEST_F(PhysicsWorldTest, BallFallsUnderGravityAndRestsInsideEdgeBox) {
    // Inner bottom surface: 640 - 600 + 1 (half the border).
    addBody(PhysicsBody::createEdgeBox(Size(700, 1200), {}, 2), {360, 640});
    Node* ball = addBall({360, 900});

    runner.advance(0.5);
    // Free fall: g t^2 / 2 = 62.5 px (stepped integration runs a little ahead).
    EXPECT_NEAR(ball->getPositionY(), 900 - 62.5f, 3.0f);
    // Speed after half a second is g t, or 250 px/s downward.
    EXPECT_NEAR(bodyOf(ball)->getVelocity().y, -kGravity * 0.5f, 10.0f);

    runner.advance(4.0);
    // Inner surface at 41 plus the ball's radius of 20.
    EXPECT_NEAR(ball->getPositionY(), 41 + 20, 1.0f);
    EXPECT_NEAR(ball->getPositionX(), 360, 0.01f);
    EXPECT_LT(bodyOf(ball)->getVelocity().length(), 1.0f);
}

// Speed after the bounce is restitution times the speed before it, and height grows with the
// square of speed. A restitution of 0.5 therefore gives 0.25 of the drop, and 0.8 gives 0.64.
struct BounceCase {
    const char* name;
    float restitution;
    float expectedRatio;  // rebound height over drop height
};
void PrintTo(const BounceCase& c, std::ostream* os) { *os << c.name; }

class PhysicsBounceTest : public PhysicsFixture, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(PhysicsBounceTest, ReboundHeightFollowsRestitutionSquared) {
    const float drop = 400;
    // Restitutions multiply, so a floor of 1 leaves the ball's own value as the product.
    addFloor(100, {0.1f, 1.0f, 0.5f});
    Node* ball = addBall({360, 100 + 20 + drop}, 20, {0.1f, GetParam().restitution, 0.5f});
    PhysicsBody* body = bodyOf(ball);

    bool bounced = false;
    float peak = 0;
    // The frame limit ends the loop even if the ball never bounces. The fall takes about 1.26 s
    // and the liveliest rebound about 1 s more to its peak, well within 600 frames.
    for (int frame = 0; frame < 600; ++frame) {
        float before = body->getVelocity().y;
        runner.stepFrame();
        float after = body->getVelocity().y;
        // The bounce shows as the vertical velocity turning from negative to zero or more within
        // one frame.
        if (!bounced && before < 0 && after >= 0) bounced = true;
        // Measured from the resting height, floor top 100 plus radius 20, so that it compares
        // directly with the drop.
        if (bounced) peak = std::max(peak, ball->getPositionY() - 120);
        // Falling again means the peak has passed; later, smaller bounces do not matter.
        if (bounced && after < 0) break;
    }
    ASSERT_TRUE(bounced);
    EXPECT_NEAR(peak / drop, GetParam().expectedRatio, 0.04f);
}

INSTANTIATE_TEST_SUITE_P(Restitutions, PhysicsBounceTest,
                         ::testing::Values(BounceCase{"Dead", 0.0f, 0.0f}, BounceCase{"Half", 0.5f, 0.25f},
                                           BounceCase{"Lively", 0.8f, 0.64f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldTest, RestitutionsOfBothSurfacesMultiply) {
    addFloor(100, {0.1f, 0.0f, 0.5f});  // a dead floor absorbs even a lively ball
    Node* ball = addBall({360, 300}, 20, {0.1f, 1.0f, 0.5f});
    float lowest = 1e9f, highestAfter = 0;
    for (int frame = 0; frame < 180; ++frame) {
        runner.stepFrame();
        lowest = std::min(lowest, ball->getPositionY());
        // Heights count only once the ball has come within 5 px of its resting height. Otherwise
        // the fall from 300 would itself be taken for a rebound.
        if (lowest < 125) highestAfter = std::max(highestAfter, ball->getPositionY());
    }
    EXPECT_NEAR(lowest, 120, 1.5f);
    EXPECT_LT(highestAfter, 123);
}

class PhysicsFrameLengthTest : public PhysicsFixture, public ::testing::WithParamInterface<float> {};

TEST_P(PhysicsFrameLengthTest, MotionDependsOnTimeNotOnFrameLength) {
    // The reference: one second in 1/60 s frames, i.e. 60 steps.
    Node* reference = addBall({200, 1000});
    runner.advance(1.0);
    float expectedDrop = 1000 - reference->getPositionY();
    // Removed so that only the ball under test is left for the second run.
    reference->removeFromParent();

    eng::HeadlessRunner frames(GetParam());
    Node* ball = addBall({500, 1000});
    frames.advance(1.0);
    // At the end the ball falls at about 500 px/s, or some 8 px per step, so this tolerance
    // exposes even one step too many or too few. Frames of 1/45 s hold one and a third steps, so
    // the remainder must carry over between frames for the totals to agree.
    EXPECT_NEAR(1000 - ball->getPositionY(), expectedDrop, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, PhysicsFrameLengthTest,
                         ::testing::Values(1.0f / 120, 1.0f / 45, 1.0f / 30, 1.0f / 10));

TEST_F(PhysicsWorldTest, LongStallIsNotReplayed) {
    Node* ball = addBall({100, 640});
    bodyOf(ball)->setGravityEnabled(false);
    // At 60 px/s each 1/60 s step moves the ball 1 px, so its displacement reads as the number of
    // steps taken. Replaying the whole second would move it 60 px.
    bodyOf(ball)->setVelocity({60, 0});
    eng::Director::getInstance()->mainLoop(1.0f);
    // At most kMaxStepsPerFrame steps of 1/60 s at 60 px/s.
    EXPECT_NEAR(ball->getPositionX(), 100 + eng::PhysicsWorld::kMaxStepsPerFrame, 0.01f);
}

TEST_F(PhysicsWorldTest, PausedDirectorStopsTheWorld) {
    Node* ball = addBall({360, 900});
    eng::Director::getInstance()->pause();
    runner.advance(1.0);
    EXPECT_EQ(ball->getPositionY(), 900);
    eng::Director::getInstance()->resume();
    runner.advance(0.2);
    EXPECT_LT(ball->getPositionY(), 895);
}

// Placement of the parent node. The body's motion is set in scene space and has to look the same
// whichever parent is used.
struct ParentCase {
    const char* name;
    Vec2 position;
    float rotation;  // clockwise degrees
    float scale;
};
void PrintTo(const ParentCase& c, std::ostream* os) { *os << c.name; }

class PhysicsParentSpaceTest : public PhysicsFixture, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(PhysicsParentSpaceTest, NodeShowsItsBodyInTheParentsSpace) {
    const ParentCase& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(c.position);
    parent->setRotation(c.rotation);
    parent->setScale(c.scale);
    scene->addChild(parent);
    Node* ball = addBody(PhysicsBody::createCircle(20), {10, 20}, parent);
    Vec2 start = ball->convertToWorldSpaceAR(Vec2::ZERO);
    PhysicsBody* body = bodyOf(ball);
    body->setGravityEnabled(false);
    body->setVelocity({60, -30});        // scene pixels per second
    body->setAngularVelocity(kPi / 2);   // a quarter turn counter-clockwise per second

    runner.advance(1.0);
    Vec2 shown = ball->convertToWorldSpaceAR(Vec2::ZERO);
    EXPECT_NEAR(shown.x, start.x + 60, 0.05f);
    EXPECT_NEAR(shown.y, start.y - 30, 0.05f);
    EXPECT_NEAR(body->getPosition().x, shown.x, 0.05f);
    eng::AffineTransform t = ball->getNodeToWorldTransform();
    // Node rotation is clockwise in degrees, while atan2 gives counter-clockwise radians, hence
    // the minus sign.
    float parentAngle = -c.rotation * kPi / 180;
    // The angle on screen should be the parent's plus the quarter turn; remainder folds away whole
    // turns. For the parent turned by 90 degrees that is -pi/2 + pi/2 = 0. Uniform scale does not
    // affect atan2.
    EXPECT_NEAR(std::remainder(std::atan2(t.b, t.a) - parentAngle - kPi / 2, 2 * kPi), 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Parents, PhysicsParentSpaceTest,
                         ::testing::Values(ParentCase{"Plain", {0, 0}, 0, 1},
                                           ParentCase{"Moved", {300, 500}, 0, 1},
                                           ParentCase{"Turned", {300, 500}, 90, 1},
                                           ParentCase{"TurnedAndScaled", {200, 400}, -30, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldTest, RollingBallTurnsItsNodeClockwiseGoingRight) {
    // In the scene the slope runs from (50, 600) down to (650, 300), so both balls travel right.
    addBody(PhysicsBody::createEdgeChain({{0, 300}, {600, 0}}, {}, 2), {50, 300});
    Node* rolling = addBall({120, 650});
    Node* sliding = addBall({120, 650});
    sliding->setPosition({125, 700});
    bodyOf(sliding)->setRotationEnabled(false);
    bodyOf(sliding)->setCollisionBitmask(0x1);   // the two balls keep out of each other's way
    bodyOf(sliding)->setCategoryBitmask(0x2);
    bodyOf(rolling)->setCategoryBitmask(0x1);
    // This mask misses the sliding ball's category (0x1 & 0x2 is 0), and one refusing side is
    // enough to keep the pair apart. Both balls still need the slope's category to contain bit
    // 0x1.
    bodyOf(rolling)->setCollisionBitmask(0x1);

    runner.advance(1.0);
    EXPECT_GT(rolling->getPositionX(), 150);
    EXPECT_GT(rolling->getRotation(), 30);  // clockwise on screen
    EXPECT_GT(sliding->getPositionX(), 150);
    EXPECT_EQ(sliding->getRotation(), 0);
}

TEST_F(PhysicsWorldTest, StaticBodyMovedEveryFramePushesDynamicOne) {
    Node* paddle = addBody(PhysicsBody::createBox(Size(20, 200)), {100, 640});
    bodyOf(paddle)->setDynamic(false);
    // The paddle's front starts at 110 and the ball's left edge at 180, so they meet after about
    // 0.3 s.
    Node* ball = addBall({200, 640});
    bodyOf(ball)->setGravityEnabled(false);
    paddle->schedule([paddle](float dt) { paddle->setPositionX(paddle->getPositionX() + 240 * dt); }, "move");

    runner.advance(1.0);
    EXPECT_NEAR(paddle->getPositionX(), 340, 0.5f);  // physics never moves a static node
    float paddleFront = bodyOf(paddle)->getPosition().x + 10;
    EXPECT_GE(ball->getPositionX() - 20, paddleFront - 1.5f);
    EXPECT_NEAR(ball->getPositionY(), 640, 1.0f);
    // Hit by something moving at 240 px/s (and bounced a little off it), not just shoved aside.
    EXPECT_GE(bodyOf(ball)->getVelocity().x, 235);
}

TEST_F(PhysicsWorldTest, TurningStaticBarSweepsBallAside) {
    Node* bar = addBody(PhysicsBody::createBox(Size(200, 10)), {360, 640});
    bodyOf(bar)->setDynamic(false);
    // Its lowest point is at 650, 5 px above the bar's top surface.
    Node* ball = addBall({440, 660}, 10);
    bodyOf(ball)->setGravityEnabled(false);
    // Counter-clockwise: the right arm rises into the ball.
    bar->schedule([bar](float dt) { bar->setRotation(bar->getRotation() - 90 * dt); }, "turn");

    runner.advance(0.5);
    EXPECT_GT(bodyOf(ball)->getVelocity().length(), 10);
    // The ball must end no nearer the pivot than its starting distance of about 82.5 px, give or
    // take 1 px.
    EXPECT_GT(ball->getPosition().distance({360, 640}), Vec2(80, 20).length() - 1);
}

TEST_F(PhysicsWorldTest, StaticNodeThatJumpsIsPlacedNotSwept) {
    Node* block = addBody(PhysicsBody::createBox(Size(20, 20)), {100, 640});
    bodyOf(block)->setDynamic(false);
    Node* ball = addBall({360, 640});
    bodyOf(ball)->setGravityEnabled(false);
    // Lets the world step once with the block at its first position, so the next placement is a
    // jump from there.
    runner.stepFrame();

    block->setPosition({600, 640});  // straight through the ball
    runner.runFrames(2);
    EXPECT_NEAR(bodyOf(block)->getPosition().x, 600, 0.01f);
    // Taken as motion, 500 px in one frame would be 30000 px/s and would hit the ball. Exact
    // equality shows that it was not touched at all.
    EXPECT_EQ(bodyOf(ball)->getVelocity(), Vec2::ZERO);
    EXPECT_EQ(ball->getPosition(), Vec2(360, 640));
}

TEST_F(PhysicsWorldTest, DynamicNodeMovedByHandCarriesItsBody) {
    Node* ball = addBall({360, 900});
    runner.advance(0.5);
    ball->setPosition({100, 1000});
    // Half a second of falling left about 250 px/s, which would move the ball some 4 px in the
    // next frame. From rest, one step of gravity adds only about 0.14 px, inside the 0.5 tolerance
    // below.
    bodyOf(ball)->setVelocity(Vec2::ZERO);
    runner.stepFrame();
    EXPECT_NEAR(bodyOf(ball)->getPosition().x, 100, 0.01f);
    EXPECT_NEAR(bodyOf(ball)->getPosition().y, 1000, 0.5f);
    EXPECT_EQ(bodyOf(ball)->getPosition(), ball->getPosition());
}
