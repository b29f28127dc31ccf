// The introduction schedule over the built-in level table: each kind, attachment and booster
// flag first where its guide, tip or unlock brings it in, and the levels with tables of their
// own (gift bags, cannon fire modes, fairies, lantern tutorials) holding what those name.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "game/board/BubbleType.h"
#include "game/board/LevelHelpFile.h"
#include "game/board/LevelTable.h"
#include "game/board/LevelValidator.h"
#include "game/board/kinds/CannonFireModes.h"
#include "game/board/kinds/GiftBagOutcomes.h"

namespace {
constexpr int kLevels = 840;

LevelRecord recordOf(int index) { return LevelTable::builtIn().record(index); }

// Help-file order red, blue, green, yellow.
std::array<float, 4> fillsOf(int index) {
    // Reads the file as plain text and cuts the value out by its tags, without the plist reader. A
    // missing file or key gives four zeros, which the tests read as no lantern charging.
    std::ifstream in(std::string(QUILLON_BINARY_DIR) + "/res/vardel/help_" + std::to_string(index + 1) + ".xml");
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    std::string key = "<key>bombFill</key>";
    std::array<float, 4> fills{};
    size_t at = all.find(key);
    if (at == std::string::npos) return fills;
    // The search starts at the key, so it finds the value that belongs to it; 8 is the length of
    // the opening string tag.
    size_t open = all.find("<string>", at) + 8;
    std::vector<std::string> tokens = LevelHelpFile::splitTokens(all.substr(open, all.find("</string>", open) - open));
    // A list shorter than four leaves the remaining fills at zero, and any extra tokens are
    // ignored.
    for (size_t i = 0; i < 4 && i < tokens.size(); ++i) fills[i] = LevelHelpFile::parseFloat(tokens[i]);
    return fills;
}

using CellTest = std::function<bool(int t, int v, int a)>;

// Hands every cell's type, bubble-layer value and attachment to the test, in that order, and stops
// at the first match.
bool holds(int index, const CellTest& test) {
    LevelRecord r = recordOf(index);
    for (int row = 0; row < LevelRecord::kRows; ++row)
        for (int c = 0; c < LevelRecord::kColumns; ++c)
            if (test(r.type(row, c), r.bubble(row, c), r.attachment(row, c))) return true;
    return false;
}

// Gives -1 when no level matches, which equals no expected index, so a kind absent from the table
// fails its check.
int firstHolding(const CellTest& test) {
    for (int index = 0; index < kLevels; ++index)
        if (holds(index, test)) return index;
    return -1;
}

// Both ends count, so typeIn(11, 11) matches one kind only.
CellTest typeIn(int from, int to) { return [=](int t, int, int) { return t >= from && t <= to; }; }
CellTest attachment(int from, int to) { return [=](int, int, int a) { return a >= from && a <= to; }; }

int firstFlag(int field) {
    for (int index = 0; index < kLevels; ++index)
        if (recordOf(index).header(field) != 0) return index;
    return -1;
}
}  // namespace

TEST(LevelScheduleTest, EachKindAndAttachmentIsFirstMetOnItsLevel) {
    struct Case {
        const char* kind;
        CellTest test;
        int first;
    };
    // Expected values are level indexes from 0, so 5 stands for the sixth level. Kinds with
    // scattered type numbers use a predicate from BubbleKinds in place of a range.
    const Case cases[] = {
        {"stone", typeIn(11, 11), 5},
        {"diamond", typeIn(13, 13), 8},
        {"add shots", attachment(16, 16), 10},
        {"spike rock", typeIn(12, 12), 15},
        {"board lantern", typeIn(6, 9), 25},
        {"linked colour", [](int t, int, int) { return BubbleKinds::isLinkedColourMarker(t); }, 30},
        {"chain", [](int t, int, int) { return BubbleKinds::isChainPiece(t); }, 36},
        {"fairy", typeIn(42, 44), 40},
        {"question mark", typeIn(27, 27), 52},
        {"cloud", typeIn(64, 64), 60},
        {"tool", attachment(63, 63), 65},
        {"bad boon", attachment(15, 15), 71},
        {"smoke", [](int t, int, int) { return BubbleKinds::isSmoke(t); }, 77},
        {"spikes", typeIn(85, 86), 86},
        {"death", typeIn(14, 14), 91},
        {"mask", attachment(87, 88), 95},
        {"leaf bubble", typeIn(116, 116), 106},
        {"leaf cover", attachment(89, 89), 106},
        {"rock cover", attachment(124, 124), 116},
        {"countdown", typeIn(125, 130), 126},
        {"placeholder", attachment(131, 132), 137},
        {"dice", attachment(133, 133), 146},
        {"sky lantern", attachment(134, 134), 156},
        {"dark powers", typeIn(65, 65), 161},
        {"gift bag", typeIn(66, 69), 230},
        {"cannon", typeIn(79, 84), 360},
    };
    std::set<int> firsts;
    for (const Case& c : cases) {
        EXPECT_EQ(firstHolding(c.test), c.first) << c.kind;
        // From index 5 up to 229 a level may bring in one new kind only. The leaf cover is left
        // out because it arrives together with the leaf bubble at 106. Wrapping the literal in
        // std::string makes this compare text and not pointers.
        if (c.first >= 5 && c.first < 230 && c.kind != std::string("leaf cover")) {
            EXPECT_TRUE(firsts.insert(c.first).second) << c.kind << " shares its first level";
        }
    }
    // The first level of a kind shows every variant of it.
    for (int t : {6, 7, 8, 9}) EXPECT_TRUE(holds(25, typeIn(t, t))) << t;
    for (int t : {73, 74, 77, 78}) EXPECT_TRUE(holds(77, typeIn(t, t))) << t;
    for (int t = 125; t <= 130; ++t) EXPECT_TRUE(holds(126, typeIn(t, t))) << t;
}

TEST(LevelScheduleTest, BoosterFlagsComeWithTheirGuidesAndKinds) {
    EXPECT_EQ(firstFlag(LevelHeader::kColourBubbleBooster), 11);
    EXPECT_EQ(firstFlag(LevelHeader::kSuperSwapBooster), 16);
    EXPECT_EQ(firstFlag(LevelHeader::kBadBoonBooster), 71);
    EXPECT_EQ(firstFlag(LevelHeader::kDeathBooster), 91);
    EXPECT_EQ(firstFlag(LevelHeader::kDarkPowersBooster), 161);
    int sight = 0;
    for (int index = 0; index < kLevels; ++index) {
        LevelRecord r = recordOf(index);
        // Checked in both directions: the flag must be set at index 21 and clear on every other
        // level.
        EXPECT_EQ(r.header(LevelHeader::kParrotBooster) != 0, index == 21) << index;
        sight += r.header(LevelHeader::kSightBooster) != 0;
        bool anyOfThree = r.header(LevelHeader::kBadBoonBooster) || r.header(LevelHeader::kDeathBooster) ||
                          r.header(LevelHeader::kDarkPowersBooster);
        // A level with any of these three boosters must offer the super swap as well.
        if (anyOfThree) {
            EXPECT_NE(r.header(LevelHeader::kSuperSwapBooster), 0) << index;
        }
        EXPECT_EQ(r.header(LevelHeader::kBadBoonBooster) != 0, holds(index, attachment(15, 15))) << index;
        // Index 161 is the exception: its death flag must be off whatever kinds it holds, as that
        // level brings in the dark powers booster.
        EXPECT_EQ(r.header(LevelHeader::kDeathBooster) != 0, holds(index, typeIn(14, 14)) && index != 161) << index;
    }
    EXPECT_GT(sight, 0);
    // The sight booster has no fixed levels here; it only has to appear somewhere and on fewer
    // than 420 levels.
    EXPECT_LT(sight, kLevels / 2);
    // Takes raw header field numbers and expects each to be zero on that level.
    auto off = [](int index, std::initializer_list<int> fields) {
        for (int f : fields) EXPECT_EQ(recordOf(index).header(f), 0) << "level index " << index << " field " << f;
    };
    off(18, {16, 17, 18});
    off(19, {16});
    off(23, {17, 18});
    off(161, {17});
    EXPECT_NE(recordOf(161).header(LevelHeader::kDarkPowersBooster), 0);
}

TEST(LevelScheduleTest, LanternChargesAndColoursMatchTheTutorials) {
    // Help-file order red, blue, green, yellow, and the first tutorial of each.
    const int first[4] = {4, 14, 7, 17};
    for (int index = 0; index < kLevels; ++index) {
        std::array<float, 4> fills = fillsOf(index);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(fills[static_cast<size_t>(i)] > 0, index >= first[i]) << index << " fill " << i;
    }
    // Cell types number the colours in another order than the help file: red is type 2 but fill 0,
    // and blue is type 1 but fill 1. The two numberings must not be mixed.
    const int blue = 1, red = 2, yellow = 3, green = 4;
    // Each of these levels must hold bubbles of the named colours. Index 16 needs three at once,
    // while 17 needs yellow, whose fill starts there.
    const std::pair<int, std::vector<int>> needs[] = {
        {4, {red}}, {7, {green}}, {9, {red, green}}, {14, {blue}}, {16, {red, green, blue}}, {17, {yellow}},
    };
    for (const auto& [index, colours] : needs)
        for (int colour : colours) EXPECT_TRUE(holds(index, typeIn(colour, colour))) << index << " colour " << colour;
}

TEST(LevelScheduleTest, GiftBagCannonAndFairyLevelsMatchTheirTables) {
    std::vector<int> bagLevels = GiftBagOutcomes::levels();
    for (int index = 0; index < kLevels; ++index) {
        bool listed = std::find(bagLevels.begin(), bagLevels.end(), index) != bagLevels.end();
        for (int bag = 66; bag <= 69; ++bag) {
            // The result is null when the tables have no entry for this level and bag, hence the
            // test before the loop.
            const auto* shares = GiftBagOutcomes::sharesFor(index, bag);
            bool opens = false;
            if (shares)
                for (const auto& s : *shares) opens = opens || s.outcome.kind != GiftBagOutcomes::Kind::Nothing;
            if (holds(index, typeIn(bag, bag))) {
                // A bag on the board must be able to give something: an entry made up of Nothing
                // outcomes alone fails as well as a missing one.
                EXPECT_TRUE(opens) << index << " bag " << bag;
            }
        }
        // The reverse direction is looser: a listed level needs at least one bag of any of the
        // four kinds.
        if (listed) {
            EXPECT_TRUE(holds(index, typeIn(66, 69))) << index;
        }
        // Every cannon kind with an alternate fire mode on this level must really stand on its
        // board, or the table entry would never apply.
        for (BubbleType kind : CannonFireModes::alternateKinds(index))
            EXPECT_TRUE(holds(index, typeIn(kind, kind))) << index << " cannon " << kind;
        // An exact match both ways: each level from 40 to 49 has a fairy, and no other level does.
        EXPECT_EQ(holds(index, typeIn(42, 44)), index >= 40 && index <= 49) << index;
    }
    for (int kind = 79; kind <= 84; ++kind) EXPECT_TRUE(holds(360, typeIn(kind, kind))) << kind;
}

TEST(LevelScheduleTest, EveryLevelPassesTheContentRules) {
    for (int index = 0; index < kLevels; ++index) {
        // Passes the level index and its fills along with the record, so the validator can also
        // apply rules that depend on where the level stands and which lanterns can charge.
        for (const std::string& fault : LevelValidator::check(recordOf(index), index, fillsOf(index)))
            ADD_FAILURE() << fault;
    }
}
