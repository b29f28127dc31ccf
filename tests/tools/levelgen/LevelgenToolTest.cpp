/*
 * Runs the levelgen program against a copy of the real rules with one bad addition at a time, and
 * checks that it exits with 1, names the problem on its error output and leaves no blob behind.
 * Every run gets a scratch directory that holds its rules, data files and outputs, and that
 * directory is removed once the checks are done. A last run uses rules that hold only a seed, to
 * check that an incomplete file is refused too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/ToolRun.h"

namespace {
const std::string kRules = std::string(QUILLON_SOURCE_DIR) + "/content/levels/rules.txt";

// A file that cannot be opened comes back as an empty string, so a wrong source folder shows up
// later as a failed expectation and not here.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string readRules() { return readFile(kRules); }

// The rules' data files go beside the copy of the rules.
void copyRuleData(const std::string& dir) {
    std::string scores = std::string(QUILLON_SOURCE_DIR) + "/content/levels/bot_scores.tsv";
    ToolRun::writeFile(dir + "/bot_scores.tsv", readFile(scores));
}

struct Outputs {
    std::string dir, blob, source, help;
    std::string arguments(const std::string& rules) const {
        return "--rules " + rules + " --blob " + blob + " --source " + source + " --help-dir " + help;
    }
};

Outputs outputsIn(const std::string& dir) {
    return {dir, dir + "/table.bin", dir + "/table.cpp", dir + "/vardel"};
}
}  // namespace

TEST(LevelgenToolTest, BadRulesAndRecordsThatBreakTheBoardsRulesFailTheBuild) {
    struct Case {
        const char* what;
        std::string extra;
        const char* message;
    };
    // Each extra holds whole lines ending in a newline, since it is pasted after the real rules.
    // The message is only a fragment to look for, so the wording around it may change freely.
    const Case cases[] = {
        {"an unknown rule", "sparkles 3\n", "cannot read 'sparkles'"},
        {"a fill value the board does not take", "fill_choices 0.6\n", "header field 5 is not a fraction"},
        {"a flag outside the booster fields", "flag 6 from 1\n", "cannot read 'flag'"},
        {"a kind the generator cannot place", "kind sparkle first 5\n", "no kind named 'sparkle'"},
        {"a bad-boon flag without bad boons", "flag 16 from 30\n", "header field 16 is set without bad-boon attachments"},
        {"a flag the guide of its level needs off", "flag 16 on 19\nno_flags 19 15\nkind bad_boon first 19\n",
         "level index 19: header field 16 must stay 0"},
        {"a missing table of the bot's scores", "bot_scores none.tsv\n", "cannot read the bot's scores"},
        {"a damaged table of the bot's scores", "bot_scores damaged.tsv\n", "damaged.tsv: line 2: needs 5 numbers"},
        {"bot scores without their factors", "bot_stars 0 1 1\n", "cannot read 'bot_stars'"},
    };
    for (const Case& c : cases) {
        Outputs out = outputsIn(ToolRun::scratchDir("levelgen_bad"));
        std::string rules = out.dir + "/rules.txt";
        copyRuleData(out.dir);
        ToolRun::writeFile(out.dir + "/damaged.tsv", "level wins lowest median best\n3 5 1\n");
        ToolRun::writeFile(rules, readRules() + c.extra);
        ToolRun run = ToolRun::run("levelgen/levelgen", out.arguments(rules));
        EXPECT_EQ(run.exitCode, 1) << c.what;
        // The cut to 400 characters applies only to the printed failure text; the search covers
        // the whole error output.
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.what << ":\n" << run.errors.substr(0, 400);
        EXPECT_FALSE(std::filesystem::exists(out.blob)) << c.what << ": nothing is written";
        std::filesystem::remove_all(out.dir);
    }
    Outputs out = outputsIn(ToolRun::scratchDir("levelgen_missing"));
    std::string rules = out.dir + "/rules.txt";
    // No score table is copied here, because the run is expected to stop at the missing 'rows'.
    ToolRun::writeFile(rules, "seed 1\n");
    ToolRun run = ToolRun::run("levelgen/levelgen", out.arguments(rules));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("missing rule 'rows'"), std::string::npos) << run.errors;
    std::filesystem::remove_all(out.dir);
}
