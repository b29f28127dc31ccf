/*
 * Follows the loading scene from its creation to the scene it leads to. Target and mode set the
 * wait and a static flag; when the wait is over the target scene is made and faded in, and the map
 * picks the flag up on arrival. The tests step time in small pieces around these moments, and also
 * look at the still layout and at the scene made for each target.
 */
#include "game/app/LoadingLayer.h"

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/NodeSearch.h"
#include "game/app/StartUpFixture.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/level/GameScene.h"

namespace {

class LoadingLayerTest : public StartUpFixture {
protected:
    // Makes the layer and runs it as the scene itself, which lets the tests compare running() with
    // it directly.
    LoadingLayer* start(TargetScenes target, int mode) {
        LoadingLayer* loading = LoadingLayer::createWithTargetScene(target, mode);
        eng::Director::getInstance()->runWithScene(loading);
        return loading;
    }
};

TEST_F(LoadingLayerTest, WaitsThenFadesToTheTarget) {
    struct Case {
        TargetScenes target;
        int mode;
        float wait;
        bool flag;
    };
    // Only the map with mode 2 gets the long wait and the flag; the level with the same mode waits
    // 0.5 s, so neither value alone decides.
    const Case cases[] = {
        {kTargetMap, 0, 0.5f, false},
        {kTargetMap, 2, 3.9f, true},
        {kTargetLevel, 2, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << ", mode " << c.mode);
        // Each case starts with a new director, so no scene or fade of the last one remains.
        eng::Director::destroyInstance();
        // Starting from true makes the false cases prove that creating the layer overwrites the
        // flag.
        LoadingLayer::bComputerEnterAd = true;  // left over from an earlier start-up
        LoadingLayer* loading = start(c.target, c.mode);
        EXPECT_FLOAT_EQ(loading->getWait(), c.wait);
        EXPECT_EQ(LoadingLayer::bComputerEnterAd, c.flag);

        // A runner for this case alone, made after the director was replaced.
        eng::HeadlessRunner frames;
        // For a wait of 0.5 s the checks fall at 0.45 (still loading), 0.57 (fading), 0.97 (still
        // fading) and 1.12 (done).
        frames.advance(c.wait - 0.05);
        EXPECT_EQ(running(), loading);
        frames.advance(0.12);  // the target is made on the frame after the wait
        ASSERT_TRUE(fading());
        frames.advance(0.4);
        EXPECT_TRUE(fading());
        frames.advance(0.15);
        EXPECT_FALSE(fading());
        eng::Node* arrived = running()->getChildren().at(0);
        if (c.target == kTargetMap) {
            ASSERT_NE(runningMap(), nullptr);
            EXPECT_EQ(runningMap()->isStartUpArrival(), c.flag);
            EXPECT_FALSE(LoadingLayer::bComputerEnterAd);  // the map took it
        } else {
            EXPECT_NE(dynamic_cast<GameScene*>(arrived), nullptr);
        }
    }
}

TEST_F(LoadingLayerTest, ShowsTheStillFrameWithTheChosenBackground) {
    // The layout and its node names come from the real assets.
    eng::FileUtils::getInstance()->addSearchPath("res");
    struct Case {
        bool stored;
        bool second;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        // The first case leaves the key unset, so it pins the default: the first background.
        if (c.stored) {
            setBoolSetting("show_load_bg_2", c.second);
        }
        LoadingLayer* loading = LoadingLayer::createWithTargetScene(kTargetMap, 0);
        eng::Node* layout = loading->getLayout();
        ASSERT_NE(layout, nullptr);
        // The two pairs of nodes exclude each other: 895 and 896 belong to the first background,
        // 897 and 898 to the second.
        for (int entry : {895, 896}) {
            EXPECT_EQ(eng::seekByName(layout, getUiName(entry))->isVisible(), !c.second) << entry;
        }
        for (int entry : {897, 898}) {
            EXPECT_EQ(eng::seekByName(layout, getUiName(entry))->isVisible(), c.second) << entry;
        }
        ASSERT_EQ(layout->getNumberOfRunningActions(), 1u);
    }
}

// No scene is made for 4, so even 5 s, ten times the wait, must leave the loading scene running.
TEST_F(LoadingLayerTest, ATargetWithoutASceneKeepsTheLoadingScene) {
    LoadingLayer* loading = start(static_cast<TargetScenes>(4), 0);
    runner.advance(5);
    EXPECT_EQ(running(), loading);
}

TEST_F(LoadingLayerTest, EveryTargetHasItsScene) {
    for (TargetScenes target : {kTargetMap, kTargetLevel, kTargetJackpot, kTargetClothes}) {
        EXPECT_NE(LoadingLayer::createTargetScene(target), nullptr) << target;
    }
    eng::Scene* jackpot = LoadingLayer::createTargetScene(kTargetJackpot);
    // The jackpot scene brings a physics world of its own, with gravity pulling down at 500.
    eng::PhysicsWorld* world = eng::PhysicsWorld::of(jackpot);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getGravity(), eng::Vec2(0, -500));
    // Numbers without a scene give null instead of falling back to another target.
    EXPECT_EQ(LoadingLayer::createTargetScene(static_cast<TargetScenes>(3)), nullptr);
    EXPECT_EQ(LoadingLayer::createTargetScene(static_cast<TargetScenes>(6)), nullptr);
}

}  // namespace
