/*
 * Feeds nametable_tool small name lists and checks its exit code, its error text and whether
 * out.cpp appears. The fixture's run() writes the list and makes sure a layouts folder exists, so
 * a layout file that a test needs must be written before that call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/ToolRun.h"

namespace {
struct Fixture {
    std::string dir = ToolRun::scratchDir("names");
    ~Fixture() { std::filesystem::remove_all(dir); }
    ToolRun run(const std::string& names) {
        ToolRun::writeFile(dir + "/names.txt", names);
        std::filesystem::create_directories(dir + "/layouts");
        return ToolRun::run("nametable_tool", dir + "/names.txt " + dir + "/layouts " + dir + "/out.cpp");
    }
};
}  // namespace

TEST(NameTableTool, RefusesBadLinesNamingTheLine) {
    struct Case {
        const char* what;
        std::string names;
        std::string message;  // expected in the error output
    };
    const std::vector<Case> cases = {
        {"duplicate slot", "# c\n5\ta\n5\tb\n", "names.txt:3: slot 5 already given on line 2"},
        {"over-long name", "1\t" + std::string(64, 'x') + "\n", "names.txt:1: name"},
        {"no tab", "\n7 btn\n", "names.txt:2: malformed line"},
        {"slot not a number", "x1\tbtn\n", "names.txt:1: malformed slot number"},
        {"slot beyond the table", "2000\tbtn\n", "names.txt:1: slot 2000 is outside"},
        {"empty name", "3\t\n", "names.txt:1: malformed name"},
        {"missing layout", "1\tok\n2\tpopup.json\n", "names.txt:2: layout \"popup.json\" has no file"},
    };
    for (const auto& c : cases) {
        // The cases share one path, so removing the folder after each keeps an out.cpp of one case
        // from being found in the next.
        Fixture f;
        ToolRun r = f.run(c.names);
        EXPECT_NE(r.exitCode, 0) << c.what;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.what << ": " << r.errors;
        EXPECT_FALSE(std::filesystem::exists(f.dir + "/out.cpp")) << c.what;
    }
}

TEST(NameTableTool, AcceptsLongestNameAndPresentLayout) {
    Fixture f;
    ToolRun::writeFile(f.dir + "/layouts/popup.json", "{}");
    ToolRun r = f.run("# header\n\n0\t" + std::string(63, 'y') + "\n1999\tpopup.json\n");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(std::filesystem::exists(f.dir + "/out.cpp"));
}
