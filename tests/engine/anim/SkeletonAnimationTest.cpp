/*
 * Tests how SkeletonAnimation plays its tracks, by what its listeners report and where its bones
 * end up. The fixture ties a Journal to one skeleton before any animation is set, and every event
 * is written down with the frame it came on, so order and timing are compared together as text. A
 * test sets or queues animations, moves time on with runFramesTo, which takes a frame to reach and
 * not a number of steps, and then reads the journal, the track's current entry or the bones. Sixty
 * frames make one second, so a walk loop takes 60 frames, a jump 30 and a wave 15.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonFixture.h"
#include "engine/anim/SkeletonData.h"

using namespace eng;

namespace {

// What the listeners saw, as "frame kind animation" lines.
struct Journal {
    std::vector<std::string> lines;
    // A pointer and not a copy, so that each line gets the frame at the moment of the event. It
    // has no default and must be set before the first add().
    const int* frame;

    // The listeners capture `this`, so the journal has to stay at its address for as long as the
    // skeleton can call them.
    void listen(SkeletonAnimation* s) {
        s->setStartListener([this](TrackEntry* e) { add("start", e); });
        s->setCompleteListener([this](TrackEntry* e) { add("complete", e); });
        s->setEndListener([this](TrackEntry* e) { add("end", e); });
        s->setEventListener([this](TrackEntry* e, const SkeletonEvent* ev) {
            // Name and string value go into the kind, which gives lines such as "30
            // event:step:right walk".
            add("event:" + ev->getName() + ":" + ev->getStringValue(), e);
        });
    }
    void add(const std::string& kind, TrackEntry* e) {
        lines.push_back(std::to_string(*frame) + " " + kind + " " + e->getAnimationName());
    }
};

}  // namespace

class SkeletonTracksTest : public SkeletonFixture {
protected:
    void SetUp() override {
        SkeletonFixture::SetUp();
        s = addSkeleton();
        // An empty skeleton refuses every animation; a fatal failure here keeps the test body from
        // running on one.
        ASSERT_FALSE(s->isEmpty());
        journal.frame = &frame;
        journal.listen(s);
    }
    SkeletonAnimation* s = nullptr;
    Journal journal;
};

TEST_F(SkeletonTracksTest, LoopCompletesEveryLoopAndFiresEventsOnTheirFrame) {
    s->setAnimation(0, "walk", true);
    runFramesTo(120);
    // The step event lies half a second into the loop, so it comes at 30 and again at 60 + 30 =
    // 90. A looping entry completes each time round but does not end.
    std::vector<std::string> want = {"0 start walk", "30 event:step:right walk", "60 complete walk",
                                     "90 event:step:right walk", "120 complete walk"};
    EXPECT_EQ(journal.lines, want);
}

TEST_F(SkeletonTracksTest, QueuedAnimationTakesOverWhenTheOneShotCompletes) {
    s->setAnimation(0, "jump", false);
    TrackEntry* walk = s->addAnimation(0, "walk", true);
    ASSERT_NE(walk, nullptr);
    // One frame before the jump's 30 are over, the queued walk must not have taken over yet.
    runFramesTo(29);
    EXPECT_EQ(s->getCurrent(0)->getAnimationName(), "jump");
    runFramesTo(60);
    // The hand-over happens within one frame and in a fixed order: the old entry completes, then
    // ends, then the new one starts. The walk counts from there, so its step event comes at 30 +
    // 30 = 60.
    std::vector<std::string> want = {"0 start jump", "30 complete jump", "30 end jump", "30 start walk",
                                     "60 event:step:right walk"};
    EXPECT_EQ(journal.lines, want);
    // The entry returned when queueing is the very object that becomes current, so a caller can
    // keep it to set listeners or a time scale.
    EXPECT_EQ(s->getCurrent(0), walk);
}

TEST_F(SkeletonTracksTest, QueueDelaysCountFromThePreviousStartOrItsEnd) {
    struct Case {
        const char* name;
        const char* first;
        bool firstLoops;
        float delay;
        int takeOverFrame;
    };
    // At 60 frames a second, 0.25 s after the walk's start is frame 15, and a delay of 0 waits for
    // the loop's end at 60. The negative delay counts back from the jump's end, 30 - 15 = 15. A
    // delay of 1 s outlasts the 30 frame jump, which stays current until 60.
    const Case cases[] = {
        {"positive delay cuts a loop short", "walk", true, 0.25f, 15},
        {"no delay waits for the loop in progress", "walk", true, 0.0f, 60},
        {"negative delay overlaps the end", "jump", false, -0.25f, 15},
        {"delay past a one-shot's end", "jump", false, 1.0f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one skeleton and one clock. Setting the track anew replaces what the
        // case before left there, and frames are counted from startFrame.
        s->setAnimation(0, c.first, c.firstLoops);
        s->addAnimation(0, "wave", false, c.delay);
        int startFrame = frame;
        int tookOver = -1;
        // The limit of 200 frames makes a hand-over that never comes fail with -1 instead of
        // looping for ever.
        while (tookOver < 0 && frame < startFrame + 200) {
            runFramesTo(frame + 1);
            if (s->getCurrent(0)->getAnimationName() == "wave") tookOver = frame - startFrame;
        }
        EXPECT_EQ(tookOver, c.takeOverFrame);
    }
}

TEST_F(SkeletonTracksTest, DelayOnAnEmptyTrackPostponesTheStart) {
    TrackEntry* e = s->addAnimation(1, "walk", true, 0.5f);
    // The waiting entry is current at once, although its start is reported only after 0.5 s, at
    // frame 30.
    EXPECT_EQ(s->getCurrent(1), e);
    runFramesTo(29);
    EXPECT_TRUE(journal.lines.empty());
    runFramesTo(30);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"30 start walk"});
    runFramesTo(90);
    EXPECT_EQ(journal.lines.back(), "90 complete walk");  // a full second after its start
}

TEST_F(SkeletonTracksTest, ReplacingOrClearingEndsTheEntryWithoutCompleting) {
    s->setAnimation(0, "walk", true);
    s->addAnimation(0, "jump", false);  // dropped with the replaced entry, never started
    runFramesTo(10);
    s->setAnimation(0, "wave", false);
    runFramesTo(20);
    s->clearTracks();
    // Neither entry completes: the walk is cut at 10, and the wave, begun at 10, would have run
    // until 25.
    std::vector<std::string> want = {"0 start walk", "10 end walk", "10 start wave", "20 end wave"};
    EXPECT_EQ(journal.lines, want);
    EXPECT_EQ(s->getCurrent(0), nullptr);
}

TEST_F(SkeletonTracksTest, OneShotHoldsItsLastPoseAndStaysCurrent) {
    s->setAnimation(0, "jump", false);
    // Three times the jump's length, so that a second completion or a late end would have had time
    // to show.
    runFramesTo(90);
    ASSERT_NE(s->getCurrent(0), nullptr);
    EXPECT_TRUE(s->getCurrent(0)->isComplete());
    EXPECT_FLOAT_EQ(s->findBone("arm")->getY(), 30);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "30 complete jump"), 1);
    EXPECT_EQ(journal.lines.size(), 2u);  // start and one complete, no end
}

TEST_F(SkeletonTracksTest, EntryListenersHearOnlyTheirEntry) {
    std::vector<std::string> heard;
    TrackEntry* jump = s->setAnimation(0, "jump", false);
    jump->setEndListener([&](TrackEntry* e) { heard.push_back("end " + e->getAnimationName()); });
    s->setTrackCompleteListener(jump, [&](TrackEntry* e) { heard.push_back("complete " + e->getAnimationName()); });
    s->addAnimation(0, "walk", true);
    // The walk takes over at 30 and completes a loop at 90, which must not reach the listeners set
    // on the jump.
    runFramesTo(120);
    EXPECT_EQ(heard, (std::vector<std::string>{"complete jump", "end jump"}));
}

TEST_F(SkeletonTracksTest, ListenersMaySetAnimationsAndRemoveTheNode) {
    // Both branches change the skeleton from inside its own callback: the jump's completion at 30
    // starts the wave, and the wave's completion 15 frames later takes the node out of the scene
    // while it is being stepped.
    s->setCompleteListener([this](TrackEntry* e) {
        if (e->getAnimationName() == "jump") s->setAnimation(0, "wave", false);
        else s->removeFromParent();
    });
    s->setAnimation(0, "jump", false);
    runFramesTo(30);
    EXPECT_EQ(s->getCurrent(0)->getAnimationName(), "wave");
    runFramesTo(45);  // wave lasts 0.25 s; on completing, the node goes
    // From here on the test looks at the scene and not at `s`, because the scene may have held the
    // last reference to the node.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    runFramesTo(50);
}

TEST_F(SkeletonTracksTest, TimeScalesSpeedUpTheTrack) {
    s->setTimeScale(2);
    TrackEntry* walk = s->setAnimation(0, "walk", true);
    // The node's scale and the entry's multiply: 2 x 1.5 = 3.
    walk->setTimeScale(1.5f);
    runFramesTo(20);  // 20 frames x 3 = one second of animation
    EXPECT_EQ(journal.lines.back(), "20 complete walk");
}

TEST_F(SkeletonTracksTest, BonesFollowKeysAndHigherTracksWin) {
    s->setAnimation(0, "walk", true);
    runFramesTo(30);
    // The walk turns the arm evenly to 90 degrees in one second, so half a second gives 45.
    EXPECT_NEAR(s->findBone("arm")->getRotation(), 45, 0.01);
    EXPECT_FLOAT_EQ(s->findBone("arm")->getX(), 10);  // unkeyed: set-up pose
    s->setAnimation(1, "jump", false);
    runFramesTo(45);
    // The jump began at frame 30 and is halfway through at 45, so y is half of 30, while the walk
    // is at three quarters of its turn: 0.75 x 90 = 67.5.
    EXPECT_NEAR(s->findBone("arm")->getY(), 15, 0.01);
    EXPECT_NEAR(s->findBone("arm")->getRotation(), 67.5, 0.01);  // track 0 still turns it
}

TEST_F(SkeletonTracksTest, APoseLookedAtLateIsThePoseOfItsLastStep) {
    // One skeleton looked at every frame, one only at the end: the same bones in the world.
    SkeletonAnimation* watched = addSkeleton();
    watched->setAnimation(0, "walk", true);
    s->setAnimation(0, "walk", true);
    for (int last = 1; last <= 30; ++last) {
        runFramesTo(last);
        // The result is dropped; the call is there to ask for the world pose on every frame, which
        // `s` is spared until the end.
        watched->findBone("arm")->getWorldTransform();
    }
    const AffineTransform& late = s->findBone("arm")->getWorldTransform();
    const AffineTransform& seen = watched->findBone("arm")->getWorldTransform();
    EXPECT_NEAR(late.a, 0.7071, 1e-3);  // turned 45 degrees
    EXPECT_FLOAT_EQ(late.a, seen.a);
    EXPECT_FLOAT_EQ(late.b, seen.b);
    EXPECT_FLOAT_EQ(late.tx, seen.tx);
    EXPECT_FLOAT_EQ(late.ty, seen.ty);
}

TEST_F(SkeletonTracksTest, SlotKeysCountOnEveryStepEvenUnseen) {
    // The wave hides the hand at 0.25 s; the walk queued after it keys no slot, so once it
    // has taken over, unseen, the hand stays hidden.
    s->setAnimation(0, "wave", false);
    // 0.3 s is 18 frames, three after the key that hides the hand, so the key falls due while the
    // wave is still current.
    s->addAnimation(0, "walk", true, 0.3f);
    runFramesTo(30);
    ASSERT_EQ(s->getCurrent(0)->getAnimationName(), "walk");
    EXPECT_EQ(s->findSlot("hand")->getAttachment(), nullptr);
}

TEST_F(SkeletonTracksTest, UnknownAnimationsAreRefusedAndLeaveTheTrack) {
    LogCapture logs;
    s->setAnimation(0, "walk", true);
    TrackEntry* current = s->getCurrent(0);
    // A refused name returns null from both calls, and the entry that was playing stays current.
    EXPECT_EQ(s->setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(s->addAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(s->getCurrent(0), current);
    EXPECT_TRUE(logs.contains("no animation 'fly'"));
}

// Built on the plain fixture, since both skeletons here must come from one SkeletonData, which the
// RefPtr holds for the whole test.
TEST_F(SkeletonFixture, SharedDataPlaysIndependently) {
    RefPtr<SkeletonData> data(SkeletonData::createFromFiles(skel, atlas));
    ASSERT_TRUE(data);
    SkeletonAnimation* a = SkeletonAnimation::createWithData(data.get());
    SkeletonAnimation* b = SkeletonAnimation::createWithData(data.get());
    scene->addChild(a);
    scene->addChild(b);
    a->setAnimation(0, "walk", true);
    b->setAnimation(0, "jump", false);
    runFramesTo(30);
    // After 30 frames the walk is halfway and the jump at its end. Each arm shows only its own
    // animation: a is turned but not raised, b raised but not turned.
    EXPECT_NEAR(a->findBone("arm")->getRotation(), 45, 0.01);
    EXPECT_FLOAT_EQ(a->findBone("arm")->getY(), 0);
    EXPECT_FLOAT_EQ(b->findBone("arm")->getRotation(), 0);
    EXPECT_NEAR(b->findBone("arm")->getY(), 30, 0.01);
}
