/*
 * Generates a whole level from the rules: size and colours first, then rescue targets, then
 * special kinds, and last the header values and flags. Each step uses what earlier ones left, in
 * the record or in the set of placed kinds, so their order is fixed. All chance comes from one
 * random stream per level, seeded from the rules' seed and the level number, which makes a level
 * repeatable and independent of the others. Rules are looked up partly by level number from 1 and
 * partly by index from 0.
 */
#include "LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "KindPlacer.h"
#include "game/board/LevelValidator.h"
#include "game/dialogs/HardLevels.h"

namespace {
// The four first colours come in a per-level order; purple and the second blue only join
// from the fifth and sixth colour on.
constexpr std::array<int, 4> kFirstColours = {1, 2, 3, 4};
constexpr std::array<int, 2> kLateColours = {70, 71};

// Must match the copy in KindPlacer.cpp, since both decide which rows lack column 11.
bool isShifted(int row, bool parity) { return parity ? (row % 2 != 0) : (row % 2 == 0); }
bool isCell(int row, int column, bool parity) { return !(isShifted(row, parity) && column == 11); }

int roundToTens(double v) { return std::max(10, static_cast<int>(std::lround(v / 10.0)) * 10); }
}  // namespace

// This is the SplitMix64 generator: the state moves on by a fixed odd step and the result is a
// scrambled copy of it. The unsigned sums and products are meant to wrap. Changing a constant or a
// shift changes the levels that a seed gives.
std::uint64_t LevelGenerator::Random::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// From index 50 on, values of 21 and more lose a tenth, rounded down: 20 stays 20, 21 becomes 19
// and 30 becomes 27.
int LevelGenerator::shotsForHelpValue(int levelIndex, int value) {
    return (levelIndex >= 50 && value >= 21) ? value - value / 10 : value;
}

// The inverse of shotsForHelpValue: counts up to the first value that yields the wanted shots. For
// 27 shots at index 50, 27 gives 25, 28 gives 26 and 29 gives 27, so the answer is 29. One step up
// raises the result by 0 or 1, so the search cannot jump past the target.
int LevelGenerator::helpValueForShots(int levelIndex, int shots) {
    if (shotsForHelpValue(levelIndex, shots) == shots) return shots;
    int value = shots;
    while (shotsForHelpValue(levelIndex, value) < shots) ++value;
    return value;
}

GeneratedLevel LevelGenerator::generate(int levelIndex) const {
    const int level = levelIndex + 1;
    // Every later step draws from this one stream, so an added, removed or moved draw changes all
    // that follows it in the level. Other levels have their own seed and stay as they are.
    Random random(rules_.seed * 1000003ull + static_cast<std::uint64_t>(level));
    GeneratedLevel out;

    int rows = rowsFor(level, random);
    int parity = parityFor(level, random);
    int colours = 0;
    std::array<int, 6> palette = paletteFor(levelIndex, colours, random);
    double keep = rules_.keepColour.at(level) * (isHardLevel(levelIndex) ? rules_.hardKeepColourFactor : 1.0);

    int bubbles = fillColours(out.record, rows, parity != 0, palette, colours, keep, random);

    auto fixed = rules_.fixedLevels.find(level);
    // The rule's value, or the one fixed by hand, goes through the same clamp, so a level asks for
    // at least one target.
    int wanted = static_cast<int>(std::lround(rules_.targets.at(level)));
    if (fixed != rules_.fixedLevels.end() && fixed->second.targets) wanted = *fixed->second.targets;
    wanted = std::clamp(wanted, 1, LevelValidator::kMaxTargets);
    // Targets go in before the special kinds, which then leave these cells alone because they
    // carry an attachment. The number really placed, not the number wanted, goes to the header.
    int targets = placeTargets(out.record, rows, parity != 0, wanted, random);

    placeSpecials(out, levelIndex, rows, parity != 0, random);
    writeHeader(out, levelIndex, bubbles, targets, parity, random);
    writeFlags(out, levelIndex, random);
    return out;
}

std::vector<std::string> LevelGenerator::unknownKinds() const {
    std::vector<std::string> unknown;
    for (const KindRule& kind : rules_.kinds)
        if (!KindPlacer::knows(kind.name)) unknown.push_back(kind.name);
    return unknown;
}

// The colours a level must hold (its lantern tutorials) lead the palette, so that they are
// among the colours in play.
std::array<int, 6> LevelGenerator::paletteFor(int levelIndex, int& colours, Random& random) const {
    std::array<int, 4> first = kFirstColours;
    // A Fisher-Yates shuffle: the last slot swaps with any of the four, the next with any of the
    // first three, and so on, which takes three draws.
    for (int i = 3; i > 0; --i) std::swap(first[i], first[random.below(i + 1)]);
    std::vector<int> order;
    // Needed colours come first, then the shuffled four, then the late two, each skipped if
    // already in. With 3 and 70 needed, the order starts 3, 70 and goes on with 1, 2 and 4 in
    // shuffled order, then 71.
    if (auto needs = rules_.needsColours.find(levelIndex); needs != rules_.needsColours.end()) order = needs->second;
    for (int c : first)
        if (std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
    for (int c : kLateColours)
        if (std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
    std::array<int, 6> palette{};
    std::copy_n(order.begin(), 6, palette.begin());
    // Only the first `colours` entries of the palette are used on the board, and the count goes
    // back to the caller through the reference.
    colours = std::clamp(static_cast<int>(std::lround(rules_.colours.at(levelIndex + 1))), 1, 6);
    int needed = rules_.needsColours.count(levelIndex) ? static_cast<int>(rules_.needsColours.at(levelIndex).size()) : 0;
    // A level that needs two colours gets at least two, even where the rule says one; otherwise a
    // needed colour would fall outside the part in use.
    colours = std::max(colours, needed);
    return palette;
}

void LevelGenerator::placeSpecials(GeneratedLevel& out, int levelIndex, int rows, bool parity, Random& random) const {
    // Holds a reference to the level's record, so the placer writes straight into the result.
    KindPlacer::Board board{out.record, levelIndex, rows, parity};
    for (const KindRule& kind : rules_.kinds) {
        if (levelIndex < kind.first || levelIndex > kind.last) continue;
        if (!kind.only.empty() && !KindPlacer::inList(kind.only, levelIndex)) continue;
        if (auto off = rules_.noKinds.find(levelIndex); off != rules_.noKinds.end() && off->second.count(kind.name)) continue;
        bool first = levelIndex == kind.first;
        bool always = !kind.always.empty() && KindPlacer::inList(kind.always, levelIndex);
        // On the first level, and on a level from the `always` list, the kind is placed without
        // drawing a chance, so such a level uses one random number fewer here.
        if (!first && !always && !random.chance(kind.chance)) continue;
        // "count 2 4" gives 2 plus a draw from 0 to 2, so 2, 3 or 4.
        int count = kind.countMin + random.below(kind.countMax - kind.countMin + 1);
        // The kind is noted only if a piece found room, because writeFlags sets the `holds` flags
        // from this set.
        if (KindPlacer::place(kind.name, board, count, first, random) > 0) out.kinds.insert(kind.name);
    }
}

// Header fields 12 to 18: the rules' flags, then the levels that keep some of them off.
void LevelGenerator::writeFlags(GeneratedLevel& out, int levelIndex, Random& random) const {
    std::array<bool, 7> on{};
    for (const FlagRule& flag : rules_.flags) {
        bool set = flag.on.count(levelIndex) > 0;
        // The chance is drawn only if the level is not listed under `on`, because || stops at the
        // first true.
        if (flag.from >= 0 && levelIndex >= flag.from) set = set || random.chance(flag.chance);
        for (const std::string& kind : flag.holds) set = set || out.kinds.count(kind) > 0;
        // Several rules may name one field; any of them that applies turns it on.
        on[static_cast<size_t>(flag.field - 12)] = on[static_cast<size_t>(flag.field - 12)] || set;
    }
    // Comes after all the rules, so a field kept off wins over a flag that would set it.
    if (auto off = rules_.noFlags.find(levelIndex); off != rules_.noFlags.end())
        for (int field : off->second) on[static_cast<size_t>(field - 12)] = false;
    for (int field = 12; field <= 18; ++field)
        out.record.setHeader(field, on[static_cast<size_t>(field - 12)] ? 1.0f : 0.0f);
}

// Hard levels give fewer spare shots; the level where a kind is first met gives more, unless
// it is a hard one too (index 15: its mark promises a hard level).
double LevelGenerator::spareFor(int levelIndex) const {
    double spare = rules_.spare.at(levelIndex + 1);
    // Applies before the hard-level return below, so an eased hard level gets both factors.
    if (auto eased = rules_.ease.find(levelIndex); eased != rules_.ease.end()) spare *= eased->second;
    if (isHardLevel(levelIndex)) return spare * rules_.hardSpareFactor;
    // Multiplies once for each kind that starts here: two new kinds with a factor of 1.5 give 2.25
    // times the spare.
    for (const KindRule& kind : rules_.kinds)
        if (kind.first == levelIndex) spare *= rules_.introSpareFactor;
    return spare;
}

int LevelGenerator::rowsFor(int level, Random& random) const {
    (void)random;
    double rows = rules_.rows.at(level);
    // `level` counts from 1, so 5 makes levels 5, 10 and 15 long ones. The test for above 0 also
    // keeps the remainder from dividing by 0.
    if (rules_.longEvery > 0 && level % rules_.longEvery == 0) rows *= rules_.longRowsFactor;
    // Rounded after the long factor: 10.4 * 1.5 = 15.6 gives 16 rows. The limits name the lowest
    // row counted from 0, hence the + 1 for a number of rows.
    return std::clamp(static_cast<int>(std::lround(rows)), LevelValidator::kMinLowestRow + 1,
                      LevelValidator::kMaxLowestRow + 1);
}

int LevelGenerator::parityFor(int level, Random& random) const {
    auto fixed = rules_.fixedLevels.find(level);
    // A parity fixed by hand skips the random draw, which shifts the later draws of this level;
    // any value but 0 counts as 1.
    if (fixed != rules_.fixedLevels.end() && fixed->second.parity) return *fixed->second.parity != 0;
    if (rules_.parity == "random") return random.below(2);
    return rules_.parity == "1";
}

// Colour patches: a cell continues the colour of a built neighbour (left or above) with the
// rules' chance, else takes any colour of the palette; every palette colour ends up present.
int LevelGenerator::fillColours(LevelRecordData& record, int rows, bool parity, const std::array<int, 6>& palette,
                                int colours, double keep, Random& random) const {
    // Remembers each real cell, for the repair at the end and for the bubble count that shots and
    // stars are based on.
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 12; ++column) {
            if (!isCell(row, column, parity)) continue;
            std::vector<int> near;
            if (column > 0) near.push_back(record.view().type(row, column - 1));
            if (row > 0) {
                // A cell touches two cells in the row above: column 4 of a shifted row lies under
                // columns 4 and 5, column 4 of a full row under 3 and 4.
                int up = isShifted(row, parity) ? column : column - 1;
                for (int c : {up, up + 1}) {
                    if (c >= 0 && c < 12 && record.view().type(row - 1, c) != 0) near.push_back(record.view().type(row - 1, c));
                }
            }
            // A colour that several neighbours share is listed several times and so is more
            // likely: with 1, 1 and 3 nearby, 1 comes up two times in three.
            int colour = (!near.empty() && random.chance(keep)) ? near[random.below(static_cast<int>(near.size()))]
                                                               : palette[random.below(colours)];
            record.setType(row, column, static_cast<float>(colour));
            cells.emplace_back(row, column);
        }
    }
    // Long patches can crowd a colour out, so one that is missing is written over a random cell.
    // The number of cells does not change.
    for (int i = 0; i < colours; ++i) {
        bool present = false;
        for (auto [r, c] : cells) present = present || record.view().type(r, c) == palette[i];
        if (!present) {
            auto [r, c] = cells[random.below(static_cast<int>(cells.size()))];
            record.setType(r, c, static_cast<float>(palette[i]));
        }
    }
    return static_cast<int>(cells.size());
}

// Rescue targets go on distinct bubbles spread evenly over the rows: the board is cut into
// as many bands as there are targets and each band holds one.
int LevelGenerator::placeTargets(LevelRecordData& record, int rows, bool parity, int wanted, Random& random) const {
    int placed = 0;
    for (int i = 0; i < wanted; ++i) {
        // 10 rows and 3 targets give the bands 0 to 2, 3 to 5 and 6 to 9. With more targets than
        // rows a band would end before it starts; max() then makes it a single row, which several
        // targets may share.
        int first = rows * i / wanted, last = std::max(first, rows * (i + 1) / wanted - 1);
        // A band that offers no usable cell in 64 tries gets no target, so the result can be below
        // `wanted`.
        for (int attempt = 0; attempt < 64; ++attempt) {
            int row = first + random.below(last - first + 1);
            int column = random.below(12);
            // The attachment check keeps two targets off the same bubble where bands share a row.
            if (!isCell(row, column, parity) || record.view().attachment(row, column) != 0) continue;
            record.setAttachment(row, column, 52);
            ++placed;
            break;
        }
    }
    return placed;
}

void LevelGenerator::writeHeader(GeneratedLevel& out, int levelIndex, int bubbles, int targets, int parity,
                                 Random& random) const {
    const int level = levelIndex + 1;
    auto fixed = rules_.fixedLevels.find(level);
    const FixedLevel* hand = fixed != rules_.fixedLevels.end() ? &fixed->second : nullptr;

    // 90 bubbles at 3 a shot with a spare of 1.25 make 37.5, rounded up to 38 shots.
    int shots = static_cast<int>(std::ceil(bubbles / rules_.bubblesPerShot.at(level) * spareFor(levelIndex)));
    if (hand && hand->shots) shots = *hand->shots;
    // Stored as the help value, which is higher than the shots wherever shotsForHelpValue takes a
    // tenth off; at least one shot is given.
    out.helpShots = helpValueForShots(levelIndex, std::max(1, shots));

    for (int i = 0; i < 3; ++i) out.stars[i] = roundToTens(bubbles * rules_.starsPerBubble[i]);
    // Rounding can make neighbours equal, so each score is raised to at least ten above the one
    // before.
    for (int i = 1; i < 3; ++i) out.stars[i] = std::max(out.stars[i], out.stars[i - 1] + 10);
    // Where the bot won the level, its scores set the stars.
    if (auto bot = rules_.botScores.find(level); bot != rules_.botScores.end() && rules_.botStarFactors)
        out.stars = BotScores::stars(bot->second, *rules_.botStarFactors);
    // Comes last so that values fixed by hand win over both the bubble rule and the bot's scores;
    // they are taken as given, without rounding or spacing.
    if (hand && hand->stars) std::copy(hand->stars->begin(), hand->stars->end(), out.stars.begin());

    // A lantern charges only from the level whose tutorial brings it in.
    std::vector<double> positive;
    for (double f : rules_.fillChoices)
        if (f > 0) positive.push_back(f);
    for (size_t i = 0; i < out.fills.size(); ++i) {
        int from = rules_.fillFrom[i];
        // A start of -1 means the lantern never charges. The check for an empty list keeps the
        // draw below from having nothing to choose from.
        bool charged = from >= 0 && levelIndex >= from && !positive.empty();
        out.fills[i] = charged ? positive[static_cast<size_t>(random.below(static_cast<int>(positive.size())))] : 0.0;
    }

    LevelRecordData& r = out.record;
    // The same number that HelpFileWriter prints as remainCount, so record and help file agree.
    r.setHeader(LevelHeader::kShots, static_cast<float>(out.helpShots));
    for (int i = 0; i < 3; ++i) r.setHeader(LevelHeader::kStarOne + i, static_cast<float>(out.stars[i]));
    r.setHeader(LevelHeader::kTargets, static_cast<float>(targets));
    for (int i = 0; i < 4; ++i) r.setHeader(LevelHeader::kFillFirst + i, static_cast<float>(out.fills[i]));
    r.setHeader(LevelHeader::kFirstCannonColour, static_cast<float>(rules_.firstCannonColour));
    r.setHeader(LevelHeader::kSecondCannonColour, static_cast<float>(rules_.secondCannonColour));
    // Must be the parity the board was filled with, since it decides which rows have 11 cells.
    r.setHeader(LevelHeader::kRowParity, static_cast<float>(parity));
}
