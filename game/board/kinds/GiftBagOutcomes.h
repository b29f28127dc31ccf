#pragma once
#include <functional>
#include <vector>

#include "game/board/BubbleType.h"

// What an opened gift bag becomes in the levels that give bags a fixed outcome: per level
// index and bag kind (66 to 69), the possible outcomes with their shares. Levels the table
// does not list leave an opened bag as it is.
class GiftBagOutcomes {
public:
    enum class Kind { Nothing, Lantern, Tool, AddShots };
    struct Outcome {
        Kind kind = Kind::Nothing;
        // The board lantern's kind (6 to 9), or the tool colour; 0 for a tool colour drawn
        // from the level's tool colours.
        BubbleType value = 0;
        bool operator==(const Outcome& o) const { return kind == o.kind && value == o.value; }
    };
    // One outcome and its share of the draws, 1 / denominator.
    struct Share {
        Outcome outcome;
        int denominator = 1;
    };

    // The shares for a bag kind in a level; null when the level is not listed or the kind is
    // not a gift bag.
    static const std::vector<Share>* sharesFor(int levelIndex, BubbleType bagKind);
    // One outcome from the shares, drawing with `draw` (the process-wide rand()): equal shares
    // take one draw modulo their count; otherwise the leading share takes residue 0 of a draw
    // modulo its denominator and the others share the remaining residues the same way.
    static Outcome pick(const std::vector<Share>& shares, const std::function<int()>& draw);
    // The level indices listed, in table order.
    static std::vector<int> levels();
};
