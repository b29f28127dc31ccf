/*
 * Turns a tab-separated text into a grid of cells and gathers a message for each line it rejects.
 * parse cuts the text into numbered lines, and parseLine checks one line completely before storing
 * anything from it. A rejected line therefore leaves the grid untouched, and parsing goes on with
 * the next one. The line number kept per row also marks the row as given, which is how duplicates
 * are found.
 */
#include "tools/texttable/TsvSource.h"

#include <cctype>

namespace {
bool isUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        auto lead = static_cast<unsigned char>(s[i]);
        // A length of 0 marks a byte that cannot start a character, such as a stray continuation
        // byte or 0xC0. For "é" (C3 A9) the lead C3 gives 2.
        std::size_t n = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2
                      : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        // Must come before the loop below, which reads up to n - 1 bytes past i.
        if (n == 0 || i + n > s.size()) {
            return false;
        }
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += n;
    }
    return true;
}

std::vector<std::string> splitTabs(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = s.find('\t', start);
        // Empty cells are kept: "a<TAB><TAB>b" gives "a", "" and "b", and a trailing tab adds an
        // empty last cell.
        parts.push_back(s.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) {
            return parts;
        }
        start = tab + 1;
    }
}

bool parseId(const std::string& s, int& id) {
    // Six digits at most keep std::stoi within the range of int, so it cannot throw here.
    if (s.empty() || s.size() > 6) {
        return false;
    }
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    id = std::stoi(s);
    return true;
}
}  // namespace

TsvSource::TsvSource(int rows, int columns, bool singleCell)
    : rows_(rows), columns_(columns), singleCell_(singleCell),
      cells_(static_cast<std::size_t>(rows * columns)), definedAt_(static_cast<std::size_t>(rows)) {}

// Rows lie one after another: with 3 columns, row 2 column 1 is index 7. The caller must keep both
// arguments in range.
const std::string& TsvSource::cell(int row, int column) const {
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

void TsvSource::parse(const std::string& text, const std::string& source) {
    source_ = source;
    std::size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        parseLine(text.substr(start, end - start), number);
        start = end + 1;
        // Skipped and rejected lines count too, so messages match the line numbers of the source.
        ++number;
    }
}

void TsvSource::parseLine(const std::string& line, int number) {
    if (line.empty() || line[0] == '#') {
        return;
    }
    if (line.find('\r') != std::string::npos) {
        return error(number, "carriage return in the line (save the file with LF line ends)");
    }
    if (!isUtf8(line)) {
        return error(number, "the line is not UTF-8");
    }
    std::size_t tab = line.find('\t');
    int id = 0;
    // Without a tab, substr takes the whole line, so a bare "12" is a valid row with no cells.
    if (!parseId(line.substr(0, tab), id)) {
        return error(number, "malformed line: expected a text id, a tab and the texts");
    }
    if (id >= rows_) {
        return error(number, "id " + std::to_string(id) + " is outside 0 to " +
                                 std::to_string(rows_ - 1));
    }
    if (definedAt_[static_cast<std::size_t>(id)] != 0) {
        return error(number, "id " + std::to_string(id) + " already given on line " +
                                 std::to_string(definedAt_[static_cast<std::size_t>(id)]));
    }
    std::vector<std::string> cells;
    if (tab != std::string::npos) {
        cells = singleCell_ ? std::vector<std::string>{line.substr(tab + 1)}
                            : splitTabs(line.substr(tab + 1));
    }
    if (static_cast<int>(cells.size()) > columns_) {
        return error(number, std::to_string(cells.size()) + " cells; the table has " +
                                 std::to_string(columns_) + " columns");
    }
    // Set only after the last check, so a rejected line does not block a later one with the same
    // id.
    definedAt_[static_cast<std::size_t>(id)] = number;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        cells_[static_cast<std::size_t>(id * columns_) + c] = cells[c];
    }
}

void TsvSource::error(int line, const std::string& message) {
    errors_.push_back(source_ + ":" + std::to_string(line) + ": " + message);
}
