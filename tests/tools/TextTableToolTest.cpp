/*
 * Runs texttable_tool in its modes table, lines and hardsize on short sources and checks either
 * the deciphered output or the refusal. The fixture's run() puts the mode, the source, the shape
 * numbers and the output path into one command; output() then undoes the cipher, so it needs the
 * key given in that shape. For a table the shape is rows, columns and key; for lines it is rows
 * and key.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/common/TextCipher.h"
#include "tools/ToolRun.h"

namespace {
struct Fixture {
    std::string dir = ToolRun::scratchDir("texts");
    ~Fixture() { std::filesystem::remove_all(dir); }
    ToolRun run(const std::string& mode, const std::string& source, const std::string& shape) {
        ToolRun::writeFile(dir + "/src.tsv", source);
        return ToolRun::run("texttable_tool", mode + " " + dir + "/src.tsv " + shape + " " + dir + "/out");
    }
    std::string output(std::uint8_t key) const {
        std::ifstream in(dir + "/out", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        TextCipher::apply(bytes, key);
        return bytes;
    }
};
}  // namespace

TEST(TextTableTool, WritesEveryRowWithAllColumns) {
    Fixture f;
    // Rows come out by id, not in source order: id 0 gives "A" and "B", id 1 is not in the source
    // and gives an empty row with its tab, and id 2 gives "C#D" with an empty second cell. The key
    // may be written in hexadecimal.
    ToolRun r = f.run("table", "# comment\n2\tC#D\n0\tA\tB\n", "3 2 0x21");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(f.output(0x21), "\xEF\xBB\xBF" "A\tB\n\t\nC#D\t\n");
}

TEST(TextTableTool, LineFilesKeepTabsInTheText) {
    Fixture f;
    ToolRun r = f.run("lines", "1\ta\tb\n", "3 7");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // Ids 0 and 2 have no text, so an empty line stands before and after the row of id 1.
    EXPECT_EQ(f.output(7), "\xEF\xBB\xBF\na\tb\n\n");
}

TEST(TextTableTool, RefusesBadSourcesNamingTheLine) {
    struct Case {
        const char* what;
        std::string mode, source, shape, message;
    };
    // Byte C3 opens a two-byte character, and "(" cannot be its second byte. With 2 rows, hardsize
    // needs ids 0 and 1, and the source gives just the first.
    const std::vector<Case> cases = {
        {"duplicate id", "table", "1\ta\n1\tb\n", "4 2 5", "src.tsv:2: id 1 already given on line 1"},
        {"id beyond rows", "table", "4\ta\n", "4 2 5", "src.tsv:1: id 4 is outside 0 to 3"},
        {"too many cells", "table", "0\ta\tb\tc\n", "4 2 5", "src.tsv:1: 3 cells"},
        {"no id", "lines", "hello\n", "4 5", "src.tsv:1: malformed line"},
        {"carriage return", "table", "0\ta\r\n", "4 2 5", "src.tsv:1: carriage return"},
        {"not UTF-8", "table", "0\t\xC3(\n", "4 2 5", "src.tsv:1: the line is not UTF-8"},
        {"key out of range", "table", "0\ta\n", "4 2 256", "not a number from 0 to 255"},
        {"label box missing", "hardsize", "0\t10\t20\n", "2", "id 1 needs a width and a height"},
    };
    for (const auto& c : cases) {
        Fixture f;
        ToolRun r = f.run(c.mode, c.source, c.shape);
        EXPECT_NE(r.exitCode, 0) << c.what;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.what << ": " << r.errors;
    }
}

TEST(TextTableTool, RefusesATranslationWhoseFormatMarkersDifferFromTheEnglish) {
    struct Case {
        const char* what;
        std::string english, translation;
        bool accepted;
    };
    // Markers are compared in order and with their width, so "%d of %s" does not match "%s: %d",
    // nor "%02d" a plain "%d".
    const std::vector<Case> cases = {
        {"same markers", "Level %d", "Niveau %d", true},
        {"same markers, other words around", "%d of %s", "%d / %s!", true},
        {"a plain percent sign is no marker", "50%% more", "50%% mehr", true},
        {"a line break after a marker", "%d#coins", "%d#Münzen", true},
        {"marker missing", "Level %d", "Niveau", false},
        {"marker added", "Level", "Niveau %d", false},
        {"other conversion", "Level %d", "Niveau %s", false},
        {"swapped order", "%d of %s", "%s: %d", false},
        {"width differs", "%02d:%02d", "%d:%02d", false},
    };
    for (const auto& c : cases) {
        Fixture table;
        // Id 7 is the last that 8 rows allow. The English is column 0 and the translation column
        // 1; the third column stays empty, which is no reason to refuse.
        ToolRun r = table.run("table", "7\t" + c.english + "\t" + c.translation + "\n", "8 3 5");
        EXPECT_EQ(r.exitCode == 0, c.accepted) << "table, " << c.what << ": " << r.errors;
        if (!c.accepted) {
            EXPECT_NE(r.errors.find("src.tsv:1: id 7, language column 1: format markers"), std::string::npos)
                << c.what << ": " << r.errors;
        }
        // Both fixtures use the same folder, as scratchDir() gives one path per name and process.
        // This source replaces the table's, so the table run has to be checked before this point.
        Fixture lines;
        ToolRun::writeFile(lines.dir + "/english.tsv", "7\t" + c.english + "\n");
        ToolRun::writeFile(lines.dir + "/src.tsv", "7\t" + c.translation + "\n");
        // The English file is one argument more than the fixture's run() passes, so the command is
        // put together here.
        r = ToolRun::run("texttable_tool", "lines " + lines.dir + "/src.tsv 8 5 " + lines.dir + "/out " +
                                               lines.dir + "/english.tsv");
        EXPECT_EQ(r.exitCode == 0, c.accepted) << "line file, " << c.what << ": " << r.errors;
    }
}
