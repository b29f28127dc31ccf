/*
 * Covers four small visual helpers of the board: the cloud pop, the sky lantern glow, the glow of
 * the colour bubble and the choice of skeleton atlas. Each test calls the helper directly, without
 * a shot, and inspects the nodes it made or changed. The glow tests switch to the built resources
 * before they build their board.
 */
#include <gtest/gtest.h>

#include "KindsFixture.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/ShotConstants.h"

class SmallEffectsTest : public KindsFixture {};

TEST_F(SmallEffectsTest, ACloudPopsAtOnceAndItsBurstPlaysForSevenTenths) {
    buildRows({". . . . . 64 . . . . . 4", ". . . . . . . . . . . ."});
    Bubble* cloud = at(0, 5);
    size_t before = board->getChildrenCount();
    postShotWait = 0.2f;
    // Called on its own, the pop leaves the shot's wait alone: 0.2 stays 0.2.
    board->runCloudBubbleAni(0, 5, 0);
    EXPECT_EQ(at(0, 5), nullptr) << "the cell is free at once";
    EXPECT_FLOAT_EQ(postShotWait, 0.2f) << "the pop does not lengthen the shot";
    ASSERT_EQ(board->getChildrenCount(), before + 1);
    // The burst is the board's newest child. The RefPtr keeps it alive after it has removed
    // itself, so its parent can still be asked for below.
    eng::RefPtr<eng::Node> burst(board->getChildren().back());
    runner.stepFrame();
    EXPECT_FALSE(cloud->isVisible());
    // A frame and 0.6 s fall short of the burst's 0.7 s; the next 0.2 s go past it.
    runner.advance(0.6);
    EXPECT_TRUE(burst->isVisible());
    runner.advance(0.2);
    EXPECT_EQ(burst->getParent(), nullptr) << "gone after 0.7 s";
}

TEST_F(SmallEffectsTest, SkyLanternGlowsShowOnce) {
    useBuiltResources();
    buildRows({". . . . . 1+134 . . . . . 4", ". . . . . . . . . . . ."});
    Bubble* lantern = at(0, 5);
    eng::Node* glow = lantern->getChildByTag(919);
    ASSERT_NE(glow, nullptr);
    glow->setVisible(false);
    // The first call uses up this pending mark. The glow is hidden by hand before each call, so a
    // visible glow can only come from the call itself.
    board->skyLanternParticlesPending = true;
    board->showSkyLanternParticles();
    EXPECT_TRUE(glow->isVisible());
    EXPECT_EQ(lantern->getLocalZOrder(), 1);
    glow->setVisible(false);
    board->showSkyLanternParticles();
    EXPECT_FALSE(glow->isVisible()) << "only once";
}

TEST_F(SmallEffectsTest, HidingTheColourBubbleGlowMakesItOnceAndHidesIt) {
    useBuiltResources();
    buildRows({". . . . . . . . . . . 4", ". . . . . . . . . . . ."});
    // The first call has to create the pair before it can hide it: index 0 lies behind at order 1,
    // index 1 in front at order 105.
    board->hideColorBubbleParticles();
    eng::ParticleSystem* back = board->colourBubbleParticles[0];
    eng::ParticleSystem* front = board->colourBubbleParticles[1];
    ASSERT_TRUE(back && front);
    EXPECT_FALSE(back->isVisible());
    EXPECT_FALSE(front->isVisible());
    EXPECT_EQ(back->getPosition(), ShotConstants::kCannon);
    EXPECT_EQ(back->getLocalZOrder(), 1);
    EXPECT_EQ(front->getLocalZOrder(), 105);
    // Shown by hand, so that the second call has something to hide; the same pointer afterwards
    // proves that it made no new pair.
    back->setVisible(true);
    board->hideColorBubbleParticles();
    EXPECT_EQ(board->colourBubbleParticles[0], back) << "made once";
    EXPECT_FALSE(back->isVisible());
    runner.advance(5);
    EXPECT_EQ(back->getParent(), board) << "they stay for the level";
}

TEST_F(SmallEffectsTest, TheSkeletonBubbleAtlasFollowsTheArt) {
    buildRows({". . . . . . . . . . . 4", ". . . . . . . . . . . ."});
    // The art flag is read on each call and changes only the folder; the bubble's number always
    // goes into the file name.
    board->newBubbleArt = false;
    EXPECT_EQ(board->getSkeletonBubbleAtlasName(71), "thi_hardly/thi_bake/skeletonBubble_71.atlas");
    board->newBubbleArt = true;
    EXPECT_EQ(board->getSkeletonBubbleAtlasName(3), "thi_hardly/thi_bake_new/skeletonBubble_3.atlas");
}
