/*
 * Opens the quit panel over a level and presses its leave, close and stay buttons through their
 * PropLayer handlers. A press takes effect in two stages: the shown flag drops at once, and within
 * 0.4 seconds the panel is removed or the loss flow starts. So the tests check the flag straight
 * after a press, and advance the runner before they look at quitPanel or lossFlowStarted.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/Bubble.h"
#include "game/common/UserData.h"
#include "game/level/LevelEndTest.h"

namespace levelendtest {
namespace {

class QuitLevelPanelTest : public LevelEndTest {
protected:
    void open() {
        level->showQuitLevelPanel();
        runner.advance(1);  // the opening frames
    }
    void pressLeave() { dialogtest::DialogTest::press(hud, &PropLayer::onBtnQuitLeaveTouch, hud->quitLeaveButton); }
    void pressClose() { dialogtest::DialogTest::press(hud, &PropLayer::onBtnQuitCloseTouch, hud->quitCloseButton); }
    void pressStay() { dialogtest::DialogTest::press(hud, &PropLayer::onBtnQuitCancelTouch, hud->quitCancelButton); }
    int count(int message) const {
        std::vector<int> all = messages();
        return static_cast<int>(std::count(all.begin(), all.end(), message));
    }
};

TEST_F(QuitLevelPanelTest, OpensOnceWithItsButtonsAndTellsTheHost) {
    enterLevel(30);
    // Opened without the helper, so no time passes and the second call meets a panel still in its
    // opening frames.
    level->showQuitLevelPanel();
    eng::Node* built = hud->quitPanel;
    ASSERT_NE(built, nullptr);
    level->showQuitLevelPanel();  // a second open builds nothing
    EXPECT_EQ(hud->quitPanel, built);
    EXPECT_TRUE(level->isQuitPanelShown());
    EXPECT_FALSE(level->isSettingOpen());
    EXPECT_EQ(count(20), 1);
    ASSERT_NE(hud->quitLeaveButton, nullptr);
    ASSERT_NE(hud->quitCancelButton, nullptr);
    ASSERT_NE(hud->quitCloseButton, nullptr);
    EXPECT_TRUE(hud->quitLeaveButton->isEnabled());
}

TEST_F(QuitLevelPanelTest, KeepPlayingAndCloseRemoveThePanelAndItOpensAgain) {
    for (bool stay : {true, false}) {
        enterLevel(30);
        open();
        stay ? pressStay() : pressClose();
        EXPECT_FALSE(level->isQuitPanelShown());
        runner.advance(0.4);
        EXPECT_EQ(hud->quitPanel, nullptr) << stay;
        EXPECT_FALSE(hud->lossFlowStarted);
        open();
        EXPECT_NE(hud->quitPanel, nullptr);
        EXPECT_TRUE(level->isQuitPanelShown());
    }
}

TEST_F(QuitLevelPanelTest, LeavingLosesTheLevelOnceAndGoesOnToTheLossOfALife) {
    struct Case {
        bool alreadyReported;
        int livesType;
        int lives;
        int livesAfter;  // before the loss flow takes its life
    };
    // A loss already reported sends no second message, and bStatistics reads true either way. With
    // lives_type 3 the lives go from 2 to 5 on leaving; with type 0 the 3 lives are still
    // untouched at this point.
    for (const Case& c : {Case{false, 0, 3, 3}, Case{true, 0, 3, 3}, Case{false, 3, 2, 5}}) {
        freshStore();
        UserData::getInstance()->setMaxLevelId(31);
        enterLevel(30);
        setBoolSetting("bStatistics", c.alreadyReported);
        setIntSetting("lives_type", c.livesType);
        UserData::getInstance()->setLivesNum(c.lives);
        open();
        // Drops what entering and opening sent, so the count below covers the press alone.
        host->clear();
        pressLeave();
        EXPECT_EQ(count(30 + 40001), c.alreadyReported ? 0 : 1) << c.livesType;
        EXPECT_TRUE(getBoolSetting("bStatistics", 0));
        EXPECT_EQ(UserData::getInstance()->getLivesNum(), c.livesAfter);
        EXPECT_FALSE(level->isQuitPanelShown());
        ASSERT_NE(level->bubbleLayer->readyBubble, nullptr);
        EXPECT_FALSE(level->bubbleLayer->readyBubble->isVisible());
        EXPECT_FALSE(level->bubbleLayer->canShoot);
        // Shooting stops with the press itself, while the loss flow waits for the closing frames.
        EXPECT_FALSE(hud->lossFlowStarted);
        runner.advance(0.4);
        EXPECT_TRUE(hud->lossFlowStarted) << c.livesType;
        EXPECT_NE(hud->quitPanel, nullptr);  // it stays in its closed frame
    }
}

TEST_F(QuitLevelPanelTest, TheFirstButtonToActTurnsTheOthersOff) {
    enterLevel(30);
    open();
    // No time passes between the presses, so the later two land while the panel is still closing.
    // Close came first, so leave must not start the loss flow.
    pressClose();
    pressLeave();  // while the panel closes
    pressStay();
    runner.advance(0.4);
    EXPECT_FALSE(hud->lossFlowStarted);
    EXPECT_EQ(hud->quitPanel, nullptr);

    open();
    pressLeave();
    pressClose();
    runner.advance(0.4);
    EXPECT_TRUE(hud->lossFlowStarted);
    EXPECT_NE(hud->quitPanel, nullptr);  // the close did not remove it under the loss flow
}

TEST_F(QuitLevelPanelTest, TheBackKeyOnlyClosesThePanel) {
    enterLevel(30);
    // Waits in steps of 0.1 seconds for at most 30 seconds of game time, so a level that never
    // starts fails the assert instead of looping forever.
    for (float t = 0; t < 30 && !level->levelRunning; t += 0.1f) {
        runner.advance(0.1f);
    }
    ASSERT_TRUE(level->levelRunning);
    runner.advance(2.5);  // the back key waits for the ready-go intro
    open();
    host->clear();
    level->onBackKey(eng::KeyCode::Back, nullptr);
    EXPECT_FALSE(level->isQuitPanelShown());
    EXPECT_FALSE(level->isSettingOpen());  // the key did nothing else
    runner.advance(0.4);
    EXPECT_EQ(hud->quitPanel, nullptr);
    EXPECT_FALSE(hud->lossFlowStarted);
}

}  // namespace
}  // namespace levelendtest
