#include <gtest/gtest.h>

#include "ScriptedProgram.h"

// The star box as a new player meets it: a first win's stars fly into the box and its
// experience raises the build bar; seven wins later the box is full, opened and collected.
namespace e2e {
namespace {

std::string textOf(const nlohmann::json& dump, const std::string& name) {
    for (const auto& t : dump["texts"]) {
        if (t["name"] == name) return t["text"];
    }
    return "";
}

// The box needs seven three-star wins of the scripted bot; the built levels' stars follow the
// scene bot's scores, so levels 2 to 7 are played with level 1's star scores.
std::string easyStarLevels(Player& player) {
    std::string args;
    for (int level = 2; level <= 7; ++level) {
        std::string name = "help_" + std::to_string(level) + ".xml";
        std::string help = slurp(std::string(QUILLON_BINARY_DIR) + "/res/vardel/" + name);
        size_t key = help.find("<key>star</key>");
        size_t from = help.find("<string>", key), to = help.find("</string>", from);
        if (key == std::string::npos || from == std::string::npos || to == std::string::npos) return "";
        help.replace(from, to - from, "<string>590, 3000, 11000, ");
        args += " --level-help " + std::to_string(level) + "='" + player.dir().write(name, help) + "'";
    }
    return args;
}

// One level played out with the bot and its won screen left for the map.
const std::string kWinAndLeave = "shoot best 300\nwait 22\ntap btn_next\n";

TEST(StarBoxRun, AFirstWinFliesItsStarsAndTwentyStarsOpenABox) {
    Player player;
    std::string flying = player.file("flying.json"), landed = player.file("landed.json");
    std::string full = player.file("full.json"), open = player.file("open.json");
    std::string script = kIntoLevelOne + kWinAndLeave + "wait 1.2\ndump " + flying + "\nwait 1.5\ndump " + landed +
                         "\nwait 6\n";
    for (int level = 2; level <= 5; ++level) {  // the map goes on by itself
        // Levels 2 and 4 open with their play guides; the one of level 4 waits for its button.
        if (level == 2 || level == 4) script += "wait 3\ntap guide_btn_group/level_button\nwait 1\n";
        script += kWinAndLeave + "wait 8\n";
    }
    script += "tap btn_play\nwait 3\n" + kWinAndLeave + "wait 8\n";  // level 6 from the level-start dialog
    script += "tap btn_close\nwait 1.5\n";                            // the rate dialog after level 6
    script += "tap btn_play\nwait 3\n" + kWinAndLeave + "wait 8\ndump " + full + "\n";
    script += "tap btn_star_box\nwait 2.5\ndump " + open + "\ntap btn_claim\nwait 3.5\ntap btn_claim\nwait 4\n";
    std::string easyStars = easyStarLevels(player);
    ASSERT_FALSE(easyStars.empty()) << "the built help files of levels 2 to 7";
    ScriptedRun r = player.play(script, "--seed 1" + easyStars);
    ASSERT_EQ(r.exitCode, 0) << r.output();

    nlohmann::json first = readJson(flying);
    ASSERT_EQ(first["screen"], "MapLevelLayer") << first["fadingTo"];
    EXPECT_EQ(first["store"]["box_star_num"], 3) << "the stars are stored as the flight starts";
    EXPECT_FALSE(first["store"]["bCreateBoxStar"].get<bool>());
    EXPECT_EQ(first["store"]["experienceCount"], 0);
    EXPECT_GT(first["store"]["curExperienceCount"].get<int>(), 0) << "the win's experience is in the building";
    EXPECT_EQ(textOf(first, "txt_build_progress"), "0%");
    nlohmann::json second = readJson(landed);
    EXPECT_NE(textOf(second, "txt_build_progress"), "0%") << "the bar rose when the experience star landed";
    EXPECT_NE(textOf(second, "txt_star_count"), "0/20") << "the star box counts the stars that landed";

    nlohmann::json filled = readJson(full);
    ASSERT_EQ(filled["screen"], "MapLevelLayer");
    EXPECT_GE(filled["store"]["box_star_num"].get<int>(), 20);
    EXPECT_EQ(textOf(filled, "txt_star_count"), "20/20");
    EXPECT_TRUE(filled["popups"].empty()) << "a full box holds the arrival popup back: " << filled["popups"];

    nlohmann::json opened = readJson(open);
    EXPECT_TRUE(hasPopup(opened, "TreasureBoxLayer")) << opened["popups"];
    EXPECT_EQ(opened["store"]["box_star_num"], filled["store"]["box_star_num"]) << "paid for at the collect";

    const nlohmann::json& end = r.dump["store"];
    EXPECT_EQ(end["box_star_num"].get<int>(), filled["store"]["box_star_num"].get<int>() - 20);
    EXPECT_EQ(end["box_open_times"], 1);
    EXPECT_EQ(end["goldCount"].get<int>(), filled["store"]["goldCount"].get<int>() + 23) << "row 0: 12 and 11 coins";
    EXPECT_EQ(end["colorBubble"].get<int>(), filled["store"].value("colorBubble", 0) + 1) << "row 0: a colour bubble";
    EXPECT_FALSE(hasPopup(r.dump, "TreasureBoxLayer"));
}

}  // namespace
}  // namespace e2e
