/*
 * Runs actions that overlap, replace one another or remove their own node, and checks both the
 * final values and that the node is freed at the right moment. `TrackedNode` reports its
 * destruction through a flag owned by the test, and `CirclePath` stands for an action defined
 * outside the engine. Time moves only through `runner`. An action's first step is at progress 0,
 * so tests either spend one `stepFrame()` on it before measuring or advance a little longer than
 * the duration.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../EngineFixture.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/core/actions/Actions.h"

using namespace eng;

namespace {

// Tells when it is destroyed, to show nothing keeps a removed node alive or frees it early.
class TrackedNode : public Node {
public:
    static TrackedNode* create(bool* destroyed) {
        // Returned without a reference for the caller: the node lives on once a parent or a
        // `RefPtr` holds it.
        auto* n = makeRef<TrackedNode>();
        n->destroyed_ = destroyed;
        return n;
    }
    // The flag is written from the destructor, so the `bool` has to outlive the node.
    ~TrackedNode() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_ = nullptr;
};

// A timed action of the kind a game writes itself: once round a circle, starting at its top.
class CirclePath : public ActionInterval {
public:
    static CirclePath* create(float duration, const Vec2& centre, float radius) {
        // The class has no constructor taking these values, so they reach the object through
        // `init`, whose parameters have to match this call.
        return makeRef<CirclePath>(duration, centre, radius);
    }
    bool init(float duration, const Vec2& centre, float radius) {
        centre_ = centre;
        radius_ = radius;
        return initWithDuration(duration);
    }
    // Sets the position outright from the progress, so nothing adds up from frame to frame. With t
    // = 0 the angle is 0 and the node is at the top, (x, y + r). With t = 0.25 the sine is 1 and
    // it is at (x - r, y), on the left. At t = 1 it is back at the top.
    void update(float t) override {
        if (!target_) return;
        float a = t * 2 * float(M_PI);
        target_->setPosition(centre_.x - radius_ * std::sin(a), centre_.y + radius_ * std::cos(a));
    }
    // Copies the settings only: the new action has no target and no time behind it, so it can be
    // run from the start on another node.
    CirclePath* clone() const override { return create(duration_, centre_, radius_); }

private:
    Vec2 centre_;
    float radius_ = 0;
};

}  // namespace

class ActionLifetimeTest : public EngineFixture {
protected:
    void SetUp() override {
        // Has to come first, since `scene` is used right after it. The scene then owns `node`, and
        // a test that takes it off the stage must hold it in some other way.
        EngineFixture::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    Node* node = nullptr;
};

// Four actions write the same position, so each may add only its own change since its last step.
// Writing start plus offset would wipe out what the others did.
TEST_F(ActionLifetimeTest, MovesOnOneNodeAddUp) {
    node->setPosition(100, 100);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    node->runAction(MoveBy::create(0.5f, Vec2(0, -30)));
    node->runAction(JumpBy::create(0.5f, Vec2(10, 0), 25, 2));
    node->runAction(BezierBy::create(1.0f, BezierConfig{{0, 40}, {5, 40}, {5, 5}}));
    runner.stepFrame();
    runner.runFrames(30);
    // At half a second the long move gives 30, the finished jump 10, and the curve with x values
    // 0, 0, 5, 5 gives (3*5 + 5)/8 = 2.5.
    EXPECT_NEAR(node->getPositionX(), 100 + 30 + 10 + 2.5f, 1e-3);
    runner.advance(0.6);
    // The ends add up the same way: x is 100 + 60 + 10 + 5 = 175 and y is 100 - 30 + 0 + 5 = 75.
    EXPECT_NEAR(node->getPositionX(), 175.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 75.0f, 1e-3);
}

TEST_F(ActionLifetimeTest, ABobDuringAScrollEndsAroundTheTarget) {
    // A bubble scrolls to its cell while it bobs by (0, -5), (0, +10), (0, -5) forever.
    node->setPosition(50, 300);
    node->runAction(RepeatForever::create(Sequence::create(
        MoveBy::create(0.25f, Vec2(0, -5)), MoveBy::create(0.5f, Vec2(0, 10)), MoveBy::create(0.25f, Vec2(0, -5)))));
    node->runAction(MoveTo::create(0.8f, Vec2(50, 900)));
    runner.stepFrame();
    runner.advance(0.4);
    // Halfway through the scroll the node is near 600, give or take the bob. A bob that put the
    // position back to its own start would hold it around 300.
    EXPECT_GT(node->getPositionY(), 400.0f);
    runner.advance(1.6);  // two whole bobs in all: back at the centre line
    EXPECT_NEAR(node->getPositionY(), 900.0f, 1e-2);
    runner.advance(0.25);  // a quarter bob: 5 below
    EXPECT_NEAR(node->getPositionY(), 895.0f, 1e-2);
}

TEST_F(ActionLifetimeTest, AMoveKeepsWhatADragAddedMeanwhile) {
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    runner.advance(0.5);
    // Stands in for a drag: it shifts the position behind the running action's back. The move has
    // to add its next step to the shifted position, not to the one it remembers.
    node->setPosition(node->getPosition() + Vec2(0, 40));
    runner.advance(0.6);
    EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 40.0f, 1e-3);
}

TEST_F(ActionLifetimeTest, RemoveSelfInASequenceEndsItAndFreesTheNode) {
    bool destroyed = false;
    bool after = false;
    auto* n = TrackedNode::create(&destroyed);
    scene->addChild(n);
    // `RemoveSelf` cleans up by default, which stops the very sequence that is running it. The
    // sequence must notice this and not go on to the call-back, and the node must stay valid until
    // the step is over.
    n->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(5, 5)), RemoveSelf::create(),
                                  CallFunc::create([&] { after = true; })));
    runner.advance(0.2);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(after);  // clean-up stopped the sequence
    // The child that is left is the fixture's own `node`.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ActionLifetimeTest, RemoveSelfWithoutCleanUpLetsTheSequenceGoOn) {
    // Removal takes away the scene's reference. This one keeps the node readable for the checks
    // below.
    RefPtr<Node> keep(node);
    bool after = false;
    // Both parts are instant, so one frame runs the two of them. Without clean-up the sequence is
    // still alive after the removal and goes on.
    node->runAction(Sequence::create(RemoveSelf::create(false), CallFunc::create([&] { after = true; })));
    runner.stepFrame();
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_TRUE(after);
}

TEST_F(ActionLifetimeTest, ACallBackThatStopsEverythingAndRunsANewAction) {
    node->runAction(RotateBy::create(1, 100));
    node->runAction(Sequence::create(
        DelayTime::create(0.1f),
        CallFuncN::create([](Node* n) {
            // Stops the sequence this call-back belongs to, while it is running. The action
            // started next must not be swept away by that stop.
            n->stopAllActions();
            n->runAction(MoveTo::create(0.2f, Vec2(70, 80)));
        }),
        Hide::create(), MoveBy::create(1, Vec2(1000, 0))));
    runner.advance(0.15);
    // The exact angle depends on the frame in which the call-back fell, so the test only asks that
    // it is above zero and does not change afterwards.
    float frozen = node->getRotation();
    EXPECT_GT(frozen, 0.0f);
    runner.advance(0.3);
    EXPECT_EQ(node->getRotation(), frozen);
    EXPECT_TRUE(node->isVisible());  // nothing after the call-back ran
    EXPECT_EQ(node->getPosition(), Vec2(70, 80));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionLifetimeTest, ACallBackThatRemovesItsNodeInTheMiddleOfASpawn) {
    bool destroyed = false;
    auto* n = TrackedNode::create(&destroyed);
    scene->addChild(n);
    // The removal sits in the middle branch, with the fade still to be stepped in the same frame
    // and a second action running beside the spawn. Neither may reach for the node once it is
    // gone.
    n->runAction(Spawn::create(
        MoveBy::create(0.5f, Vec2(10, 0)),
        Sequence::create(DelayTime::create(0.1f), CallFuncN::create([](Node* self) { self->removeFromParent(); })),
        FadeOut::create(0.5f)));
    n->runAction(RepeatForever::create(RotateBy::create(0.2f, 30)));
    runner.advance(0.3);
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionLifetimeTest, ReplacingAMoveByTagMidWay) {
    auto* first = MoveTo::create(1, Vec2(0, 500));
    first->setTag(100);
    node->runAction(first);
    runner.advance(0.5);
    float y = node->getPositionY();
    // Stopping leaves the node where it is, a bit under 250, and the second move starts from
    // there. That is why y keeps rising towards 300 instead of jumping.
    node->stopActionByTag(100);
    auto* second = MoveTo::create(0.2f, Vec2(0, 300));
    second->setTag(100);
    node->runAction(second);
    EXPECT_EQ(node->getActionByTag(100), second);
    runner.advance(0.1);
    EXPECT_GT(node->getPositionY(), y);
    runner.advance(0.2);
    EXPECT_EQ(node->getPosition(), Vec2(0, 300));
    EXPECT_EQ(node->getActionByTag(100), nullptr);
}

TEST_F(ActionLifetimeTest, ANodeRemovedWhileItsActionsRunIsFreed) {
    bool destroyed = false;
    auto* n = TrackedNode::create(&destroyed);
    scene->addChild(n);
    n->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.1f, Vec2(1, 0)), DelayTime::create(0.1f))));
    runner.advance(0.15);
    n->removeFromParent();
    // Checked with no frame in between: outside a step, nothing but the parent may hold the node,
    // and its running actions must not keep it alive.
    EXPECT_TRUE(destroyed);
    runner.advance(0.5);  // nothing touches it any more
}

TEST_F(ActionLifetimeTest, ACustomIntervalActionComposesWithTheRest) {
    Vec2 centre(360, 640);
    int rounds = 0;
    node->runAction(Repeat::create(
        Sequence::create(CirclePath::create(1, centre, 100), CallFunc::create([&] { ++rounds; })), 2));
    runner.stepFrame();
    EXPECT_NEAR(node->getPositionX(), 360.0f, 1e-3);  // the top
    EXPECT_NEAR(node->getPositionY(), 740.0f, 1e-3);
    runner.runFrames(15);  // a quarter turn: anticlockwise to the left
    EXPECT_NEAR(node->getPositionX(), 260.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 640.0f, 1e-3);
    // With the quarter turn this makes 2.25 s, past the two rounds of 1 s, so the node rests at
    // the top again.
    runner.advance(2.0);
    EXPECT_EQ(rounds, 2);
    EXPECT_NEAR(node->getPositionX(), 360.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 740.0f, 1e-3);
    // It clones, so it can run on a second node.
    Node* other = Node::create();
    scene->addChild(other);
    // Only the clone is run. Ending at 640 + 50 = 690 shows that it took over both centre and
    // radius.
    other->runAction(CirclePath::create(0.5f, centre, 50)->clone());
    runner.advance(0.6);
    EXPECT_NEAR(other->getPositionY(), 690.0f, 1e-3);
}
