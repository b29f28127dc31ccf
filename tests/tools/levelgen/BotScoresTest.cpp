/*
 * Checks how a bot's scores on a level become its three star limits, how the score table is
 * parsed, and that the built-in levels carry the stars that follow from both. BotScores::parse()
 * turns rows of level, wins, lowest, median and best into BotScore values, and BotScores::stars()
 * weighs the three scores with three factors. The last test runs the same two steps on the rules
 * and table in the source tree and compares the result with LevelTable.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/LevelRecord.h"
#include "game/board/LevelTable.h"
#include "tools/levelgen/BotScores.h"

namespace {
const std::string kLevels = std::string(QUILLON_SOURCE_DIR) + "/content/levels/";
// Shares of the lowest, median and best score, in that order.
const std::array<double, 3> kFactors = {0.75, 0.95, 0.95};

TEST(BotScores, TheStarRuleFollowsTheLowestMedianAndBestWin) {
    struct Case {
        const char* what;
        BotScore score;
        std::array<int, 3> stars;
    };
    // Spread wins: 0.75 x 20000 = 15000, 0.95 x 26000 = 24700, 0.95 x 31000 = 29450. Limits are
    // rounded to ten, so 19005.7 becomes 19010. Each must also lie at least ten above the one
    // before: a single win gives 22800 twice, so the third becomes 22810, and the tiny score,
    // whose shares are 3, 5.7 and 8.55, ends at 10, 20 and 30.
    const Case cases[] = {
        {"spread wins", {5, 20000, 26000, 31000}, {15000, 24700, 29450}},
        {"to the nearest ten", {3, 10004, 20006, 30019}, {7500, 19010, 28520}},
        {"one win: two at its share, three just above", {1, 24000, 24000, 24000}, {18000, 22800, 22810}},
        {"a best close to the median stays above two", {4, 20000, 30000, 30100}, {15000, 28500, 28600}},
        {"a tiny score still gives three rising stars", {2, 4, 6, 9}, {10, 20, 30}},
    };
    for (const Case& c : cases) EXPECT_EQ(BotScores::stars(c.score, kFactors), c.stars) << c.what;
    // One star at the lowest win's share: every win of the bot earns at least one.
    EXPECT_LE(BotScores::stars({5, 20000, 26000, 31000}, {1.0, 1.0, 1.0})[0], 20000);
}

TEST(BotScores, ADamagedTableIsRefusedByLine) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::string header = "level\twins\tlowest\tmedian\tbest\n";
    const Case cases[] = {
        {"no header", "3\t5\t1\t2\t3\n", "line 1: the first row must name the columns"},
        {"empty", "# nothing\n", "the table is empty"},
        {"a word", header + "3\t5\t1\tmany\t3\n", "line 2: holds something other than whole numbers"},
        {"a fraction", header + "3\t5\t1\t2.5\t3\n", "line 2: holds something other than whole numbers"},
        {"a short row", header + "# fine\n3\t5\t1\t2\n", "line 3: needs 5 numbers"},
        {"a level too far", header + "841\t5\t1\t2\t3\n", "line 2: level 841 is not from 1 to 840"},
        {"level 0", header + "0\t5\t1\t2\t3\n", "level 0 is not from 1 to 840"},
        {"no wins", header + "3\t0\t1\t2\t3\n", "a level without wins has no row"},
        {"falling scores", header + "3\t5\t10\t5\t30\n", "the scores must rise"},
        {"a zero score", header + "3\t5\t0\t5\t30\n", "the scores must rise"},
        {"twice", header + "3\t5\t1\t2\t3\n3\t4\t1\t2\t3\n", "line 3: level 3 has a row already"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        std::vector<std::string> errors;
        BotScores::parse(in, 840, errors);
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_NE(errors.front().find(c.message), std::string::npos) << c.what << ": " << errors.front();
    }
    // Spaces separate the numbers as well as tabs do, and comments and empty lines are skipped.
    std::istringstream good(header + "# a comment\n\n3\t5\t1\t2\t3\n7 1 40 40 40\n");
    std::vector<std::string> errors;
    std::map<int, BotScore> rows = BotScores::parse(good, 840, errors);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[7].wins, 1);
    EXPECT_EQ(rows[3].best, 3);
}

// The committed table and the rules' factors are what the built-in level table's stars show:
// the build reads them (level 1 keeps its stars fixed by hand).
TEST(BotScores, TheBuiltInLevelsTakeTheirStarsFromTheBotsScores) {
    std::ifstream rules(kLevels + "rules.txt");
    std::array<double, 3> factors{};
    bool found = false;
    for (std::string line; std::getline(rules, line);) {
        std::istringstream words(line);
        std::string name;
        // A bot_stars line counts as found only if three numbers follow the name.
        if (words >> name && name == "bot_stars") found = static_cast<bool>(words >> factors[0] >> factors[1] >> factors[2]);
    }
    ASSERT_TRUE(found) << "rules.txt names no bot_stars";
    std::ifstream table(kLevels + "bot_scores.tsv");
    std::vector<std::string> errors;
    std::map<int, BotScore> rows = BotScores::parse(table, LevelTable::kLevelCount, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_FALSE(rows.empty());
    for (const auto& [level, score] : rows) {
        if (level == 1) continue;
        // Levels count from 1, records from 0.
        LevelRecord record = LevelTable::builtIn().record(level - 1);
        std::array<int, 3> built = {record.header(LevelHeader::kStarOne), record.header(LevelHeader::kStarOne + 1),
                                    record.header(LevelHeader::kStarOne + 2)};
        ASSERT_EQ(built, BotScores::stars(score, factors)) << "level " << level;
    }
}
}  // namespace
