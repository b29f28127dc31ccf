/*
 * Captures the state of the running program as JSON and checks it part by part: store, clock, host
 * calls, screen, popups, touchable widgets and board. Most of it is read from the live scene and
 * store. The host call log and the score come from sources handed over through static setters, so
 * a test has to install them before the capture and take them out afterwards. The last test covers
 * writing the same data to a file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ScriptedGameFixture.h"
#include "engine/core/Layer.h"
#include "engine/platform/CallLogHost.h"
#include "engine/ui/Widget.h"
#include "game/app/StateDump.h"

namespace apptest {
namespace {

// A type of its own, so that the test can find its name in the popup list and tell it from the
// plain layer that serves as the screen.
class DumpPopup : public eng::Layer {};

class StateDumpTest : public ScriptedGameFixture {
protected:
    void SetUp() override {
        ScriptedGameFixture::SetUp();
        // The base SetUp has to come first, because it provides the host wrapped here. The log
        // then stands in front: calls are noted and passed on to that host.
        calls = std::make_shared<eng::CallLogHost>(host);
        eng::HostBridge::install(calls);
        StateDump::setCallLog(calls);
    }
    void TearDown() override {
        // Both sources are static and would outlive the test, so they are dropped before the base
        // takes the rest down.
        StateDump::setCallLog(nullptr);
        StateDump::setScoreSource(nullptr);
        ScriptedGameFixture::TearDown();
    }
    std::shared_ptr<eng::CallLogHost> calls;
};

TEST_F(StateDumpTest, TheStoreKeepsItsKindsAndTheHostCallsTheirOrder) {
    store().setIntegerForKey("goldCount", 120);
    store().setBoolForKey("hasRun", true);
    store().setStringForKey("name", "x\"y");
    store().setFloatForKey("volume", 0.5f);
    // The answer is set on the inner host. That 4 shows up in the dump proves that the log passes
    // queries on and notes what came back.
    host->setIntAnswer({"brimvale/CJni", "vexilGetValue", "(I)I"}, 4);
    eng::HostBridge::callStaticVoid("quillon/CJni", "vexilSendMessage", "(I)V", {51});
    eng::HostBridge::callStaticInt("brimvale/CJni", "vexilGetValue", "(I)I", {3});
    eng::HostBridge::callStaticVoid("quillon/CJni", "onEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
                                    {std::string("a"), std::string("b")});

    nlohmann::json d = StateDump::capture(2.5);
    EXPECT_EQ(d["store"]["goldCount"], 120);
    EXPECT_EQ(d["store"]["hasRun"], true);
    EXPECT_EQ(d["store"]["name"], "x\"y");
    EXPECT_DOUBLE_EQ(d["store"]["volume"].get<double>(), 0.5);
    EXPECT_EQ(d["simulatedSeconds"], 2.5);
    EXPECT_EQ(d["localTime"], "2026-05-17 13:45:10");
    ASSERT_EQ(d["hostCalls"].size(), 3u);
    EXPECT_EQ(d["hostCalls"][0]["method"], "vexilSendMessage");
    EXPECT_EQ(d["hostCalls"][0]["args"], nlohmann::json::array({51}));
    EXPECT_EQ(d["hostCalls"][1]["answer"], 4);
    EXPECT_EQ(d["hostCalls"][2]["args"], nlohmann::json::array({"a", "b"}));
    EXPECT_EQ(host->calls().size(), 3u) << "the calls went on to the host";
    EXPECT_TRUE(d["board"].is_null());
}

TEST_F(StateDumpTest, TheScreenAndItsOpenPopups) {
    nlohmann::json d = StateDump::capture(0);
    // With nothing on the scene, the scene itself is named as the screen. Once a layer is added,
    // that layer is named instead.
    EXPECT_EQ(d["screen"], "eng::Scene");
    EXPECT_TRUE(d["popups"].empty());

    auto* screen = eng::makeRef<eng::Layer>();
    scene->addChild(screen);
    auto* open = eng::makeRef<DumpPopup>();
    auto* closed = eng::makeRef<DumpPopup>();
    closed->setVisible(false);
    screen->addChild(open);
    screen->addChild(closed);
    d = StateDump::capture(0);
    EXPECT_EQ(d["screen"], "eng::Layer");
    ASSERT_EQ(d["popups"].size(), 1u);
    // The type lives in an unnamed namespace, which may add to its printed name, so only a part of
    // the name is looked for.
    EXPECT_NE(d["popups"][0].get<std::string>().find("DumpPopup"), std::string::npos) << d["popups"];

    // What a tap can reach: named, shown, enabled widgets that take touches, with their middle.
    auto* button = eng::Widget::create();
    button->setName("btn_go");
    button->setTouchEnabled(true);
    button->setContentSize({40, 20});
    button->setAnchorPoint({0, 0});
    button->setPosition({100, 200});
    open->addChild(button);
    auto* off = eng::Widget::create();
    off->setName("btn_off");
    off->setTouchEnabled(true);
    off->setEnabled(false);
    open->addChild(off);
    auto* hiddenButton = eng::Widget::create();
    hiddenButton->setName("btn_hidden");
    hiddenButton->setTouchEnabled(true);
    // This button is visible and enabled itself; it is left out because the popup that holds it is
    // hidden.
    closed->addChild(hiddenButton);
    d = StateDump::capture(0);
    // The point is the middle of the widget on the canvas: 100 + 40/2 = 120 and 200 + 20/2 = 210.
    EXPECT_EQ(d["touchable"], nlohmann::json::array({{{"name", "btn_go"}, {"x", 120}, {"y", 210}}}));
}

TEST_F(StateDumpTest, ARunningLevelShowsItsBoard) {
    // In the grid, "2+52" is type 2 with subtype 52, and "." is an empty place. The empty place
    // gives no entry in cells but keeps its column, so the third entry stands in column 3.
    installLevels({{0, LevelFixture().targets(1).rows({"1 2+52 . 3"})}}, 12);
    AutoplayLevel* level = startLevel(0);
    ASSERT_NE(level, nullptr);
    StateDump::setScoreSource([] { return std::optional<int>(340); });
    nlohmann::json b = StateDump::capture(0)["board"];
    ASSERT_FALSE(b.is_null());
    EXPECT_EQ(b["level"], 1);
    EXPECT_EQ(b["result"], "playing");
    EXPECT_EQ(b["shotsLeft"], 12);
    EXPECT_EQ(b["shotsFired"], 0);
    EXPECT_EQ(b["targets"], 1);
    // The score comes from the source installed above and not from the board.
    EXPECT_EQ(b["score"], 340);
    EXPECT_EQ(b["starScores"], nlohmann::json::array({100, 200, 300}));
    ASSERT_EQ(b["cells"].size(), 3u);
    // The whole object is compared, so a plain bubble must not carry a subType key.
    EXPECT_EQ(b["cells"][0], nlohmann::json({{"row", 0}, {"column", 0}, {"type", 1}}));
    EXPECT_EQ(b["cells"][1]["subType"], 52);
    EXPECT_EQ(b["cells"][2]["column"], 3);
}

TEST_F(StateDumpTest, WritesTheFileOrSaysItCannot) {
    std::string file = dir / "state.json";
    ASSERT_TRUE(StateDump::write(file, 1));
    std::ifstream in(file);
    nlohmann::json d = nlohmann::json::parse(in);
    EXPECT_TRUE(d.contains("store"));
    // Missing directories are not created: the write returns false and leaves a log line.
    EXPECT_FALSE(StateDump::write(dir / "no/such/dir/state.json", 1));
    EXPECT_TRUE(log.contains("dump: cannot write"));
}

}  // namespace
}  // namespace apptest
