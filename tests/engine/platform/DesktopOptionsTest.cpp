#include <gtest/gtest.h>

#include "engine/platform/DesktopOptions.h"

using eng::DesktopOptions;

TEST(DesktopOptions, ReadsEveryFlag) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(DesktopOptions::parse({"--headless", "--frames", "12", "--screenshot", "out.png", "--data-dir", "d"},
                                      o, error));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_FALSE(o.help);

    ASSERT_TRUE(DesktopOptions::parse({}, o, error));
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, -1);  // until the game quits
    ASSERT_TRUE(DesktopOptions::parse({"--frames", "0", "--help"}, o, error));
    EXPECT_EQ(o.frames, 0);
    EXPECT_TRUE(o.help);
}

TEST(DesktopOptions, RejectsBadInputAndSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const std::vector<Case> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "'ten'"},
        {{"--frames", "-3"}, "'-3'"},
        {{"--frames", "5x"}, "'5x'"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
    };
    for (const Case& c : cases) {
        DesktopOptions o;
        o.frames = 99;
        std::string error;
        EXPECT_FALSE(DesktopOptions::parse(c.args, o, error)) << c.mentions;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_EQ(o.frames, 99);  // left as it was
    }
}
