/*
 * Formats log lines and sends them to a sink or to stderr. log() builds the line, then
 * Log::write() picks the target under the sink mutex, which keeps lines from different threads
 * apart. The sink runs with that mutex held, so it must not log or change the sink itself.
 */
#include "engine/platform/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}
// Atomic because log() reads it without the mutex; write() checks it again under the mutex.
std::atomic<bool> discarding{false};
}  // namespace

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    Sink old = std::move(currentSink());
    currentSink() = std::move(sink);
    discarding = false;
    return old;
}

void Log::discard() {
    std::lock_guard<std::mutex> lock(sinkMutex());
    currentSink() = nullptr;
    discarding = true;
}

void Log::write(const std::string& line) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (discarding) return;
    if (currentSink()) {
        currentSink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void log(const char* format, ...) {
    if (discarding) return;  // nobody takes the line: do not make it
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up its list, and a long line needs a second pass.
    va_list copy;
    va_copy(copy, args);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    std::string line;
    // 255 characters still fit beside the terminating zero; 256 take the buffer below.
    if (n > 0 && size_t(n) < sizeof small) {
        line.assign(small, size_t(n));
    } else if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        line.assign(buf.data(), static_cast<size_t>(n));
    }
    va_end(args);
    Log::write(line);
}

}  // namespace eng
