/*
 * Turns the text of a script into a list of steps whose words have already been checked. load()
 * reads the file and hands its text to parse(), which cuts each line into words, looks the command
 * up in one table and runs the check stored there on the remaining words. A check answers with an
 * empty string or with the end of a sentence, which parse() completes with the line number and the
 * command. The first bad line ends the parse, so a caller gets the whole script or none of it.
 * ScriptRunner reads the same words again without testing them, so the checks here are what its
 * handlers rely on.
 */
#include "game/app/ScriptParser.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/platform/Clock.h"

namespace {

using Words = std::vector<std::string>;
// Checks the words after a command; an empty answer means they fit, else what is wrong.
using Check = std::function<std::string(const Words&)>;

std::string need(const Words& w, size_t n, const char* shape) {
    return w.size() == n ? "" : std::string("takes ") + shape;
}

// The word count is judged first, and the loop stops at the first word that fails, so the message
// names the earliest mistake.
std::string numbers(const Words& w, size_t n, const char* shape) {
    std::string wrong = need(w, n, shape);
    for (size_t i = 0; wrong.empty() && i < w.size(); ++i) {
        double value = 0;
        if (!ScriptParser::readNumber(w[i], value)) wrong = "'" + w[i] + "' is not a number; it takes " + shape;
    }
    return wrong;
}

std::string oneInt(const Words& w, const char* shape) {
    int value = 0;
    if (w.size() != 1) return std::string("takes ") + shape;
    return ScriptParser::readInt(w[0], value) ? "" : "'" + w[0] + "' is not a whole number; it takes " + shape;
}

std::string seconds(const Words& w) {
    std::string wrong = numbers(w, 1, "SECONDS");
    double value = 0;
    if (wrong.empty() && (!ScriptParser::readNumber(w[0], value) || value < 0 || value > 1e6))
        wrong = "SECONDS must be from 0 to 1000000, not " + w[0];
    return wrong;
}

// Callers check the length first. The casts matter because isdigit is undefined for a negative
// char, which a byte above 127 can be.
bool twoDigits(const std::string& s, size_t at) {
    return std::isdigit(static_cast<unsigned char>(s[at])) && std::isdigit(static_cast<unsigned char>(s[at + 1]));
}

// "YYYY-MM-DD" and "HH:MM" or "HH:MM:SS"; the ranges are the clock's to check.
std::string dateAndTime(const Words& w) {
    const char* shape = "YYYY-MM-DD HH:MM[:SS]";
    if (w.size() != 2) return std::string("takes ") + shape;
    const std::string &d = w[0], &t = w[1];
    // The length test comes first so that the fixed positions after it exist: "2024-2-5" has 8
    // characters and is refused before d[7] is looked at.
    bool dateOk = d.size() == 10 && d[4] == '-' && d[7] == '-' && twoDigits(d, 0) && twoDigits(d, 2) &&
                  twoDigits(d, 5) && twoDigits(d, 8);
    bool timeOk = (t.size() == 5 || (t.size() == 8 && t[5] == ':' && twoDigits(t, 6))) && t[2] == ':' &&
                  twoDigits(t, 0) && twoDigits(t, 3);
    if (!dateOk || !timeOk) return "'" + d + " " + t + "' is not " + shape;
    // The shape test has left only digits in these pieces, so stoi cannot throw. Missing seconds
    // count as 0.
    int second = t.size() == 8 ? std::stoi(t.substr(6, 2)) : 0;
    if (!eng::Clock::isValidLocal(std::stoi(d.substr(0, 4)), std::stoi(d.substr(5, 2)), std::stoi(d.substr(8, 2)),
                                  std::stoi(t.substr(0, 2)), std::stoi(t.substr(3, 2)), second))
        return "'" + d + " " + t + "' is not a date and time of day";
    return "";
}

// Ten years either way: beyond that a run tests nothing the game meets.
constexpr double kMaxClockAdvanceSeconds = 10 * 365.25 * 24 * 3600;

// Unlike `wait`, a negative number is accepted here. The limit itself passes: 315576000 is fine,
// 315576001 is not.
std::string clockAdvance(const Words& w) {
    std::string wrong = numbers(w, 1, "SECONDS");
    double value = 0;
    if (wrong.empty() && ScriptParser::readNumber(w[0], value) && std::fabs(value) > kMaxClockAdvanceSeconds)
        wrong = w[0] + " is more than 10 years (315576000 s) either way";
    return wrong;
}

std::string pngFile(const Words& w) {
    std::string wrong = need(w, 1, "FILE");
    // The size test guards the subtraction, which would wrap around for a name shorter than 4, and
    // it also refuses a bare ".png". The comparison is case-sensitive, so "a.PNG" fails.
    if (wrong.empty() && (w[0].size() <= 4 || w[0].compare(w[0].size() - 4, 4, ".png") != 0))
        wrong = "writes a PNG file: the name must end in .png, not '" + w[0] + "'";
    return wrong;
}

std::string keyCode(const Words& w) {
    int code = 0;
    if (w.size() != 1) return "takes CODE";
    if (!ScriptParser::readInt(w[0], code) || code < 0 || code > 65535)
        return "'" + w[0] + "' is not a key code from 0 to 65535";
    return "";
}

// CLASS METHOD SIGNATURE ARG VALUE: an int query with one int argument, e.g.
// brimvale/CJni vexilGetValue (I)I 3 1.
std::string hostAnswer(const Words& w) {
    const char* shape = "CLASS METHOD SIGNATURE ARG VALUE";
    if (w.size() != 5) return std::string("takes ") + shape;
    if (w[2] != "(I)I") return "'" + w[2] + "' is not an int query of one int, (I)I";
    // Only whether the words can be read matters here; the runner reads the values again when it
    // plays the step.
    int value = 0;
    for (size_t i = 3; i < 5; ++i)
        if (!ScriptParser::readInt(w[i], value)) return "'" + w[i] + "' is not a whole number; it takes " + shape;
    return "";
}

// The number of words picks the form: two must be coordinates, one is a widget name. The name is
// not checked here, because only the running scene can tell whether it exists.
std::string tapWords(const Words& w) {
    if (w.size() == 2) return numbers(w, 2, "X Y or a widget NAME");
    return w.size() == 1 ? "" : "takes X Y or a widget NAME";
}

// `i` counts the words accounted for. `miss 3` takes it from 0 to 2, which is the size, and
// passes; `3 miss` takes 3 as the count, stops at 1 and is refused.
std::string shootWords(const Words& w) {
    if (w.size() > 2) return "takes [best|miss] [COUNT]";
    size_t i = 0;
    if (i < w.size() && (w[i] == "best" || w[i] == "miss")) ++i;
    if (i < w.size()) {
        int count = 0;
        if (!ScriptParser::readInt(w[i], count) || count < 1)
            return "'" + w[i] + "' is neither best, miss nor a count from 1; it takes [best|miss] [COUNT]";
        ++i;
    }
    return i == w.size() ? "" : "takes [best|miss] [COUNT]";
}

// The commands; two-word commands are looked up by both words first.
const std::map<std::string, Check>& commands() {
    // A two-word key has exactly one blank, as parse() joins the words. A command added here also
    // needs an entry in ScriptRunner::handlers(), or it passes the parser and fails when it is
    // played.
    static const std::map<std::string, Check> table = {
        {"wait", seconds},
        {"down", [](const Words& w) { return numbers(w, 2, "X Y"); }},
        {"move", [](const Words& w) { return numbers(w, 2, "X Y"); }},
        {"up", [](const Words& w) { return numbers(w, 2, "X Y"); }},
        {"tap", tapWords},
        {"back", [](const Words& w) { return need(w, 0, "nothing"); }},
        {"clock set", dateAndTime},
        {"clock advance", clockAdvance},
        {"clock server", [](const Words& w) { return need(w, 0, "nothing"); }},
        {"key", keyCode},
        {"host answer", hostAnswer},
        {"host bought", [](const Words& w) { return oneInt(w, "ITEM"); }},
        {"host video-watched", [](const Words& w) { return need(w, 0, "nothing"); }},
        {"host video-status", [](const Words& w) { return oneInt(w, "STATUS"); }},
        {"host offerwall-coins", [](const Words& w) { return oneInt(w, "COINS"); }},
        {"host offerwall-status", [](const Words& w) { return oneInt(w, "STATUS"); }},
        {"host big-ad", [](const Words& w) { return need(w, 0, "nothing"); }},
        {"shoot", shootWords},
        {"screenshot", pngFile},
        {"dump", [](const Words& w) { return need(w, 1, "FILE"); }},
    };
    return table;
}

Words wordsOf(const std::string& line) {
    // Without a '#', find() gives npos and substr() keeps the whole line. A '#' inside a word cuts
    // it too: `dump a#b` leaves the words dump and a.
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    Words words;
    // Reading by >> skips runs of blanks, and also the '\r' that a CRLF file leaves at the end of
    // each line.
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

bool ScriptParser::readNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    // strtod does not clear errno when it succeeds, so an old ERANGE would make a good number look
    // bad.
    errno = 0;
    double value = std::strtod(word.c_str(), &end);
    // `end` must reach the end of the word, so "12px" fails. The words "inf" and "nan" are read by
    // strtod but refused as not finite. `out` keeps its old value on failure.
    if (end != word.c_str() + word.size() || errno == ERANGE || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ScriptParser::readInt(const std::string& word, int& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(word.c_str(), &end, 10);
    // ERANGE catches overflow where long is as narrow as int, the two bounds where it is wider.
    // Base 10 means "0x10" stops at the x and is refused, while "010" is 10.
    if (end != word.c_str() + word.size() || errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

std::optional<std::vector<ScriptStep>> ScriptParser::parse(const std::string& text, std::string& error) {
    std::vector<ScriptStep> steps;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted before they are skipped, so the number matches the
        // line in the script.
        ++number;
        Words words = wordsOf(line);
        if (words.empty()) continue;
        ScriptStep step;
        step.line = number;
        size_t used = 1;
        // The pair is tried first: `clock set ...` uses two words, while `tap 10 20` finds no "tap
        // 10" and falls back to one.
        if (words.size() > 1 && commands().count(words[0] + " " + words[1])) used = 2;
        for (size_t i = 0; i < used; ++i) step.command += (i ? " " : "") + words[i];
        auto found = commands().find(step.command);
        if (found == commands().end()) {
            // For a misspelt second word, step.command holds just "clock" or "host", so the
            // message is built from both words.
            bool group = words[0] == "clock" || words[0] == "host";
            error = "line " + std::to_string(number) + ": unknown command '" +
                    (group && words.size() > 1 ? words[0] + " " + words[1] : words[0]) + "'";
            return std::nullopt;
        }
        step.args.assign(words.begin() + static_cast<long>(used), words.end());
        if (std::string wrong = found->second(step.args); !wrong.empty()) {
            error = "line " + std::to_string(number) + ": " + step.command + " " + wrong;
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::optional<std::vector<ScriptStep>> ScriptParser::load(const std::string& file, std::string& error) {
    std::error_code ec;
    // On some platforms a directory opens as a stream and yields no text, which would pass for an
    // empty script. With `ec` the test does not throw; a missing path goes on to the open below
    // and fails there.
    if (std::filesystem::is_directory(file, ec)) {
        error = "'" + file + "' is a directory, not a script";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script '" + file + "'";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}
