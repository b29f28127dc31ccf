/*
 * Checks how a level's help file is split, parsed and applied to a board, and what is logged when
 * its values are bad. Most tests replace the static reader with a map held in memory, call
 * readXMLData on a bare board and look at the fields it filled. The last one writes real files and
 * loads them through the engine's search path. Methods take an index from 0 while file names count
 * from 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/storage/FileUtilsFixture.h"
#include "engine/storage/LogCapture.h"
#include "game/board/BubbleLayer.h"
#include "game/board/LevelHelpFile.h"

namespace {
// Help files come from a map of dictionaries for the test's life; an absent path reads as a
// missing file.
class HelpFiles {
public:
    explicit HelpFiles(std::map<std::string, LevelHelpFile::Dictionary> files) : files_(std::move(files)) {
        // The reader keeps a pointer to this object, so the object must stay where it is while
        // installed; a copy or move would leave the reader looking at the old one.
        LevelHelpFile::setReader([this](const std::string& path) -> std::optional<LevelHelpFile::Dictionary> {
            auto it = files_.find(path);
            if (it == files_.end()) return std::nullopt;
            return it->second;
        });
    }
    // The destructor body runs before the members are destroyed, so the reader is gone before the
    // map it looks into.
    ~HelpFiles() { LevelHelpFile::setReader(nullptr); }

private:
    std::map<std::string, LevelHelpFile::Dictionary> files_;
};

std::string repeated(const std::string& token, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += token;
    return text;
}

// A board that never ran its creation step: only the level data fields matter here.
eng::RefPtr<BubbleLayer> bareBoard() {
    eng::RefPtr<BubbleLayer> board(new BubbleLayer());
    // Drops the reference held since creation, leaving the RefPtr as the sole owner so the board
    // is freed when the test ends.
    board->release();
    return board;
}
}  // namespace

TEST(LevelHelpFileTest, TokensAreSplitByAnyRunOfCommasAndBlanks) {
    // The trailing comma and blank must not yield an empty fourth token, since the lists in help
    // files end that way.
    EXPECT_EQ(LevelHelpFile::splitTokens("2, 1, 3, "), (std::vector<std::string>{"2", "1", "3"}));
    EXPECT_EQ(LevelHelpFile::splitTokens(",,  7 ,\t8\n"), (std::vector<std::string>{"7", "8"}));
    EXPECT_TRUE(LevelHelpFile::splitTokens(" , ,").empty());
    EXPECT_EQ(LevelHelpFile::parseInt("12abc"), 12);
    EXPECT_EQ(LevelHelpFile::parseInt("abc"), 0);
    EXPECT_EQ(LevelHelpFile::parseInt("-1"), -1);
    // A number too large for an int stops at the largest int instead of wrapping round.
    EXPECT_EQ(LevelHelpFile::parseInt("99999999999"), 2147483647);
    EXPECT_FLOAT_EQ(LevelHelpFile::parseFloat("0.25"), 0.25f);
    EXPECT_EQ(LevelHelpFile::parseFloat("nan"), 0.0f);
}

TEST(LevelHelpFileTest, ShotsAreCutByATenthFromLevelIndexFifty) {
    struct Case {
        int index, value, shots;
    };
    // The cut starts at 21, so 20 stays 20 while 21 loses 2 and becomes 19. Index 49 is the last
    // level without a cut.
    for (Case c : {Case{49, 30, 30}, Case{50, 30, 27}, Case{50, 20, 20}, Case{50, 21, 19}, Case{839, 100, 90}}) {
        EXPECT_EQ(LevelHelpFile::shotsForLevel(c.index, c.value), c.shots) << c.index << " " << c.value;
    }
}

TEST(LevelHelpFileTest, TheBoardTakesShotsStarsFillsAndSequences) {
    // The file offers more than the board stores: a fourth star score and a fifth fill, both of
    // which must be dropped.
    HelpFiles files({{"vardel/help_51.xml",
                      {{"remainCount", "30"},
                       {"star", "100, 200, 300, 400"},
                       {"bombFill", "0.25, 0, 0.5, 0.3, 0.9"},
                       {"bubbleOrder1", "1, 2, 3"},
                       {"bubbleOrder3", "2, 2, 1"}}}});
    auto board = bareBoard();
    // Planted in a row the file has no sequence for, to show that reading clears rows it does not
    // fill.
    board->shotColourTable[4][7] = 9;
    board->readXMLData(50);
    // Index 50 is the first with the cut, so 30 becomes 30 - 3.
    EXPECT_EQ(board->remainingBubbleCount, 27);
    EXPECT_EQ(board->starScores, (std::array<int32_t, 3>{100, 200, 300}));
    EXPECT_EQ(board->bombFill, (std::array<float, 4>{0.25f, 0, 0.5f, 0.3f}));
    // Key numbers start at 1 and rows at 0, so bubbleOrder1 fills row 0 and bubbleOrder3 fills row
    // 2.
    EXPECT_EQ(board->shotColourTable[0][2], 3);
    EXPECT_EQ(board->shotColourTable[2][0], 2);
    EXPECT_EQ(board->shotColourTable[2][1], 2);
    EXPECT_EQ(board->shotColourTable[2][2], 1);
    for (int i = 3; i < BubbleLayer::kShotsPerAttempt; ++i) ASSERT_EQ(board->shotColourTable[2][i], 0) << i;
    EXPECT_EQ(board->shotColourTable[4][7], 0) << "the whole table is cleared first";
}

TEST(LevelHelpFileTest, ATwoNumberStarLeavesTheThirdThreshold) {
    HelpFiles files({{"vardel/help_1.xml", {{"star", "590, 3000"}}}});
    auto board = bareBoard();
    board->starScores = {1, 2, 11000};
    board->remainingBubbleCount = 54;
    board->readXMLData(0);
    EXPECT_EQ(board->starScores, (std::array<int32_t, 3>{590, 3000, 11000}));
    EXPECT_EQ(board->remainingBubbleCount, 54) << "no remainCount keeps the shots";
}

TEST(LevelHelpFileTest, ASequenceFillsItsRowAndLongerOnesAreCutWithALogLine) {
    // A row holds 500 colours, so the first sequence fits exactly and the second has 150 too many.
    HelpFiles files({{"vardel/help_2.xml",
                      {{"bubbleOrder1", repeated("3, ", 500)}, {"bubbleOrder2", repeated("4, ", 650)}}}});
    auto board = bareBoard();
    LogCapture log;
    board->readXMLData(1);
    EXPECT_EQ(board->shotColourTable[0][0], 3);
    EXPECT_EQ(board->shotColourTable[0][499], 3);
    EXPECT_EQ(board->shotColourTable[1][499], 4);
    // Row 2 follows directly after the overfull one, so colours written past the end of row 1
    // would show up here.
    EXPECT_EQ(board->shotColourTable[2][0], 0) << "the next row is untouched";
    EXPECT_TRUE(log.contains("bubbleOrder2 holds 650 colours")) << log.joined();
    EXPECT_FALSE(log.contains("bubbleOrder1")) << "a full row is not a fault";
}

TEST(LevelHelpFileTest, AMissingFileOrBadShotCountLogsAndKeepsTheLevelValues) {
    HelpFiles files({{"vardel/help_4.xml", {{"remainCount", "lots"}, {"star", "1, 2, 3"}}}});
    auto board = bareBoard();
    board->remainingBubbleCount = 40;
    board->starScores = {7, 8, 9};
    {
        LogCapture log;
        // Index 2 asks for help_3.xml, which the map lacks, so neither shots nor stars may change.
        board->readXMLData(2);
        EXPECT_TRUE(log.contains("vardel/help_3.xml is missing")) << log.joined();
        EXPECT_EQ(board->remainingBubbleCount, 40);
        EXPECT_EQ(board->starScores, (std::array<int32_t, 3>{7, 8, 9}));
    }
    LogCapture log;
    board->readXMLData(3);
    EXPECT_TRUE(log.contains("remainCount \"lots\"")) << log.joined();
    // Only the unreadable count is passed over; the star scores from the same file still take
    // effect.
    EXPECT_EQ(board->remainingBubbleCount, 40);
    EXPECT_EQ(board->starScores, (std::array<int32_t, 3>{1, 2, 3}));
}

TEST(LevelHelpFileTest, AShotCountBeyondWhatALevelPlaysIsClampedWithALogLine) {
    struct Case {
        const char* text;
        int shots;
    };
    // The second text does not even fit an int, so it is held at the largest int first and then
    // brought down to the limit. The third is just one above the highest count accepted below.
    const Case cases[] = {{"2147483647", LevelHelpFile::kMaxShots},
                          {"99999999999", LevelHelpFile::kMaxShots},
                          {"1000", LevelHelpFile::kMaxShots}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        LevelHelpData data = LevelHelpFile::parse({{"remainCount", c.text}}, "vardel/help_9.xml");
        EXPECT_EQ(data.remainCount, c.shots);
        EXPECT_TRUE(log.contains("help_9.xml: remainCount")) << log.joined();
    }
    LogCapture log;
    EXPECT_EQ(LevelHelpFile::parse({{"remainCount", "999"}}, "vardel/help_9.xml").remainCount, 999);
    // The highest allowed count passes without a log line, so the limit itself is not treated as a
    // fault.
    EXPECT_TRUE(log.lines().empty()) << log.joined();
}

class LevelHelpAssetTest : public FileUtilsFixture {};

TEST_F(LevelHelpAssetTest, AssetFilesAreReadAndADamagedOneGivesDefaults) {
    std::filesystem::create_directories(root / "res/vardel");
    std::ofstream(root / "res/vardel/help_1.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>remainCount</key><string>54</string><key>star</key><string>590, 3000, 11000, </string>"
           "</dict></plist>\n";
    // The text breaks off inside a value. The whole file has to be refused, or the level would
    // start with 5 shots.
    std::ofstream(root / "res/vardel/help_2.xml") << "<plist><dict><key>remainCount</key><string>5";
    // Lets the loader find vardel/help_1.xml under res by its relative path.
    fu->addSearchPath("res");

    LevelHelpData one = LevelHelpFile::load(0);
    EXPECT_EQ(one.remainCount, 54);
    EXPECT_EQ(one.star, (std::vector<int>{590, 3000, 11000}));
    LogCapture log;
    LevelHelpData two = LevelHelpFile::load(1);
    // The count is optional, so a file that failed to load differs from one that asks for zero
    // shots.
    EXPECT_FALSE(two.remainCount.has_value());
    EXPECT_TRUE(log.contains("help_2.xml is missing or unreadable")) << log.joined();
}
