/*
 * Checks how command-line arguments become a DesktopOptions, without starting an app. parse()
 * either returns true and replaces the whole struct, starting from defaults, or returns false,
 * fills the error text and leaves the struct alone. Some tests pass one struct through several
 * parses to show that nothing carries over, and the usage text is searched for the flags as well.
 */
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

    // Having no arguments is valid, and headless falls back to false although the previous parse
    // set it.
    ASSERT_TRUE(DesktopOptions::parse({}, o, error));
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, -1);  // until the game quits
    // 0 frames is a real limit, distinct from the default -1.
    ASSERT_TRUE(DesktopOptions::parse({"--frames", "0", "--help"}, o, error));
    EXPECT_EQ(o.frames, 0);
    EXPECT_TRUE(o.help);
}

TEST(DesktopOptions, RejectsBadInputAndSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Several rows sit on a boundary: 4294967296 is 2^32, one more than a 32-bit unsigned seed can
    // hold; 0-4 starts below 1, the lowest start accepted in these tests; 5-2 runs backwards; .png
    // has no name before its extension. A --frames conflict is refused whichever flag comes first.
    const std::vector<Case> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "'ten'"},
        {{"--frames", "-3"}, "'-3'"},
        {{"--frames", "5x"}, "'5x'"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--script"}, "--script needs a value"},
        {{"--dump", ""}, "--dump needs a value"},
        {{"--autoplay", "3"}, ""},
        {{"--autoplay", "0-4"}, "'0-4'"},
        {{"--autoplay", "5-2"}, "'5-2'"},
        {{"--autoplay", "1-x"}, "'1-x'"},
        {{"--autoplay", "-3"}, "'-3'"},
        {{"--seed", "-1"}, "'-1'"},
        {{"--seed", "4294967296"}, "'4294967296'"},
        {{"--script", "a", "--autoplay", "1-2"}, "--script and --autoplay do not go together"},
        {{"--frames", "3", "--script", "a"}, "--frames does not go with --script or --autoplay"},
        {{"--autoplay", "1-2", "--frames", "3"}, "--frames does not go with"},
        {{"--screenshot", "out.jpg"}, "the name must end in .png, not 'out.jpg'"},
        {{"--screenshot", ".png"}, "not '.png'"},
        {{"--level-record"}, "--level-record needs a value"},
        {{"--level-help", ""}, "--level-help needs a value"},
        {{"--report", "r.tsv"}, "--report goes with --autoplay"},
        {{"--autoplay", "1-2", "--report"}, "--report needs a value"},
    };
    for (const Case& c : cases) {
        if (c.mentions.empty()) continue;  // a valid case kept beside its invalid neighbours
        DesktopOptions o;
        // 99 is neither the default nor a value in the table, so it exposes a failed parse that
        // wrote a value as well as one that reset the struct.
        o.frames = 99;
        std::string error;
        EXPECT_FALSE(DesktopOptions::parse(c.args, o, error)) << c.mentions;
        // Matching a piece, not the whole text, lets the wording around it change.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_EQ(o.frames, 99);  // left as it was
    }
}

TEST(DesktopOptions, ReadsTheScriptedRunFlags) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(DesktopOptions::parse({"--headless", "--script", "s.txt", "--dump", "out.json", "--seed", "7"}, o, error))
        << error;
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.dump, "out.json");
    // Stops the test before the dereference if the optional is empty.
    ASSERT_TRUE(o.seed);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_FALSE(o.autoplay());

    ASSERT_TRUE(DesktopOptions::parse({"--autoplay", "1-840"}, o, error)) << error;
    EXPECT_TRUE(o.autoplay());
    EXPECT_EQ(o.autoplayFrom, 1);
    EXPECT_EQ(o.autoplayTo, 840);
    EXPECT_FALSE(o.seed);
    // A lone number is a range of one: both ends become 12.
    ASSERT_TRUE(DesktopOptions::parse({"--autoplay", "12"}, o, error)) << error;
    EXPECT_EQ(o.autoplayFrom, 12);
    EXPECT_EQ(o.autoplayTo, 12);
    EXPECT_TRUE(o.report.empty());
    // --scene takes no value, so --report after it is still read as a flag.
    ASSERT_TRUE(DesktopOptions::parse({"--autoplay", "1-3", "--scene", "--report", "r.tsv"}, o, error)) << error;
    EXPECT_EQ(o.report, "r.tsv");
    ASSERT_TRUE(DesktopOptions::parse({"--frames", "5", "--dump", "d.json"}, o, error)) << error;
    for (const char* flag : {"--script", "--autoplay", "--seed", "--dump", "--report"})
        EXPECT_NE(DesktopOptions::usage("quillon").find(flag), std::string::npos) << flag;
}

TEST(DesktopOptions, ReadsTheDataAndLevelFileFlags) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(DesktopOptions::parse({"--allow-memory-store", "--level-record", "3=a.level", "--level-help", "3=a.xml",
                                       "--level-record", "9=b.level"},
                                      o, error))
        << error;
    EXPECT_TRUE(o.allowMemoryStore);
    // Repeated flags add up in the order given, and each number=file pair is kept as one unsplit
    // string.
    EXPECT_EQ(o.levelRecords, (std::vector<std::string>{"3=a.level", "9=b.level"}));
    EXPECT_EQ(o.levelHelps, (std::vector<std::string>{"3=a.xml"}));
    ASSERT_TRUE(DesktopOptions::parse({}, o, error));
    EXPECT_FALSE(o.allowMemoryStore);
    EXPECT_TRUE(o.levelRecords.empty());
    // The last entry is a phrase of the usage text, not a flag.
    for (const char* flag : {"--allow-memory-store", "--level-record", "--level-help", "runs until killed"})
        EXPECT_NE(DesktopOptions::usage("quillon").find(flag), std::string::npos) << flag;
}
