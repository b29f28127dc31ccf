/*
 * Runs the built program as a separate process without a window and judges it by its exit status,
 * its output, a screenshot and the store it leaves behind. Each test gives it a temporary data
 * directory; a second run on the same directory acts as the next launch. The program runs a fixed
 * number of frames and then ends, so the files can be read once runProgram returns.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "engine/storage/TempDir.h"
#include "engine/storage/UserDefault.h"
#include "game/map/MapLevelLayer.h"

namespace {

// The status stays -1 if the program could not be started; otherwise it is what pclose returns,
// where 0 means a normal exit with code 0.
struct ProgramRun {
    int status = -1;
    std::string output;
};

// Runs the program headless, with a recording host, and collects what it writes.
ProgramRun runProgram(const std::string& arguments) {
    // The shell joins error output to normal output, so a failed check can print both.
    std::string command = std::string("QUILLON_HOST=recording ") + QUILLON_PROGRAM + " --headless " + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> buffer{};
    // A line longer than the buffer arrives in pieces, which appending puts together again.
    while (std::fgets(buffer.data(), buffer.size(), pipe)) {
        run.output += buffer.data();
    }
    // Waits for the program to end, so its screenshot and store are complete afterwards.
    run.status = pclose(pipe);
    return run;
}

// The colour at a point of a screenshot (design coordinates, y up); the middle by default.
SDL_Color pixelOf(const std::string& png, float x = 360, float y = 640) {
    SDL_Color colour{0, 0, 0, 0};
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) {
        return colour;
    }
    // Puts the bytes in the order red, green, blue, alpha whatever the file's format, which the
    // reads through p depend on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    // Scales design units to the picture's own size: in a picture 360 wide, x = 360 is column 180.
    // Rows count from the top, so y is turned over; y must be above 0 and x below 720 to stay
    // inside.
    int column = static_cast<int>(x * surface->w / 720);
    int row = static_cast<int>((1280 - y) * surface->h / 1280);
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond four bytes a pixel.
    const uint8_t* p = pixels + row * surface->pitch + column * 4;
    colour = SDL_Color{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(surface);
    return colour;
}

// Searching on from the next character counts overlapping matches too: "aa" is found twice in
// "aaa".
size_t countOf(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++n;
    }
    return n;
}

TEST(HeadlessStartTest, StartsTwiceLeavingTheLaunchKeys) {
    TempDir data;
    // 400 frames are about 6.7 s at 60 a second, enough for the wait and the fade, so the
    // screenshot shows the map.
    const std::string args = "--frames 400 --data-dir " + data.path();
    ProgramRun first = runProgram(args + " --screenshot " + (data / "first.png"));
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(countOf(first.output, "onEvent(Ljava/lang/String;Ljava/lang/String;)V \"t_b1\""), 1u) << first.output;
    // The map's sky shows above the lives and coin bars (a gradient: within a few steps).
    SDL_Color sky = pixelOf(data / "first.png", MapLevelLayer::kSkyProbeX, MapLevelLayer::kSkyProbeY);
    EXPECT_NEAR(sky.r, MapLevelLayer::kSkyColour.r, 3);
    EXPECT_NEAR(sky.g, MapLevelLayer::kSkyColour.g, 3);
    EXPECT_NEAR(sky.b, MapLevelLayer::kSkyColour.b, 3);

    // The same directory, so this launch finds the first one's keys.
    ProgramRun second = runProgram(args);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(countOf(second.output, "\"t_b1\""), 0u);  // the group is drawn once

    // Opened only after both programs have ended, so it shows what they really saved.
    eng::UserDefault* store = eng::UserDefault::openAt(data / "UserDefault.sqlite");
    EXPECT_EQ(store->getIntegerForKey("enter_times"), 2);
    EXPECT_TRUE(store->getBoolForKey("hasRun"));
    EXPECT_EQ(store->getIntegerForKey("versions"), 12);
    int group = store->getIntegerForKey("t_b1");
    EXPECT_TRUE(group == 1 || group == 2);
    // The flag must agree with whichever group was drawn, as the real clock decides that here.
    EXPECT_EQ(store->getBoolForKey("bNewBubble"), group == 2);
    EXPECT_TRUE(store->getBoolForKey("show_load_bg_2"));
    int icon = store->getIntegerForKey("playIcoIndex");
    EXPECT_GE(icon, 1);
    EXPECT_LE(icon, 30);
    // Lets go of the store before the temporary directory goes out of scope.
    eng::UserDefault::destroyInstance();
}

TEST(HeadlessStartTest, TheMapIsNotShownBeforeTheWaitAndTheFade) {
    TempDir data;
    // 4.2 s: the map exists, but the fade is at its darkest
    ProgramRun run = runProgram("--frames 252 --data-dir " + data.path() + " --screenshot " + (data / "fade.png"));
    ASSERT_EQ(run.status, 0) << run.output;
    SDL_Color colour = pixelOf(data / "fade.png");
    // The three channels together could reach 765, so under 60 is close to black.
    EXPECT_LT(colour.r + colour.g + colour.b, 60);
}

}  // namespace
