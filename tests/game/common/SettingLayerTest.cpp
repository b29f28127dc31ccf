/*
 * Drives the settings panel through its whole life: built with its host, slid in, used, closed,
 * and passed from a level to a map. Most tests open it on a map, act on one button and then check
 * three places: the stored setting, the visible widgets and the messages to the host. The panel is
 * a singleton that outlives its host, so the last test checks that it lets go of a level that has
 * been removed. Widgets are found by their number in the name table.
 */
#include "game/common/SettingLayer.h"

#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Timeline.h"
#include "game/common/NameTable.h"
#include "game/common/PopupTest.h"
#include "game/common/Settings.h"
#include "game/level/GameScene.h"

namespace {

class SettingLayerTest : public PopupTest {
protected:
    // A sound setting that is absent counts as off, so both are switched on here to give the
    // switch tests a known start.
    void SetUp() override {
        PopupTest::SetUp();
        setBoolSetting("sound", true);
        setBoolSetting("music", true);
    }
    SettingLayer* panel() { return SettingLayer::getInstance(); }
    eng::Node* part(int entry) { return eng::seekByName(panel()->getRoot(), getUiName(entry)); }
    // Null both when nothing has that name and when the node isn't a widget; tapOn stops on null,
    // while press hands it on to the handler.
    eng::Widget* widget(int entry) { return dynamic_cast<eng::Widget*>(part(entry)); }
    // Opens on a map and lets the panel slide in.
    MapLevelLayer* openOnMap() {
        MapLevelLayer* map = addMap();
        map->openSettingLayer();
        // Long enough for the panel to come to rest, which it has by frame 30, and short of frame
        // 55, where the quit button's loop takes over.
        runner.runFrames(40);
        host->clear();  // the map's own message for the opening (22) is the map's test
        return map;
    }
};

TEST_F(SettingLayerTest, LayoutHoldsEveryWidget) {
    // Has to exist before the map is added, since the missing names are logged while the layout is
    // being built.
    eng::test::LogCapture log;
    addMap();
    EXPECT_FALSE(log.contains("no child named")) << (log.lines().empty() ? "" : log.lines()[0]);
    for (int entry : {856, 858, 859, 860, 861, 862, 863, 864, 865, 866, 867, 868, 869, 870, 871, 872, 873, 874, 878,
                      879, 880, 601, 602}) {
        EXPECT_NE(part(entry), nullptr) << entry;
    }
    EXPECT_FALSE(part(870)->isVisible());  // the rate group waits for the first opening
    EXPECT_TRUE(panel()->isClosed());
}

TEST_F(SettingLayerTest, OpensSlidingInThenPulsesTheQuitButton) {
    addMap();
    eng::Node* slide = part(856);
    // The right edge lies at least 60 units left of the screen, so no part of the panel shows
    // before it opens.
    EXPECT_LE(slide->getPositionX() + slide->getContentSize().width, -60);  // held at frame 0, out of sight
    panel()->openSetting();
    EXPECT_FALSE(panel()->isClosed());
    runner.runFrames(30);
    // The position is the panel's left edge here, so half the width is added to get its centre.
    EXPECT_FLOAT_EQ(slide->getPositionX() + slide->getContentSize().width / 2, 360);  // centred on the canvas
    EXPECT_LE(slide->getPositionX() + slide->getContentSize().width, SettingLayer::kOutsideTapX);
    EXPECT_EQ(panel()->getTimeline()->getEndFrame(), 55);
    // Together with the 30 frames above this makes 60, just past the opening's end at 55. The loop
    // from 55 to 115 then lasts 60 frames, one second.
    runner.runFrames(30);  // past 55/60 s: the quit button's loop
    EXPECT_EQ(panel()->getTimeline()->getStartFrame(), 55);
    EXPECT_EQ(panel()->getTimeline()->getEndFrame(), 115);
    EXPECT_TRUE(panel()->getTimeline()->isPlaying());
    EXPECT_TRUE(part(870)->isVisible());
    EXPECT_EQ(dynamic_cast<eng::Text*>(part(872))->getString(), "Rate Us");
    EXPECT_EQ(dynamic_cast<eng::Text*>(part(880))->getString(), "Language");
    EXPECT_EQ(dynamic_cast<eng::Text*>(eng::seekByName(slide, "txt_sound"))->getString(), "Sound");
    EXPECT_EQ(dynamic_cast<eng::Text*>(eng::seekByName(slide, "txt_music"))->getString(), "Music");
}

TEST_F(SettingLayerTest, OnlyATapRightOfThePanelClosesIt) {
    MapLevelLayer* map = openOnMap();
    // Both taps are at the same height, so only x decides: 500 leaves the panel open and 650
    // closes it.
    runner.tap(eng::Vec2(500, 640));
    EXPECT_FALSE(panel()->isClosed());
    runner.tap(eng::Vec2(650, 640));
    EXPECT_TRUE(panel()->isClosed());
    // The map counts as closed at once, though the panel is still sliding out; the two states are
    // separate.
    EXPECT_FALSE(map->isSettingOpen());
    EXPECT_TRUE(map->isSettingPanelMoving());
    runner.runFrames(60);
    EXPECT_LE(part(856)->getPositionX() + part(856)->getContentSize().width, -60);
}

TEST_F(SettingLayerTest, OutsideTapWaitsWhileThePanelMoves) {
    MapLevelLayer* map = addMap();
    // openOnMap() won't do here, as it waits until the slide is over. The same tap at 650 closes a
    // resting panel.
    map->openSettingLayer();  // still sliding in
    runner.stepFrame();
    runner.tap(eng::Vec2(650, 640));
    EXPECT_FALSE(panel()->isClosed());
}

TEST_F(SettingLayerTest, SoundOffIsStoredAtOnceAndSilencesTheNextClick) {
    openOnMap();
    // Drops whatever was requested during the opening, so that the list below holds only clicks.
    audio->clearRequests();
    tapOn(widget(860));
    // The fallback is the opposite of the expected value, so a setting that was never stored fails
    // the check.
    EXPECT_FALSE(store().getBoolForKey("sound", true));
    EXPECT_TRUE(widget(859)->isVisible());
    // The click is heard although this tap turns sound off, because it is played while the setting
    // is still on. On the next tap it comes before sound is back on, so the count stays at 1.
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"dh_sax_worse.wav"}));
    tapOn(widget(860));  // back on: its own click is still silent
    EXPECT_TRUE(store().getBoolForKey("sound", false));
    EXPECT_FALSE(widget(859)->isVisible());
    EXPECT_EQ(effectsPlayed().size(), 1u);
}

TEST_F(SettingLayerTest, MusicSwitchStopsAndStartsTheTrack) {
    openOnMap();
    press(widget(863), &SettingLayer::onBtnMusicTouch);
    EXPECT_FALSE(store().getBoolForKey("music", true));
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_TRUE(widget(862)->isVisible());
    press(widget(863), &SettingLayer::onBtnMusicTouch);
    EXPECT_TRUE(audio->isMusicPlaying());
    // The latest audio request must be the one that starts the track.
    EXPECT_TRUE(audio->requests().back().path.ends_with("ai_shelf.mp3"));
}

TEST_F(SettingLayerTest, OpeningShowsOnlyTheCurrentFlag) {
    // Set before opening, since it is the opening that picks the flag. Positions count from 0 and
    // flag names from 1, so 5 shows "language_6".
    UserData::getInstance()->setLanguageItemPos(5);
    openOnMap();
    for (int i = 0; i < SettingLayer::kFlagCount; ++i) {
        auto* flag = eng::seekByName(part(864), "language_" + std::to_string(i + 1));
        EXPECT_EQ(flag->isVisible(), i == 5) << i;
    }
}

TEST_F(SettingLayerTest, MoreGamesCountsTheRedDotDown) {
    openOnMap();
    // The stored number goes 2, 1, 3 and then stays: 3 marks the dot as finished, not a higher
    // count. The label differs from the store, reading "2" while 1 is stored.
    setIntSetting("red_dotNum1", 2);
    press(widget(869), &SettingLayer::onBtnMoreGamesTouch);
    EXPECT_EQ(store().getIntegerForKey("red_dotNum1"), 1);
    EXPECT_EQ(dynamic_cast<eng::TextAtlas*>(part(602))->getString(), "2");
    press(widget(869), &SettingLayer::onBtnMoreGamesTouch);
    EXPECT_EQ(store().getIntegerForKey("red_dotNum1"), 3);
    EXPECT_FALSE(part(601)->isVisible());  // for good
    // The panel has been closed since the first press, yet the handler still runs because press
    // calls it directly; that is why the pair 7, 23 appears three times.
    press(widget(869), &SettingLayer::onBtnMoreGamesTouch);
    EXPECT_EQ(store().getIntegerForKey("red_dotNum1"), 3);
    EXPECT_EQ(messages(), (std::vector<int>{7, 23, 7, 23, 7, 23}));  // each closes the panel
    EXPECT_TRUE(panel()->isClosed());
}

TEST_F(SettingLayerTest, QuitOnTheMapEndsTheGameWhenAdsMayNotShow) {
    openOnMap();
    press(widget(866), &SettingLayer::onBtnQuitTouch);
    // No level has been set in the fresh store, so no ad is asked for and the game ends directly.
    EXPECT_TRUE(eng::Director::getInstance()->isQuitRequested());
    EXPECT_EQ(messages(), (std::vector<int>{23, 23}));  // the quit's own, the closing panel's
    EXPECT_TRUE(panel()->isClosed());
}

TEST_F(SettingLayerTest, QuitOnTheMapAsksForAnAdFromLevel3) {
    UserData::getInstance()->setMaxLevelId(3);
    openOnMap();
    press(widget(866), &SettingLayer::onBtnQuitTouch);
    EXPECT_FALSE(eng::Director::getInstance()->isQuitRequested());
    // The ad request, 2, goes out between the quit's own 23 and the closing panel's, and the game
    // keeps running.
    EXPECT_EQ(messages(), (std::vector<int>{23, 2, 23}));
}

TEST_F(SettingLayerTest, LanguageButtonSwapsThePanelForTheLanguagePopup) {
    MapLevelLayer* map = openOnMap();
    press(widget(865), &SettingLayer::onBtnLanguageTouch);
    EXPECT_TRUE(panel()->isClosed());
    ASSERT_NE(map->getLanguageLayer(), nullptr);
    // The popup hangs on the map, not on the panel, so it isn't carried away when the panel slides
    // out.
    EXPECT_EQ(map->getLanguageLayer()->getParent(), map);
    EXPECT_TRUE(map->getLanguageLayer()->isOpen());
    EXPECT_EQ(messages(), (std::vector<int>{23, 21, 20}));
}

TEST_F(SettingLayerTest, RateOnTheMapRaisesItsRateFlag) {
    MapLevelLayer* map = openOnMap();
    press(widget(871), &SettingLayer::onBtnRateTouch);
    EXPECT_TRUE(map->getRateFlag());
    EXPECT_TRUE(panel()->isClosed());
}

TEST_F(SettingLayerTest, ButtonsDimWhilePressed) {
    openOnMap();
    eng::Widget* share = widget(874);
    // Calls the handler step by step, because press would go straight from BEGAN to ENDED and hide
    // the dimmed state in between.
    panel()->onBtnShareTouch(share, eng::Widget::TouchEventType::BEGAN);
    EXPECT_EQ(share->getColor(), eng::Color3B(213, 213, 213));
    panel()->onBtnShareTouch(share, eng::Widget::TouchEventType::CANCELED);
    // A cancelled touch has to restore the colour as well, or the button would stay dim without
    // having acted.
    EXPECT_EQ(share->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_TRUE(messages().empty());  // only the end acts
    press(share, &SettingLayer::onBtnShareTouch);
    EXPECT_EQ(messages(), (std::vector<int>{1}));
}

TEST_F(SettingLayerTest, InALevelQuitOpensTheQuitPanelAndTheLevelIsForgottenWhenItGoes) {
    GameScene* level = eng::makeRef<GameScene>();
    scene->addChild(level);
    // Adding the level is enough for it to take over the panel, before anything is opened.
    EXPECT_EQ(panel()->levelScene, level);
    EXPECT_EQ(panel()->getParent(), level);
    EXPECT_EQ(panel()->getLocalZOrder(), GameScene::kSettingLayerOrder);
    level->openSettingLayer();
    runner.runFrames(40);
    press(widget(866), &SettingLayer::onBtnQuitTouch);
    EXPECT_TRUE(level->isQuitPanelShown());
    EXPECT_TRUE(panel()->isClosed());

    // The map comes first so that the panel has a new parent before the level is removed.
    addMap();  // leaving the level: the map adopts the panel, the level goes
    level->removeFromParent();
    runner.stepFrame();
    // A pointer kept here would dangle once the level is freed.
    EXPECT_EQ(panel()->levelScene, nullptr);
}

}  // namespace
