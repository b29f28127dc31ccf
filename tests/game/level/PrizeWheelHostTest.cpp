/*
 * Checks how a level scene hosts the prize wheel. The level keeps one wheel as a child, ignores a
 * second request while it is open, and clears its pointer when it closes. The other tests follow
 * the wheel's effects outside itself: a free spin restarts the HUD's countdown, and the
 * out-of-moves panel's button opens the wheel.
 */
#include <gtest/gtest.h>

#include "game/level/LevelEndTest.h"
#include "game/shop/TurntableLayer.h"

namespace levelendtest {
namespace {

class PrizeWheelHostTest : public LevelEndTest {};

TEST_F(PrizeWheelHostTest, TheLevelHoldsOneWheelAndTakesItAwayWhenItCloses) {
    enterLevel(30);
    runOutOfShots(3);
    level->showTurntable();
    TurntableLayer* wheel = level->turntableLayer;
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->getParent(), level);
    EXPECT_EQ(wheel->getLocalZOrder(), 20);
    level->showTurntable();  // a second press while it is open
    EXPECT_EQ(level->turntableLayer, wheel);
    runner.advance(1.1);
    wheel->onBtnClose(nullptr, eng::Widget::TouchEventType::ENDED);
    runner.advance(0.4);
    EXPECT_EQ(level->turntableLayer, nullptr);
    // A null pointer alone would not prove the wheel has left the scene, so the level's children
    // are searched as well.
    for (eng::Node* child : level->getChildren()) {
        EXPECT_EQ(dynamic_cast<TurntableLayer*>(child), nullptr) << "the closed wheel is removed";
    }
    level->showTurntable();  // and can be opened again
    EXPECT_NE(level->turntableLayer, nullptr);
}

TEST_F(PrizeWheelHostTest, TheFreeSpinRestartsTheHudCountdown) {
    enterLevel(30);
    setBoolSetting("bLoseFreeSpin", true);
    // Starting from -1 makes it certain that the time read below was written by this spin.
    setIntSetting("to_next_free_spin_old_time", -1);
    UserData::getInstance()->setGoldCount(100);
    level->showTurntable();
    runner.advance(1.1);
    level->turntableLayer->onBtnSpin(nullptr, eng::Widget::TouchEventType::ENDED);
    EXPECT_FALSE(getBoolSetting("bLoseFreeSpin", 1));
    // The 100 coins are untouched because the spin used up the free one.
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 100);
    EXPECT_EQ(getIntSetting("to_next_free_spin_old_time", -1), NetTimeData::getNetSecondsOfYear())
        << "the free-spin countdown starts again";
}

TEST_F(PrizeWheelHostTest, TheOutOfMovesWheelButtonOpensTheWheelOnceTheServerTimeIsIn) {
    enterLevel(30);
    // Server time must be in before the panel opens, or the wheel group stays hidden and its
    // button cannot be pressed.
    NetTimeData::isReady = true;
    runOutOfShots(5);
    runner.advance(0.3);
    ASSERT_TRUE(hud->wheelGroup->isVisible());
    dialogtest::DialogTest::press(hud, &PropLayer::onBtnTurntableTouch, hud->wheelButton);
    ASSERT_NE(level->turntableLayer, nullptr);
    EXPECT_TRUE(level->turntableLayer->isVisible());
}

}  // namespace
}  // namespace levelendtest
