/*
 * Feeds script text to the parser and checks both outcomes: a list of steps that carry line
 * number, command and argument words, or a refusal whose message names the line at fault. Good
 * scripts go through a helper that reports a parse error as a test failure. Bad ones call the
 * parser directly, since there the error text is the result under test. The last test takes the
 * same path from a file on disk, where reading can fail before any line is parsed.
 */
#include <gtest/gtest.h>

#include "engine/storage/TempDir.h"
#include "game/app/ScriptParser.h"

namespace {

// A refused script marks the test as failed but does not stop it, and the caller gets an empty
// list. A caller must therefore assert the size before it indexes into the steps.
std::vector<ScriptStep> parsed(const std::string& text) {
    std::string error;
    auto steps = ScriptParser::parse(text, error);
    EXPECT_TRUE(steps) << error;
    return steps ? *steps : std::vector<ScriptStep>{};
}

}  // namespace

TEST(ScriptParser, ReadsEveryCommandWithItsLineAndWords) {
    // The last line sits exactly on the limit for moving the clock: 10 years of 365.25 days at
    // 86400 seconds are 315576000, which is still accepted. The table of errors below has
    // 400000000 refused in both directions.
    std::vector<ScriptStep> steps = parsed(
        "# a comment line\n"
        "\n"
        "wait 4.5   # seconds\n"
        "down 10 20\n"
        "move 11.5 -3\n"
        "up 12 22\n"
        "tap 360 640\n"
        "tap btn_close\n"
        "back\n"
        "clock set 2026-05-17 13:45\n"
        "clock set 2026-05-17 13:45:10\n"
        "clock advance -1800\n"
        "host bought 3\n"
        "host video-watched\n"
        "host video-status 1\n"
        "host offerwall-coins 250\n"
        "host offerwall-status 0\n"
        "host big-ad\n"
        "shoot\n"
        "shoot miss 3\n"
        "shoot 200\n"
        "screenshot out/map.png\n"
        "dump state.json\n"
        "key 146\n"
        "host answer brimvale/CJni vexilGetValue (I)I 3 1\n"
        "clock advance 315576000\n");
    // The text has 26 lines; the comment line and the blank one give no step, which leaves 24. The
    // assertion is fatal because the checks below index up to steps[22].
    ASSERT_EQ(steps.size(), 24u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].command, "wait");
    EXPECT_EQ(steps[0].args, std::vector<std::string>{"4.5"});
    EXPECT_EQ(steps[5].command, "tap");
    EXPECT_EQ(steps[5].args, std::vector<std::string>{"btn_close"});
    // For clock and host the second word belongs to the command, so the arguments start at the
    // third word. The date and the time stay two separate arguments.
    EXPECT_EQ(steps[8].command, "clock set");
    EXPECT_EQ(steps[8].args, (std::vector<std::string>{"2026-05-17", "13:45:10"}));
    EXPECT_EQ(steps[10].command, "host bought");
    EXPECT_EQ(steps[10].args, std::vector<std::string>{"3"});
    EXPECT_EQ(steps[17].args, (std::vector<std::string>{"miss", "3"}));
    // steps[20] is the dump: two skipped lines and counting from 1 put it at 20 + 3 = 23.
    EXPECT_EQ(steps[20].line, 23);
    EXPECT_EQ(steps[21].command, "key");
    EXPECT_EQ(steps[22].command, "host answer");
    EXPECT_EQ(steps[22].args, (std::vector<std::string>{"brimvale/CJni", "vexilGetValue", "(I)I", "3", "1"}));
}

TEST(ScriptParser, TheFirstBadLineIsTheErrorWithItsNumber) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Each entry breaks one rule, and near neighbours show where one message gives way to another.
    // A date without its zero padding has the wrong form, while 2026-02-30 has the right form but
    // names no real day. One word after tap is a widget name, but two must both be numbers. The
    // "\r\n" entry shows that a carriage return neither counts as an argument nor upsets the line
    // count.
    const std::vector<Case> cases = {
        {"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
        {"wait 1\r\nwait\n", "line 2: wait takes SECONDS"},
        {"wait soon\n", "line 1: wait 'soon' is not a number"},
        {"wait -1\n", "line 1: wait SECONDS must be from 0"},
        {"\n\ndown 10\n", "line 3: down takes X Y"},
        {"move 1 2 3\n", "line 1: move takes X Y"},
        {"up 1 y\n", "line 1: up 'y' is not a number"},
        {"tap\n", "line 1: tap takes X Y or a widget NAME"},
        {"tap 1 two\n", "line 1: tap 'two' is not a number"},
        {"back now\n", "line 1: back takes nothing"},
        {"clock stop\n", "line 1: unknown command 'clock stop'"},
        {"clock set 2026-5-17 13:45\n", "line 1: clock set '2026-5-17 13:45' is not YYYY-MM-DD HH:MM[:SS]"},
        {"clock set 2026-05-17\n", "line 1: clock set takes YYYY-MM-DD HH:MM[:SS]"},
        {"clock advance\n", "line 1: clock advance takes SECONDS"},
        {"host\n", "line 1: unknown command 'host'"},
        {"host refund 3\n", "line 1: unknown command 'host refund'"},
        {"host bought three\n", "line 1: host bought 'three' is not a whole number"},
        {"host bought 2.5\n", "line 1: host bought '2.5' is not a whole number"},
        {"host big-ad 1\n", "line 1: host big-ad takes nothing"},
        {"shoot wild\n", "line 1: shoot 'wild' is neither best, miss nor a count"},
        {"shoot 0\n", "line 1: shoot '0' is neither"},
        {"shoot best 2 3\n", "line 1: shoot takes [best|miss] [COUNT]"},
        {"screenshot\n", "line 1: screenshot takes FILE"},
        {"dump a b\n", "line 1: dump takes FILE"},
        {"WAIT 1\n", "line 1: unknown command 'WAIT'"},
        {"clock set 2026-02-30 10:00\n", "line 1: clock set '2026-02-30 10:00' is not a date and time of day"},
        {"clock set 2026-03-02 24:00\n", "line 1: clock set '2026-03-02 24:00' is not a date and time of day"},
        {"clock set 2026-13-01 10:61\n", "line 1: clock set '2026-13-01 10:61' is not a date and time of day"},
        {"clock advance 400000000\n", "line 1: clock advance 400000000 is more than 10 years"},
        {"clock advance -400000000\n", "line 1: clock advance -400000000 is more than 10 years"},
        {"key\n", "line 1: key takes CODE"},
        {"key 70000\n", "line 1: key '70000' is not a key code from 0 to 65535"},
        {"key back\n", "line 1: key 'back' is not a key code"},
        {"host answer brimvale/CJni vexilGetValue (I)I 3\n", "line 1: host answer takes CLASS METHOD SIGNATURE ARG VALUE"},
        {"host answer brimvale/CJni vexilGetValue (I)V 3 1\n", "line 1: host answer '(I)V' is not an int query of one int"},
        {"host answer brimvale/CJni vexilGetValue (I)I three 1\n", "line 1: host answer 'three' is not a whole number"},
        {"screenshot map.jpg\n", "line 1: screenshot writes a PNG file: the name must end in .png, not 'map.jpg'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ScriptParser::parse(c.text, error)) << c.text;
        // rfind with position 0 can match only at the very start, so this is a prefix test. The
        // expected text may stop early, as "shoot '0' is neither" does, but the line number in
        // front has to be right.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "script: " << c.text << "\nerror: " << error;
    }
}

TEST(ScriptParser, LoadsAFileAndSaysWhenItCannot) {
    TempDir dir;
    std::string error;
    auto steps = ScriptParser::load(dir.write("run.txt", "wait 1\nback\n"), error);
    ASSERT_TRUE(steps) << error;
    EXPECT_EQ(steps->size(), 2u);
    EXPECT_FALSE(ScriptParser::load(dir / "missing.txt", error));
    EXPECT_NE(error.find("cannot read the script"), std::string::npos) << error;
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
    // The directory itself is passed as the script. It exists, so it gets a message of its own
    // instead of the one for a file that cannot be read.
    EXPECT_FALSE(ScriptParser::load(dir.path(), error));
    EXPECT_NE(error.find("is a directory, not a script"), std::string::npos) << error;
}
