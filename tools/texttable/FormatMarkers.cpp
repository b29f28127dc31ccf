#include "tools/texttable/FormatMarkers.h"

#include <cstring>

std::vector<std::string> formatMarkers(const std::string& text) {
    std::vector<std::string> markers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && std::strchr("-+ 0123456789.*hlLqjzt", text[end])) ++end;
        // '#' is a line break in the texts, never a flag. A '%' that starts no conversion is kept whole, so that it has to match too.
        markers.push_back(text.substr(i, end < text.size() ? end - i + 1 : end - i));
        i = end < text.size() ? end : text.size();
    }
    return markers;
}

std::string describeMarkers(const std::vector<std::string>& markers) {
    if (markers.empty()) return "none";
    std::string out;
    for (const std::string& m : markers) out += (out.empty() ? "" : " ") + m;
    return out;
}
