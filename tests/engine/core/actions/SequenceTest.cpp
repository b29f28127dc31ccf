/*
 * Plays composite actions on a node in the running scene and checks when their parts fire and what
 * state they leave. Tests that care about exact frames use step(), which numbers each frame,
 * together with mark(), which logs a name with that number. The others advance the runner by
 * seconds and look at the node. Durations are chosen with some slack, because the first frame only
 * starts an action and counts no time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/core/Node.h"
#include "engine/core/actions/Actions.h"

using namespace eng;

class SequenceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    // Steps one frame and numbers it, so call-backs can record when they ran.
    void step() {
        // Counted up before the frame runs, so a call-back in the very first frame logs 1. Calls
        // to runner.advance leave the number alone.
        ++frame;
        runner.stepFrame();
    }
    CallFunc* mark(const std::string& name) {
        // The name is copied because the call-back runs long after the argument is gone; the frame
        // number is read through this at the moment it fires.
        return CallFunc::create([this, name] { log.push_back(name + "@" + std::to_string(frame)); });
    }
    Node* node = nullptr;
    int frame = 0;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, InstantsFireWhenTheirTurnComesAndZeroLengthPartsDoNotStall) {
    // A value the node never has on this path, so a call-back that did not run shows up.
    float xWhenC = -1;
    node->runAction(Sequence::create({
        mark("a"),
        DelayTime::create(0.25f),  // 15 frames
        mark("b"),
        MoveBy::create(0, Vec2(5, 0)),
        CallFunc::create([&] { xWhenC = node->getPositionX(); }),
        mark("c"),
        DelayTime::create(0),
        MoveBy::create(0.25f, Vec2(10, 0)),
        mark("d"),
    }));
    // The second 0.25 s starts at frame 16 and takes 15 more, which puts d at 31; 40 steps leave
    // room to see that the sequence is then gone.
    for (int i = 0; i < 40; ++i) step();
    // The first step is at time 0; 1/60 s per frame after it, so 0.25 s is frame 16.
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@16", "c@16", "d@31"}));
    EXPECT_EQ(xWhenC, 5.0f);  // the zero-length move was already done
    EXPECT_EQ(node->getPositionX(), 15.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, NestedSequencesAndTheThreeWaysToCreateOne) {
    // The three forms are a vector, a plain argument list and a braced list. The innermost braced
    // list has a single element, which has to work as well.
    std::vector<FiniteTimeAction*> inner{mark("b"), DelayTime::create(0.1f), mark("c")};
    node->runAction(Sequence::create(
        mark("a"),
        Sequence::create(inner),
        Sequence::create({Sequence::create({mark("d")}), DelayTime::create(0.1f)}),
        mark("e")));
    for (int i = 0; i < 20; ++i) step();
    // 0.1 s is six frames after the first; float sums may land a frame later.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0], "a@1");
    EXPECT_EQ(log[1], "b@1");
    EXPECT_TRUE(log[2] == "c@7" || log[2] == "c@8") << log[2];
    EXPECT_EQ(log[3].substr(0, 2), "d@");
    // Nothing with a length lies between c and d, so they share a frame even across the border of
    // two nested sequences.
    EXPECT_EQ(log[3].substr(2), log[2].substr(2));
    EXPECT_TRUE(log[4] == "e@13" || log[4] == "e@14") << log[4];
}

TEST_F(SequenceTest, AllInstantSequenceFinishesInOneStep) {
    // Show comes after Hide, so the node being visible at the end also proves the order. The
    // finished sequence must leave the node in that same step.
    node->runAction(Sequence::create(mark("a"), Hide::create(), mark("b"), Show::create(), mark("c")));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1", "c@1"}));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, ALaterPartReadsTheStateTheEarlierOneLeft) {
    // MoveBy has to take its starting point when its turn comes. Had it read (0, 0) when the
    // sequence began, x would jump back from 100 to 0 in the second part.
    node->runAction(Sequence::create(MoveTo::create(0.1f, Vec2(100, 0)), MoveBy::create(0.1f, Vec2(0, 50)),
                                     MoveTo::create(0.1f, Vec2(0, 0))));
    runner.advance(0.15);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_GT(node->getPositionY(), 0.0f);
    runner.advance(0.2);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(SequenceTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
    struct Case { unsigned times; float length; };
    // Three rounds of 0.1 s fit well into the 0.5 s below. Four rounds without length must still
    // be counted one by one, and zero times must not run the action even once.
    for (Case c : {Case{1, 0.1f}, Case{3, 0.1f}, Case{4, 0.0f}, Case{0, 0.1f}}) {
        SCOPED_TRACE(c.times);
        int rounds = 0;
        // The moves are relative, so without a reset x would add up over the cases.
        node->setPosition(0, 0);
        node->runAction(Repeat::create(
            Sequence::create(MoveBy::create(c.length, Vec2(1, 0)), CallFunc::create([&] { ++rounds; })), c.times));
        runner.advance(0.5);
        EXPECT_EQ(rounds, int(c.times));
        EXPECT_FLOAT_EQ(node->getPositionX(), float(c.times));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(SequenceTest, RepeatForeverCarriesTheRestOfARoundIntoTheNext) {
    int rounds = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++rounds; }))));
    // 0.125 has an exact binary form, so two steps make exactly 0.25 s and the rounds can be
    // counted without rounding. The local runners drive the same scene as the fixture's own.
    HeadlessRunner eighths(0.125f);
    eighths.runFrames(1 + 8);  // the first step at 0, then one second
    EXPECT_EQ(rounds, 4);
    HeadlessRunner stall(1.0f);
    stall.stepFrame();  // one long frame runs every round it covers
    EXPECT_EQ(rounds, 8);
    eighths.runFrames(2);
    EXPECT_EQ(rounds, 9);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(SequenceTest, RepeatForeverTurnsOnAndOn) {
    node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    runner.stepFrame();  // the start, at time 0
    runner.advance(2.5);
    // 2.5 s at 360 degrees per second, not wrapped to one turn. A single frame of 1/60 s is 6
    // degrees, so the tolerance would not hide a lost one; that is why the starting frame is
    // stepped separately.
    EXPECT_NEAR(node->getRotation(), 900.0f, 0.5f);
}

TEST_F(SequenceTest, SpawnEndsEachPartOnItsOwnTime) {
    node->runAction(Spawn::create({MoveBy::create(0.5f, Vec2(10, 0)), FadeOut::create(0.1f), mark("now")}));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"now@1"}));
    // Past the 0.1 s fade but well short of the 0.5 s move, so the short part must have ended
    // while the long one still runs.
    runner.advance(0.15);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_LT(node->getPositionX(), 10.0f);
    runner.advance(0.4);
    EXPECT_EQ(node->getPositionX(), 10.0f);
}

TEST_F(SequenceTest, SpeedScalesTimeAndCanChangeOnTheWay) {
    auto* speed = Speed::create(MoveBy::create(1, Vec2(100, 0)), 2);
    node->runAction(speed);
    runner.stepFrame();
    runner.advance(0.25);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1.0f);
    // At speed 0 the action stands still but is not finished, so it can be sped up again later.
    speed->setSpeed(0);
    runner.advance(1);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1.0f);
    // About half of the move is left, and 0.2 s at speed 4 covers 0.8 s of it, so the end is
    // overrun and must be cut off at exactly 100.
    speed->setSpeed(4);
    runner.advance(0.2);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Endless actions can be sped up too.
    node->runAction(Speed::create(RepeatForever::create(RotateBy::create(1, 90)), 3));
    runner.stepFrame();
    runner.advance(1);
    EXPECT_NEAR(node->getRotation(), 270.0f, 5.0f);
}
