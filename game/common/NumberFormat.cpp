/*
 * Turns numbers into label texts, either with fixed patterns or with a pattern from the caller.
 */
#include "game/common/NumberFormat.h"

#include <cmath>
#include <cstdio>

#pragma GCC diagnostic ignored "-Wformat-nonliteral"

std::string formatDecimal(int n) { return std::to_string(n); }

std::string formatColonNumber(int n) { return formatInt(":%d", n); }

std::string formatZeroFilled(int n, int width) {
    char buffer[32];
    // The width counts a minus sign too: -5 at width 4 gives -005.
    std::snprintf(buffer, sizeof buffer, "%0*d", width, n);
    return buffer;
}

std::string formatMinutesSeconds(int seconds) {
    char buffer[32];
    // Minutes do not roll over into hours: 125 gives 02:05 and 3600 gives 60:00.
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

std::string formatTwoInts(int a, int b) { return std::to_string(a) + " " + std::to_string(b); }

// Out-of-range times show as 0 rather than overflowing the conversion.
std::string formatSecondsHundredths(float seconds) {
    // At the limit, 2.0e7 * 100 is 2.0e9, still below the int maximum of 2147483647, so both
    // conversions fit.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 2.0e7f) {
        seconds = 0;
    }
    int whole = static_cast<int>(seconds);
    int hundredths = static_cast<int>(seconds * 100) % 100;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%d.%02d\"", whole, hundredths);
    return buffer;
}

// The format must take exactly one int, as nothing here checks it.
std::string formatInt(const char* format, int n) {
    if (!format) {
        return std::string();
    }
    // The first pass only measures; the second writes into a buffer with one extra byte for the
    // terminator, which is then cut off.
    int size = std::snprintf(nullptr, 0, format, n);
    if (size <= 0) {
        return std::string();
    }
    std::string out(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), format, n);
    out.resize(static_cast<std::size_t>(size));
    return out;
}

std::string replaceNumberPlaceholder(std::string text, int n) {
    const std::string::size_type at = text.find("%d");
    if (at == std::string::npos) {
        return text.empty() ? std::to_string(n) : text;
    }
    // Only the first placeholder is replaced.
    return text.replace(at, 2, std::to_string(n));
}
