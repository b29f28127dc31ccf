#pragma once
#include <cstdint>

// The cell a delayed call-back works on: {row, column} or {row, column, flag, 0}. Made by the
// builder of an action sequence and freed by the sequence's last step (freeCellData); the
// call-back re-reads its cell when it runs.
struct CellActionData {
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::int32_t flag = 0;
    std::int32_t extra = 0;

    static CellActionData* make(int row, int column) { return new CellActionData{row, column, 0, 0}; }
    static CellActionData* make(int row, int column, bool flag) {
        return new CellActionData{row, column, flag ? 1 : 0, 0};
    }
};
