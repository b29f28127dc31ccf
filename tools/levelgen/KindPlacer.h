#pragma once
#include <string>
#include <vector>

#include "LevelGenerator.h"
#include "game/board/BubbleType.h"

// Puts the special kinds of the level content on a board of plain colours. Every kind goes
// on plain-colour cells that carry nothing (so rescue targets stay where they are) and below
// the top row; a kind's variants are the type-layer or attachment values it can take.
class KindPlacer {
public:
    struct Board {
        LevelRecordData& record;
        int levelIndex;
        int rows;
        bool parity;
    };

    static bool knows(const std::string& name);
    // Places `count` pieces of the kind; with `everyVariant` each variant once first. The
    // gift bags and cannons of a listed level take the variants its table names. Returns how
    // many were placed.
    static int place(const std::string& name, const Board& board, int count, bool everyVariant,
                     LevelGenerator::Random& random);
    // The variants the kind may take on this level (the gift bags of a bag level that open
    // into something, the cannons its fire-mode row names, or all).
    static std::vector<BubbleType> variants(const std::string& name, int levelIndex);
    // Whether a level is in a built-in list named by a kind rule: "gift_bags" (the levels
    // whose bags have outcomes), "fire_modes" (the levels whose cannons have a fire mode).
    static bool inList(const std::string& list, int levelIndex);
};
