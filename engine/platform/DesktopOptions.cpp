/*
 * Turns the command-line words into a DesktopOptions and holds the help text. parse() walks the
 * words from left to right; a flag listed in valueFlags() takes the next word, which readValue()
 * checks and stores, and the other flags just set a bool. Once all words are read,
 * checkCombination() judges the flags together, so their order on the line does not matter. The
 * first problem ends the parse with a message in error, and the caller's options change only on
 * success.
 */
#include "engine/platform/DesktopOptions.h"

#include <charconv>
#include <set>

namespace eng {
namespace {
// Accepts text only when the whole of it is a non-negative number that fits T: "12" passes, while
// "", "12x", "+5", " 5" and "-1" fail. On failure out keeps its old value.
template <typename T>
bool parseWhole(const std::string& text, T& out) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return false;
    out = value;
    return true;
}

// "FROM-TO" or a single level "N"; levels count from 1.
bool parseLevelRange(const std::string& text, int& from, int& to) {
    // Without a dash, "5" gives 5 to 5. "3-7-9" is split at the first dash and fails on "7-9";
    // "-3" fails on its empty first half.
    size_t dash = text.find('-');
    std::string first = text.substr(0, dash);
    std::string last = dash == std::string::npos ? first : text.substr(dash + 1);
    int a = 0, b = 0;
    if (!parseWhole(first, a) || !parseWhole(last, b) || a < 1 || b < a) return false;
    from = a;
    to = b;
    return true;
}

// A new flag with a value needs an entry here and a branch in readValue(): with the entry alone it
// would be accepted and its value dropped.
const std::set<std::string>& valueFlags() {
    static const std::set<std::string> flags = {"--frames", "--screenshot", "--data-dir", "--script",
                                                "--dump",   "--autoplay",   "--seed",
                                                "--level-record", "--level-help",
                                                "--report"};
    return flags;
}

bool readValue(const std::string& flag, const std::string& value, DesktopOptions& o, std::string& error) {
    if (flag == "--frames" && !parseWhole(value, o.frames)) {
        error = "--frames takes a whole number of frames, not '" + value + "'";
        return false;
    }
    if (flag == "--autoplay" && !parseLevelRange(value, o.autoplayFrom, o.autoplayTo)) {
        error = "--autoplay takes levels FROM-TO (from 1, FROM <= TO), not '" + value + "'";
        return false;
    }
    if (flag == "--seed") {
        // Parsed into a plain integer first, because o.seed is optional and 0 is a value it can
        // hold, distinct from unset. 4294967296 overflows 32 bits and is refused.
        std::uint32_t seed = 0;
        if (!parseWhole(value, seed)) {
            error = "--seed takes a whole number from 0 to 4294967295, not '" + value + "'";
            return false;
        }
        o.seed = seed;
    }
    if (flag == "--screenshot") {
        // The size test refuses a bare ".png"; the comparison is case-sensitive, so "a.PNG" is
        // refused too.
        bool png = value.size() > 4 && value.compare(value.size() - 4, 4, ".png") == 0;
        if (!png) {
            error = "--screenshot writes a PNG file: the name must end in .png, not '" + value + "'";
            return false;
        }
        o.screenshot = value;
    }
    // These two flags add up when repeated; for the single-valued ones below, the last one wins.
    if (flag == "--level-record") o.levelRecords.push_back(value);
    if (flag == "--level-help") o.levelHelps.push_back(value);
    if (flag == "--data-dir") o.dataDir = value;
    if (flag == "--script") o.script = value;
    if (flag == "--dump") o.dump = value;
    if (flag == "--report") o.report = value;
    return true;
}

// Reports the first conflict only. The verdict is read from error itself, so error must be empty
// on entry.
bool checkCombination(const DesktopOptions& o, std::string& error) {
    if (!o.script.empty() && o.autoplay()) {
        error = "--script and --autoplay do not go together";
    } else if (o.autoplayScene && !o.autoplay()) {
        error = "--scene goes with --autoplay";
    } else if (!o.report.empty() && !o.autoplay()) {
        error = "--report goes with --autoplay";
    } else if (o.frames >= 0 && (!o.script.empty() || o.autoplay())) {
        // frames starts at -1, so even --frames 0 counts as given here.
        error = "--frames does not go with --script or --autoplay: they end the run themselves";
    }
    return error.empty();
}
}  // namespace

bool DesktopOptions::parse(const std::vector<std::string>& args, DesktopOptions& out, std::string& error) {
    DesktopOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (valueFlags().count(arg)) {
            // An empty value is refused because an empty string in the options means that the flag
            // was not given.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = arg + " needs a value";
                return false;
            }
            // ++i steps past the value, so that the loop does not read it again as a flag.
            if (!readValue(arg, args[++i], options, error)) return false;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--scene") {
            options.autoplayScene = true;
        } else if (arg == "--allow-memory-store") {
            options.allowMemoryStore = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    if (!checkCombination(options, error)) return false;
    out = options;
    return true;
}

// This text has to be kept in step by hand with the flags that parse() knows.
std::string DesktopOptions::usage(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR] [--allow-memory-store]\n"
           "       [--script FILE | --autoplay FROM-TO [--scene] [--report FILE]] [--seed N] [--dump FILE]\n"
           "       [--level-record LEVEL=FILE] [--level-help LEVEL=FILE] [--help]\n"
           "  --headless         run without a window and without drawing; without --frames, --script\n"
           "                     or --autoplay it runs until killed (Ctrl-C)\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE.png  after the last frame, render it offscreen into a PNG file\n"
           "  --data-dir DIR     keep the player's data in DIR\n"
           "  --allow-memory-store  play on when the data directory cannot be written (nothing is kept)\n"
           "  --script FILE      play the timed inputs of FILE against the game, then stop\n"
           "  --autoplay FROM-TO let the bot play levels FROM to TO (from 1) and print the results\n"
           "  --scene            with --autoplay: play through the map, the dialogs and the level scene\n"
           "  --report FILE      with --autoplay: write one tab-separated row a level into FILE\n"
           "  --seed N           seed the random source and freeze the clock, for runs that repeat\n"
           "  --dump FILE        at the end, write the game's state as JSON into FILE\n"
           "  --level-record LEVEL=FILE  play level LEVEL (from 1) from FILE, a record in the level table's format\n"
           "  --level-help LEVEL=FILE    read level LEVEL's help file from FILE\n"
           "  --help             show this text\n";
}

}  // namespace eng
