#pragma once
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/app/BotPlayer.h"

// Plays levels with the bot, one bare level scene each (AutoplayLevel), as fast as frames can
// be stepped, and reports each level and a summary.
class Autoplay {
public:
    enum class Outcome { Won, Lost, Stuck };
    struct LevelReport {
        int level = 0;  // from 1
        Outcome outcome = Outcome::Stuck;
        int shots = 0;       // fired
        int shotsGiven = 0;  // the level's shots at the start
        int score = 0;
        int stars = 0;
        double seconds = 0;  // simulated
        std::string why;     // for a stuck level: what the bot saw
        std::map<std::string, int> boosters;  // uses by booster name
        std::vector<std::string> onBar;       // the boosters the bar showed
        std::vector<std::string> available;   // of those, the ones in stock or free at the start
        std::vector<std::string> refused;     // ones whose press did nothing
    };

    // The sums of a run and its summary line.
    struct Totals {
        int won = 0, lost = 0, stuck = 0, stars = 0;
        long fired = 0, given = 0;
        double simulated = 0;
        void add(const LevelReport& r);
        void print(std::FILE* out, int from, int to, const char* how, double wallSeconds) const;
    };

    Autoplay(BotPlayer::StepFrame stepFrame, double frameSeconds);

    LevelReport playLevel(int level);
    // Plays from..to, one line each and a summary on `out` (and a row each on `report`, when
    // given); 0 unless a level got stuck or the program closed.
    int run(int from, int to, std::FILE* out, std::FILE* report = nullptr);

    static std::string describe(const LevelReport& report);

private:
    bool frame();
    bool settle(class AutoplayLevel* host, double seconds);

    BotPlayer::StepFrame stepFrame_;
    double frameSeconds_;
    long frames_ = 0;
    bool closed_ = false;
};
