/*
 * Runs script text against a live scene and checks what comes out at the far end: touches, keys,
 * clock, host callbacks, shots and file requests. The runner reaches the program through hooks,
 * and in most tests its frame hook advances the scene by one frame and counts it. Recorded touches
 * carry that count, so the tests can check when something arrived as well as where. A script's
 * outcome comes back as one string, empty on success, with parser refusals marked apart from steps
 * that failed while running.
 */
#include <gtest/gtest.h>

#include "ScriptedGameFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/platform/HostBridge.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/app/ScriptRunner.h"
#include "game/shop/PurchaseMailbox.h"

namespace apptest {
namespace {

class ScriptRunnerTest : public ScriptedGameFixture {
protected:
    // The pending item and coins sit behind free functions and not in the fixture, so they are
    // cleared here to keep a value set by an earlier test from being read as this one's.
    void SetUp() override {
        ScriptedGameFixture::SetUp();
        clearPendingBoughtItem();
        clearPendingOfferwallCoins();
    }

    // The hooks capture this, so a runner built from them must not be used after the test object
    // is gone.
    ScriptRunner::Hooks hooks() {
        ScriptRunner::Hooks h;
        h.stepFrame = [this] { return step(); };
        // One file name, bad.png, is set to fail. The request is recorded before the answer is
        // given, so a failed attempt still appears in written.
        h.screenshot = [this](const std::string& file) {
            written.push_back("screenshot " + file);
            return file != "bad.png";
        };
        h.dump = [this](const std::string& file) {
            written.push_back("dump " + file);
            return true;
        };
        return h;
    }

    // Runs the script text; the error ("" when it ran through).
    std::string run(const std::string& text) {
        std::string error;
        auto steps = ScriptParser::parse(text, error);
        // The prefix lets a test tell a script that was refused before any step ran from one that
        // failed at a step.
        if (!steps) return "parse: " + error;
        // This local hides the fixture's own runner, the one that drives the frames. step() is a
        // member function, so it still reaches the fixture's one.
        ScriptRunner runner(hooks());
        return runner.run(*steps, error) ? "" : error;
    }

    // Records every touch and back key the scene receives.
    void listen() {
        auto* touch = eng::EventListenerTouchOneByOne::create();
        // Coordinates are cut to whole numbers to make the records easy to compare, and the frame
        // count is taken at the moment the event arrives.
        auto note = [this](const char* what, eng::Touch* t) {
            seen.push_back(std::string(what) + " " + std::to_string(int(t->getLocation().x)) + "," +
                           std::to_string(int(t->getLocation().y)) + " @" + std::to_string(frames));
        };
        // Returning true claims the touch, so that its later move and up come to this listener as
        // well.
        touch->onTouchBegan = [=](eng::Touch* t, eng::Event*) { note("down", t); return true; };
        touch->onTouchMoved = [=](eng::Touch* t, eng::Event*) { note("move", t); };
        touch->onTouchEnded = [=](eng::Touch* t, eng::Event*) { note("up", t); };
        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](eng::KeyCode k, eng::Event*) {
            if (k == eng::KeyCode::Back) seen.push_back("back");
        };
        auto* d = eng::Director::getInstance()->getEventDispatcher();
        d->addEventListenerWithSceneGraphPriority(touch, scene);
        d->addEventListenerWithSceneGraphPriority(keys, scene);
    }

    std::vector<std::string> written, seen;
};

TEST_F(ScriptRunnerTest, WaitsStepWholeFramesOfSimulatedTime) {
    // A second is 60 frames, and a started frame is run in full: 0.51 s is 30.6 frames and takes
    // 31, and 0.01 s is 0.6 and takes 1. An exact 0.5 s must stay at 30, and a wait of 0 must run
    // none.
    const std::vector<std::pair<std::string, int>> cases = {
        {"wait 0", 0}, {"wait 0.5", 30}, {"wait 1", 60}, {"wait 0.01", 1}, {"wait 0.51", 31}};
    for (const auto& [text, expected] : cases) {
        // The counter runs on through a whole test, so each case starts it again.
        frames = 0;
        EXPECT_EQ(run(text), "");
        EXPECT_EQ(frames, expected) << text;
    }
}

TEST_F(ScriptRunnerTest, TouchesAndTheBackKeyReachTheScene) {
    listen();
    EXPECT_EQ(run("down 10 20\nwait 0.1\nmove 30 40\nup 50 60\ntap 360 640\nback\n"), "");
    // Only the wait and the tap let time pass. The wait of 0.1 s runs 6 frames, so the move and
    // the up after it share frame 6. The tap puts one frame between its down and its up, hence 6
    // and 7.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 10,20 @0", "move 30,40 @6", "up 50,60 @6", "down 360,640 @6",
                                              "up 360,640 @7", "back"}));
}

TEST_F(ScriptRunnerTest, ATapByNameHitsTheMiddleOfTheWidgetAFingerCouldReach) {
    listen();
    auto* hidden = eng::Widget::create();
    hidden->setName("btn_play");
    // The hidden widget has the same name and is added first, so a search that ignored visibility
    // would stop at it.
    hidden->setVisible(false);
    scene->addChild(hidden);
    auto* holder = eng::Node::create();
    holder->setPosition({100, 200});
    scene->addChild(holder);
    auto* shown = eng::Widget::create();
    shown->setName("btn_play");
    shown->setContentSize({80, 40});
    shown->setAnchorPoint({0, 0});
    shown->setPosition({20, 30});
    holder->addChild(shown);
    EXPECT_EQ(run("tap btn_play\n"), "");
    // The middle is worked out in scene coordinates: holder at 100,200, widget at 20,30 inside it,
    // plus half of 80 by 40 gives 160,250.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 160,250 @0", "up 160,250 @1"}));

    // A path picks the one below a named parent.
    auto* other = eng::Widget::create();
    other->setName("panel");
    other->setPosition({400, 400});
    scene->addChild(other);
    auto* inner = eng::Widget::create();
    inner->setName("btn_play");
    inner->setContentSize({10, 10});
    other->addChild(inner);
    seen.clear();
    EXPECT_EQ(run("tap panel/btn_play\n"), "");
    // The panel is given no size, and the inner button keeps its default position and centred
    // anchor, so its middle falls on the panel's own point. The frame count goes on from the first
    // tap, which ended at 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 400,400 @1", "up 400,400 @2"}));

    // Of two of one name, the one on top; one slid off the canvas is out of a finger's reach.
    auto* beneath = eng::Widget::create();
    beneath->setName("btn_ok");
    beneath->setPosition({50, 50});
    scene->addChild(beneath, 2);
    auto* above = eng::Widget::create();
    above->setName("btn_ok");
    above->setPosition({60, 60});
    scene->addChild(above, 3);
    auto* offCanvas = eng::Widget::create();
    offCanvas->setName("btn_ok");
    offCanvas->setPosition({-40, 60});
    // This one has the highest order of the three and would win on order alone. Its middle at x =
    // -40 lies left of the canvas, so the tap goes to the next one down.
    scene->addChild(offCanvas, 4);
    seen.clear();
    EXPECT_EQ(run("tap btn_ok\n"), "");
    EXPECT_EQ(seen, (std::vector<std::string>{"down 60,60 @2", "up 60,60 @3"}));

    shown->setVisible(false);
    inner->setVisible(false);
    std::string error = run("wait 0\ntap btn_play\n");
    EXPECT_EQ(error.rfind("line 2: no widget named 'btn_play' is shown", 0), 0u) << error;
}

TEST_F(ScriptRunnerTest, ClockStepsSetAndMoveTheLocalClock) {
    EXPECT_EQ(run("clock set 2027-02-03 04:05:06\n"), "");
    std::tm t = eng::Clock::localTime();
    EXPECT_EQ(t.tm_year + 1900, 2027);
    EXPECT_EQ(t.tm_mon + 1, 2);
    EXPECT_EQ(t.tm_mday, 3);
    EXPECT_EQ(t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec, 4 * 3600 + 5 * 60 + 6);
    std::int64_t before = eng::Clock::now().tv_sec;
    EXPECT_EQ(run("clock advance 1800\nclock advance -0.5\n"), "");
    // Only whole seconds are compared, so the half second cannot show exactly: 1800 - 0.5 = 1799.5
    // appears as 1799 or 1800. The tolerance of 1 takes in both.
    EXPECT_NEAR(double(eng::Clock::now().tv_sec) - double(before), 1799.5, 1.0);

    // The parser already refuses an impossible date, so the error carries the "parse: " prefix and
    // no clock step runs.
    std::string error = run("clock set 2027-02-30 04:05\n");
    EXPECT_EQ(error.rfind("parse: line 1: clock set '2027-02-30 04:05' is not a date and time of day", 0), 0u) << error;
}

TEST_F(ScriptRunnerTest, HostStepsArriveThroughTheExportedCallbacks) {
    EXPECT_EQ(run("host bought 7\nhost offerwall-coins 250\nhost big-ad\nhost video-status 1\n"
                  "host video-watched\nhost offerwall-status 1\n"),
              "");
    // The results are read through the game's own getters, so the whole way from script to game
    // state is covered. Item and coins were cleared in SetUp, so 7 and 250 come from this script.
    EXPECT_EQ(getPendingBoughtItem(), 7);
    EXPECT_EQ(getPendingOfferwallCoins(), 250);
    EXPECT_TRUE(isBigAdRequested());
    EXPECT_TRUE(isVideoReportedReady());
    EXPECT_TRUE(isVideoReportedWatched());
    EXPECT_TRUE(isOfferwallReportedReady());
}

TEST_F(ScriptRunnerTest, KeysArriveByTheirPhoneCodes) {
    std::vector<int> codes;
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [&](eng::KeyCode k, eng::Event*) { codes.push_back(static_cast<int>(k)); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    EXPECT_EQ(run("key 146\nkey 6\n"), "");
    // 146 arrives as the same number. The second key is compared with the engine's own value for
    // Back, so the test checks the meaning of code 6 and not just its number.
    EXPECT_EQ(codes, (std::vector<int>{146, static_cast<int>(eng::KeyCode::Back)}));
}

TEST_F(ScriptRunnerTest, AHostAnswerIsWhatTheGamesIntQueryGetsFromThenOn) {
    eng::HostMethod query{"brimvale/CJni", "vexilGetValue", "(I)I"};
    EXPECT_EQ(eng::HostBridge::callStaticInt(query.className, query.name, query.signature, {3}), std::nullopt);
    EXPECT_EQ(run("host answer brimvale/CJni vexilGetValue (I)I 3 7\n"), "");
    EXPECT_EQ(eng::HostBridge::callStaticInt(query.className, query.name, query.signature, {3}), 7);
    // An answer belongs to the argument as well as to the method: 3 is answered with 7, while 4
    // still gets nothing.
    EXPECT_EQ(eng::HostBridge::callStaticInt(query.className, query.name, query.signature, {4}), std::nullopt);

    eng::HostBridge::install(nullptr);  // a host that takes no scripted answers
    // This step ran through above. It still parses, so the failure comes from running it and has
    // no "parse: " in front.
    std::string error = run("host answer brimvale/CJni vexilGetValue (I)I 3 7\n");
    EXPECT_EQ(error.rfind("line 1: host answer: only the scripted host takes answers", 0), 0u) << error;
}

TEST_F(ScriptRunnerTest, ATapCannotReachAWidgetUnderAPopupThatTakesTheTouchOrScrolledOutOfView) {
    listen();
    auto* button = eng::Widget::create();
    button->setName("btn_below");
    button->setContentSize({80, 40});
    button->setPosition({200, 200});
    button->setTouchEnabled(true);
    scene->addChild(button, 1);
    // This first tap gets through, which ties the failure further down to the shade alone.
    EXPECT_EQ(run("tap btn_below\n"), "");

    auto* shade = eng::Widget::create();  // a popup's shade over the whole canvas
    shade->setAnchorPoint({0, 0});
    shade->setContentSize({720, 1280});
    shade->setTouchEnabled(true);
    scene->addChild(shade, 2);
    std::string error = run("tap btn_below\n");
    EXPECT_EQ(error.rfind("line 1: tap: 'btn_below' is shown, but a tap cannot reach it", 0), 0u) << error;
    // Hiding the shade is enough to make the button reachable again; it need not be removed.
    shade->setVisible(false);
    EXPECT_EQ(run("tap btn_below\n"), "");

    auto* view = eng::ScrollView::create();  // a list whose second item is scrolled out of view
    view->setContentSize({300, 100});
    view->setPosition({300, 600});
    // The view shows 100 of the 300 units of its inner container, starting at the top, which is y
    // 200 to 300. An item centred at y 50 covers 30 to 70 and is out of view; at y 250 it covers
    // 230 to 270 and is in view.
    view->setInnerContainerSize({300, 300});
    scene->addChild(view, 3);
    auto* item = eng::Widget::create();
    item->setName("btn_item");
    item->setContentSize({60, 40});
    item->setPosition({150, 50});
    item->setTouchEnabled(true);
    view->addChild(item);
    error = run("tap btn_item\n");
    EXPECT_EQ(error.rfind("line 1: tap: 'btn_item' is shown, but a tap cannot reach it", 0), 0u) << error;
    item->setPosition({150, 250});  // near the top of the inner container: in view
    EXPECT_EQ(run("tap btn_item\n"), "");
}

TEST_F(ScriptRunnerTest, ScreenshotsAndDumpsGoToTheirHooksAndAFailureStopsTheRun) {
    EXPECT_EQ(run("screenshot a.png\ndump s.json\n"), "");
    std::string error = run("screenshot bad.png\ndump never.json\n");
    EXPECT_EQ(error, "line 1: screenshot: cannot write 'bad.png'");
    // The failed screenshot is the last entry: the dump after it was never asked for.
    EXPECT_EQ(written, (std::vector<std::string>{"screenshot a.png", "dump s.json", "screenshot bad.png"}));
}

TEST_F(ScriptRunnerTest, AProgramClosingMidScriptEndsTheRunQuietly) {
    ScriptRunner::Hooks h = hooks();
    // A false answer from the frame hook means the program has closed. It comes on the third call,
    // well inside the 60 frames of the wait. No real frame is run here, only counted.
    h.stepFrame = [this] { return ++frames < 3; };
    std::string error;
    // The script is parsed and run by hand because the test needs the runner itself afterwards, to
    // ask whether and where it closed.
    auto steps = ScriptParser::parse("wait 1\nscreenshot late.png\n", error);
    ScriptRunner runner(h);
    // Closing is not an error, so the run reports success and only closed() tells the difference.
    EXPECT_TRUE(runner.run(*steps, error)) << error;
    EXPECT_TRUE(runner.closed());
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(written.empty());
    // closedAt() is an index into the steps, counted from 0, and not a script line.
    EXPECT_EQ(runner.closedAt(), 0u);  // the wait: the screenshot was left
}

TEST_F(ScriptRunnerTest, ShotsNeedARunningLevelAndLeaveTheCannon) {
    std::string error = run("wait 0\nshoot\n");
    EXPECT_EQ(error.rfind("line 2: shoot: no level is running", 0), 0u) << error;

    // No target on the board: the level cannot end with a win between the shots.
    installLevels({{0, LevelFixture().targets(1).rows({"1 1 2 2 3 3 4 4 1 1 2 2", "3 3 4 4 1 1 2 2 3 3 4 4"})}});
    AutoplayLevel* level = startLevel(0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(run("shoot 2\n"), "");
    EXPECT_EQ(level->getBoard()->shotsFired, 2);
    EXPECT_EQ(run("shoot miss\n"), "");
    // The board counts shots over the whole level, so one more shot in a second script makes 3.
    EXPECT_EQ(level->getBoard()->shotsFired, 3);
}

TEST_F(ScriptRunnerTest, ShotsStopQuietlyWhenTheLevelEnds) {
    // The level gives two shots, and its one target is the 2+52 bubble. Shots that aim to miss
    // leave it hanging, so the level is lost once both are spent.
    installLevels({{0, LevelFixture().targets(1).rows({"1 1 2 2 3 3 4 4 1 1 2+52 2"})}}, 2);
    AutoplayLevel* level = startLevel(0);
    ASSERT_NE(level, nullptr);
    // Fifty shots are asked for and two are fired. The end of the level ends the step without an
    // error.
    EXPECT_EQ(run("shoot miss 50\n"), "");
    EXPECT_EQ(level->getBoard()->shotsFired, 2);
    EXPECT_EQ(level->getBoard()->levelResult, BubbleLayer::LevelResult::Lost);
}

}  // namespace
}  // namespace apptest
