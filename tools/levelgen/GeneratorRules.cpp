/*
 * Reads a line-based rule text into one rules object. Each line loses its comment, its first word
 * picks a reader, and that reader takes the remaining words from the same stream and reports
 * success as a bool, which the parser turns into a numbered message. After the last line come the
 * checks that need the whole text: required rules, and the pair of bot rules that must appear
 * together. The object is returned even when faults were found, so the caller has to look at the
 * error list before using it.
 */
#include "GeneratorRules.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace {
// A rule given twice keeps its last line.
bool readKeyframes(std::istringstream& words, Keyframes& out) {
    // Keys are stored in the order of the line, and Keyframes::at walks them in that order, so a
    // line lists its levels rising: "rows 1 6 100 12" gives the keys (1, 6) and (100, 12).
    out = Keyframes();
    int level;
    double value;
    bool any = false;
    while (words >> level >> value) {
        out.add(level, value);
        any = true;
    }
    // The loop ends on any failed read; eof tells the end of the line from a word that is not a
    // number, such as "x".
    return any && words.eof();
}

bool readNumbers(std::istringstream& words, std::vector<double>& out) {
    out.clear();
    double v;
    while (words >> v) out.push_back(v);
    return !out.empty() && words.eof();
}

// Keyed by level number from 1, unlike the schedule rules, which use indexes from 0. A second line
// for the same level adds to its entry or overwrites single values, since the map entry is reused:
// "level 12 shots 30" and "level 12 parity 1" together fix both.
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
        // Each key except "stars" takes one whole number, read before the key is compared.
        if (!(words >> v)) return false;
        if (key == "shots") fixed.shots = v;
        else if (key == "targets") fixed.targets = v;
        else if (key == "parity") fixed.parity = v;
        else return false;
    }
    return true;
}

bool readFill(std::istringstream& words, GeneratorRules& rules) {
    static const char* const kNames[4] = {"red", "blue", "green", "yellow"};
    std::string name;
    int from;
    if (!(words >> name >> from) || from < 0) return false;
    for (int i = 0; i < 4; ++i) {
        if (name == kNames[i]) {
            // The slot follows the order of kNames, the same order in which
            // LevelGenerator::writeHeader walks its fills: "fill green 20" sets fillFrom[2] to 20.
            rules.fillFrom[static_cast<size_t>(i)] = from;
            return true;
        }
    }
    return false;
}

bool readNeedsColours(std::istringstream& words, GeneratorRules& rules) {
    int level, colour;
    if (!(words >> level)) return false;
    std::vector<int>& colours = rules.needsColours[level];
    while (words >> colour) {
        // These are the six values LevelGenerator::paletteFor builds its palette from; a value
        // outside them would bring a type onto the board that the palette does not know.
        if (!(colour >= 1 && colour <= 4) && colour != 70 && colour != 71) return false;
        colours.push_back(colour);
    }
    return !colours.empty() && words.eof();
}

bool readFlag(std::istringstream& words, GeneratorRules& rules) {
    FlagRule flag;
    // LevelGenerator::writeFlags uses field - 12 as an index into an array of seven, so the range
    // check here keeps that index within 0 to 6.
    if (!(words >> flag.field) || flag.field < 12 || flag.field > 18) return false;
    std::string key;
    while (words >> key) {
        if (key == "from") {
            if (!(words >> flag.from)) return false;
        } else if (key == "chance") {
            if (!(words >> flag.chance)) return false;
        } else if (key == "on") {
            int level;
            while (words >> level) flag.on.insert(level);
            // The number loop ends by failing on the next key and leaves that word in the stream;
            // clearing the state lets the outer loop read it, as in "flag 13 on 5 9 from 20".
            words.clear();
        } else if (key == "holds") {
            // Takes each word to the end of the line as a kind name, so "holds" has to be the last
            // key.
            std::string kind;
            while (words >> kind) flag.holds.insert(kind);
        } else {
            return false;
        }
    }
    rules.flags.push_back(flag);
    // A flag needs at least one condition: a start level, a list of levels or a kind.
    return flag.from >= 0 || !flag.on.empty() || !flag.holds.empty();
}

bool readNoFlags(std::istringstream& words, GeneratorRules& rules) {
    int level, field;
    if (!(words >> level)) return false;
    std::set<int>& fields = rules.noFlags[level];
    fields.clear();  // a level given twice keeps its last line
    while (words >> field) {
        // Same range as in readFlag, because these fields index the same seven slots.
        if (field < 12 || field > 18) return false;
        fields.insert(field);
    }
    return !fields.empty() && words.eof();
}

// The name is stored as it stands; LevelGenerator::unknownKinds finds those the placer does not
// know. The order of the kind lines matters, since the generator places kinds in this order from
// one random stream and earlier pieces take cells from later ones.
bool readKind(std::istringstream& words, GeneratorRules& rules) {
    KindRule kind;
    if (!(words >> kind.name)) return false;
    std::string key;
    // Tracks whether "first" was given, because the field's default of 0 is itself a valid level
    // index and could not show that it is absent.
    bool first = false;
    while (words >> key) {
        bool ok = true;
        if (key == "first") ok = static_cast<bool>(words >> kind.first), first = true;
        else if (key == "last") ok = static_cast<bool>(words >> kind.last);
        else if (key == "chance") ok = static_cast<bool>(words >> kind.chance);
        else if (key == "count") ok = static_cast<bool>(words >> kind.countMin >> kind.countMax) && kind.countMin >= 1 && kind.countMax >= kind.countMin;
        else if (key == "only") ok = static_cast<bool>(words >> kind.only);
        else if (key == "always") ok = static_cast<bool>(words >> kind.always);
        else ok = false;
        if (!ok) return false;
    }
    rules.kinds.push_back(kind);
    return first;
}

// "ease FACTOR INDEX...": these levels give their spare shots times the factor.
bool readEase(std::istringstream& words, GeneratorRules& rules) {
    double factor;
    int level;
    // The factor multiplies the spare shots, so zero or less would take away the whole shot
    // estimate.
    if (!(words >> factor) || factor <= 0) return false;
    bool any = false;
    while (words >> level) rules.ease[level] = factor, any = true;
    return any && words.eof();
}

// "no_kinds INDEX NAME...": the level never holds these kinds.
bool readNoKinds(std::istringstream& words, GeneratorRules& rules) {
    int level;
    std::string kind;
    if (!(words >> level)) return false;
    // Names from several lines for one level add up in its set; nothing is cleared here, unlike in
    // readNoFlags.
    bool any = false;
    while (words >> kind) rules.noKinds[level].insert(kind), any = true;
    return any;
}

// "bot_stars ONE TWO THREE": positive factors of the lowest, median and best winning score.
bool readBotStars(std::istringstream& words, GeneratorRules& rules) {
    // Read into a local array first, so a faulty line leaves botStarFactors as it was.
    std::array<double, 3> f{};
    if (!(words >> f[0] >> f[1] >> f[2])) return false;
    // The test is written as a negation so that NaN fails too. The limit of 10 also bounds the
    // result: the highest score a table may hold, 100000000, times 10 is 1000000000, which still
    // fits an int.
    if (std::any_of(f.begin(), f.end(), [](double x) { return !(x > 0 && x <= 10); })) return false;
    rules.botStarFactors = f;
    return true;
}

// Picks the reader by the line's first word, which parse has already taken off the stream. An
// unknown name returns false and is reported like a line with bad values.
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
    if (name == "fill") return readFill(words, rules);
    if (name == "needs_colours") return readNeedsColours(words, rules);
    if (name == "flag") return readFlag(words, rules);
    if (name == "no_flags") return readNoFlags(words, rules);
    if (name == "kind") return readKind(words, rules);
    if (name == "ease") return readEase(words, rules);
    if (name == "no_kinds") return readNoKinds(words, rules);
    if (name == "hard_spare") return static_cast<bool>(words >> rules.hardSpareFactor);
    if (name == "intro_spare") return static_cast<bool>(words >> rules.introSpareFactor);
    if (name == "hard_keep_colour") return static_cast<bool>(words >> rules.hardKeepColourFactor);
    if (name == "level") return readFixedLevel(words, rules);
    // Stores the file name only; the caller reads the table and fills botScores.
    if (name == "bot_scores") return static_cast<bool>(words >> rules.botScoresFile);
    if (name == "bot_stars") return readBotStars(words, rules);
    return false;
}
}  // namespace

GeneratorRules GeneratorRules::parse(std::istream& in, std::vector<std::string>& errors) {
    GeneratorRules rules;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Cut before the words are split, so a line with nothing but a comment has no name and is
        // skipped, though it still counts in the line number.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string name;
        if (!(words >> name)) continue;
        if (!readLine(name, words, rules)) errors.push_back("line " + std::to_string(number) + ": cannot read '" + name + "'");
    }
    // Keyframes::at gives 0 for an empty rule, and an empty bubbles_per_shot would then be a
    // divisor of 0 in the shot estimate, so each of these must have keys.
    for (auto [name, keys] : {std::pair{"rows", &rules.rows}, {"colours", &rules.colours},
                              {"keep_colour", &rules.keepColour}, {"bubbles_per_shot", &rules.bubblesPerShot},
                              {"spare", &rules.spare}, {"targets", &rules.targets}}) {
        if (keys->empty()) errors.push_back(std::string("missing rule '") + name + "'");
    }
    // LevelGenerator::writeHeader reads three factors by index without looking at the size.
    if (rules.starsPerBubble.size() != 3) errors.push_back("missing rule 'stars_per_bubble'");
    // Both sides are bools, so the message appears when exactly one of the two rules is given;
    // both or neither is fine.
    if (!rules.botScoresFile.empty() != rules.botStarFactors.has_value())
        errors.push_back("'bot_scores' and 'bot_stars' go together");
    // A single 0 means no lantern is charged, since the generator draws from the positive choices
    // only.
    if (rules.fillChoices.empty()) rules.fillChoices.push_back(0);
    return rules;
}
