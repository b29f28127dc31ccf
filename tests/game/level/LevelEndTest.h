#pragma once
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "game/board/BubbleLayer.h"
#include "game/common/Settings.h"
#include "game/dialogs/DialogTest.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"
#include "game/promo/NetTimeData.h"

namespace levelendtest {

// A level scene of its own for each test, entered as the loading scene would, with the HUD
// and the board it builds.
class LevelEndTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        dialogtest::DialogTest::SetUp();
        for (const char* sheet : {"eh_mul_cascading.plist", "eh_unb_shy.plist", "praise/oran_examination.plist"}) {
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
    }
    void enterLevel(int levelId) {
        UserData::getInstance()->setLevelId(levelId);
        eng::Scene* next = GameScene::createScene();
        eng::Director::getInstance()->replaceScene(next);
        runner.stepFrame();
        ASSERT_EQ(next->getChildrenCount(), 1u);
        level = dynamic_cast<GameScene*>(next->getChildren()[0]);
        ASSERT_NE(level, nullptr);
        hud = level->propLayer;
        ASSERT_NE(hud, nullptr);
        host->clear();
    }
    // The board has run out with `missing` targets still to rescue.
    void runOutOfShots(int missing, GameOverType type = GameOverOutOfShots) {
        hud->targetTotal = 10;
        hud->targetsReached = 10 - missing;
        hud->showGameOverType(type);
    }
    // A press of the coin (tag 1) or the video (tag 2) play-on button.
    void playOn(int tag) {
        dialogtest::DialogTest::press(hud, &PropLayer::onBtnPlayOnTouch,
                                      tag == 2 ? hud->videoPlayOnButton : hud->playOnButton);
    }
    void decline() { dialogtest::DialogTest::press(hud, &PropLayer::onBtnOutOfMovesCloseTouch, hud->closeButton); }
    std::string shownPrice() const { return hud->playOnPrice ? hud->playOnPrice->getString() : "?"; }

    GameScene* level = nullptr;
    PropLayer* hud = nullptr;
};

}  // namespace levelendtest
