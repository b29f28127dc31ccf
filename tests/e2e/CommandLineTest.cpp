/*
 * Checks what the program does with its command line: arguments it refuses, a data directory it
 * cannot write, runs that end early or have no end, and a level read from files. Each test works
 * with a Player of its own and judges a run by its exit code, its printed text and its JSON dump.
 * Tests that call run spell out their arguments, the data directory included, while those that
 * call play hand over a script whose line numbers the messages quote. Exit code 2 marks a refusal
 * before the game starts, and 1 a run that could not do what was asked.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ScriptedProgram.h"
#include "game/board/LevelFixture.h"

namespace e2e {
namespace {

// Every refusal happens before the game starts: the player's store is never made.
bool storeWasMade(const Player& p) { return std::filesystem::exists(p.dataDir() + "/UserDefault.sqlite"); }

TEST(CommandLine, RefusesWhatCannotWorkBeforeTheRunWithExitTwoAndSaysWhy) {
    Player p;
    std::string dir = p.dir().path();
    // The directory's name ends in .png, so it passes the rule on names and has to be refused for
    // being a directory.
    std::filesystem::create_directories(dir + "/folder.png");
    // The count keeps all 100 zero bytes in the string, so the file can be read and only its
    // length is wrong.
    std::string record = p.dir().write("short.level", std::string(100, '\0'));
    // The tags are left open, so the file exists but is not well-formed XML.
    std::string help = p.dir().write("damaged.xml", "<plist><dict><key>remainCount</key>");
    auto script = [&](const std::string& name, const std::string& text) { return p.dir().write(name, text); };
    struct Case {
        std::string args;
        std::string message;
    };
    // A message is a fragment looked for anywhere in the error text, so paths that change from run
    // to run are left out of it. The --autoplay ranges try both ends: 841-850 lies wholly past the
    // last level, 840-841 only by its end, and 0-3 gets a different message from the others.
    const std::vector<Case> cases = {
        {"--autoplay 900", "--autoplay: the levels run from 1 to 840, not 900-900"},
        {"--autoplay 841-850", "--autoplay: the levels run from 1 to 840, not 841-850"},
        {"--autoplay 840-841", "--autoplay: the levels run from 1 to 840, not 840-841"},
        {"--autoplay 0-3", "--autoplay takes levels FROM-TO"},
        {"--headless --script '" + dir + "'", "is a directory, not a script"},
        {"--headless --script '" + script("feb.txt", "clock set 2026-02-30 10:00\n") + "'",
         "line 1: clock set '2026-02-30 10:00' is not a date and time of day"},
        {"--headless --script '" + script("hour.txt", "wait 1\nclock set 2026-03-02 25:00\n") + "'",
         "line 2: clock set '2026-03-02 25:00' is not a date and time of day"},
        {"--headless --script '" + script("far.txt", "clock advance 400000000\n") + "'",
         "line 1: clock advance 400000000 is more than 10 years"},
        {"--headless --frames 1 --screenshot shot.jpg", "the name must end in .png, not 'shot.jpg'"},
        {"--headless --frames 1 --screenshot '" + dir + "/no/such/shot.png'", "does not exist"},
        {"--headless --frames 1 --screenshot /proc/shot.png", "cannot write files in '/proc'"},
        {"--headless --frames 1 --screenshot '" + dir + "/folder.png'", "is a directory"},
        {"--headless --frames 1 --level-record 3", "--level-record takes LEVEL=FILE with LEVEL from 1 to 840"},
        {"--headless --frames 1 --level-record 0=x.level", "--level-record takes LEVEL=FILE"},
        {"--headless --frames 1 --level-record 3=" + dir + "/missing.level", "--level-record: cannot read"},
        {"--headless --frames 1 --level-record 3='" + record + "'", "has 100 bytes; a level record has 28800"},
        {"--headless --frames 1 --level-help 3='" + help + "'", "is not a help file"},
        {"--headless --autoplay 1 --report '" + dir + "/no/such/report.tsv'", "--report: cannot write"},
        {"--headless --autoplay 1 --report '" + dir + "'", "--report: cannot write"},
    };
    for (const Case& c : cases) {
        // The data directory is added to every case, so storeWasMade looks where this run would
        // have put its store.
        ScriptedRun r = p.run("", c.args + " --data-dir '" + p.dataDir() + "'");
        // EXPECT lets the remaining cases run after a failure, and the arguments printed with it
        // tell which case it was.
        EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.output();
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.output();
        EXPECT_FALSE(storeWasMade(p)) << c.args;
    }
}

TEST(CommandLine, ADataDirectoryThatCannotBeWrittenStopsTheRunUnlessMemoryIsAllowed) {
    Player p;
    std::string dump = p.file("state.json");
    // /proc exists but takes no new files, even from root, so the test does not depend on who runs
    // it. The message shows the path with a slash added.
    ScriptedRun refused = p.run("", "--headless --frames 1 --data-dir /proc");
    EXPECT_EQ(refused.exitCode, 1) << refused.output();
    EXPECT_NE(refused.err.find("the data directory '/proc/' cannot be written, so progress would be lost"),
              std::string::npos)
        << refused.output();

    // The same directory with --allow-memory-store now runs to its end. The dump goes to the
    // player's own file, as /proc could not hold it.
    ScriptedRun allowed = p.run("", "--headless --frames 1 --allow-memory-store --data-dir /proc --dump '" + dump + "'", dump);
    EXPECT_EQ(allowed.exitCode, 0) << allowed.output();
    EXPECT_NE(allowed.err.find("keeps the player's data in memory only"), std::string::npos) << allowed.output();
    EXPECT_EQ(allowed.dump["dataStore"]["persistent"], false) << allowed.dump.dump(2);
}

TEST(CommandLine, HeadlessWithoutAnEndSaysItRunsUntilStopped) {
    Player p;
    // Nothing in these arguments ends the run, so timeout kills it after 5 seconds. The exit code
    // would only reflect the kill and is not checked; the notice must have reached the error
    // output by then.
    ScriptedRun r = p.run("timeout -s KILL 5", "--headless --data-dir '" + p.dataDir() + "'");
    EXPECT_NE(r.err.find("it runs until stopped (Ctrl-C)"), std::string::npos) << r.output();
    ScriptedRun help = p.run("", "--help");
    EXPECT_NE(help.out.find("runs until killed"), std::string::npos) << help.output();
}

TEST(CommandLine, QuitOnTheMapsSettingsEndsTheScriptAndSaysWhatWasLeft) {
    Player p;
    ScriptedRun r = p.play(
        "wait 5\n"
        "tap btn_setting\n"
        "wait 2\n"
        "tap btn_quit\n"
        "wait 5\n"
        "# nothing below is played\n"
        "tap level_button\n");
    EXPECT_EQ(r.exitCode, 0) << r.output();
    // The quit chosen in line 4 ends the game at the next frame, in the wait of line 5.
    EXPECT_NE(r.err.find("the game was quit; the run ended in line 5, and line 7 was not played"), std::string::npos)
        << r.output();
}

TEST(CommandLine, ATapOnAWidgetUnderTheOpenStoreFailsAndTheDumpLeavesItOut) {
    Player p;
    ScriptedRun r =
        p.play("wait 5\ntap btn_store\nwait 2\ndump " + p.file("open.json") + "\ntap level_button\nwait 1\n");
    EXPECT_EQ(r.exitCode, 1) << r.output();
    EXPECT_NE(r.err.find("line 5: tap: 'level_button' is shown, but a tap cannot reach it"), std::string::npos)
        << r.output();
    nlohmann::json open = readJson(p.file("open.json"));
    ASSERT_EQ(open["popups"], nlohmann::json::array({"StoreCoinsLayer"})) << open.dump(2);
    std::vector<std::string> names;
    // The names go into a plain list because one name can occur several times, as btn_second does,
    // once for each pack.
    for (const auto& t : open["touchable"]) names.push_back(t["name"]);
    for (const char* under : {"level_button", "btn_setting", "btn_lives_plus", "btn_map"})
        EXPECT_EQ(std::count(names.begin(), names.end(), under), 0) << under;
    EXPECT_GE(std::count(names.begin(), names.end(), "btn_second"), 6);  // the six packs, all in view
}

TEST(CommandLine, ALevelFromFilesIsPlayedInPlaceOfTheTablesOne) {
    Player p;
    // One row with a baby panda: a level of a few shots, unlike any of the table's.
    LevelFixture level;
    // The string has twelve entries, which become the 12 cells counted at the end, and targets(1)
    // agrees with the one panda in the row.
    level.targets(1).rows({"1 1 2 2 3 3 4 4 1 1 2+52 2"});
    const unsigned char* bytes = level.record.data();
    // Built from a pair of pointers, the string takes all kBytes bytes; built from the pointer
    // alone it would stop at the first zero byte.
    std::string record = p.dir().write("tiny.level", std::string(bytes, bytes + LevelRecord::kBytes));
    std::string help = p.dir().write("tiny.xml",
                                     "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                     "<key>remainCount</key><string>3</string></dict></plist>");
    // Both files replace level 1, the level a new player's level_button opens.
    ScriptedRun r = p.play("wait 5\ntap level_button\nwait 3\n",
                           "--seed 1 --level-record 1='" + record + "' --level-help 1='" + help + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    const nlohmann::json& board = r.dump["board"];
    // A dump without a board gives null here, and reading a key of null through this const
    // reference would throw, so the test stops first.
    ASSERT_FALSE(board.is_null()) << r.dump.dump(2);
    EXPECT_EQ(board["level"], 1);
    EXPECT_EQ(board["shotsLeft"], 3);      // the help file's shots
    EXPECT_EQ(board["targets"], 1);        // the record's one baby panda
    EXPECT_EQ(board["cells"].size(), 12u);  // the record's one row
}

}  // namespace
}  // namespace e2e
