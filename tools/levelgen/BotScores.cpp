/*
 * Turns a stream of winning scores into a map of rows by level, and one such row into three star
 * scores. The parser strips comments, takes the first line with words as the header and sends
 * later ones through a number check and a range check; a bad line adds one message to the caller's
 * list and reading goes on. The star rule works on a single row and the caller's factors, with no
 * state shared between calls.
 */
#include "BotScores.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {
const std::vector<std::string> kHeader = {"level", "wins", "lowest", "median", "best"};

// 1234 gives lround(123.4) * 10 = 1230, a half goes up so 1235 gives 1240, and 3 would give 0 and
// is lifted to 10.
int roundToTens(double v) { return std::max(10, static_cast<int>(std::lround(v / 10.0)) * 10); }

// The words of a line; false when it holds anything but whole numbers.
bool readWholeNumbers(const std::string& line, std::vector<long long>& out) {
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        size_t used = 0;
        long long value = 0;
        try {
            value = std::stoll(word, &used);
        } catch (...) {
            return false;
        }
        // stoll stops at the first character it cannot use, so "12x" reads as 12 with 2 of 3
        // characters used; comparing the lengths turns such words down.
        if (used != word.size()) return false;
        out.push_back(value);
    }
    return true;
}

std::string checkRow(const std::vector<long long>& v, int levels) {
    if (v.size() != kHeader.size()) return "needs 5 numbers (level wins lowest median best), has " + std::to_string(v.size());
    if (v[0] < 1 || v[0] > levels) return "level " + std::to_string(v[0]) + " is not from 1 to " + std::to_string(levels);
    if (v[1] < 1) return "a level without wins has no row";
    // The rising order makes v[4] the largest, so its one upper limit keeps all three scores
    // within int for the casts in parse.
    if (v[2] < 1 || v[2] > v[3] || v[3] > v[4] || v[4] > 100000000)
        return "the scores must rise from lowest to median to best, above 0";
    return "";
}
}  // namespace

std::map<int, BotScore> BotScores::parse(std::istream& in, int levels, std::vector<std::string>& errors) {
    std::map<int, BotScore> out;
    std::string line;
    int number = 0;
    bool header = false;
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> names;
        for (std::string w; words >> w;) names.push_back(w);
        if (names.empty()) continue;
        auto fault = [&](const std::string& what) { errors.push_back("line " + std::to_string(number) + ": " + what); };
        if (!header) {
            // Set even when the names are wrong, so a bad header costs one message and is not read
            // again as data.
            header = true;
            if (names != kHeader) fault("the first row must name the columns: level wins lowest median best");
            continue;
        }
        std::vector<long long> v;
        if (!readWholeNumbers(line, v)) {
            fault("holds something other than whole numbers");
            continue;
        }
        if (std::string why = checkRow(v, levels); !why.empty()) {
            fault(why);
            continue;
        }
        int level = static_cast<int>(v[0]);
        // The first row of a level stays; a second one is reported and dropped.
        if (out.count(level)) {
            fault("level " + std::to_string(level) + " has a row already");
            continue;
        }
        out[level] = BotScore{static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3]), static_cast<int>(v[4])};
    }
    if (!header) errors.push_back("the table is empty: no header row");
    return out;
}

std::array<int, 3> BotScores::stars(const BotScore& score, const std::array<double, 3>& factors) {
    std::array<int, 3> out = {roundToTens(score.lowest * factors[0]), roundToTens(score.median * factors[1]),
                              roundToTens(score.best * factors[2])};
    // Runs upwards so that each step sees the score before it already raised: 200, 200, 200
    // becomes 200, 210, 220.
    for (size_t i = 1; i < out.size(); ++i) out[i] = std::max(out[i], out[i - 1] + 10);
    return out;
}
