#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The desktop program's command line.
struct DesktopOptions {
    bool headless = false;
    int frames = -1;  // -1: until the game quits
    std::string screenshot;
    std::string dataDir;
    bool help = false;
    // A file of timed inputs to play against the game; the run ends with the script.
    std::string script;
    // Where to write the JSON state at the end of the run.
    std::string dump;
    // Levels (1-based, inclusive) for the autoplay bot; 0 when not asked for.
    int autoplayFrom = 0;
    int autoplayTo = 0;
    // The bot plays through the map, the dialogs and the level scene with its HUD, not the
    // bare board.
    bool autoplayScene = false;
    // With --autoplay: a tab-separated file of one row a level, written as the run goes.
    std::string report;
    // Play on when the data directory cannot be written, keeping the player's data in memory.
    bool allowMemoryStore = false;
    // "LEVEL=FILE" words of --level-record and --level-help, in the order given; the game
    // reads and checks them.
    std::vector<std::string> levelRecords;
    std::vector<std::string> levelHelps;
    // Seed of the random source and of the frozen clock; unset: the game seeds as it likes.
    std::optional<std::uint32_t> seed;

    bool autoplay() const { return autoplayFrom > 0; }

    // False, with `error` saying what is wrong, for an unknown flag, a bad or missing value or
    // flags that do not go together.
    static bool parse(const std::vector<std::string>& arguments, DesktopOptions& out, std::string& error);
    static std::string usage(const std::string& program);
};

}  // namespace eng
