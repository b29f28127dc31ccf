// A whole run through the level flow, headless with the recording host, as a player would go:
// start-up, the map, the level-start dialog, the level, a win and its screen, back to the map;
// then a loss: out of shots, the out-of-moves panel, decline, the level-lost screen, the map.
// Each screen is also written offscreen next to the build for people to look at.
#include <gtest/gtest.h>

#include "engine/render/TestPictures.h"

#include <functional>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/storage/LogCapture.h"
#include "engine/ui/Widget.h"
#include "game/app/GameApplication.h"
#include "game/app/LoadingLayer.h"
#include "game/app/StartUpFixture.h"
#include "game/board/BubbleLayer.h"
#include "game/common/UserData.h"
#include "game/dialogs/BuyLivesLayer.h"
#include "game/dialogs/GameLoseLayer.h"
#include "game/dialogs/GamePassLayer.h"
#include "game/dialogs/GamePlayLayer.h"
#include "game/dialogs/MapDialogs.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"
#include "game/map/MapGlobals.h"

namespace {

class LevelFlowRunTest : public StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        auto output = eng::SdlRenderer::createOffscreen(720, 1280);
        ASSERT_NE(output, nullptr);
        renderer = output.get();
        eng::Director::getInstance()->setRenderer(std::move(output));
        GamePlayLayer::destroyInstance();
        BuyLivesLayer::destroyInstance();
        GamePassLayer::destroyInstance();
        GameLoseLayer::destroyInstance();
    }
    void TearDown() override {
        GamePlayLayer::destroyInstance();
        BuyLivesLayer::destroyInstance();
        GamePassLayer::destroyInstance();
        GameLoseLayer::destroyInstance();
        GameApplication::releaseOwned();
        gameBackType = gameSceneType = gameType = 0;
        StartUpFixture::TearDown();
    }

    // Steps frames until the condition holds; false when `limit` seconds pass first.
    bool advanceUntil(const std::function<bool()>& condition, float limit) {
        for (float t = 0; t < limit; t += 1.0f / 60) {
            if (condition()) {
                return true;
            }
            runner.stepFrame();
        }
        return condition();
    }
    void picture(const std::string& name) {
        runner.stepFrame();
        EXPECT_TRUE(renderer->savePng(testPicturePath(dir.path(), name))) << name;
    }
    static GameScene* runningLevel() {
        eng::Scene* scene = running();
        return scene && scene->getChildrenCount() > 0 ? dynamic_cast<GameScene*>(scene->getChildren()[0]) : nullptr;
    }
    static MapDialogs* mapDialogs() {
        MapLevelLayer* map = runningMap();
        return map ? dynamic_cast<MapDialogs*>(map->getChildByName(MapDialogs::kName)) : nullptr;
    }
    template <typename Owner>
    static void press(Owner* owner, void (Owner::*handler)(eng::Ref*, eng::Widget::TouchEventType), eng::Widget* widget) {
        (owner->*handler)(widget, eng::Widget::TouchEventType::BEGAN);
        (owner->*handler)(widget, eng::Widget::TouchEventType::ENDED);
    }

    // From the map: the level-start dialog, then play, until the level runs.
    GameScene* playFromMap(const std::string& dialogPicture) {
        MapLevelLayer* map = runningMap();
        EXPECT_NE(map, nullptr);
        if (!map) {
            return nullptr;
        }
        map->openLevelDialog();
        MapDialogs* dialogs = mapDialogs();
        EXPECT_NE(dialogs, nullptr);
        if (!dialogs || !dialogs->getLevelStart()) {
            return nullptr;
        }
        GamePlayLayer* dialog = dialogs->getLevelStart();
        EXPECT_TRUE(dialog->isOpen());
        runner.advance(1.2);
        picture(dialogPicture);
        press(dialog, &GamePlayLayer::onBtnPlayTouch, dialog->getPlayButton());
        EXPECT_TRUE(advanceUntil([] { return runningLevel() != nullptr; }, 3)) << "the level scene comes";
        GameScene* level = runningLevel();
        if (level) {
            EXPECT_TRUE(advanceUntil([level] { return level->levelRunning; }, 30)) << "play starts";
        }
        return level;
    }
    bool backOnMap(int backType) {
        bool arrived = advanceUntil([] { return runningMap() != nullptr; }, 4);
        runner.advance(0.6);
        return arrived && runningMap()->getArrivalBackType() == backType;
    }

    eng::SdlRenderer* renderer = nullptr;
    LogCapture log;  // the missing pieces of the screens other work still builds stay out of the output
};

TEST_F(LevelFlowRunTest, WinThenLossFromTheMapAndBack) {
    gameNativeEntry(nullptr);
    ASSERT_TRUE(GameApplication::owned()->run());
    ASSERT_TRUE(advanceUntil([] { return runningMap() != nullptr; }, 6));
    runner.advance(0.6);
    UserData* user = UserData::getInstance();
    user->setLevelId(20);
    user->setMaxLevelId(20);
    user->setLivesNum(5);
    picture("flow_1_map.png");

    // A win: the board's last shot meets the goal.
    GameScene* level = playFromMap("flow_2_level_start.png");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelIndex, 20);
    EXPECT_EQ(user->getLivesNum(), 4);  // the level stakes a life
    picture("flow_3_level.png");
    level->bubbleLayer->normalBubbleSubPandaCount = level->bubbleLayer->targetCount;
    level->bubbleLayer->checkGameResult();
    ASSERT_TRUE(advanceUntil([level] { return level->isPassLayerShowing(); }, 40)) << "the won screen opens";
    GamePassLayer* pass = level->passLayer;
    ASSERT_TRUE(advanceUntil([pass] { return pass->getNextButton()->isEnabled() && !pass->isCounting(); }, 10));
    EXPECT_EQ(pass->getWonLevelIndex(), 20);
    EXPECT_EQ(user->getLevelId(), 21);
    EXPECT_EQ(user->getLivesNum(), 5);  // and gives it back
    picture("flow_4_level_won.png");
    eng::Widget* next = pass->usesX2Panel() ? pass->getX2NextButton() : pass->getNextButton();
    press(pass, &GamePassLayer::onBtnNextTouch, next);
    EXPECT_EQ(gameBackType, 1);
    ASSERT_TRUE(backOnMap(1));
    picture("flow_5_map_after_win.png");

    // A loss: the shots run out, the player declines to play on.
    level = playFromMap("flow_6_level_start_next.png");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelIndex, 21);
    level->bubbleLayer->remainingBubbleCount = 0;
    level->bubbleLayer->checkGameResult();
    PropLayer* hud = level->propLayer;
    ASSERT_TRUE(advanceUntil([hud] { return hud->outOfMovesOpen; }, 5)) << "the out-of-moves panel opens";
    runner.advance(5.5);
    EXPECT_TRUE(hud->closeButton->isVisible());
    picture("flow_7_out_of_moves.png");
    press(hud, &PropLayer::onBtnOutOfMovesCloseTouch, hud->closeButton);
    runner.advance(1.5);
    picture("flow_8_game_over_box.png");
    ASSERT_TRUE(advanceUntil([level] { return level->loseLayer && level->loseLayer->isVisible(); }, 8));
    runner.advance(1);
    picture("flow_9_level_lost.png");
    GameLoseLayer* lose = level->loseLayer;
    press(lose, &GameLoseLayer::onBtnBackToMapTouch, lose->getBackButton());
    EXPECT_EQ(gameBackType, 2);
    ASSERT_TRUE(backOnMap(2));
    EXPECT_EQ(user->getLevelId(), 21);  // the lost level is played again next
    picture("flow_10_map_after_loss.png");
}

}  // namespace
