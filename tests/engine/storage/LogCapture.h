/*
 * Swaps the engine's log sink for one that appends to a vector, so a test can check what was
 * logged during the object's life.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/platform/Log.h"

// Collects log lines while alive and puts the previous sink back afterwards.
class LogCapture {
public:
    LogCapture() : old_(eng::Log::setSink([this](const std::string& l) { lines_.push_back(l); })) {}
    // Captures may nest, but must end in reverse order, or the sink of a dead object is put back.
    ~LogCapture() { eng::Log::setSink(old_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& part) const {
        for (const auto& l : lines_) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::string joined() const {
        std::string all;
        for (const auto& l : lines_) all += l + "\n";
        return all;
    }

private:
    std::vector<std::string> lines_;
    eng::Log::Sink old_;
};
