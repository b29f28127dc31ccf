#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "ScriptedProgram.h"

// The map and level 1 as a new player first sees them, drawn offscreen, against the pictures
// committed beside their scripts in tests/e2e/screens: what is drawn changes only on purpose.
// scripts/references makes the pictures again after such a change.
namespace e2e {
namespace {

constexpr int kChannelTolerance = 16;       // rounding of blends and of sub-pixel places
constexpr double kDifferingShare = 0.001;  // of the pixels may differ by more

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

Picture load(const std::string& path) {
    Picture file(IMG_Load(path.c_str()));
    return Picture(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

struct Difference {
    long pixels = 0;  // differing by more than the tolerance
    int most = 0;     // the largest channel difference
};

Difference compare(const SDL_Surface& a, const SDL_Surface& b) {
    Difference d;
    for (int y = 0; y < a.h; ++y) {
        const auto* pa = static_cast<const uint8_t*>(a.pixels) + size_t(y) * size_t(a.pitch);
        const auto* pb = static_cast<const uint8_t*>(b.pixels) + size_t(y) * size_t(b.pitch);
        for (int x = 0; x < a.w * 4; x += 4) {
            int worst = 0;
            for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(pa[x + c]) - int(pb[x + c])));
            d.most = std::max(d.most, worst);
            d.pixels += worst > kChannelTolerance;
        }
    }
    return d;
}

class ScreenPictureTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreenPictureTest, TheScreenLooksAsCommitted) {
    std::string name = GetParam(), screens = QUILLON_SOURCE_DIR "/tests/e2e/screens/";
    Player player;
    std::string shot = player.file(name + ".png");
    std::string script = slurp(screens + name + ".txt");
    ASSERT_FALSE(script.empty()) << "no script " << screens << name << ".txt";
    ScriptedRun run = player.play(script + "\nscreenshot " + shot + "\n", "--seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.output();
    Picture got = load(shot), want = load(screens + name + ".png");
    ASSERT_TRUE(got) << "no screenshot";
    ASSERT_TRUE(want) << "no committed picture " << screens << name << ".png";
    ASSERT_EQ(got->w, want->w);
    ASSERT_EQ(got->h, want->h);
    Difference d = compare(*got, *want);
    long allowed = long(kDifferingShare * got->w * got->h);
    EXPECT_LE(d.pixels, allowed) << d.pixels << " pixels differ by more than " << kChannelTolerance
                                 << " (the most by " << d.most << "); if the change is meant, run scripts/references";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenPictureTest, ::testing::Values("map", "level1"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace e2e
