#include "GeneratorRules.h"

#include <sstream>

namespace {
// A rule given twice keeps its last line.
bool readKeyframes(std::istringstream& words, Keyframes& out) {
    out = Keyframes();
    int level;
    double value;
    bool any = false;
    while (words >> level >> value) {
        out.add(level, value);
        any = true;
    }
    return any && words.eof();
}

bool readNumbers(std::istringstream& words, std::vector<double>& out) {
    out.clear();
    double v;
    while (words >> v) out.push_back(v);
    return !out.empty() && words.eof();
}

bool readFixedLevel(std::istringstream& words, GeneratorRules& rules) {
    int level;
    if (!(words >> level)) return false;
    FixedLevel& fixed = rules.fixedLevels[level];
    std::string key;
    while (words >> key) {
        int v;
        if (key == "stars") {
            std::vector<int> stars(3);
            if (!(words >> stars[0] >> stars[1] >> stars[2])) return false;
            fixed.stars = stars;
            continue;
        }
        if (!(words >> v)) return false;
        if (key == "shots") fixed.shots = v;
        else if (key == "targets") fixed.targets = v;
        else if (key == "parity") fixed.parity = v;
        else return false;
    }
    return true;
}

bool readLine(const std::string& name, std::istringstream& words, GeneratorRules& rules) {
    std::vector<double> numbers;
    if (name == "seed") return static_cast<bool>(words >> rules.seed);
    if (name == "rows") return readKeyframes(words, rules.rows);
    if (name == "colours") return readKeyframes(words, rules.colours);
    if (name == "keep_colour") return readKeyframes(words, rules.keepColour);
    if (name == "bubbles_per_shot") return readKeyframes(words, rules.bubblesPerShot);
    if (name == "spare") return readKeyframes(words, rules.spare);
    if (name == "targets") return readKeyframes(words, rules.targets);
    if (name == "long_every") return static_cast<bool>(words >> rules.longEvery);
    if (name == "long_rows_factor") return static_cast<bool>(words >> rules.longRowsFactor);
    if (name == "stars_per_bubble")
        return readNumbers(words, rules.starsPerBubble) && rules.starsPerBubble.size() == 3;
    if (name == "fill_choices") return readNumbers(words, rules.fillChoices);
    if (name == "cannon_colours") return static_cast<bool>(words >> rules.firstCannonColour >> rules.secondCannonColour);
    if (name == "parity") return static_cast<bool>(words >> rules.parity) &&
                                 (rules.parity == "0" || rules.parity == "1" || rules.parity == "random");
    if (name == "booster") {
        int field, level;
        if (!(words >> field >> level)) return false;
        rules.boosterUnlock[field] = level;
        return true;
    }
    if (name == "level") return readFixedLevel(words, rules);
    return false;
}
}  // namespace

GeneratorRules GeneratorRules::parse(std::istream& in, std::vector<std::string>& errors) {
    GeneratorRules rules;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string name;
        if (!(words >> name)) continue;
        if (!readLine(name, words, rules)) errors.push_back("line " + std::to_string(number) + ": cannot read '" + name + "'");
    }
    for (auto [name, keys] : {std::pair{"rows", &rules.rows}, {"colours", &rules.colours},
                              {"keep_colour", &rules.keepColour}, {"bubbles_per_shot", &rules.bubblesPerShot},
                              {"spare", &rules.spare}, {"targets", &rules.targets}}) {
        if (keys->empty()) errors.push_back(std::string("missing rule '") + name + "'");
    }
    if (rules.starsPerBubble.size() != 3) errors.push_back("missing rule 'stars_per_bubble'");
    if (rules.fillChoices.empty()) rules.fillChoices.push_back(0);
    return rules;
}
