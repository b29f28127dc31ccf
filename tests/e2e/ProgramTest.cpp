/*
 * Runs the built program through the shell and checks what a caller sees: exit code, both output
 * streams and the screenshot's size. Each test has its own TempDir, where runProgram redirects the
 * streams to files and reads them back once the program ends. A second run there overwrites those
 * files, so results live in the returned ProgramRun.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Texture2D.h"

namespace {
struct ProgramRun {
    int exitCode = -1;
    std::string out, err;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program with the given environment prefix and arguments.
ProgramRun runProgram(const TempDir& dir, const std::string& env, const std::string& args) {
    std::string out = dir.file("stdout.txt"), err = dir.file("stderr.txt");
    // The unquoted env lets the shell read NAME=value as an assignment for this command alone;
    // paths must hold no single quote.
    std::string command = env + " '" QUILLON_PROGRAM "' " + args + " >'" + out + "' 2>'" + err + "'";
    int status = std::system(command.c_str());
    ProgramRun r;
    // A failed std::system or a signalled shell gives -1, outside the real range 0 to 255.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
}
}  // namespace

TEST(Program, HeadlessFramesEndInAScreenshot) {
    TempDir dir;
    std::string shot = dir.file("frame.png");
    ProgramRun r = runProgram(dir, "", "--headless --frames 3 --screenshot '" + shot + "' --data-dir '" + dir.file("data") + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int w = 0, h = 0;
    ASSERT_TRUE(eng::Texture2D::readImageSize(shot, w, h));
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
}

TEST(Program, WithoutADisplayItSaysWhatToDoInstead) {
    TempDir dir;
    // An unknown driver name stops SDL's video even where a display exists.
    ProgramRun r = runProgram(dir, "SDL_VIDEODRIVER=no-such-driver", "--frames 1");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--screenshot"), std::string::npos) << r.err;
}

TEST(Program, HelpAndBadArguments) {
    TempDir dir;
    ProgramRun help = runProgram(dir, "", "--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* flag : {"--headless", "--frames", "--screenshot", "--data-dir"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    ProgramRun bad = runProgram(dir, "", "--frames many");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("'many'"), std::string::npos) << bad.err;
}
