/*
 * Checks the 840 built-in level records and the help files found under the build directory. Each
 * record is reduced to a few counts, which are averaged over groups of levels or compared between
 * neighbours to show that difficulty follows its curve. Records are indexed from 0 and help files
 * numbered from 1, so index 0 belongs with help_1.xml.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/board/BubbleType.h"
#include "game/board/LevelHelpFile.h"
#include "game/board/LevelTable.h"
#include "game/board/LevelValidator.h"
#include "game/dialogs/HardLevels.h"

namespace {
struct LevelShape {
    int rows = 0, colours = 0, bubbles = 0, targets = 0, shots = 0;
};

// Walks every cell once to count bubbles, plain colours and rescue targets. The shots are those
// left after the help file's cut, not the raw header value, so ratios built on them reflect what
// the player gets.
LevelShape shapeOf(int index) {
    LevelRecord record = LevelTable::builtIn().record(index);
    LevelShape shape;
    // The lowest row is an index, with -1 for a record that has no typed cell, so adding one gives
    // a row count that is 0 for an empty record.
    shape.rows = record.lowestTypedRow() + 1;
    bool seen[6] = {};
    for (int r = 0; r < LevelRecord::kRows; ++r) {
        for (int c = 0; c < LevelRecord::kColumns; ++c) {
            BubbleType t = record.type(r, c);
            if (t != 0) ++shape.bubbles;
            // Only the six plain colours are marked. Any other kind adds to the bubble count but
            // not to the colours.
            for (int i = 0; i < 6; ++i) seen[i] = seen[i] || t == BubbleKinds::kPlainColours[i];
            if (record.attachment(r, c) == BubbleKinds::kRescueTarget) ++shape.targets;
        }
    }
    for (bool s : seen) shape.colours += s;
    shape.shots = LevelHelpFile::shotsForLevel(index, record.header(LevelHeader::kShots));
    return shape;
}

// A file that can't be opened gives an empty string rather than an error, so callers must test for
// that or for text they expect.
std::string helpFile(int level) {
    std::ifstream in(std::string(QUILLON_BINARY_DIR) + "/res/vardel/help_" + std::to_string(level) + ".xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

TEST(GeneratedLevelsTest, TheTableHoldsEightHundredFortyValidRecords) {
    const LevelTable& table = LevelTable::builtIn();
    ASSERT_EQ(table.getLevelCount(), 840);
    EXPECT_TRUE(table.hasRecord(839));
    EXPECT_FALSE(table.hasRecord(840));
    // Asking for the record just past the end gives one with no typed cells.
    EXPECT_EQ(table.record(840).lowestTypedRow(), -1);
    for (int index = 0; index < table.getLevelCount(); ++index) {
        for (const std::string& fault : LevelValidator::check(table.record(index)))
            ADD_FAILURE() << "level " << index + 1 << ": " << fault;
    }
}

TEST(GeneratedLevelsTest, LevelOneHasItsFixedHeader) {
    LevelRecord one = LevelTable::builtIn().record(0);
    EXPECT_EQ(one.header(LevelHeader::kShots), 54);
    EXPECT_EQ(one.header(LevelHeader::kStarOne), 590);
    EXPECT_EQ(one.header(LevelHeader::kStarTwo), 3000);
    EXPECT_EQ(one.header(LevelHeader::kStarThree), 11000);
    EXPECT_EQ(one.header(LevelHeader::kTargets), 6);
    EXPECT_EQ(shapeOf(0).targets, 6);
    std::string help = helpFile(1);
    EXPECT_NE(help.find("<key>remainCount</key>\n    <string>54</string>"), std::string::npos) << help;
    EXPECT_NE(help.find("<string>590, 3000, 11000, </string>"), std::string::npos);
    EXPECT_NE(help.find("<key>bubbleOrder5</key>"), std::string::npos);
}

TEST(GeneratedLevelsTest, LevelsGrowHarder) {
    // The range leaves out its end, so 790 to 840 covers the last fifty levels.
    auto average = [](int from, int to, auto field) {
        double sum = 0;
        for (int i = from; i < to; ++i) sum += field(shapeOf(i));
        return sum / (to - from);
    };
    auto rows = [](const LevelShape& s) { return double(s.rows); };
    auto colours = [](const LevelShape& s) { return double(s.colours); };
    auto spare = [](const LevelShape& s) { return double(s.shots) / s.bubbles; };
    EXPECT_LT(average(0, 50, rows), average(790, 840, rows));
    EXPECT_LT(average(0, 50, colours), average(790, 840, colours));
    EXPECT_GT(average(0, 50, spare), average(790, 840, spare));
}

TEST(GeneratedLevelsTest, HardLevelsGiveFewerShotsABubbleThanTheirNeighbours) {
    auto perBubble = [](int index) {
        LevelShape s = shapeOf(index);
        return double(s.shots) / s.bubbles;
    };
    int hard = 0;
    // These bounds keep two neighbours on either side inside the table: 837 + 2 is 839, the last
    // index.
    for (int index = 2; index < 838; ++index) {
        if (!isHardLevel(index)) continue;
        ++hard;
        double around = 0;
        int n = 0;
        for (int k : {index - 2, index - 1, index + 1, index + 2}) {
            // Hard neighbours would pull the average down, so only ordinary ones count.
            if (isHardLevel(k)) continue;
            around += perBubble(k);
            ++n;
        }
        // The margin asks for a clear drop: with neighbours averaging 2.0 shots a bubble, a hard
        // level must stay below 1.9.
        EXPECT_LT(perBubble(index), around / n * 0.95) << "level index " << index;
    }
    EXPECT_EQ(hard, 50);
    // Where a kind is first met the level gives a few more shots than its neighbours.
    for (int index : {5, 8, 10, 25, 30, 36, 52, 60, 65, 71, 77, 86, 91, 95, 106, 116, 126, 137, 146, 156, 161}) {
        double around = (perBubble(index - 1) + perBubble(index + 1)) / 2;
        EXPECT_GT(perBubble(index), around) << "level index " << index;
    }
}

TEST(GeneratedLevelsTest, RemainCountKnowsTheTenthTakenOffFromIndexFifty) {
    // The help file's value, after the game's cut, gives the shots the curve chose: a level
    // from index 50 on with a value of 21 or more shows the value less a tenth.
    for (int index : {49, 50, 120, 400, 839}) {
        int value = LevelTable::builtIn().record(index).header(LevelHeader::kShots);
        int shots = LevelHelpFile::shotsForLevel(index, value);
        if (index < 50 || value < 21) {
            EXPECT_EQ(shots, value) << index;
        } else {
            EXPECT_EQ(shots, value - value / 10) << index;
            // Whole-number division makes 29 and 30 both give 27 shots. The table is expected to
            // hold 29, for which one less gives 26; 30 would fail here.
            EXPECT_LT(LevelHelpFile::shotsForLevel(index, value - 1), shots) << "the smallest value that gives them";
        }
    }
}

TEST(GeneratedLevelsTest, EveryLevelHasAHelpFileWithItsShots) {
    for (int level : {1, 2, 50, 51, 840}) {
        std::string help = helpFile(level);
        ASSERT_FALSE(help.empty()) << level;
        // The file carries the header's value before the cut, so this compares with the raw number
        // and not with shotsForLevel.
        int shots = LevelTable::builtIn().record(level - 1).header(LevelHeader::kShots);
        EXPECT_NE(help.find("<string>" + std::to_string(shots) + "</string>"), std::string::npos) << level;
    }
}
