/*
 * Runs the real program as a child process and judges it by its exit code, its captured output,
 * the JSON dump and the files it leaves behind. Each test makes its own Player, whose directory
 * holds the scripts, screenshots and store of its runs. play() supplies the headless, dump and
 * data directory options itself, while a test that calls run() has to spell out the ones it wants.
 * Exit code 2 goes with a script refused before the start, 1 with a step that failed on the way,
 * and 0 with a run that got through.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ScriptedProgram.h"
#include "engine/render/Texture2D.h"

// The program driven by scripts, as a person or a check would drive it: what goes wrong in a
// script, the dump, autoplay.
namespace e2e {
namespace {

TEST(ScriptedRun, ABadScriptStopsBeforeTheGameStarts) {
    Player player;
    ScriptedRun r = player.play("wait 1\n\nhost bought\n");
    EXPECT_EQ(r.exitCode, 2) << r.output();
    EXPECT_NE(r.err.find(".txt: line 3: host bought takes ITEM"), std::string::npos) << r.output();
    EXPECT_TRUE(r.dump.is_null()) << "nothing ran, so nothing is dumped";
    EXPECT_FALSE(std::filesystem::exists(player.dataDir() + "/UserDefault.sqlite")) << "the game never started";

    ScriptedRun missing = player.run("", "--headless --script '" + player.file("none.txt") + "'");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot read the script"), std::string::npos) << missing.output();
}

TEST(ScriptedRun, AStepThatCannotBeDoneStopsTheRunAndTheDumpTellsWhere) {
    Player player;
    ScriptedRun r = player.play("wait 0.5\ntap no_such_button\nwait 100\n");
    EXPECT_EQ(r.exitCode, 1) << r.output();
    EXPECT_NE(r.err.find("line 2: no widget named 'no_such_button' is shown in the running scene (LoadingLayer)"),
              std::string::npos)
        << r.output();
    ASSERT_FALSE(r.dump.is_null());
    EXPECT_NEAR(r.dump["simulatedSeconds"].get<double>(), 0.5, 1e-3) << "the long wait never ran";
}

TEST(ScriptedRun, AScriptDrivesTheWindowToo) {
    Player player;
    std::string shot = player.file("window.png");
    // Written by hand because play() always adds --headless.
    std::string script = player.dir().write("window.txt", "wait 0.2\nscreenshot " + shot + "\n");
    // The test program's dummy video driver stands in for a display.
    ScriptedRun r = player.run("", "--script '" + script + "' --data-dir '" + player.dataDir() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    int w = 0, h = 0;
    EXPECT_TRUE(eng::Texture2D::readImageSize(shot, w, h));
    EXPECT_EQ(h, 1280);
}

TEST(ScriptedRun, ShotsNeedALevel) {
    Player player;
    // Six seconds take the program past LoadingLayer to the map, so the step fails for want of a
    // level and not because loading goes on.
    ScriptedRun r = player.play("wait 6\nshoot\n");
    EXPECT_EQ(r.exitCode, 1) << r.output();
    EXPECT_NE(r.err.find("line 2: shoot: no level is running (the running screen is MapLevelLayer)"), std::string::npos)
        << r.output();
}

TEST(ScriptedRun, AutoplayPlaysTheFirstLevelsAndSumsThemUp) {
    Player player;
    ScriptedRun r = player.run("", "--headless --autoplay 1-3 --seed 1 --data-dir '" + player.dataDir() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    for (const char* line : {"level 1: ", "level 2: ", "level 3: ", "autoplay 1-3: 3 played, "})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.output();
    EXPECT_EQ(r.out.find("STUCK"), std::string::npos) << r.output();
    // A second, still empty data directory gives this run the same start as the first; the first
    // one now holds whatever that run saved.
    ScriptedRun again = player.run("", "--headless --autoplay 1-3 --seed 1 --data-dir '" + player.file("other") + "'");
    // Cuts both outputs at their last "autoplay", so the level lines are compared and the closing
    // summary is not.
    EXPECT_EQ(again.out.substr(0, again.out.rfind("autoplay")), r.out.substr(0, r.out.rfind("autoplay")))
        << "a seeded run repeats shot for shot";
}

TEST(ScriptedRun, AutoplayWithoutADataDirLeavesThePlayersDataAlone) {
    Player player;
    std::string home = player.file("home");
    // The variables go before the command in the shell line, so they hold for the child alone, and
    // a store written to the default place would land under this test's directory, where the check
    // can see it.
    std::string env = "HOME='" + home + "' XDG_DATA_HOME='" + home + "/share'";
    ScriptedRun r = player.run(env, "--headless --autoplay 1 --seed 2");
    ASSERT_EQ(r.exitCode, 0) << r.output();
    EXPECT_FALSE(std::filesystem::exists(home + "/share/quillon/UserDefault.sqlite")) << r.output();
}

}  // namespace
}  // namespace e2e
