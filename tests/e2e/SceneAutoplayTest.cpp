#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptedProgram.h"
#include "game/board/BoardGeometry.h"
#include "game/board/LevelFixture.h"

// The bot through the map, the dialogs and the level scene with its HUD.
namespace e2e {
namespace {

// The rows of a --report file by level, each as column name -> field.
std::map<int, std::map<std::string, std::string>> reportRows(const std::string& path) {
    std::map<int, std::map<std::string, std::string>> rows;
    std::istringstream in(slurp(path));
    std::string line;
    std::vector<std::string> header;
    auto split = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream fields(text);
        for (std::string f; std::getline(fields, f, '\t');) out.push_back(f);
        return out;
    };
    if (std::getline(in, line)) header = split(line);
    while (std::getline(in, line)) {
        std::vector<std::string> fields = split(line);
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < fields.size() && i < header.size(); ++i) row[header[i]] = fields[i];
        rows[std::stoi(fields.at(0))] = row;
    }
    return rows;
}

// The scene bot over LEVELS (seed 1) in the player's data directory.
ScriptedRun playScene(Player& player, const std::string& levels, const std::string& extra = "") {
    return player.run("", "--headless --autoplay " + levels + " --scene --seed 1 --data-dir '" + player.dataDir() + "' " + extra);
}

TEST(SceneAutoplay, PlaysInOrderFromAFreshStoreThroughTheDialogs) {
    Player player;
    std::string dump = player.file("end.json");
    ScriptedRun r = playScene(player, "5-6", "--dump '" + dump + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    // Level 6 opens with the level-start dialog; its Play button is tapped like a player's.
    for (const char* line : {"level 5: won", "level 6: won", "autoplay 5-6 through the level scene: 2 played, 2 won"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.output();
    EXPECT_NE(r.out.find("kind stone: 1 levels, 100% won"), std::string::npos) << r.output();
    nlohmann::json end = readJson(dump);
    ASSERT_FALSE(end.is_null());
    EXPECT_GE(end["store"]["maxLevelId"].get<int>(), 6) << "the wins opened the levels as a player's do";
}

// The machine-readable report holds the same results as the lines, one row a level.
TEST(SceneAutoplay, TheReportHoldsARowForEachLevelPlayed) {
    Player player;
    std::string report = player.file("report.tsv");
    ScriptedRun r = playScene(player, "5-6", "--report '" + report + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    auto rows = reportRows(report);
    ASSERT_EQ(rows.size(), 2u) << slurp(report);
    for (int level : {5, 6}) {
        const auto& row = rows[level];
        EXPECT_EQ(row.at("result"), "won") << level;
        std::string line = "level " + std::to_string(level) + ": won, " + row.at("shots") + " of " +
                           row.at("shots_given") + " shots, score " + row.at("score") + ", " + row.at("stars") + " stars";
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.output();
        EXPECT_EQ(row.count("lantern"), 1u);
        EXPECT_EQ(row.count("fireball"), 1u);
    }
}

// A win brings the booster of the next level (the colour bubble a gift, the fireball an
// unlock, each through the won screen's popup, which comes with its count-ups: the bot waits
// for Next, and the run's last level is tapped through too), and on the next level, which
// introduces it with its guide, the bot takes it from the bar.
TEST(SceneAutoplay, TheBoosterAWinBringsIsUsedFromTheBarOnTheLevelThatIntroducesIt) {
    struct Case {
        int level;          // the won level whose popup brings the booster
        std::string key;    // what arrives in the store
        std::string column; // the booster's report column on the next level
    };
    const std::vector<Case> cases = {
        {11, "colorBubble", "colour_bubble"},
        {18, "bOpenFireball", "fireball"},
    };
    for (const Case& c : cases) {
        Player player;
        std::string dump = player.file("won.json");
        ScriptedRun won = playScene(player, std::to_string(c.level), "--dump '" + dump + "'");
        ASSERT_EQ(won.exitCode, 0) << won.output();
        ASSERT_NE(won.out.find("level " + std::to_string(c.level) + ": won"), std::string::npos) << won.output();
        nlohmann::json store = readJson(dump)["store"];
        ASSERT_TRUE(store.contains(c.key)) << c.key;
        EXPECT_TRUE(store[c.key].is_boolean() ? store[c.key].get<bool>() : store[c.key].get<int>() > 0) << c.key << " " << store[c.key];

        // Both levels in one run from a fresh store, as a player comes to the second.
        Player both;
        int next = c.level + 1;
        std::string report = both.file("next.tsv");
        ScriptedRun r = playScene(both, std::to_string(c.level) + "-" + std::to_string(next), "--report '" + report + "'");
        ASSERT_EQ(r.exitCode, 0) << r.output();
        auto rows = reportRows(report);
        ASSERT_EQ(rows.count(next), 1u) << slurp(report);
        const auto& row = rows[next];
        EXPECT_NE(row.at("available").find(c.column), std::string::npos) << c.column << ": " << row.at("available");
        EXPECT_GE(std::stoi(row.at(c.column)), 1) << c.column << " on level " << next << "\n" << slurp(report);
        EXPECT_EQ(row.at("refused"), "-") << c.column;
        EXPECT_EQ(row.at("result"), "won") << next;
    }
}

// Level 3 opens with the swap tip, which waits for the player's swap and has no button: the
// bot swaps, the tip closes and the level is played.
TEST(SceneAutoplay, SwapsThroughTheSwapTipOfLevelThree) {
    Player player;
    ScriptedRun r = player.run("", "--headless --autoplay 3 --scene --seed 1 --data-dir '" + player.dataDir() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    EXPECT_NE(r.out.find("level 3: won"), std::string::npos) << r.output();
}

// Level 12 opens with the colour-bubble tip, which waits for the player to take the colour
// bubble and has no button: the bot takes it and plays the level.
TEST(SceneAutoplay, TakesTheColourBubbleThroughItsTipOfLevelTwelve) {
    Player player;
    ScriptedRun r = player.run("", "--headless --autoplay 12 --scene --seed 2 --data-dir '" + player.dataDir() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    EXPECT_NE(r.out.find("level 12: won"), std::string::npos) << r.output();
}

// Four colours so that no two neighbours match: no landing pops three, so the bot takes the
// parrot that level 22 (index 21) gives for free.
std::string noMatchLevel(Player& player) {
    LevelFixture level;
    level.targets(1).header(LevelHeader::kParrotBooster, 1);
    int colour[10][12] = {};
    for (int r = 0; r < 10; ++r) {
        bool shifted = BoardGeometry::isShiftedRow(r, false);
        std::string line;
        for (int c = 0; c < 12; ++c) {
            if (shifted && c == 11) break;
            bool banned[5] = {};
            if (c > 0) banned[colour[r][c - 1]] = true;
            if (r > 0) {
                int left = shifted ? c : c - 1;
                for (int u : {left, left + 1})
                    if (u >= 0 && u < 12) banned[colour[r - 1][u]] = true;
            }
            int k = 1;
            while (banned[k]) ++k;
            colour[r][c] = k;
            line += std::to_string(k) + (r == 2 && c == 5 ? "+52 " : " ");
        }
        level.row(r, line);
    }
    const unsigned char* bytes = level.record.data();
    return player.dir().write("nomatch.level", std::string(bytes, bytes + LevelRecord::kBytes));
}

// One colour only, the target among it: the first shot clears the board and wins, with every
// other shot left for the bonus.
std::string oneShotLevel(Player& player) {
    LevelFixture level;
    level.targets(1)
        .header(LevelHeader::kShots, 20)
        .header(LevelHeader::kStarOne, 1000)
        .header(LevelHeader::kStarTwo, 2000)
        .header(LevelHeader::kStarThree, 3000)
        .header(LevelHeader::kFirstCannonColour, 1)
        .header(LevelHeader::kSecondCannonColour, 1);
    level.row(0, "1 1 1 1 1 1 1 1 1 1 1 1");
    level.row(1, "1 1 1 1 1 1+52 1 1 1 1 1");
    const unsigned char* bytes = level.record.data();
    return player.dir().write("oneshot.level", std::string(bytes, bytes + LevelRecord::kBytes));
}

// A level won at the first shot, while a tip the shot brought up still stands: the report
// waits for the won dialog, so the score holds the popped bubbles and the bonus shots.
TEST(SceneAutoplay, ReportsTheScoreOfALevelWonAtTheFirstShotWithItsBonus) {
    for (int levelNumber : {8, 9}) {
        Player player;
        std::string record = oneShotLevel(player);
        std::string n = std::to_string(levelNumber);
        ScriptedRun r = player.run("", "--headless --autoplay " + n + " --scene --seed 1 --data-dir '" + player.dataDir() +
                                           "' --level-record " + n + "='" + record + "'");
        ASSERT_EQ(r.exitCode, 0) << r.output();
        int used = 0, given = 0, score = 0, stars = 0;
        size_t at = r.out.find("level " + n + ": won, ");
        ASSERT_NE(at, std::string::npos) << r.output();
        ASSERT_EQ(std::sscanf(r.out.c_str() + at, "level %*d: won, %d of %d shots, score %d, %d stars", &used, &given,
                              &score, &stars),
                  4)
            << r.output();
        EXPECT_EQ(used, 1) << r.output();
        EXPECT_GT(score, 500 * (given - used)) << "the bonus shots and the popped bubbles\n" << r.output();
        EXPECT_GE(stars, 1) << r.output();
    }
}

TEST(SceneAutoplay, TakesTheBoosterALevelIntroducesWhenNoShotPops) {
    Player player;
    std::string record = noMatchLevel(player);
    ScriptedRun r = player.run("", "--headless --autoplay 22 --scene --seed 1 --data-dir '" + player.dataDir() +
                                       "' --level-record 22='" + record + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    size_t at = r.out.find("booster parrot: offered in 1 levels");
    ASSERT_NE(at, std::string::npos) << r.output();
    std::string line = r.out.substr(at, r.out.find('\n', at) - at);
    EXPECT_EQ(line.find(", 0 uses"), std::string::npos) << line;
}

}  // namespace
}  // namespace e2e
