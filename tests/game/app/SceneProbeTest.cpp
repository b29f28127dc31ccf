#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/SceneProbe.h"
#include "game/common/Settings.h"
#include "game/level/LevelEndTest.h"

namespace levelendtest {
namespace {

class SceneProbeTest : public LevelEndTest {
protected:
    static bool listed(const std::string& popup) {
        std::vector<std::string> open = SceneProbe::openPopups();
        return std::find(open.begin(), open.end(), popup) != open.end();
    }
};

// The planet offer after a loss is a layout of the HUD's own: the probe lists it while it
// stands, so the state dump shows it and the bot closes it.
TEST_F(SceneProbeTest, TheOpenPopupsHoldThePlanetOfferWhileItStands) {
    freshStore();
    setIntSetting("loseTimes", 5);
    enterLevel(30);
    EXPECT_FALSE(listed("PropLayer/planetGift"));
    hud->showGameOverBox();
    runner.advance(2.3 + 0.92 + 0.1);
    ASSERT_TRUE(hud->isGiftOfferShown());
    EXPECT_TRUE(listed("PropLayer/planetGift"));
    runner.advance(5);
    EXPECT_TRUE(listed("PropLayer/planetGift")) << "the offer waits for its close button";
    hud->onBtnPlanetGiftCloseTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    runner.advance(0.4);
    ASSERT_FALSE(hud->isGiftOfferShown());
    EXPECT_FALSE(listed("PropLayer/planetGift"));
}

}  // namespace
}  // namespace levelendtest
