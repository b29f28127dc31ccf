/*
 * Fills a fixed table of slots from text and reports bad lines as messages. parse cuts the text at
 * line feeds and numbers the pieces from 1; parseLine then either stores one name or records one
 * problem through error and gives up on that line. A bad line does not stop the ones after it, so
 * one run shows the problems of the whole text. Slots and messages carry over from one parse call
 * to the next.
 */
#include "tools/nametable/NameList.h"

#include <cctype>

#include "tools/common/ToolFiles.h"

namespace {
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The cap of six digits keeps the later std::stoi in range: the largest value it can meet is
// 999999.
bool allDigits(const std::string& s) {
    if (s.empty() || s.size() > 6) {
        return false;
    }
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}
}  // namespace

// definedAt_ holds the line that filled each slot; 0 can mean "free" because parse counts lines
// from 1.
NameList::NameList() : names_(kSlotCount), definedAt_(kSlotCount, 0) {}

void NameList::parse(const std::string& text, const std::string& source,
                     const std::string& layoutDir) {
    source_ = source;
    layoutDir_ = layoutDir;
    std::size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        parseLine(text.substr(start, end - start), number);
        start = end + 1;
        ++number;
    }
}

void NameList::parseLine(const std::string& line, int number) {
    if (line.empty() || line[0] == '#') {
        return;
    }
    if (line.find('\r') != std::string::npos) {
        return error(number, "carriage return in the line (save the file with LF line ends)");
    }
    std::size_t tab = line.find('\t');
    if (tab == std::string::npos) {
        return error(number, "malformed line: expected \"slot<TAB>name\"");
    }
    std::string slotText = line.substr(0, tab);
    std::string name = line.substr(tab + 1);
    if (!allDigits(slotText)) {
        return error(number, "malformed slot number \"" + slotText + "\"");
    }
    int slot = std::stoi(slotText);
    if (slot >= kSlotCount) {
        return error(number, "slot " + slotText + " is outside 0 to 1999");
    }
    if (name.empty() || name.find('\t') != std::string::npos) {
        return error(number, "malformed name (empty, or a second tab)");
    }
    // The cast matters: where char is signed, UTF-8 bytes from 0x80 up would be negative and count
    // as control characters.
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20) {
            return error(number, "control character in the name");
        }
    }
    // The limit counts bytes, not characters: 21 characters of three bytes each just fit.
    if (name.size() > kMaxNameBytes) {
        return error(number, "name \"" + name + "\" is " + std::to_string(name.size()) +
                                 " bytes; at most 63 fit a slot");
    }
    if (definedAt_[slot] != 0) {
        return error(number, "slot " + slotText + " already given on line " +
                                 std::to_string(definedAt_[slot]));
    }
    if (endsWith(name, kLayoutExtension) && !ToolFiles::exists(layoutDir_ + "/" + name)) {
        return error(number, "layout \"" + name + "\" has no file " + layoutDir_ + "/" + name);
    }
    // Reached after all checks, so a rejected line does not claim its slot and a later good line
    // may still fill it.
    definedAt_[slot] = number;
    names_[slot] = name;
}

void NameList::error(int line, const std::string& message) {
    errors_.push_back(source_ + ":" + std::to_string(line) + ": " + message);
}
