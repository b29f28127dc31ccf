/*
 * Checks how a bubble takes its picture, turn and idle action from its kind, and how the two
 * skeleton loops on a bubble time and choose their animations. Pictures are found by name in the
 * shared sprite frame cache, so a test registers the one-pixel frames it needs before it makes its
 * bubbles. Nodes join the fixture's scene, and the runner then moves time forward in small steps.
 * Where chance plays a part, a test fixes the clock, looks for a suitable seed or rolls often
 * enough to see every result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "BoardFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "game/board/BoardRandom.h"

namespace {
// Four bytes make the single opaque white pixel. The frame is returned so that a test can compare
// pointers and know that a bubble shows this very frame.
eng::SpriteFrame* addFrame(const std::string& name) {
    eng::Texture2D* texture = eng::Texture2D::createWithPixels(1, 1, std::vector<uint8_t>(4, 255));
    eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, 1, 1));
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    return frame;
}

// Numbers start at 1, not 0: a count of 7 registers the prefix with 1.png up to 7.png.
void addNumberedFrames(const std::string& prefix, int count) {
    for (int i = 1; i <= count; ++i) addFrame(prefix + std::to_string(i) + ".png");
}

// Follows track 0 from the entry now playing through those waiting behind it, so the playing
// animation comes first. An idle track gives an empty list.
std::vector<std::string> queued(eng::SkeletonAnimation* skeleton) {
    std::vector<std::string> names;
    for (eng::TrackEntry* e = skeleton->getCurrent(0); e; e = e->getNext()) names.push_back(e->getAnimationName());
    return names;
}

// Searches instead of naming a seed because std::rand gives different sequences on different C
// libraries. The draw made here uses up the first number, so the caller has to seed again with the
// result. The search has no upper end, so the remainder must lie between 0 and modulus - 1.
unsigned seedWhereFirstDrawIs(int modulus, int remainder) {
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (std::rand() % modulus == remainder) return seed;
    }
}
}  // namespace

class BubbleTest : public BoardFixture {
protected:
    void TearDown() override {
        // The cache is a singleton that would outlive the test; without this, frames named by one
        // test would still be found by the next.
        eng::SpriteFrameCache::destroyInstance();
        BoardFixture::TearDown();
    }

    // A bone-only skeleton with every animation the rescue-target loops play, each long
    // enough that nothing finishes during a test.
    eng::SkeletonAnimation* rescueSkeleton() {
        std::string animations;
        for (const char* name : {"happy", "go_to_bed", "jump", "landingAni", "sitAni", "leftLittleHappyAni",
                                 "rightLittleHappy2Ani"}) {
            // The comma goes before every entry but the first, which keeps the joined text valid
            // JSON.
            animations += std::string(animations.empty() ? "" : ", ") + "\"" + name + "\": { \"duration\": 100 }";
        }
        std::string skel = dir.write("bird.skel", "{ \"bones\": [ { \"name\": \"root\" } ], \"animations\": { " +
                                                      animations + " } }");
        std::string atlas = dir.write("bird.atlas", "");
        eng::SkeletonAnimation* skeleton = eng::SkeletonAnimation::createWithFile(skel, atlas);
        scene->addChild(skeleton);
        return skeleton;
    }
};

TEST_F(BubbleTest, EachKindHasItsFrameName) {
    struct Case {
        BubbleType kind;
        const char* frame;
    };
    // Several rows pin both ends of a range that shares one picture, such as 66 and 69, 73 and 78,
    // or 79 and 84. Others pin kinds far apart that share one, such as 9 and 108.
    const Case cases[] = {
        {0, "bubble_empty.png"}, {88, "bubble_empty.png"},   {1, "bubble_1.png"},       {71, "bubble_71.png"},
        {8, "bubble_8.png"},     {9, "bubbleYellow.png"},    {108, "bubbleYellow.png"}, {10, "bubble_glass.png"},
        {11, "bubble_11.png"},   {35, "bubble_35.png"},      {44, "bubble_44.png"},     {65, "bubble_65.png"},
        {66, "bubble_gift_bag.png"}, {69, "bubble_gift_bag.png"}, {73, "bubble_smoke.png"}, {78, "bubble_smoke.png"},
        {79, "bubble_cannon_back.png"}, {84, "bubble_cannon_back.png"}, {86, "bubble_86.png"},
        {105, "caihong1.png"},   {116, "bubble_leaf_open.png"}, {125, "bubble_125.png"}, {130, "bubble_130.png"},
        {5, ""},                 {52, ""},                   {106, ""},                 {131, ""},
        {134, ""},               {27, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Bubble::getFrameNameByType(c.kind), c.frame) << c.kind;
}

TEST_F(BubbleTest, NewArtNeedsAVersionAboveTenAndTheFlag) {
    struct Case {
        int versions;
        bool newArt;
        BubbleType kind;
        const char* frame;
    };
    // The first and last rows meet both conditions and get the new name. Kind 6 meets them too but
    // keeps its usual name, and the two middle rows each fail one condition: version 10 is not
    // above ten, and version 12 comes without the flag.
    for (Case c : {Case{11, true, 2, "bubble_2_new.png"}, Case{11, true, 6, "bubble_6.png"},
                   Case{10, true, 2, "bubble_2.png"}, Case{12, false, 2, "bubble_2.png"},
                   Case{11, true, 71, "bubble_71_new.png"}}) {
        setIntSetting("versions", c.versions);
        setBoolSetting("bNewBubble", c.newArt);
        EXPECT_EQ(Bubble::getFrameNameByType(c.kind), c.frame) << c.versions << " " << c.newArt << " " << c.kind;
    }
}

TEST_F(BubbleTest, CreationGivesPictureTurnAndIdleAnimation) {
    eng::SpriteFrame* red = addFrame("bubble_2.png");
    addFrame("bubble_35.png");
    addNumberedFrames("StationaryIdleEffect_Atlas", 12);

    Bubble* plain = Bubble::initWithType(2);
    EXPECT_EQ(plain->getType(), 2);
    EXPECT_EQ(plain->getSpriteFrame(), red);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);

    // A kind without a picture of its own still yields a bubble, just one with no texture and no
    // action.
    Bubble* target = Bubble::initWithType(52);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getTexture(), nullptr);
    EXPECT_EQ(target->getNumberOfRunningActions(), 0u);

    Bubble* turned = Bubble::initWithType(35);
    EXPECT_EQ(turned->getRotation(), -61);
    EXPECT_EQ(turned->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Bubble::initWithType(43)->getRotation(), 61);

    Bubble* cloud = Bubble::initWithType(64);
    scene->addChild(cloud);
    EXPECT_EQ(cloud->getNumberOfRunningActions(), 1u);
    std::set<eng::SpriteFrame*> shown;
    // That is 100 steps, so all twelve pictures appear only if each stays up for about eight steps
    // or fewer. The set counts distinct frames, so it does not matter which one the loop starts
    // on.
    for (int i = 0; i < 12 * 8 + 4; ++i) {
        runner.stepFrame();
        shown.insert(cloud->getSpriteFrame());
    }
    EXPECT_EQ(shown.size(), 12u) << "the idle loop walks all twelve frames and keeps going";
}

TEST_F(BubbleTest, BubblesMadeInTheSameHundredthStartOnTheSameFrame) {
    addNumberedFrames("InHandFireEffect_Atlas", 7);
    // With the clock held still, the seed taken from the time of day is the same for the test and
    // for both bubbles.
    eng::Clock::setFixed(1'700'000'000, 123'400);
    std::srand(BoardRandom::timeOfDaySeed());
    // The draw must come straight after seeding to match the first draw of a bubble. It counts
    // from 0 while frame names count from 1, so a draw of 3 expects the frame ending in 4.png.
    int start = BoardRandom::scaledDraw(7);
    Bubble* a = Bubble::initWithType(6);
    Bubble* b = Bubble::initWithType(6);
    scene->addChild(a);
    scene->addChild(b);
    runner.stepFrame();
    eng::SpriteFrame* expected =
        eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("InHandFireEffect_Atlas" + std::to_string(start + 1) + ".png");
    EXPECT_EQ(a->getSpriteFrame(), expected);
    EXPECT_EQ(b->getSpriteFrame(), expected);
}

TEST_F(BubbleTest, OnlyBoardLanternsHaveAnEffectAction) {
    // The frames for all four lantern kinds are registered first, so that their actions have
    // pictures to be built from.
    for (const char* prefix : {"InHandFireEffect_Atlas", "InHandWaterEffect_", "InHandVineEffect_Atlas", "yellowAni_"})
        addNumberedFrames(prefix, 7);
    for (BubbleType kind : {6, 7, 8, 9}) EXPECT_NE(Bubble::getEffectActionByType(kind), nullptr) << kind;
    for (BubbleType kind : {5, 10, 64, 106}) EXPECT_EQ(Bubble::getEffectActionByType(kind), nullptr) << kind;
}

TEST_F(BubbleTest, TheStandingLoopPlaysItsRollOnceAPeriod) {
    eng::SkeletonAnimation* skeleton = rescueSkeleton();
    Bubble* bubble = Bubble::initWithType(1);
    scene->addChild(bubble);
    // The wait tells which animation was rolled. Looking up a float key is exact here because 2.5,
    // 3.0 and 3.5 have exact binary forms.
    const std::map<float, std::string> byWait = {{2.5f, "happy"}, {3.0f, "go_to_bed"}, {3.5f, "jump"}};
    bubble->runPandaIdle(skeleton);
    std::vector<double> playedAt;
    std::set<std::string> seen;
    for (double t = 0; t < 40; t += 0.05) {
        runner.advance(0.05);
        if (!skeleton->getCurrent(0)) continue;
        float wait = bubble->getIdleWait();
        ASSERT_EQ(byWait.count(wait), 1u) << wait;
        EXPECT_EQ(skeleton->getCurrent(0)->getAnimationName(), byWait.at(wait)) << "at " << t;
        seen.insert(byWait.at(wait));
        playedAt.push_back(runner.getElapsed());
        // Each animation lasts 100 seconds and would stay current for the whole test. Emptying the
        // track makes the next play show up as a new entry.
        skeleton->clearTracks();
    }
    // With the first play near 0.2 and gaps under 4 seconds, the tenth comes before about 36.2,
    // inside the 40 seconds run.
    ASSERT_GE(playedAt.size(), 10u);
    EXPECT_NEAR(playedAt[0], 0.2, 0.02) << "the first tick plays the first roll";
    for (size_t i = 1; i < playedAt.size(); ++i) {
        double gap = playedAt[i] - playedAt[i - 1];
        // The waits run from 2.5 to 3.5 seconds, and the upper bound leaves room for the tick that
        // notices the wait is over.
        EXPECT_TRUE(gap > 2.5 && gap < 4.0) << "one play a period, not " << gap;
    }
    EXPECT_GE(seen.size(), 2u);
}

TEST_F(BubbleTest, TheSeatedLoopLandsSitsAndRollsLongOrShortPeriods) {
    eng::SkeletonAnimation* skeleton = rescueSkeleton();
    Bubble* bubble = Bubble::initWithType(88);
    scene->addChild(bubble);
    bubble->runPandaSitIdle(skeleton);
    // Both entries are there before any time has passed, so starting the loop queues them itself
    // and does not leave them to a tick.
    EXPECT_EQ(queued(skeleton), (std::vector<std::string>{"landingAni", "sitAni"}));
    EXPECT_FLOAT_EQ(bubble->getSitWait(), 1.0f);

    std::set<int> tenths;
    for (int i = 0; i < 200; ++i) {
        bubble->rollPandaSitIdle();
        // Waits are kept as whole tenths so the set can be compared exactly. Rounding matters:
        // 2.7f times 10 may fall just below 27, and a plain cast would cut it to 26.
        tenths.insert(static_cast<int>(std::lround(bubble->getSitWait() * 10)));
    }
    EXPECT_EQ(tenths, (std::set<int>{27, 36, 45, 84, 112, 140}));

    // A roll that chose "sit" queues one more sitAni on the next tick and nothing after it.
    std::srand(seedWhereFirstDrawIs(2, 0));
    bubble->rollPandaSitIdle();
    // Tells the short waits, 2.7 to 4.5 seconds, from the long ones, 8.4 to 14, and so confirms
    // that the seed led to the intended branch.
    ASSERT_LT(bubble->getSitWait(), 5.0f);
    size_t before = queued(skeleton).size();
    runner.advance(0.21);
    EXPECT_EQ(queued(skeleton).size(), before + 1);
    EXPECT_EQ(queued(skeleton).back(), "sitAni");
    // The shortest wait is 2.7 seconds, so no new roll is due within this second and the queue
    // must stay as it is.
    runner.advance(1.0);
    EXPECT_EQ(queued(skeleton).size(), before + 1);

    bubble->stopPandaSitIdle();
    EXPECT_FALSE(bubble->isScheduled("pandaSitIdle"));
}
