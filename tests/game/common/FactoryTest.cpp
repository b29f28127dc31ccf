/*
 * Checks the shared helpers that order numbered frames, register animations, place sprites and
 * start timeline segments, along with the firework colours and the skeleton cache. The ordering
 * and colour functions are tested without a scene. The animation and sprite tests look up the five
 * frames that FactoryTest puts in the sprite frame cache, and the timeline tests count frames at
 * 60 a second to catch a delayed start.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCache.h"
#include "engine/core/EngineFixture.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Timeline.h"
#include "game/common/AnimationFactory.h"
#include "game/common/LoadSkeleton.h"
#include "game/common/ParticleFactory.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimelineSegment.h"

namespace {

TEST(AnimationOrderTest, FrameNumbers) {
    struct Case {
        const char* what;
        std::vector<int> numbers;
        std::vector<int> expected;
    };
    // Numbers start at 1. Rotation by 2 begins at frame 3 and wraps after the last. A ping-pong of
    // n > 1 has 2n - 2 entries, because neither end is repeated: 4 gives six, and when it loops
    // the closing 2 leads back to 1 without showing a frame twice. A count of zero or less gives
    // an empty list.
    const Case cases[] = {
        {"rotated by 2", rotatedFrameNumbers(5, 2), {3, 4, 5, 1, 2}},
        {"forward", rotatedFrameNumbers(4, 0), {1, 2, 3, 4}},
        {"reverse", reverseFrameNumbers(3), {3, 2, 1}},
        {"ping-pong", pingPongFrameNumbers(4), {1, 2, 3, 4, 3, 2}},
        {"ping-pong of one", pingPongFrameNumbers(1), {1}},
        {"ping-pong of two", pingPongFrameNumbers(2), {1, 2}},
        {"no frames", rotatedFrameNumbers(0, 3), {}},
        {"no frames reversed", reverseFrameNumbers(-2), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.numbers, c.expected) << c.what;
    }
}

// A cache of frames "star1.png" .. "star5.png" over one small texture.
class FactoryTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Texture2D* texture = eng::Texture2D::createBlank(50, 10);
        for (int n = 1; n <= 5; ++n) {
            eng::SpriteFrame* frame =
                eng::SpriteFrame::createWithTexture(texture, eng::Rect(float(n - 1) * 10, 0, 10, 10));
            eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, numberedFrameName("star", n));
            frames[n] = frame;
        }
    }
    void TearDown() override {
        // Both caches are process-wide, so without this a later test could find these frames and
        // animations under the same names.
        eng::SpriteFrameCache::destroyInstance();
        eng::AnimationCache::destroyInstance();
        EngineFixture::TearDown();
    }
    // Indexed by frame number, so slot 0 stays null. The tests only compare these pointers and do
    // not read through them.
    eng::SpriteFrame* frames[6] = {};
};

TEST_F(FactoryTest, AnimationsAreRegisteredWithTheirFramesInOrder) {
    addAnimation("star", 5, 0.1f, "spin", 2);
    eng::Animation* animation = eng::AnimationCache::getInstance()->getAnimation("spin");
    ASSERT_NE(animation, nullptr);
    std::vector<eng::SpriteFrame*> got;
    for (const auto& frame : animation->getFrames()) {
        got.push_back(frame->getSpriteFrame());
    }
    // The last argument, 2, rotates the order, so playback starts at frame 3 and wraps to 1 after
    // 5.
    EXPECT_EQ(got, (std::vector<eng::SpriteFrame*>{frames[3], frames[4], frames[5], frames[1], frames[2]}));
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(animation->getLoops(), 1u);

    addPingPongAnimation("star", 3, 0.05f, "bounce");
    // Three frames there and back are 1, 2, 3, 2: four entries.
    EXPECT_EQ(eng::AnimationCache::getInstance()->getAnimation("bounce")->getFrames().size(), 4u);
}

TEST_F(FactoryTest, SpritesAreCentredOnTheirParent) {
    eng::Sprite* sprite = addSpriteByCenter(scene, "star2.png", eng::Vec2(100, 200));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), scene);
    EXPECT_EQ(sprite->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(100, 200));

    eng::test::LogCapture log;
    // An unknown frame name gives null and adds no sprite to return, so a caller has to check the
    // result before using it.
    EXPECT_EQ(addSpriteByCenter(scene, "nothing.png", eng::Vec2()), nullptr);
    std::vector<eng::SpriteFrame*> out;
    getNumberedSpriteFrames("star", 3, out);
    EXPECT_EQ(out, (std::vector<eng::SpriteFrame*>{frames[1], frames[2], frames[3]}));
}

TEST_F(FactoryTest, TimelineSegmentWaitsItsLeadThenLoops) {
    auto data = std::make_shared<eng::TimelineData>();
    data->duration = 300;
    eng::Node* holder = eng::Node::create();
    scene->addChild(holder);
    eng::Timeline* timeline = eng::Timeline::create(data);
    holder->runAction(timeline);
    // Leaves the timeline paused, so that isPlaying can turn true only through the segment's
    // delayed start.
    timeline->gotoFrameAndPause(0);

    playTimelineSegment(holder, timeline, 182, 204, 170);  // 12 frames: 0.2 s
    // Eleven frames fall one short of the 12-frame lead and two more go one past it, so the checks
    // do not depend on which side of the exact boundary the start lands.
    runner.runFrames(11);
    EXPECT_FALSE(timeline->isPlaying());
    runner.runFrames(2);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getStartFrame(), 182);
    EXPECT_EQ(timeline->getEndFrame(), 204);
    // Sixty frames are more than twice the 22 frames from 182 to 204, so the range is checked
    // after the segment has wrapped.
    runner.runFrames(60);  // looping: still inside the segment
    EXPECT_GE(timeline->getCurrentFrame(), 182);
    EXPECT_LE(timeline->getCurrentFrame(), 204);
}

TEST_F(FactoryTest, StoppingTheNodeCancelsAPendingSegment) {
    auto data = std::make_shared<eng::TimelineData>();
    data->duration = 300;
    eng::Node* holder = eng::Node::create();
    scene->addChild(holder);
    eng::Timeline* timeline = eng::Timeline::create(data);
    eng::Node* root = eng::Node::create();
    scene->addChild(root);
    // The timeline runs on a node other than the holder. Stopping the holder therefore cancels
    // only the pending start; on the same node it would stop the timeline as well, and the test
    // could not tell the two apart.
    root->runAction(timeline);
    timeline->gotoFrameAndPause(0);
    playTimelineSegment(holder, timeline, 55, 115, 0);
    stopNodeActions(holder);
    // The lead from 0 to 55 is 55 frames, so after 80 a start that was still pending would have
    // happened.
    runner.runFrames(80);
    EXPECT_FALSE(timeline->isPlaying());
}

TEST(FireworkColourTest, EightColoursThenBlack) {
    EXPECT_EQ(getFireworkColor(0), eng::Color4B(245, 41, 33, 255));
    EXPECT_EQ(getFireworkColor(7), eng::Color4B(77, 164, 93, 255));
    EXPECT_EQ(getFireworkColor(9), eng::Color4B(0, 0, 0, 255));
    EXPECT_EQ(getFireworkColor(-1), eng::Color4B(0, 0, 0, 255));
}

TEST(LoadSkeletonTest, LoadsEachSkeletonOnceEvenWhenItIsMissing) {
    eng::test::LogCapture log;
    LoadSkeleton* cache = LoadSkeleton::getInstance();
    // The cache is a singleton that may already hold entries, and the size checked below counts
    // them all.
    cache->ClearCache();
    EXPECT_EQ(cache->getSkeletonData("nowhere/", "a.json", "a.atlas"), nullptr);
    size_t linesAfterFirst = log.lines().size();
    EXPECT_GT(linesAfterFirst, 0u);
    EXPECT_EQ(cache->getSkeletonData("nowhere/", "a.json", "a.atlas"), nullptr);
    EXPECT_EQ(log.lines().size(), linesAfterFirst);  // not read again
    // The failed load takes an entry too. That is how the second call can answer null without
    // going back to the files, until ClearCache drops the entry.
    EXPECT_EQ(cache->size(), 1u);
    cache->ClearCache();
    EXPECT_EQ(cache->size(), 0u);
}

}  // namespace
