#pragma once
#include <cstdint>
#include <string>
#include <vector>

#ifdef QUILLON_TEXT_KEY
// The key byte of the text files in res/solution, a build setting (CMake QUILLON_TEXT_KEY).
inline constexpr std::uint8_t kTextKey = static_cast<std::uint8_t>(QUILLON_TEXT_KEY);
#endif

// A fixed-size grid of texts read from one of the enciphered text files:
// - table files ("solution/bird.csv" form): a tab ends a cell, a newline ends a row;
// - line files ("solution/bird7.csv" form): each line is one text; tabs are ordinary.
// In both, the first three bytes (a byte-order mark) are skipped, '#' stands for a line break,
// and text after the last newline is not stored. Cells outside the grid are ignored.
// A missing or damaged file stores nothing and writes a log line.
class TextTable {
public:
    TextTable(int rows, int columns);

    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }
    // "" outside the grid.
    const std::string& cell(int row, int column) const;
    void clear();

    bool loadTableFile(const std::string& path, std::uint8_t key);
    // Line n of the file goes to (firstRow + n, column 0).
    bool loadLineFile(const std::string& path, std::uint8_t key, int firstRow);

    // The same from bytes already read (still enciphered); `what` names them in log lines.
    bool loadTableBytes(std::string bytes, std::uint8_t key, const std::string& what);
    bool loadLineBytes(std::string bytes, std::uint8_t key, int firstRow, const std::string& what);

private:
    bool decipherChecked(std::string& bytes, std::uint8_t key, const std::string& what) const;
    void store(int row, int column, std::string text);
    void parse(std::string& bytes, bool tabsSeparate, int firstRow);

    int rows_;
    int columns_;
    std::vector<std::string> cells_;
};
