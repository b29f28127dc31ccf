#include "LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/board/LevelValidator.h"

namespace {
constexpr std::array<int, 6> kColours = {1, 2, 3, 4, 70, 71};

bool isShifted(int row, bool parity) { return parity ? (row % 2 != 0) : (row % 2 == 0); }
bool isCell(int row, int column, bool parity) { return !(isShifted(row, parity) && column == 11); }

int roundToTens(double v) { return std::max(10, static_cast<int>(std::lround(v / 10.0)) * 10); }
}  // namespace

std::uint64_t LevelGenerator::Random::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int LevelGenerator::shotsForHelpValue(int levelIndex, int value) {
    return (levelIndex >= 50 && value >= 21) ? value - value / 10 : value;
}

int LevelGenerator::helpValueForShots(int levelIndex, int shots) {
    if (shotsForHelpValue(levelIndex, shots) == shots) return shots;
    int value = shots;
    while (shotsForHelpValue(levelIndex, value) < shots) ++value;
    return value;
}

GeneratedLevel LevelGenerator::generate(int levelIndex) const {
    const int level = levelIndex + 1;
    Random random(rules_.seed * 1000003ull + static_cast<std::uint64_t>(level));
    GeneratedLevel out;

    int rows = rowsFor(level, random);
    int parity = parityFor(level, random);
    int colours = std::clamp(static_cast<int>(std::lround(rules_.colours.at(level))), 1, 6);
    std::array<int, 6> palette = kColours;
    for (int i = 5; i > 0; --i) std::swap(palette[i], palette[random.below(i + 1)]);

    int bubbles = fillColours(out.record, rows, parity != 0, palette, colours, rules_.keepColour.at(level), random);

    auto fixed = rules_.fixedLevels.find(level);
    int wanted = static_cast<int>(std::lround(rules_.targets.at(level)));
    if (fixed != rules_.fixedLevels.end() && fixed->second.targets) wanted = *fixed->second.targets;
    wanted = std::clamp(wanted, 1, LevelValidator::kMaxTargets);
    int targets = placeTargets(out.record, rows, parity != 0, wanted, random);

    writeHeader(out, levelIndex, bubbles, targets, parity, random);
    return out;
}

int LevelGenerator::rowsFor(int level, Random& random) const {
    (void)random;
    double rows = rules_.rows.at(level);
    if (rules_.longEvery > 0 && level % rules_.longEvery == 0) rows *= rules_.longRowsFactor;
    return std::clamp(static_cast<int>(std::lround(rows)), LevelValidator::kMinLowestRow + 1,
                      LevelValidator::kMaxLowestRow + 1);
}

int LevelGenerator::parityFor(int level, Random& random) const {
    auto fixed = rules_.fixedLevels.find(level);
    if (fixed != rules_.fixedLevels.end() && fixed->second.parity) return *fixed->second.parity != 0;
    if (rules_.parity == "random") return random.below(2);
    return rules_.parity == "1";
}

// Colour patches: a cell continues the colour of a built neighbour (left or above) with the
// rules' chance, else takes any colour of the palette; every palette colour ends up present.
int LevelGenerator::fillColours(LevelRecordData& record, int rows, bool parity, const std::array<int, 6>& palette,
                                int colours, double keep, Random& random) const {
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 12; ++column) {
            if (!isCell(row, column, parity)) continue;
            std::vector<int> near;
            if (column > 0) near.push_back(record.view().type(row, column - 1));
            if (row > 0) {
                int up = isShifted(row, parity) ? column : column - 1;
                for (int c : {up, up + 1}) {
                    if (c >= 0 && c < 12 && record.view().type(row - 1, c) != 0) near.push_back(record.view().type(row - 1, c));
                }
            }
            int colour = (!near.empty() && random.chance(keep)) ? near[random.below(static_cast<int>(near.size()))]
                                                               : palette[random.below(colours)];
            record.setType(row, column, static_cast<float>(colour));
            cells.emplace_back(row, column);
        }
    }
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
        int first = rows * i / wanted, last = std::max(first, rows * (i + 1) / wanted - 1);
        for (int attempt = 0; attempt < 64; ++attempt) {
            int row = first + random.below(last - first + 1);
            int column = random.below(12);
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

    int shots = static_cast<int>(std::ceil(bubbles / rules_.bubblesPerShot.at(level) * rules_.spare.at(level)));
    if (hand && hand->shots) shots = *hand->shots;
    out.helpShots = helpValueForShots(levelIndex, std::max(1, shots));

    for (int i = 0; i < 3; ++i) out.stars[i] = roundToTens(bubbles * rules_.starsPerBubble[i]);
    for (int i = 1; i < 3; ++i) out.stars[i] = std::max(out.stars[i], out.stars[i - 1] + 10);
    if (hand && hand->stars) std::copy(hand->stars->begin(), hand->stars->end(), out.stars.begin());

    for (double& fill : out.fills) fill = rules_.fillChoices[random.below(static_cast<int>(rules_.fillChoices.size()))];

    LevelRecordData& r = out.record;
    r.setHeader(LevelHeader::kShots, static_cast<float>(out.helpShots));
    for (int i = 0; i < 3; ++i) r.setHeader(LevelHeader::kStarOne + i, static_cast<float>(out.stars[i]));
    r.setHeader(LevelHeader::kTargets, static_cast<float>(targets));
    for (int i = 0; i < 4; ++i) r.setHeader(LevelHeader::kFillFirst + i, static_cast<float>(out.fills[i]));
    r.setHeader(LevelHeader::kFirstCannonColour, static_cast<float>(rules_.firstCannonColour));
    r.setHeader(LevelHeader::kSecondCannonColour, static_cast<float>(rules_.secondCannonColour));
    r.setHeader(LevelHeader::kRowParity, static_cast<float>(parity));
    for (auto [field, unlock] : rules_.boosterUnlock) r.setHeader(field, level >= unlock ? 1.0f : 0.0f);
}
