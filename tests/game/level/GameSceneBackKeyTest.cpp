#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "LevelSceneFixture.h"

namespace level_test {
namespace {

class GameSceneBackKeyTest : public LevelSceneFixture {
protected:
    int clicks() const {
        std::vector<std::string> all = effectsPlayed();
        return static_cast<int>(std::count(all.begin(), all.end(), "dh_sax_worse.wav"));
    }
    int sent(int code) const {
        std::vector<int> all = messages();
        return static_cast<int>(std::count(all.begin(), all.end(), code));
    }
};

struct BackCase {
    const char* situation;
    bool playing;
    std::function<void(GameScene*, eng::HeadlessRunner&)> before;
    bool settingOpenAfter;
    int clicks;
    int closeMessages;
};

TEST_F(GameSceneBackKeyTest, TheFirstRuleThatAppliesDecides) {
    auto nothing = [](GameScene*, eng::HeadlessRunner&) {};
    auto open = [](GameScene* s, eng::HeadlessRunner& r) {
        r.pressBack();
        (void)s;
    };
    const BackCase cases[] = {
        {"before play starts", false, nothing, false, 0, 0},
        {"in play, settings closed", true, nothing, true, 1, 0},
        {"settings still sliding open", true, open, true, 1, 0},
        {"settings open and still", true,
         [](GameScene*, eng::HeadlessRunner& r) {
             r.pressBack();
             r.advance(0.6f);
         },
         false, 2, 1},
        {"out-of-moves panel up", true, [](GameScene* s, eng::HeadlessRunner&) { s->propLayer->outOfMovesOpen = true; },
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
        audio->clearRequests();
        GameScene* level = makeLevel();
        if (c.playing) {
            level->onShowToolAni();
        }
        c.before(level, runner);
        host->clear();
        runner.pressBack();
        EXPECT_EQ(level->isSettingOpen(), c.settingOpenAfter);
        EXPECT_EQ(clicks(), c.clicks);
        EXPECT_EQ(sent(21), c.closeMessages);
        level->removeFromParent();
        runner.stepFrame();
    }
}

TEST_F(GameSceneBackKeyTest, TheLanguagePopupClosesBeforeTheSettingsPanelOpens) {
    GameScene* level = makeLevel();
    level->onShowToolAni();
    level->showLanguageLayer();
    runner.advance(0.5f);
    ASSERT_TRUE(level->getLanguageLayer()->isOpen());
    runner.pressBack();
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
