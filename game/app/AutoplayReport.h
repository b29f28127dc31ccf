#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "game/app/Autoplay.h"

// The machine-readable side of an autoplay run: a tab-separated file with a header row and
// one row a level (level from 1, result, shots used and given, score, stars, simulated
// seconds, the uses of each booster in `boosters`, then the boosters the bar showed, those of
// them in stock or free at the level's start and those whose press did nothing, as
// comma-separated columns or "-"), flushed as each level ends so that a
// run cut short keeps what it played.
class AutoplayReport {
public:
    // `out` may be null: then nothing is written.
    AutoplayReport(std::FILE* out, std::vector<std::string> boosters);

    void writeHeader();
    void write(const Autoplay::LevelReport& r);

    // The column name of a booster: its name with '_' for blanks.
    static std::string column(const std::string& booster);
    // The booster columns of a scene run: the lantern, then the bar's boosters in the bot's order.
    static std::vector<std::string> sceneBoosters();

private:
    std::FILE* out_;
    std::vector<std::string> boosters_;
};
