#pragma once
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Keyframes.h"

// Header values fixed by hand for one level; whatever is not given follows the rules.
struct FixedLevel {
    std::optional<int> shots;
    std::optional<std::vector<int>> stars;
    std::optional<int> targets;
    std::optional<int> parity;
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
    std::map<int, int> boosterUnlock;     // header field -> first level number
    std::map<int, FixedLevel> fixedLevels;  // level number -> fixed values

    // Reads the rules; every fault is appended to `errors` as "line N: ...".
    static GeneratorRules parse(std::istream& in, std::vector<std::string>& errors);
};
