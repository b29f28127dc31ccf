#pragma once
#include <array>
#include <istream>
#include <set>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BotScores.h"
#include "Keyframes.h"

// Header values fixed by hand for one level; whatever is not given follows the rules.
struct FixedLevel {
    std::optional<int> shots;
    std::optional<std::vector<int>> stars;
    std::optional<int> targets;
    std::optional<int> parity;
};

// A header flag (fields 12 to 18) by level index: from a level on (with a chance per level),
// on listed levels, or wherever the level holds one of the named kinds.
struct FlagRule {
    int field = 0;
    int from = -1;               // every level index from here on; -1 none
    double chance = 1;           // share of the `from` levels that get it
    std::set<int> on;            // these level indexes
    std::set<std::string> holds; // levels that hold one of these kinds
};

// A special kind of the level content: first met on level index `first`, where every one of
// its variants is placed; later levels hold it with `chance` (`only` limits the levels).
struct KindRule {
    std::string name;
    int first = 0;
    int last = 839;
    double chance = 0;
    int countMin = 1, countMax = 1;
    std::string only;            // "" or the name of a built-in level list
    std::string always;          // "" or a built-in list of levels that always hold it
};

// The generator's rules, read from content/levels/rules.txt.
struct GeneratorRules {
    unsigned long long seed = 1;
    Keyframes rows;             // rows of bubbles (lowest typed row + 1)
    Keyframes colours;          // plain colours in play, 1 to 6
    Keyframes keepColour;       // chance that a cell continues its neighbour's colour
    Keyframes bubblesPerShot;   // bubbles an average shot clears
    Keyframes spare;            // shots given over the estimate
    Keyframes targets;          // rescue targets
    int longEvery = 0;          // every n-th level is a long one
    double longRowsFactor = 1;
    std::vector<double> starsPerBubble;   // three factors
    std::vector<double> fillChoices;      // header fields 5 to 8 are drawn from these
    int firstCannonColour = -1;
    int secondCannonColour = -1;
    std::string parity = "random";        // "0", "1" or "random"
    std::map<int, FixedLevel> fixedLevels;  // level number -> fixed values

    // The introduction schedule; level indexes from 0.
    std::array<int, 4> fillFrom{{-1, -1, -1, -1}};  // help-file fill order red, blue, green, yellow
    std::map<int, std::vector<int>> needsColours;   // level index -> plain colours it must hold
    std::vector<FlagRule> flags;
    std::map<int, std::set<int>> noFlags;           // level index -> header fields kept 0
    std::vector<KindRule> kinds;
    std::map<int, std::set<std::string>> noKinds;  // level index -> kinds it never holds
    std::map<int, double> ease;                     // level index -> spare shots factor
    double hardSpareFactor = 1;                     // spare shots of the hard levels
    double introSpareFactor = 1;                    // spare shots where a kind is first met
    double hardKeepColourFactor = 1;                // patch sizes of the hard levels

    // Star scores from the bot's winning scores: the table's file (beside the rules) and the
    // three factors; levels without a row keep `starsPerBubble`.
    std::string botScoresFile;
    std::optional<std::array<double, 3>> botStarFactors;
    std::map<int, BotScore> botScores;              // level number -> its row, read by the caller

    // Reads the rules; every fault is appended to `errors` as "line N: ...".
    static GeneratorRules parse(std::istream& in, std::vector<std::string>& errors);
};
