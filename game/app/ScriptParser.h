#pragma once
#include <optional>
#include <string>
#include <vector>

// One command of a script, as written on its line.
struct ScriptStep {
    int line = 0;
    std::string command;             // "wait", "tap", "clock set", "host bought", ...
    std::vector<std::string> args;   // the words after the command
};

// Reads a script of timed inputs: one command a line, words separated by blanks, '#' starts a
// comment. Every line is checked before anything runs; the first unknown command or malformed
// line is the error, with its line number. The commands and their words are listed in the
// README's "Scripted runs" section.
class ScriptParser {
public:
    // The steps; nullopt with `error` = "line N: ..." on the first bad line.
    static std::optional<std::vector<ScriptStep>> parse(const std::string& text, std::string& error);
    // The same from a file; a file that cannot be read is an error too.
    static std::optional<std::vector<ScriptStep>> load(const std::string& file, std::string& error);

    // Number readers shared with the runner: the whole word must be the number.
    static bool readNumber(const std::string& word, double& out);
    static bool readInt(const std::string& word, int& out);
};
