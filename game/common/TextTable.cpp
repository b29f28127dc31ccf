/*
 * Fills a fixed grid of strings from enciphered text. The file loaders read the bytes and hand
 * them to the byte loaders, which run decipherChecked and then parse, in that order, because parse
 * expects plain text. Parsing writes through store, which drops what lies outside the grid.
 * Loading does not clear first: cells that the new text does not reach keep their old contents
 * until clear is called.
 */
#include "game/common/TextTable.h"

#include <utility>

#include "engine/platform/Log.h"
#include "game/common/AssetFile.h"
#include "game/common/TextCipher.h"

namespace {

constexpr std::size_t kBomSize = 3;

// Length of the UTF-8 sequence starting at s[i], or 0 when it is malformed.
std::size_t utf8SequenceLength(const std::string& s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // Lead bytes 0x80 to 0xC1 and 0xF5 upwards give 0: they are continuation bytes, overlong
    // two-byte forms or values beyond Unicode.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    // Tested before the loop, so that s[i + k] stays inside the string when a sequence is cut off
    // at the end.
    if (length == 0 || i + length > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

bool isUtf8(const std::string& s, std::size_t from) {
    for (std::size_t i = from; i < s.size();) {
        std::size_t length = utf8SequenceLength(s, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

// cell returns a reference, so the text for a position outside the grid needs an object that
// outlives the call.
const std::string kEmpty;

}  // namespace

TextTable::TextTable(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns)) {}

const std::string& TextTable::cell(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
        return kEmpty;
    }
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

// Empties the texts but keeps the number of cells, on which the index arithmetic of cell and store
// depends.
void TextTable::clear() {
    for (auto& c : cells_) {
        c.clear();
    }
}

bool TextTable::loadTableFile(const std::string& path, std::uint8_t key) {
    std::string bytes;
    if (!AssetFile::read(path, bytes)) {
        eng::log("text table %s: cannot read the file", path.c_str());
        return false;
    }
    return loadTableBytes(std::move(bytes), key, path);
}

bool TextTable::loadLineFile(const std::string& path, std::uint8_t key, int firstRow) {
    std::string bytes;
    if (!AssetFile::read(path, bytes)) {
        eng::log("text lines %s: cannot read the file", path.c_str());
        return false;
    }
    return loadLineBytes(std::move(bytes), key, firstRow, path);
}

bool TextTable::loadTableBytes(std::string bytes, std::uint8_t key, const std::string& what) {
    if (!decipherChecked(bytes, key, what)) {
        return false;
    }
    // Reached only after the check has passed, so a refused file leaves the grid as it was.
    parse(bytes, true, 0);
    return true;
}

bool TextTable::loadLineBytes(std::string bytes, std::uint8_t key, int firstRow,
                              const std::string& what) {
    if (!decipherChecked(bytes, key, what)) {
        return false;
    }
    parse(bytes, false, firstRow);
    return true;
}

// A file that is too short for its byte-order mark, or that is not UTF-8 once deciphered (a
// damaged file or one made with another key), is refused whole rather than shown as garbage.
bool TextTable::decipherChecked(std::string& bytes, std::uint8_t key,
                                const std::string& what) const {
    if (bytes.size() < kBomSize) {
        eng::log("text file %s: damaged (%zu bytes, shorter than its byte-order mark)",
                 what.c_str(), bytes.size());
        return false;
    }
    // Works in place: the caller's bytes are plain text from here on, and a second pass with the
    // same key would encipher them again.
    TextCipher::apply(bytes, key);
    if (!isUtf8(bytes, kBomSize)) {
        eng::log("text file %s: damaged (not UTF-8 after deciphering; wrong key?)", what.c_str());
        return false;
    }
    // Only logged, since parse skips three bytes whatever they hold.
    if (bytes.compare(0, kBomSize, "\xEF\xBB\xBF") != 0) {
        eng::log("text file %s: no byte-order mark after deciphering; reading it anyway",
                 what.c_str());
    }
    if (bytes.size() > kBomSize && bytes.back() != '\n') {
        eng::log("text file %s: the last line has no line end (cut short?); it is left out", what.c_str());
    }
    return true;
}

void TextTable::store(int row, int column, std::string text) {
    if (row >= 0 && row < rows_ && column >= 0 && column < columns_) {
        cells_[static_cast<std::size_t>(row * columns_ + column)] = std::move(text);
    }
}

// With tabs separating, "a\tb\nc\n" after the mark gives a at (0, 0), b at (0, 1) and c at (1, 0).
// Without, "a\tb" is one text in column 0.
void TextTable::parse(std::string& bytes, bool tabsSeparate, int firstRow) {
    std::size_t cellStart = kBomSize;
    int row = firstRow;
    int column = 0;
    for (std::size_t i = kBomSize; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n' || (tabsSeparate && c == '\t')) {
            store(row, column, bytes.substr(cellStart, i - cellStart));
            cellStart = i + 1;
            if (c == '\n') {
                ++row;
                column = 0;
            } else {
                ++column;
            }
        } else if (c == '#') {
            // The loop has already passed this byte, so the new line break stays in the text and
            // does not end the row: "a#b\n" is one cell of two lines.
            bytes[i] = '\n';
        }
    }
}
