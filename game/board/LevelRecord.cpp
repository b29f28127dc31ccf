/*
 * Reads and writes single cells of a level's byte block; both directions share one offset formula
 * and one bounds check, so they cannot drift apart.
 */
#include "game/board/LevelRecord.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {
// Layer 1, row 2, column 3 is 7200 + 96 + 12 = byte 7308.
std::size_t offsetOf(int layer, int row, int column) {
    return static_cast<std::size_t>(layer) * LevelRecord::kLayerBytes +
           static_cast<std::size_t>(row) * LevelRecord::kColumns * 4 + static_cast<std::size_t>(column) * 4;
}

bool inRecord(int layer, int row, int column) {
    return layer >= 0 && layer < LevelRecord::kLayers && row >= 0 && row < LevelRecord::kRows && column >= 0 &&
           column < LevelRecord::kColumns;
}
}  // namespace

float LevelRecord::rawValue(int layer, int row, int column) const {
    if (!inRecord(layer, row, column)) return 0;
    const unsigned char* p = bytes_ + offsetOf(layer, row, column);
    // Built byte by byte, so neither the host's byte order nor the alignment of the data matters.
    std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return std::bit_cast<float>(bits);
}

int LevelRecord::truncate(float value) {
    if (!std::isfinite(value)) return 0;
    // Converting a float outside the int range is undefined, so this must precede the cast.
    if (value >= 2147483648.0f || value < -2147483648.0f) return 0;
    return static_cast<int>(value);
}

// Scans upward from the last row, so the first hit is the answer.
int LevelRecord::lowestTypedRow() const {
    for (int row = kRows - 1; row >= 0; --row) {
        for (int column = 0; column < kColumns; ++column) {
            if (type(row, column) != 0) return row;
        }
    }
    return -1;
}

void LevelRecordData::set(int layer, int row, int column, float value) {
    // Writes outside the record are silently dropped.
    if (!inRecord(layer, row, column)) return;
    std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    unsigned char* p = bytes_.data() + offsetOf(layer, row, column);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(bits >> (8 * i));
}
