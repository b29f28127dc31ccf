#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <string>

#include <vector>

#include "GeneratorRules.h"
#include "game/board/LevelRecord.h"

// One generated level: its table record and what its help file says.
struct GeneratedLevel {
    LevelRecordData record;
    int helpShots = 0;             // "remainCount" as written (before the game's reduction)
    std::array<int, 3> stars{};
    std::array<double, 4> fills{};  // help-file order red, blue, green, yellow
    std::set<std::string> kinds;     // the special kinds the level holds
};

// Turns the rules into plain-colour levels with rescue targets. Each level draws from its
// own random stream (seeded from the rules' seed and the level), so one level's output does
// not move when another level's rules change.
class LevelGenerator {
public:
    explicit LevelGenerator(const GeneratorRules& rules) : rules_(rules) {}

    GeneratedLevel generate(int levelIndex) const;
    // Kind names of the rules that the generator cannot place.
    std::vector<std::string> unknownKinds() const;

    // The game gives levels from index 50 on fewer shots than the help file says (a tenth
    // less from 21 on); this is the value that yields `shots` after that reduction.
    static int helpValueForShots(int levelIndex, int shots);
    static int shotsForHelpValue(int levelIndex, int value);

    class Random {
    public:
        explicit Random(std::uint64_t seed) : state_(seed) {}
        std::uint64_t next();
        int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
        bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }

    private:
        std::uint64_t state_;
    };

private:
    int rowsFor(int level, Random& random) const;
    int parityFor(int level, Random& random) const;
    int fillColours(LevelRecordData& record, int rows, bool parity, const std::array<int, 6>& palette,
                    int colours, double keep, Random& random) const;
    std::array<int, 6> paletteFor(int levelIndex, int& colours, Random& random) const;
    void placeSpecials(GeneratedLevel& out, int levelIndex, int rows, bool parity, Random& random) const;
    void writeFlags(GeneratedLevel& out, int levelIndex, Random& random) const;
    double spareFor(int levelIndex) const;
    int placeTargets(LevelRecordData& record, int rows, bool parity, int wanted, Random& random) const;
    void writeHeader(GeneratedLevel& out, int levelIndex, int bubbles, int targets, int parity, Random& random) const;

    const GeneratorRules& rules_;
};
