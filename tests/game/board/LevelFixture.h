#pragma once
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/LevelRecord.h"
#include "game/board/LevelTable.h"

// A level written as text: one string per row, cells separated by blanks; cells a line does
// not reach are left as they were. A cell is "." for nothing, "T" for a type, "T/V" with a bubble-layer value, and "+A" after either for an
// attachment: "2", "46/2", "1+52", "45/2+131".
class LevelFixture {
public:
    LevelFixture() {
        record.setHeader(LevelHeader::kShots, 30);
        record.setHeader(LevelHeader::kStarOne, 100);
        record.setHeader(LevelHeader::kStarTwo, 200);
        record.setHeader(LevelHeader::kStarThree, 300);
        record.setHeader(LevelHeader::kFirstCannonColour, -1);
        record.setHeader(LevelHeader::kSecondCannonColour, -1);
    }

    LevelFixture& header(int field, float value) {
        record.setHeader(field, value);
        return *this;
    }
    LevelFixture& parity(bool flag) { return header(LevelHeader::kRowParity, flag ? 1.0f : 0.0f); }
    LevelFixture& targets(int n) { return header(LevelHeader::kTargets, static_cast<float>(n)); }

    LevelFixture& rows(const std::vector<std::string>& lines, int firstRow = 0) {
        for (size_t r = 0; r < lines.size(); ++r) row(firstRow + static_cast<int>(r), lines[r]);
        return *this;
    }

    LevelFixture& row(int r, const std::string& line) {
        std::istringstream cells(line);
        std::string cell;
        for (int c = 0; c < LevelRecord::kColumns && cells >> cell; ++c) {
            float t = 0, v = 0, a = 0;
            std::string main = cell == "." ? "0" : cell;
            if (auto plus = main.find('+'); plus != std::string::npos) {
                a = std::stof(main.substr(plus + 1));
                main = main.substr(0, plus);
            }
            if (auto slash = main.find('/'); slash != std::string::npos) {
                v = std::stof(main.substr(slash + 1));
                main = main.substr(0, slash);
            }
            t = std::stof(main);
            record.setType(r, c, t);
            record.setBubble(r, c, v);
            record.setAttachment(r, c, a);
        }
        return *this;
    }

    LevelRecordData record;
};

// A level table built from fixtures and installed in place of the built-in one while alive.
class FixtureTable {
public:
    explicit FixtureTable(const std::map<int, LevelFixture>& levels) {
        int count = levels.empty() ? 1 : levels.rbegin()->first + 1;
        bytes_.assign(static_cast<size_t>(count) * LevelRecord::kBytes, 0);
        for (const auto& [index, fixture] : levels)
            std::memcpy(bytes_.data() + static_cast<size_t>(index) * LevelRecord::kBytes, fixture.record.data(),
                        LevelRecord::kBytes);
        table_ = std::make_unique<LevelTable>(bytes_.data(), bytes_.size());
        LevelTable::setCurrent(table_.get());
    }
    ~FixtureTable() { LevelTable::setCurrent(nullptr); }
    FixtureTable(const FixtureTable&) = delete;
    FixtureTable& operator=(const FixtureTable&) = delete;

private:
    std::vector<unsigned char> bytes_;
    std::unique_ptr<LevelTable> table_;
};
