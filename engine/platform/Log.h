#pragma once
#include <functional>
#include <string>

namespace eng {

// printf-style log line to stderr (or to the installed sink, for tests).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    using Sink = std::function<void(const std::string&)>;
    // Replaces where log lines go; an empty sink restores stderr. Returns the previous one.
    static Sink setSink(Sink sink);
    // Drops every line, unformatted, until the next setSink.
    static void discard();
    static void write(const std::string& line);
};

}  // namespace eng
