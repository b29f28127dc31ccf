#pragma once
#include <cstddef>

#include "game/board/LevelRecord.h"

// The built-in table of level records, one per level, addressed by the 0-based level index.
// Tests put their own small tables in its place with setCurrent.
class LevelTable {
public:
    static constexpr int kLevelCount = 840;

    LevelTable(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    int getLevelCount() const { return static_cast<int>(size_ / LevelRecord::kBytes); }
    bool hasRecord(int levelIndex) const { return levelIndex >= 0 && levelIndex < getLevelCount(); }
    // A level outside the table reads as an empty record.
    LevelRecord record(int levelIndex) const;

    static const LevelTable& builtIn();
    // The table the board reads; the built-in one unless a test installed another.
    static const LevelTable& current();
    static void setCurrent(const LevelTable* table);

private:
    const unsigned char* data_;
    std::size_t size_;
};
