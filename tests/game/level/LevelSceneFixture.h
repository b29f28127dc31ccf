#pragma once
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/LogCapture.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/common/GameEngineTest.h"
#include "game/common/LanguageLayer.h"
#include "game/common/Localization.h"
#include "game/common/SettingLayer.h"
#include "game/common/Settings.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"
#include "game/map/MapGlobals.h"

namespace level_test {

// The built assets, the start-up sheets, fresh shared popups and a level scene made on demand
// in the running test scene.
class LevelSceneFixture : public GameEngineTest {
protected:
    void SetUp() override {
        GameEngineTest::SetUp();
        eng::FileUtils::getInstance()->addSearchPath("res");
        initLanguageStrings();
        for (const char* sheet : {"eh_mul_cascading.plist", "eh_unb_shy.plist", "praise/oran_examination.plist"}) {
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
        SettingLayer::destroyInstance();
        LanguageLayer::destroyInstance();
        setBoolSetting("sound", true);
    }
    void TearDown() override {
        SettingLayer::destroyInstance();
        LanguageLayer::destroyInstance();
        gameSceneType = gameType = gameBackType = 0;
        GameEngineTest::TearDown();
    }

    // A level scene for the stored level, in the running scene.
    GameScene* makeLevel() {
        GameScene* level = eng::makeRef<GameScene>();
        if (level) {
            scene->addChild(level);
        }
        return level;
    }

    // Until the board has scrolled in and play has started.
    void startPlay(GameScene* level, float limit = 30) {
        for (float t = 0; t < limit && !level->levelRunning; t += 0.1f) {
            runner.advance(0.1f);
        }
    }

    // Past the ready-go intro, and past level 1's play guide, which waits for its button.
    void passIntro(GameScene* level) {
        runner.advance(2.5);
        level->propLayer->onBtnPlayGuideCloseTouch(nullptr, eng::Widget::TouchEventType::ENDED);
        runner.advance(0.3);
    }

    // A level scene for the stored level, started and past its intro when play starts.
    GameScene* levelInPlay() {
        GameScene* level = makeLevel();
        if (!level) return nullptr;
        startPlay(level);
        if (level->levelRunning) passIntro(level);
        return level;
    }

    // Steps frames (at most ten seconds) until the board takes a shot; whether it does.
    bool waitForShot(BubbleLayer* board) {
        for (int frames = 0; frames < 600 && !board->isReadyForShot(); ++frames) runner.stepFrame();
        return board->isReadyForShot();
    }

    // A finger down and up a frame later above the cannon: a shot straight up.
    void shootStraightUp() {
        runner.touchDown(eng::Vec2(363, 900));
        runner.stepFrame();
        runner.touchUp(eng::Vec2(363, 900));
    }

    // Steps frames (at most ten seconds) until the shot that left the cannon has landed, which
    // brings the next cannon bubble; whether it did.
    bool waitForLanding(BubbleLayer* board, const Bubble* shot) {
        for (int frames = 0; frames < 600 && board->readyBubble == shot; ++frames) runner.stepFrame();
        return board->readyBubble != shot;
    }

    std::vector<int> messages() const {
        std::vector<int> out;
        for (const eng::HostArgs& args : callsOf("vexilSendMessage")) {
            out.push_back(std::get<int>(args.at(0)));
        }
        return out;
    }

    LogCapture log;  // keeps the missing-asset lines of half-built test scenes out of the output
};

}  // namespace level_test
