/*
 * Checks that the UI name table agrees slot by slot with the list in names.txt, that its cipher
 * can be undone, and that a few entries of HardSize hold. The tests that read real names call
 * NameTable::decipher() themselves, so they don't depend on the order they run in. The range test
 * does without it, because a number outside the table has to give an empty name either way.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "game/common/HardSize.h"
#include "game/common/NameCipher.h"
#include "game/common/NameTable.h"

namespace {
// Each line is a number, a tab and a name; a number listed twice keeps its last name. A file that
// can't be opened gives an empty map, not an error.
std::map<int, std::string> readNames(const std::string& path) {
    std::map<int, std::string> names;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        auto tab = line.find('\t');
        names[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
    }
    return names;
}
}  // namespace

TEST(NameTable, EverySlotMatchesNamesTxt) {
    NameTable::decipher();
    auto names = readNames(QUILLON_SOURCE_DIR "/content/names.txt");
    // Stops here when the list couldn't be read, instead of reporting a mismatch for each named
    // slot.
    ASSERT_FALSE(names.empty());
    for (int n = 0; n < NameTable::kSlotCount; ++n) {
        auto it = names.find(n);
        // A slot the list doesn't mention has to be empty, so a name left in the table but dropped
        // from the list fails too.
        EXPECT_EQ(getUiName(n), it == names.end() ? "" : it->second) << "slot " << n;
    }
    EXPECT_EQ(getUiName(860), "btn_sound");
}

TEST(NameTable, DecipheringTwiceKeepsTheNames) {
    NameTable::decipher();
    std::string before = getUiName(867);
    NameTable::decipher();
    EXPECT_TRUE(NameTable::isDeciphered());
    EXPECT_EQ(getUiName(867), before);
    // Rules out a pass in which both readings were merely empty.
    EXPECT_FALSE(before.empty());
}

TEST(NameTable, SlotsOutsideTheTableAreEmpty) {
    EXPECT_EQ(getUiName(-1), "");
    EXPECT_EQ(getUiName(NameTable::kSlotCount), "");
}

TEST(NameCipher, HidesPaddingAndRoundTrips) {
    // The copy below takes the 9 letters without a terminator; this zero fill supplies it for the
    // string comparison at the end.
    unsigned char slot[2][64] = {};
    std::memcpy(slot[0], "btn_close", 9);
    NameCipher::apply(&slot[0][0], sizeof slot);
    EXPECT_NE(std::memcmp(slot[0], "btn_close", 9), 0);
    int zeros = 0;
    for (unsigned char b : slot[1]) zeros += b == 0;
    EXPECT_LT(zeros, 8);  // the empty second slot is not a run of zeros any more
    NameCipher::apply(&slot[0][0], sizeof slot);
    EXPECT_STREQ(reinterpret_cast<const char*>(slot[0]), "btn_close");
    EXPECT_EQ(slot[1][63], 0);
}

TEST(HardSize, HoldsTheBoxesOfItsSource) {
    EXPECT_FLOAT_EQ(HardSize[0].width, 330);
    EXPECT_FLOAT_EQ(HardSize[0].height, 52);
    EXPECT_FLOAT_EQ(HardSize[10].width, 450);
    EXPECT_FLOAT_EQ(HardSize[10].height, 160);
    EXPECT_FLOAT_EQ(HardSize[479].width, 260);
    EXPECT_FLOAT_EQ(HardSize[479].height, 50);
}
