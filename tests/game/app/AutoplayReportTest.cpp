/*
 * Writes level reports to a temporary file and compares the result character for character with
 * the expected table, then checks which booster columns the scene uses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/TempDir.h"
#include "game/app/AutoplayReport.h"

namespace apptest {
namespace {

// Gives the whole file as one string, line ends included; a file that cannot be opened gives an
// empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One row a level under a header, the booster uses in their columns (0 where none), the
// booster lists comma-separated or "-", so that no field is ever empty.
TEST(AutoplayReport, WritesAHeaderAndOneTabSeparatedRowALevel) {
    TempDir dir;
    std::string path = dir / "report.tsv";
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    {
        // This list sets the column order, not the order of use in a report: lantern comes first
        // with 2 although the row below names colour bubble first. The block ends the report's
        // life before the file it writes to is closed.
        AutoplayReport report(file, {"lantern", "colour bubble", "fireball"});
        report.writeHeader();
        Autoplay::LevelReport won;
        won.level = 12;
        won.outcome = Autoplay::Outcome::Won;
        won.shots = 2;
        won.shotsGiven = 38;
        won.score = 25510;
        won.stars = 3;
        // Printed with one decimal, so 22.64 becomes 22.6. Spaces in booster names become
        // underscores.
        won.seconds = 22.64;
        won.boosters = {{"colour bubble", 1}, {"lantern", 2}};
        won.onBar = {"colour bubble", "super swap"};
        won.available = {"colour bubble"};
        report.write(won);
        // Only three fields are set, so the row also pins the defaults: stuck, zeros and "-" for
        // empty lists.
        Autoplay::LevelReport stuck;
        stuck.level = 13;
        stuck.shotsGiven = 40;
        stuck.refused = {"fireball"};
        report.write(stuck);
    }
    // Closing flushes the buffered rows, so it must come before the file is read back.
    std::fclose(file);
    EXPECT_EQ(readAll(path),
              "level\tresult\tshots\tshots_given\tscore\tstars\tseconds\tlantern\tcolour_bubble\tfireball\ton_bar\tavailable\trefused\n"
              "12\twon\t2\t38\t25510\t3\t22.6\t2\t1\t0\tcolour_bubble,super_swap\tcolour_bubble\t-\n"
              "13\tstuck\t0\t40\t0\t0\t0.0\t0\t0\t0\t-\t-\tfireball\n");
}

// Only the lantern's place is fixed; the other names may come in any order.
TEST(AutoplayReport, TheSceneColumnsAreTheLanternAndEveryBarBooster) {
    std::vector<std::string> columns = AutoplayReport::sceneBoosters();
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.front(), "lantern");
    for (const char* booster : {"colour bubble", "delete five", "sparkling blast", "fireball", "bad boon", "death",
                                "dark powers", "super swap", "parrot", "super sight"})
        EXPECT_NE(std::find(columns.begin(), columns.end(), booster), columns.end()) << booster;
}

}  // namespace
}  // namespace apptest
