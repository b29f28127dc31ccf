#pragma once
#include <array>
#include <istream>
#include <map>
#include <string>
#include <vector>

// The scene bot's winning scores per level over the seeds of one run (content/levels'
// bot_scores.tsv, made by scripts/bot-stars from the runs' --report files), and the rule that
// turns them into a level's star scores.
struct BotScore {
    int wins = 0;    // seeds that won the level
    int lowest = 0;  // the lowest, middle and best winning score
    int median = 0;
    int best = 0;
};

class BotScores {
public:
    // Reads the table: a header row "level wins lowest median best", then one row a level
    // (level from 1 to `levels`), tab- or blank-separated; '#' starts a comment. Every fault
    // is appended to `errors` as "line N: ...".
    static std::map<int, BotScore> parse(std::istream& in, int levels, std::vector<std::string>& errors);

    // One star at factors[0] x the lowest win, two at factors[1] x the median, three at
    // factors[2] x the best; each to the nearest ten, at least ten, and each at least ten above
    // the one before.
    static std::array<int, 3> stars(const BotScore& score, const std::array<double, 3>& factors);
};
