/*
 * Presses the back key in many states of a level and checks which single reaction it gets: none,
 * the settings panel opening or closing, or the language popup closing. A table brings a new level
 * into each state, then compares the settings flag, the click sounds and the messages to the host
 * around one press. The other tests follow two presses in a row through the popup and the
 * settings, and pass other keys straight to the handler.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "LevelSceneFixture.h"
#include "game/common/UserData.h"
#include "game/shop/StoreCoinsLayer.h"

namespace level_test {
namespace {

class GameSceneBackKeyTest : public LevelSceneFixture {
protected:
    // Counts over everything recorded so far, so a caller has to subtract the count taken before
    // its press.
    int clicks() const {
        std::vector<std::string> all = effectsPlayed();
        return static_cast<int>(std::count(all.begin(), all.end(), "dh_sax_worse.wav"));
    }
    int sent(int code) const {
        std::vector<int> all = messages();
        return static_cast<int>(std::count(all.begin(), all.end(), code));
    }
};

// One state and the reaction expected in it. The function in before runs after play has started,
// if it starts at all, and may press keys or send messages itself; these don't count towards the
// expected numbers.
struct BackCase {
    const char* situation;
    bool playing;
    std::function<void(GameScene*, eng::HeadlessRunner&)> before;
    bool settingOpenAfter;
    int clicks;  // the back press's own clicks
    int closeMessages;
};

TEST_F(GameSceneBackKeyTest, TheFirstRuleThatAppliesDecides) {
    auto nothing = [](GameScene*, eng::HeadlessRunner&) {};
    // Presses back without advancing time, so the measured press meets a panel that is still
    // moving. That press must be ignored: the panel stays open, with no click and no message.
    auto open = [](GameScene* s, eng::HeadlessRunner& r) {
        r.pressBack();
        (void)s;
    };
    const BackCase cases[] = {
        {"before play starts", false, nothing, false, 0, 0},
        {"in play, settings closed", true, nothing, true, 1, 0},
        {"settings still sliding open", true, open, true, 0, 0},
        {"settings open and still", true,
         [](GameScene*, eng::HeadlessRunner& r) {
             r.pressBack();
             // Long enough for the panel to come to rest; only then does a second press close it,
             // with one click and one message 21.
             r.advance(0.6f);
         },
         false, 1, 1},
        {"out-of-moves panel up", true,
         [](GameScene* s, eng::HeadlessRunner&) { s->propLayer->showGameOverType(GameOverOutOfShots); }, false, 0, 0},
        // Asking for a video or the store clears the panel's open flag; the panel stays up.
        {"out-of-moves panel after asking for a video", true,
         [](GameScene* s, eng::HeadlessRunner&) {
             s->propLayer->showGameOverType(GameOverOutOfShots);
             s->propLayer->onBtnPlayOnTouch(s->propLayer->videoPlayOnButton, eng::Widget::TouchEventType::ENDED);
         },
         false, 0, 0},
        {"out-of-moves panel back from the store", true,
         [](GameScene* s, eng::HeadlessRunner& r) {
             // With no gold the play-on button can't be paid for and leads to the store, which
             // this case needs.
             UserData::getInstance()->setGoldCount(0);
             s->propLayer->showGameOverType(GameOverOutOfShots);
             s->propLayer->onBtnPlayOnTouch(s->propLayer->playOnButton, eng::Widget::TouchEventType::ENDED);
             r.advance(0.5f);
             StoreCoinsLayer* store = s->storeLayer;
             // A failed ASSERT leaves only this lambda; the loop below still goes on with its
             // press and checks.
             ASSERT_NE(store, nullptr);
             store->onBtnClose(store->getCloseButton(), eng::Widget::TouchEventType::ENDED);
             r.advance(0.5f);
             ASSERT_FALSE(store->isVisible());
         },
         false, 0, 0},
        {"loss flow running", true, [](GameScene* s, eng::HeadlessRunner&) { s->propLayer->lossFlowStarted = true; },
         false, 0, 0},
        {"no-video notice up", true, [](GameScene* s, eng::HeadlessRunner&) { s->limitAdsOpen = true; }, false, 0, 0},
        {"free-coins dialog up", true, [](GameScene* s, eng::HeadlessRunner&) { s->freeCoinsOpen = true; }, false, 0, 0},
        {"remove-ads dialog up", true, [](GameScene* s, eng::HeadlessRunner&) { s->removeAdsOpen = true; }, false, 0, 0},
        {"language popup open", true,
         [](GameScene* s, eng::HeadlessRunner& r) {
             s->showLanguageLayer();
             r.advance(0.5f);
         },
         false, 1, 1},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.situation);
        freshStore();
        setBoolSetting("sound", true);
        // Sound requests of the earlier cases are dropped.
        audio->clearRequests();
        GameScene* level = makeLevel();
        // The first case skips this call and shows that back does nothing before play starts.
        if (c.playing) {
            level->onShowToolAni();
        }
        c.before(level, runner);
        // The baseline is taken after the setup: in the case of the open panel the setup has
        // already made a click of its own.
        host->clear();
        const int clicksBefore = clicks();
        runner.pressBack();
        EXPECT_EQ(level->isSettingOpen(), c.settingOpenAfter);
        EXPECT_EQ(clicks() - clicksBefore, c.clicks);
        EXPECT_EQ(sent(21), c.closeMessages);
        // The old level is gone before the next pass builds its own, so one level alone answers
        // the next press.
        level->removeFromParent();
        runner.stepFrame();
    }
}

// One press must not do both jobs: the first only closes the popup, and the settings stay shut
// until the second.
TEST_F(GameSceneBackKeyTest, TheLanguagePopupClosesBeforeTheSettingsPanelOpens) {
    GameScene* level = makeLevel();
    level->onShowToolAni();
    level->showLanguageLayer();
    runner.advance(0.5f);
    ASSERT_TRUE(level->getLanguageLayer()->isOpen());
    runner.pressBack();
    // The popup needs time to close; the pointer is checked for null only after that.
    runner.advance(0.5f);
    EXPECT_EQ(level->getLanguageLayer(), nullptr) << "closed and given back";
    EXPECT_FALSE(level->isSettingOpen());
    runner.pressBack();
    EXPECT_TRUE(level->isSettingOpen()) << "the next press opens the settings";
}

TEST_F(GameSceneBackKeyTest, OnlyTheBackKeyCounts) {
    GameScene* level = makeLevel();
    level->onShowToolAni();
    level->onBackKey(eng::KeyCode::Menu, nullptr);
    level->onBackKey(eng::KeyCode::Enter, nullptr);
    EXPECT_FALSE(level->isSettingOpen());
    level->onBackKey(eng::KeyCode::Back, nullptr);
    EXPECT_TRUE(level->isSettingOpen());
}

}  // namespace
}  // namespace level_test
