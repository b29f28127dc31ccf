#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace eng::test {

// Collects log lines while alive (from any thread), then puts the previous sink back.
class LogCapture {
public:
    LogCapture() {
        previous_ = Log::setSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
        });
    }
    ~LogCapture() { Log::setSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    // Lines containing every one of the given pieces.
    size_t count(std::initializer_list<std::string> pieces) const {
        size_t n = 0;
        for (const std::string& line : lines()) {
            bool all = true;
            for (const std::string& piece : pieces) {
                all = all && line.find(piece) != std::string::npos;
            }
            n += all ? 1 : 0;
        }
        return n;
    }
    bool contains(const std::string& piece) const { return count({piece}) > 0; }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

}  // namespace eng::test
