/*
 * Checks when scheduled callbacks fire, with frame lengths set by a headless runner instead of a
 * clock. Timers are set mostly through a node, under a string key, and follow that node's life:
 * detaching pauses them and clean-up removes them. The counters are locals captured by reference,
 * so a timer must not fire after its test has returned. Several tests change the schedule from
 * inside a callback, which the scheduler has to bear while it is going through its timers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

using eng::Node;

class SchedulerTest : public EngineFixture {};

TEST_F(SchedulerTest, IntervalTimerCatchesUpWhateverTheFrameRate) {
    struct Case { float frame; int frames; int expected; };
    // The count depends on the time passed, not on the frames: 60 frames of 1/60 s and 4 frames of
    // 0.25 s both make 1 s, or 100 ticks of 0.01 s. In the last case each frame of 1 s has to
    // deliver 100 calls, so the catch-up limit may not be lower than that.
    for (Case c : {Case{1.0f / 60, 60, 100}, Case{1.0f / 30, 30, 100}, Case{0.25f, 4, 100}, Case{1.0f, 3, 300}}) {
        Node* node = Node::create();
        scene->addChild(node);
        int fired = 0;
        float total = 0;
        node->schedule([&](float dt) { ++fired; total += dt; }, 0.01f, "tick");
        eng::HeadlessRunner r(c.frame);
        r.runFrames(c.frames);
        EXPECT_EQ(fired, c.expected) << "frame " << c.frame;
        // Each caught-up call must be given the interval, not the frame length, or the sum of `dt`
        // would run far past the time that went by.
        EXPECT_NEAR(total, c.expected * 0.01f, 1e-3);
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, OneLongStallIsCapped) {
    Node* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.001f, "fast");
    // One frame of 3600 s owes 3.6 million calls of a 0.001 s timer. The scheduler stops at
    // `kMaxCatchUp`.
    eng::HeadlessRunner r(3600.0f);
    r.stepFrame();
    EXPECT_EQ(fired, eng::Scheduler::kMaxCatchUp);
    // The calls above the limit are dropped, not kept as a debt: the next short frame fires just
    // once.
    r = eng::HeadlessRunner(0.001f);
    fired = 0;
    r.stepFrame();
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, UnscheduleFromInsideItsOwnCallback) {
    Node* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule([&](float) {
        // The timer is removed while its own callback is still running. With 1 s to go at 0.01 s,
        // about a hundred calls would follow if the removal did not take hold.
        if (++fired == 3) node->unschedule("self");
    }, 0.01f, "self");
    runner.advance(1.0);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(node->isScheduled("self"));
}

TEST_F(SchedulerTest, CallbackMayUnscheduleAnotherAndRemoveItsNode) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    int bFired = 0;
    a->scheduleOnce([&](float) { b->removeFromParent(); }, 0.1f, "kill");
    b->schedule([&](float) { ++bFired; }, 0.0f, "every");
    runner.advance(0.5);
    // 0.1 s is about six frames, and `b` fires once a frame until it is removed. The bound of 8
    // leaves room for rounding and for the order of the two timers within a frame, yet is far
    // below the 30 frames that run.
    EXPECT_LE(bFired, 8);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(SchedulerTest, OnceWithDelayFiresOnceAtTheRightFrame) {
    Node* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    double when = 0;
    // Recorded inside the frame, so the frame's own length is added.
    node->scheduleOnce([&](float) { ++fired; when = runner.getElapsed() + runner.getFrameSeconds(); }, 0.5f, "once");
    runner.advance(2.0);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(when, 0.5, 1e-4);
}

// A once-timer that asks from its callback to run again under its own key (waiting for
// something, a frame at a time) keeps running until it stops asking.
TEST_F(SchedulerTest, AOnceTimerThatSchedulesItselfAgainRunsAgain) {
    Node* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    // The function captures itself by reference in order to pass itself on, so `step` has to stay
    // in scope for as long as the timer may fire.
    std::function<void(float)> step = [&](float) {
        // The key is taken again while the finished timer is still in its callback. Clearing the
        // key after the callback without looking would throw the new request away.
        if (++fired < 5) node->scheduleOnce(step, 0.1f, "again");
    };
    node->scheduleOnce(step, 0.1f, "again");
    runner.advance(2.0);
    EXPECT_EQ(fired, 5);
    EXPECT_FALSE(node->isScheduled("again"));
}

TEST_F(SchedulerTest, RepeatCountAndDelay) {
    Node* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    // Interval 0.1, two repeats, delay 0.3: the calls fall at about 0.3, 0.4 and 0.5 s. The repeat
    // count leaves out the first call, hence three in all.
    node->schedule([&](float) { ++fired; }, 0.1f, 2, 0.3f, "three");
    runner.advance(0.25);
    EXPECT_EQ(fired, 0);
    runner.advance(1.0);
    EXPECT_EQ(fired, 3);  // first at the end of the delay, then two repeats
}

TEST_F(SchedulerTest, NodeOffStagePausesSchedulesWithoutLosingThem) {
    Node* parentA = Node::create();
    scene->addChild(parentA);
    Node* popup = Node::create();
    parentA->addChild(popup);
    int fired = 0;
    popup->schedule([&](float) { ++fired; }, 0.1f, "t");
    // Half an interval past the fifth call, so rounding in the frame times cannot tip the count to
    // 4 or 6.
    runner.advance(0.55);
    EXPECT_EQ(fired, 5);
    // The frames so far have emptied the pool, leaving the parent as the only holder. This
    // reference carries the popup over until the scene takes it.
    popup->retain();
    popup->removeFromParentAndCleanup(false);
    runner.advance(1.0);
    EXPECT_EQ(fired, 5);  // paused while detached
    scene->addChild(popup);
    popup->release();
    runner.advance(0.5);
    // Half a second adds four or five calls, depending on how the part interval from before the
    // pause is counted.
    EXPECT_GE(fired, 9);
    popup->retain();
    popup->removeFromParentAndCleanup(true);
    EXPECT_FALSE(popup->isScheduled("t"));  // clean-up stops them for good
    popup->release();
}

TEST_F(SchedulerTest, ANodeGoneIsNoLongerRememberedAsPaused) {
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    Node* node = Node::create();
    scene->addChild(node);
    node->removeFromParentAndCleanup(true);  // leaving the stage pauses it
    // Kept as a bare address because it is looked up after the node has been freed. It serves as a
    // key only and must not be followed. A mark left behind could be taken for that of a new node
    // at the same address.
    void* address = node;
    EXPECT_TRUE(scheduler->isTargetPaused(address));
    eng::AutoreleasePool::current().drain();  // its last reference goes
    EXPECT_FALSE(scheduler->isTargetPaused(address));
}

TEST_F(SchedulerTest, UpdatesRunByPriority) {
    Node* a = Node::create();
    scene->addChild(a);
    std::vector<int> order;
    auto* s = eng::Director::getInstance()->getScheduler();
    // The scheduler takes a plain address as target, so three ints are enough to tell the updates
    // apart. They are locals, which is why the updates are removed before the test returns.
    int x = 0, y = 0, z = 0;
    s->scheduleUpdate(&x, 5, false, [&](float) { order.push_back(5); });
    s->scheduleUpdate(&y, -1, false, [&](float) { order.push_back(-1); });
    s->scheduleUpdate(&z, 0, false, [&](float) { order.push_back(0); });
    runner.stepFrame();
    EXPECT_EQ(order, (std::vector<int>{-1, 0, 5}));
    s->unscheduleUpdate(&x);
    s->unscheduleUpdate(&y);
    s->unscheduleUpdate(&z);
}
