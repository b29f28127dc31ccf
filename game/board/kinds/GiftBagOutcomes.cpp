/*
 * Turns a table of short text codes into weighted outcomes and draws one of them. The rows are
 * parsed once, on the first lookup, into a map that lives as long as the process; sharesFor
 * returns pointers into it, and pick works on such a list with the caller's random source. Levels
 * without a row give null, while a "-" cell gives a real list with the single outcome Nothing, so
 * callers can tell the two apart.
 */
#include "game/board/kinds/GiftBagOutcomes.h"

#include <array>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {
// Per level index, the outcome of each bag kind 66, 67, 68, 69: "L6" to "L9" a board lantern,
// "T" a tool bubble of a drawn colour, "T1" to "T3" one of that colour, "A" an add-shots
// bubble, "-" nothing; shares written "1/2 L6, 1/2 T".
struct Row {
    int level;
    const char* kinds[4];
};

// Each level may appear only once: a second row would replace the first in the parsed map, yet
// levels() would list both. Within a cell, put an unequal larger share first and equal ones after
// it, as pick expects.
constexpr Row kRows[] = {
    {230, {"L6", "-", "-", "-"}},
    {231, {"-", "-", "T", "-"}},
    {232, {"1/2 L7, 1/2 L8", "A", "A", "A"}},
    {233, {"1/4 L6, 1/4 L7, 1/4 L8, 1/4 L9", "T", "T", "T"}},
    {234, {"L9", "L6", "L6", "L6"}},
    {235, {"1/2 T, 1/8 L6, 1/8 L7, 1/8 L8, 1/8 L9", "-", "-", "-"}},
    {236, {"T", "-", "-", "-"}},
    {237, {"T", "-", "-", "-"}},
    {238, {"T", "A", "T", "T"}},
    {239, {"1/4 L6, 1/4 L7, 1/4 L8, 1/4 L9", "-", "-", "-"}},
    {252, {"1/2 L6, 1/2 L7", "-", "-", "-"}},
    {255, {"-", "1/2 A, 1/2 L7", "-", "-"}},
    {283, {"T", "-", "-", "-"}},
    {298, {"1/2 L6, 1/2 T2", "A", "1/2 A, 1/2 T3", "A"}},
    {299, {"1/2 T, 1/8 L6, 1/8 L7, 1/8 L8, 1/8 L9", "1/2 T, 1/8 L6, 1/8 L7, 1/8 L8, 1/8 L9", "T1", "1/2 T, 1/8 L6, 1/8 L7, 1/8 L8, 1/8 L9"}},
    {308, {"L6", "T", "T", "T"}},
    {310, {"1/2 A, 1/2 T", "1/2 L6, 1/2 L7", "1/2 L6, 1/2 L7", "1/2 L6, 1/2 L7"}},
    {321, {"1/2 L9, 1/2 T", "1/2 L9, 1/2 T", "1/2 L9, 1/2 T", "-"}},
    {342, {"1/4 L6, 1/4 L7, 1/4 L8, 1/4 L9", "1/2 L8, 1/2 L9", "1/3 L6, 1/3 L7, 1/3 L9", "-"}},
    {359, {"-", "1/2 L6, 1/2 L9", "1/2 L6, 1/2 L9", "-"}},
    {369, {"L7", "1/2 L6, 1/2 L9", "-", "1/2 L6, 1/2 L7"}},
    {380, {"1/2 T, 1/4 L8, 1/4 L9", "1/2 L8, 1/2 L9", "L8", "1/2 L9, 1/2 T"}},
    {386, {"1/2 L9, 1/2 T", "1/2 L8, 1/2 L9", "1/2 L9, 1/2 T", "-"}},
    {394, {"1/3 L6, 1/3 L8, 1/3 L9", "1/3 L6, 1/3 L8, 1/3 L9", "1/2 L6, 1/2 L9", "-"}},
    {419, {"1/2 L6, 1/2 L9", "T", "1/3 L6, 1/3 L7, 1/3 L9", "-"}},
    {425, {"-", "1/3 L6, 1/3 L8, 1/3 L9", "1/2 L6, 1/2 L7", "1/2 L6, 1/2 L8"}},
    {430, {"1/3 A, 1/3 L6, 1/3 T", "1/2 A, 1/2 L9", "1/2 A, 1/2 L7", "1/3 A, 1/3 L6, 1/3 T"}},
    {447, {"1/3 L6, 1/3 L7, 1/3 L8", "1/3 L6, 1/3 L7, 1/3 L8", "1/3 L6, 1/3 L7, 1/3 L8", "-"}},
    {451, {"1/3 L6, 1/3 L7, 1/3 L8", "1/2 L6, 1/2 L8", "-", "-"}},
    {477, {"1/2 L6, 1/2 L7", "1/2 L6, 1/2 L8", "L9", "-"}},
    {498, {"1/2 L6, 1/2 L7", "1/2 L6, 1/2 T", "1/2 L6, 1/2 T", "1/2 L6, 1/2 L7"}},
    {501, {"1/2 L6, 1/2 L9", "-", "-", "-"}},
    {510, {"1/2 L6, 1/2 L8", "1/2 L6, 1/2 L8", "1/2 L6, 1/2 L9", "1/2 L6, 1/2 L9"}},
    {520, {"1/2 L6, 1/2 L8", "1/2 L6, 1/2 L8", "-", "-"}},
    {546, {"1/2 L6, 1/2 L8", "1/3 L6, 1/3 L7, 1/3 L8", "1/2 L6, 1/2 L9", "-"}},
    {550, {"1/2 L6, 1/2 L8", "-", "-", "-"}},
    {554, {"1/2 L6, 1/2 L9", "L6", "1/2 L6, 1/2 L8", "-"}},
    {559, {"L7", "L6", "1/2 L6, 1/2 L7", "-"}},
    {565, {"1/3 L6, 1/3 L7, 1/3 L8", "1/3 L6, 1/3 L7, 1/3 L9", "1/3 L6, 1/3 L7, 1/3 L9", "-"}},
    {575, {"1/3 L6, 1/3 L7, 1/3 L9", "1/2 L6, 1/2 L9", "1/3 L6, 1/3 L8, 1/3 L9", "-"}},
    {581, {"1/2 L6, 1/2 L9", "T", "L9", "-"}},
    {592, {"1/4 L6, 1/4 L7, 1/4 L8, 1/4 L9", "1/3 L6, 1/3 L7, 1/3 L9", "1/2 L6, 1/2 L7", "-"}},
    {597, {"1/2 L6, 1/2 L8", "1/2 L7, 1/2 L8", "1/2 L6, 1/2 L7", "-"}},
    {598, {"1/3 L6, 1/3 L7, 1/3 L8", "1/3 L6, 1/3 L7, 1/3 L8", "1/2 L6, 1/2 L8", "-"}},
    {602, {"1/2 L6, 1/2 L9", "1/2 L6, 1/2 L7", "-", "-"}},
    {610, {"1/2 L6, 1/2 L9", "1/2 T, 1/4 L6, 1/4 L9", "1/2 L6, 1/2 L9", "1/2 T, 1/4 L6, 1/4 L9"}},
    {639, {"1/3 L7, 1/3 L8, 1/3 L9", "1/2 L6, 1/2 L8", "1/3 L6, 1/3 L8, 1/3 L9", "1/2 L7, 1/2 L9"}},
    {645, {"1/3 L6, 1/3 L7, 1/3 L8", "-", "-", "1/2 L6, 1/2 L9"}},
    {647, {"1/2 L6, 1/2 L7", "1/2 L6, 1/2 L9", "1/2 L6, 1/2 L8", "-"}},
    {659, {"1/3 L6, 1/3 L8, 1/3 L9", "1/2 L6, 1/2 L8", "1/2 L6, 1/2 L7", "1/2 L6, 1/2 L9"}},
    {668, {"1/2 L6, 1/2 L9", "L7", "1/2 L6, 1/2 L8", "1/3 L6, 1/3 L8, 1/3 L9"}},
    {675, {"1/4 L6, 1/4 L7, 1/4 L8, 1/4 L9", "1/3 L6, 1/3 L7, 1/3 L9", "1/2 L6, 1/2 L7", "1/2 L6, 1/2 L8"}},
    {678, {"1/3 L6, 1/3 L7, 1/3 L8", "1/3 L6, 1/3 L7, 1/3 L8", "-", "-"}},
    {682, {"L7", "1/2 L6, 1/2 L8", "1/2 L6, 1/2 L9", "1/2 L8, 1/2 L9"}},
    {683, {"1/2 L6, 1/2 L8", "1/2 L6, 1/2 L9", "L9", "1/2 L6, 1/2 L7"}},
    {706, {"T", "1/2 L6, 1/2 T", "1/2 L6, 1/2 T", "T"}},
    {726, {"1/2 L7, 1/2 L8", "L7", "L6", "1/2 L7, 1/2 L9"}},
    {736, {"1/2 L6, 1/2 L7", "1/2 L8, 1/2 L9", "1/2 L6, 1/2 L9", "1/2 L6, 1/2 L8"}},
    {773, {"1/2 L6, 1/2 L9", "1/3 L7, 1/3 L8, 1/3 L9", "1/2 L6, 1/2 L7", "1/2 L7, 1/2 L9"}},
    {788, {"L8", "L7", "1/2 L6, 1/2 L9", "L9"}},
    {803, {"1/2 L6, 1/2 L8", "1/2 L6, 1/2 L8", "-", "-"}},
    {808, {"1/3 A, 1/3 L9, 1/3 T", "1/3 A, 1/3 L9, 1/3 T", "1/3 A, 1/3 L9, 1/3 T", "1/3 A, 1/3 L9, 1/3 T"}},
    {812, {"1/3 L6, 1/3 L7, 1/3 L9", "1/2 L6, 1/2 L9", "L9", "-"}},
    {818, {"1/3 L6, 1/3 L8, 1/3 L9", "1/3 L6, 1/3 L7, 1/3 L8", "1/2 L6, 1/2 L9", "1/2 L8, 1/2 L9"}},
    {826, {"L7", "L6", "L9", "L8"}},
    {835, {"1/2 L6, 1/2 L8", "L6", "-", "-"}},
};

// "T" gives a Tool with value 0, "T2" a Tool with value 2 and "L7" a Lantern with value 7. An
// unknown or empty code throws, and so does an "L" without a number, so a typing mistake in the
// table shows at the first lookup.
GiftBagOutcomes::Outcome parseOutcome(const std::string& code) {
    using Kind = GiftBagOutcomes::Kind;
    if (code == "-") return {Kind::Nothing, 0};
    if (code == "A") return {Kind::AddShots, 0};
    if (code[0] == 'T') return {Kind::Tool, code.size() > 1 ? std::stoi(code.substr(1)) : 0};
    if (code[0] == 'L') return {Kind::Lantern, std::stoi(code.substr(1))};
    throw std::invalid_argument("unknown gift bag outcome " + code);
}

// Splits at commas, then at spaces, so the blank after a comma does no harm. "1/2 L6, 1/2 T"
// becomes Lantern 6 and Tool 0, each with denominator 2.
std::vector<GiftBagOutcomes::Share> parseCell(const std::string& cell) {
    std::vector<GiftBagOutcomes::Share> shares;
    std::istringstream parts(cell);
    std::string part;
    while (std::getline(parts, part, ',')) {
        std::istringstream words(part);
        std::string first, second;
        words >> first >> second;
        int denominator = 1;
        // Only the part after the slash is read, so a share must be written as 1/n. A lone code
        // has no second word and keeps denominator 1.
        if (!second.empty()) denominator = std::stoi(first.substr(first.find('/') + 1));
        shares.push_back({parseOutcome(second.empty() ? first : second), denominator});
    }
    return shares;
}

using Table = std::map<int, std::array<std::vector<GiftBagOutcomes::Share>, 4>>;

const Table& table() {
    // A function-local static is initialised once even with several threads, and the map is never
    // changed afterwards, which keeps handed-out pointers valid.
    static const Table parsed = [] {
        Table t;
        for (const Row& row : kRows) {
            auto& kinds = t[row.level];
            for (int k = 0; k < 4; ++k) kinds[static_cast<size_t>(k)] = parseCell(row.kinds[k]);
        }
        return t;
    }();
    return parsed;
}
}  // namespace

const std::vector<GiftBagOutcomes::Share>* GiftBagOutcomes::sharesFor(int levelIndex, BubbleType bagKind) {
    if (!BubbleKinds::isGiftBag(bagKind)) return nullptr;
    auto it = table().find(levelIndex);
    if (it == table().end()) return nullptr;
    // The kind test above has to come first, since it keeps this index within 0 to 3 for kinds 66
    // to 69.
    return &it->second[static_cast<size_t>(bagKind - 66)];
}

// For "1/2 T, 1/8 L6, 1/8 L7, 1/8 L8, 1/8 L9" the first draw modulo 2 picks T on 0. Otherwise four
// equal shares are left and a second draw modulo 4 picks one, so each lantern gets 1/2 times 1/4,
// which is 1/8. The draw function must not return negative numbers, as the remainder becomes an
// index.
GiftBagOutcomes::Outcome GiftBagOutcomes::pick(const std::vector<Share>& shares, const std::function<int()>& draw) {
    size_t first = 0;
    while (first < shares.size()) {
        size_t left = shares.size() - first;
        // A single remaining share is taken without a draw, so fixed outcomes do not advance the
        // random sequence.
        if (left == 1) return shares[first].outcome;
        bool equal = true;
        for (size_t i = first; i < shares.size(); ++i) equal = equal && shares[i].denominator == shares[first].denominator;
        if (equal) return shares[first + static_cast<size_t>(draw() % static_cast<int>(left))].outcome;
        // The denominator applies to the chance still left at this point, not to the whole, which
        // is why only the leading share may differ from the rest.
        if (draw() % shares[first].denominator == 0) return shares[first].outcome;
        ++first;
    }
    // Reached only with an empty list; the default outcome is Nothing.
    return {};
}

std::vector<int> GiftBagOutcomes::levels() {
    std::vector<int> out;
    for (const Row& row : kRows) out.push_back(row.level);
    return out;
}
