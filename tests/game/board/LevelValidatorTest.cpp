#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LevelFixture.h"
#include "game/board/LevelValidator.h"

namespace {
// Eight full rows of two colours with one rescue target; row 0 is shifted (parity 0), so
// its column 11 stays empty.
LevelFixture validLevel() {
    LevelFixture level;
    level.targets(1);
    for (int r = 0; r < 8; ++r) {
        std::string line;
        int cells = r % 2 == 0 ? 11 : 12;
        for (int c = 0; c < cells; ++c) line += (c < 6 ? "1 " : "2 ");
        level.row(r, line);
    }
    level.row(3, "1+52");
    return level;
}

std::string joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    return all;
}
}  // namespace

TEST(LevelValidatorTest, AWellFormedLevelPasses) {
    EXPECT_EQ(joined(LevelValidator::check(validLevel().record.view())), "");
}

TEST(LevelValidatorTest, EachBrokenRuleIsNamed) {
    struct Case {
        const char* what;
        std::function<void(LevelFixture&)> breakIt;
        const char* fault;
    };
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
        LevelFixture level = validLevel();
        c.breakIt(level);
        std::string faults = joined(LevelValidator::check(level.record.view()));
        if (c.fault) EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ":\n" << faults;
        else EXPECT_EQ(faults, "") << c.what;
    }
}
