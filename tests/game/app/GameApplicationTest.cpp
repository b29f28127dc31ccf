/*
 * Starts the whole application inside the test process and follows it from the loading scene to
 * the map. Launching goes through the native entry, which makes the application; the test's runner
 * then moves time forward. Saved keys and recorded host calls outlast a launch, so one test can
 * play two processes in a row.
 */
#include "game/app/GameApplication.h"

#include <gtest/gtest.h>

#include "engine/storage/FileUtils.h"
#include "game/app/LoadingLayer.h"
#include "game/app/StartUpFixture.h"
#include "game/map/MapGlobals.h"
#include "game/promo/NetTimeData.h"
#include "game/shop/PurchaseMailbox.h"

namespace {

class GameApplicationTest : public StartUpFixture {
protected:
    // The application goes first, while what the base fixture set up is still there.
    void TearDown() override {
        GameApplication::releaseOwned();
        StartUpFixture::TearDown();
    }
    // The view flag is set between the entry and run(), since run() is what acts on it.
    GameApplication* launch(bool viewProvided = false) {
        gameNativeEntry(nullptr);
        GameApplication* game = GameApplication::owned();
        game->setViewProvided(viewProvided);
        EXPECT_TRUE(game->run());
        return game;
    }
};

TEST_F(GameApplicationTest, StartsOnTheLoadingSceneThenShowsTheMap) {
    // A value left from earlier play; the launch must reset it to 0.
    gameBackType = 3;
    launch();
    auto* loading = dynamic_cast<LoadingLayer*>(running());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), kTargetMap);
    EXPECT_FLOAT_EQ(loading->getWait(), 3.9f);
    EXPECT_EQ(gameBackType, 0);

    // 3.85 is just short of the 3.9 s wait; with the next 0.12 it is 3.97 and the fade is on, and
    // after 0.5 more the map runs alone.
    runner.advance(3.85);
    EXPECT_EQ(running(), loading);
    runner.advance(0.12);  // the map is made on the frame after the wait
    EXPECT_TRUE(fading());
    runner.advance(0.5);
    ASSERT_NE(runningMap(), nullptr);
    EXPECT_TRUE(runningMap()->isStartUpArrival());
    EXPECT_EQ(runningMap()->getArrivalBackType(), 0);
    EXPECT_EQ(gameSceneType, 1);
}

TEST_F(GameApplicationTest, ConfiguresTheViewAndTheAssets) {
    // Stands for a frame that the host set before the launch. The window size stays 720 x 1280 in
    // design units all the same.
    eng::Director::getInstance()->setFrameSize(1080, 1920);
    launch(true);  // a view already exists: its frame stays
    eng::Director* director = eng::Director::getInstance();
    EXPECT_EQ(director->getFrameSize(), eng::Size(1080, 1920));
    EXPECT_EQ(director->getWinSize(), eng::Size(720, 1280));
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60);
    std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_TRUE(paths.back().ends_with("/res/"));
    eng::GLContextAttrs attrs = eng::Application::getGLContextAttrs();
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);

    // Both the application and the director must go, or the second launch would find the frame
    // size of the first.
    GameApplication::releaseOwned();
    eng::Director::destroyInstance();
    launch(false);  // no view: made at the design size
    EXPECT_EQ(eng::Director::getInstance()->getFrameSize(), eng::Size(720, 1280));
}

TEST_F(GameApplicationTest, CountsLaunchesAndRestoresPendingPurchases) {
    // A purchase left over from an earlier run; the launch must bring it back as pending.
    store().setIntegerForKey("game_bought_item", 13);
    launch();
    EXPECT_EQ(store().getIntegerForKey("enter_times"), 1);
    EXPECT_EQ(getPendingBoughtItem(), 13);
    EXPECT_EQ(getPendingOfferwallCoins(), -1);
    EXPECT_EQ(callsOf("onEvent").size(), 1u);

    eng::Director::destroyInstance();
    launch();  // the next process: the owner replaces the application
    EXPECT_EQ(store().getIntegerForKey("enter_times"), 2);
    // Still one call in total: the recorder was not cleared, so the second launch reported nothing
    // new.
    EXPECT_EQ(callsOf("onEvent").size(), 1u);
    // The pending item lives outside the fixture, so it would otherwise carry over into later
    // tests.
    clearPendingBoughtItem();
}

TEST_F(GameApplicationTest, BackgroundStopsTheFrameLoop) {
    GameApplication* game = launch();
    game->applicationDidEnterBackground();
    // Far longer than the wait, so only a stopped loop can still be on the loading scene.
    runner.advance(10);
    EXPECT_NE(dynamic_cast<LoadingLayer*>(running()), nullptr);  // no time passed
    game->applicationWillEnterForeground();
    runner.advance(4.5);
    EXPECT_NE(runningMap(), nullptr);
}

}  // namespace
