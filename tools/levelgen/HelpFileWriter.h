#pragma once
#include <string>

#include "LevelGenerator.h"

// The text of a level help file ("vardel/help_N.xml"): a property list whose dictionary
// gives the shots, the star scores, the four fill values and five empty colour sequences
// (the game draws the cannon colours while it plays).
class HelpFileWriter {
public:
    static constexpr int kSequences = 5;
    static std::string text(const GeneratedLevel& level);
};
