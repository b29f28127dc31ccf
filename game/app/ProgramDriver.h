#pragma once
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/app/LevelOverrides.h"
#include "game/app/ScriptParser.h"

namespace eng {
class DesktopApp;
}

// What the program does after start-up, by its options: the plain frame loop, a script of
// timed inputs, or the autoplay bot, and the state dump at the end. A script is read and
// checked before the game starts, so a bad one changes nothing.
class ProgramDriver {
public:
    explicit ProgramDriver(eng::DesktopApp& app);
    ~ProgramDriver();

    // False (the message on stderr, the app's driver set to exit 2) when the script, the
    // autoplay range or a level file is bad or the report cannot be written; else puts the
    // level files in place.
    bool prepare();
    // Sets the app's driver for the run; call after the game's launch.
    void install();
    // For autoplay without --data-dir: a store of its own, so the player's data is untouched.
    void useScratchDataDir();

private:
    std::string checkOptions();
    int drive();
    int runScript();
    void reportClosedScript(size_t at) const;

    eng::DesktopApp& app_;
    std::optional<std::vector<ScriptStep>> script_;
    std::string scratchDir_;
    LevelOverrides levels_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> report_{nullptr, &std::fclose};
};
