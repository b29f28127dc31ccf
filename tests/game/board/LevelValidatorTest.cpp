/*
 * Checks which level records LevelValidator::check accepts and which fault text it returns for the
 * others. Both table tests take a fresh well-formed level for each case, let the case change it,
 * join the returned faults into one string and search that for the expected words. A case with a
 * null fault must give no fault at all. The first table passes the record alone, the second also a
 * level index and four fill values.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "LevelFixture.h"
#include "game/board/BubbleType.h"
#include "game/board/LevelValidator.h"

namespace {
// Eight full rows of two colours with one rescue target; row 0 is shifted (parity 0), so
// its column 11 stays empty.
LevelFixture validLevel() {
    LevelFixture level;
    level.targets(1);
    for (int r = 0; r < 8; ++r) {
        std::string line;
        // Even rows get 11 cells and odd rows 12. Columns 0 to 5 are type 1 and the rest type 2,
        // so an even row holds six 1s and five 2s.
        int cells = r % 2 == 0 ? 11 : 12;
        for (int c = 0; c < cells; ++c) line += (c < 6 ? "1 " : "2 ");
        level.row(r, line);
    }
    // Has to follow the loop, which would otherwise overwrite it. Cell (3, 0) becomes type 1 with
    // attachment 52, the one target that targets(1) announces.
    level.row(3, "1+52");
    return level;
}

// Ends each fault with a line break, so an empty string means no faults, and a failed expectation
// prints the full list one per line.
std::string joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    return all;
}
}  // namespace

// The baseline for the two tables below: if this level had a fault of its own, their null cases
// would fail and a search could match a fault the case did not cause.
TEST(LevelValidatorTest, AWellFormedLevelPasses) {
    EXPECT_EQ(joined(LevelValidator::check(validLevel().record.view())), "");
}

TEST(LevelValidatorTest, EachBrokenRuleIsNamed) {
    struct Case {
        const char* what;
        std::function<void(LevelFixture&)> breakIt;
        const char* fault;
    };
    // The words are searched for anywhere in the joined text, so a case may break a second rule
    // too: 35 announced targets with one placed is out of range and also a wrong count. "No
    // targets" therefore removes the placed target as well, to keep the two counts equal. The
    // unshifted case moves the short rows: with parity set, row 0 may fill column 11, while the
    // odd rows must leave it empty, and row 3 is written last to restore the target.
    const Case cases[] = {
        {"cell in column 11 of a shifted row", [](LevelFixture& l) { l.row(2, ". . . . . . . . . . . 1"); },
         "past the right edge"},
        {"the same cell is fine on an unshifted row", [](LevelFixture& l) { l.parity(true); l.row(0, "1 1 1 1 1 1 1 1 1 1 1 1"); l.row(1, "1 1 1 1 1 1 1 1 1 1 1 ."); l.row(3, "1 1 1 1 1 1 1 1 1 1 1 ."); l.row(5, "1 1 1 1 1 1 1 1 1 1 1 ."); l.row(7, "1 1 1 1 1 1 1 1 1 1 1 ."); l.row(3, "1+52"); },
         nullptr},
        {"lowest typed row 6", [](LevelFixture& l) { l.row(7, ". . . . . . . . . . . ."); },
         "outside 7 to 92"},
        {"lowest typed row 93", [](LevelFixture& l) { l.row(93, "1"); }, "outside 7 to 92"},
        {"lowest typed row 92 is allowed", [](LevelFixture& l) { l.row(92, "1"); }, nullptr},
        {"target count differs from the targets placed", [](LevelFixture& l) { l.targets(2); }, "differs"},
        {"35 targets", [](LevelFixture& l) { l.targets(35); }, "outside 1 to 34"},
        {"no targets", [](LevelFixture& l) { l.targets(0); l.row(3, "1"); }, "outside 1 to 34"},
        {"a target the bubble layer drops", [](LevelFixture& l) { l.row(3, "1/2+52"); }, "dropped"},
        {"no plain colour", [](LevelFixture& l) { for (int r = 0; r < 8; ++r) for (int c = 0; c < 12; ++c) if (l.record.view().type(r, c)) l.record.setType(r, c, 11); },
         "no plain colour"},
        {"an unknown type", [](LevelFixture& l) { l.row(1, "5"); }, "is not a level kind"},
        {"an unknown bubble value", [](LevelFixture& l) { l.row(1, "1/6"); }, "is not a level kind"},
        {"an unknown attachment", [](LevelFixture& l) { l.row(1, "1+90"); }, "is not a level kind"},
        {"a fraction in a type cell", [](LevelFixture& l) { l.record.setType(1, 1, 1.5f); }, "not whole"},
        {"a fill fraction above 0.5", [](LevelFixture& l) { l.header(LevelHeader::kFillFirst, 0.6f); }, "fraction"},
        {"row parity 2", [](LevelFixture& l) { l.parity(false); l.header(LevelHeader::kRowParity, 2); }, "not 0 or 1"},
        {"no shots", [](LevelFixture& l) { l.header(LevelHeader::kShots, 0); }, "no shots"},
        {"falling star scores", [](LevelFixture& l) { l.header(LevelHeader::kStarThree, 50); }, "star scores"},
        {"an odd cannon colour", [](LevelFixture& l) { l.header(LevelHeader::kFirstCannonColour, 5); }, "cannon colour"},
        {"a value in an unused header field", [](LevelFixture& l) { l.header(40, 1); }, "unused"},
        {"a chain piece without a bubble", [](LevelFixture& l) { l.row(1, "45"); }, "chain piece"},
        {"an attachment without a bubble", [](LevelFixture& l) { l.row(1, "0+16"); }, "no bubble to carry it"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so a change cannot leak into the next one.
        LevelFixture level = validLevel();
        c.breakIt(level);
        std::string faults = joined(LevelValidator::check(level.record.view()));
        // The two branches differ in strictness: a named fault may come with others, a null one
        // demands empty text.
        if (c.fault) EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ":\n" << faults;
        else EXPECT_EQ(faults, "") << c.what;
    }
}

TEST(LevelValidatorTest, EachContentRuleRefusesByLevelCellAndRule) {
    struct Case {
        const char* what;
        // Handed to check with the record and repeated in the message, as in "level index 150 (1,
        // 0)", where the cell is row, then column, both from 0.
        int levelIndex;
        std::array<float, 4> fills;
        std::function<void(LevelFixture&)> breakIt;
        const char* fault;  // null: the record passes
    };
    // The empty braces set all four values of none to 0. Bag 68 shows the difference: the same row
    // is refused with none and passes with charged.
    const std::array<float, 4> none{}, charged{0.2f, 0.2f, 0.2f, 0.2f};
    // Refusals stand next to a near twin that passes, which shows where a rule stops. With "17/2
    // 20/2 17/2" the link in column 1 touches both joints and the row passes; with "17/2 20/2 .
    // 17/2" the gap in column 2 cuts off the last joint, so the fault names cell (1, 3).
    const Case cases[] = {
        {"a dice on a stone", 150, none, [](LevelFixture& l) { l.row(1, "11+133"); },
         "level index 150 (1, 0): attachment 133 stands on no plain colour"},
        {"a sky lantern on a colour", 150, none, [](LevelFixture& l) { l.row(1, "2+134"); }, nullptr},
        {"a placeholder on a cannon", 400, none, [](LevelFixture& l) { l.row(1, "80+131"); },
         "attachment 131 stands on no plain colour"},
        {"a placeholder on a chained colour", 150, none, [](LevelFixture& l) { l.row(1, "17/2+131 20/2 17/2"); }, nullptr},
        {"joints with no link", 40, none, [](LevelFixture& l) { l.row(1, "17/2 17/2 17/2"); },
         "cell (1, 0) is a chain piece on no line with a link"},
        {"a link and its joints along the row", 40, none, [](LevelFixture& l) { l.row(1, "17/2 20/2 17/2"); }, nullptr},
        {"a joint off the link's line", 40, none, [](LevelFixture& l) { l.row(1, "17/2 20/2 . 17/2"); },
         "cell (1, 3) is a chain piece on no line"},
        {"a tool bag with every charge 0", 231, none, [](LevelFixture& l) { l.row(1, "1 1 68"); },
         "gift bag 68 opens into a tool but no \"bombFill\" entry is positive"},
        {"the tool bag with a charge", 231, charged, [](LevelFixture& l) { l.row(1, "1 1 68"); }, nullptr},
        {"a lantern bag needs no charge", 230, none, [](LevelFixture& l) { l.row(1, "66"); }, nullptr},
        {"fairies on a board of stones", 42, none,
         [](LevelFixture& l) {
             for (int r = 0; r < 8; ++r)
                 for (int c = 0; c < 12; ++c)
                     if (BubbleKinds::isPlainColour(l.record.view().type(r, c))) l.record.setType(r, c, 11);
             // Written after the loop, which would turn the three 1s into 11 as well. Two 42s and
             // three 1s make the 5 candidates in the message, one short of 6.
             l.row(1, "42 42 1 1 1");
         },
         "level index 42: a fairy level with 5 plain candidates, fewer than 6"},
        {"field 16 without bad boons", 100, none, [](LevelFixture& l) { l.header(LevelHeader::kBadBoonBooster, 1); },
         "level index 100: header field 16 is set without bad-boon attachments"},
        {"field 16 with a bad boon", 100, none,
         [](LevelFixture& l) { l.header(LevelHeader::kBadBoonBooster, 1).row(1, "1+15"); }, nullptr},
        {"field 17 without death bubbles", 100, none, [](LevelFixture& l) { l.header(LevelHeader::kDeathBooster, 1); },
         "header field 17 is set without death bubbles"},
        {"field 18 with a countdown", 200, none,
         [](LevelFixture& l) { l.header(LevelHeader::kDarkPowersBooster, 1).row(1, "127"); }, nullptr},
        {"field 18 without either", 200, none, [](LevelFixture& l) { l.header(LevelHeader::kDarkPowersBooster, 1); },
         "header field 18 is set without dark-powers or countdown bubbles"},
        {"dark powers on the fireball's level", 18, none,
         [](LevelFixture& l) { l.header(LevelHeader::kDarkPowersBooster, 1).row(1, "65"); },
         "level index 18: header field 18 must stay 0 for the level's guide"},
        {"death on the dark-powers guide's level", 161, none,
         [](LevelFixture& l) { l.header(LevelHeader::kDeathBooster, 1).row(1, "14"); },
         "level index 161: header field 17 must stay 0"},
        {"a leaf cover on a cloud", 120, none, [](LevelFixture& l) { l.row(1, "64+89"); },
         "level index 120 (1, 0): a leaf cover on a bubble that takes no leaf"},
        {"a leaf cover on a colour", 120, none, [](LevelFixture& l) { l.row(1, "3+89"); }, nullptr},
    };
    for (const Case& c : cases) {
        LevelFixture level = validLevel();
        c.breakIt(level);
        std::string faults = joined(LevelValidator::check(level.record.view(), c.levelIndex, c.fills));
        if (c.fault) {
            // Where the expected text holds the index and cell, the same fault reported for
            // another cell does not satisfy the case.
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ":\n" << faults;
        } else {
            EXPECT_EQ(faults, "") << c.what;
        }
    }
}
