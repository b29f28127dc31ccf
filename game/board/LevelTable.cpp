/*
 * Cuts one contiguous block of bytes into fixed-size level records and lets another table stand in
 * for the built-in one.
 */
#include "game/board/LevelTable.h"

// Written by the level generator and linked in from its blob.
extern "C" const unsigned char quillonLevelTableData[];
extern "C" const unsigned char quillonLevelTableDataEnd[];

namespace {
const LevelTable* installed = nullptr;

const unsigned char* emptyRecord() {
    static const unsigned char zeros[LevelRecord::kBytes] = {};
    return zeros;
}
}  // namespace

LevelRecord LevelTable::record(int levelIndex) const {
    if (!hasRecord(levelIndex)) return LevelRecord(emptyRecord());
    return LevelRecord(data_ + static_cast<std::size_t>(levelIndex) * LevelRecord::kBytes);
}

const LevelTable& LevelTable::builtIn() {
    // The size is the distance between the two linked symbols, so the end symbol has to sit right
    // behind the data.
    static const LevelTable table(quillonLevelTableData,
                                  static_cast<std::size_t>(quillonLevelTableDataEnd - quillonLevelTableData));
    return table;
}

const LevelTable& LevelTable::current() { return installed ? *installed : builtIn(); }

// Keeps the pointer alone: the table must outlive its use, and null restores the built-in one.
void LevelTable::setCurrent(const LevelTable* table) { installed = table; }
