#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/board/LevelRecord.h"

// Checks one level record against the rules the board relies on when it builds a level:
// the value sets of every layer, the row range, the rescue-target count, the colours, and
// cells that would be built off the board or silently dropped; with the level's place, the
// content rules of its kinds and booster flags. Returns one line per fault.
class LevelValidator {
public:
    static constexpr int kMinLowestRow = 7;
    static constexpr int kMaxLowestRow = 92;
    static constexpr int kMaxTargets = 34;
    static constexpr int kMaxQuestionMarks = 200;

    static std::vector<std::string> check(const LevelRecord& record);
    // The same, and the content rules of the level in its place in the game: which kinds
    // and booster flags the level at `levelIndex` may hold, with its help file's four fill
    // values (file order red, blue, green, yellow). Faults name the level, cell and rule.
    static std::vector<std::string> check(const LevelRecord& record, int levelIndex, const std::array<float, 4>& fills);

    static bool isTypeValue(int value);
    static bool isBubbleValue(int value);
    static bool isAttachmentValue(int value);

private:
    static void checkHeader(const LevelRecord& record, std::vector<std::string>& faults);
    static void checkCells(const LevelRecord& record, std::vector<std::string>& faults);
    static void checkCell(const LevelRecord& record, int row, int column, std::vector<std::string>& faults);
    static void checkContent(const LevelRecord& record, int levelIndex, const std::array<float, 4>& fills,
                             std::vector<std::string>& faults);
    static void checkChains(const LevelRecord& record, std::vector<std::string>& faults);
    static void checkFlags(const LevelRecord& record, int levelIndex, std::vector<std::string>& faults);
};
