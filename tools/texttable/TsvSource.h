#pragma once
#include <string>
#include <vector>

// A hand-written text source: "id<TAB>cell<TAB>cell..." per line, ids 0 to rows - 1 in any
// order, at most one line per id; '#' at the start of a line makes it a comment; blank lines
// are skipped. Cells may be left off at the end of a line. In `singleCell` form everything after
// the first tab is one cell (tabs included), as the line files hold it.
class TsvSource {
public:
    TsvSource(int rows, int columns, bool singleCell);

    void parse(const std::string& text, const std::string& source);

    const std::vector<std::string>& errors() const { return errors_; }
    const std::string& cell(int row, int column) const;
    bool hasRow(int row) const { return definedAt_[static_cast<std::size_t>(row)] != 0; }
    // The source line of a row (0 when the row is not given).
    int lineOf(int row) const { return definedAt_[static_cast<std::size_t>(row)]; }
    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }

private:
    void parseLine(const std::string& line, int number);
    void error(int line, const std::string& message);

    int rows_;
    int columns_;
    bool singleCell_;
    std::string source_;
    std::vector<std::string> cells_;
    std::vector<int> definedAt_;
    std::vector<std::string> errors_;
};
