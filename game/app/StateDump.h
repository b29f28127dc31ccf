#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {
class CallLogHost;
}
class BubbleLayer;

// The game's state as JSON, for scripted runs and the people who read them: the running
// screen and its open popups, every key of the key-value store, every host-bridge call in
// order, and the board when a level runs (cells, shots, targets, score, result).
class StateDump {
public:
    // Where the host calls come from; null: the dump has none.
    static void setCallLog(std::shared_ptr<eng::CallLogHost> log);
    // Who knows the score of the running level (the autoplay host); unset: the level
    // scene's score in the player store, or null for a board outside a level scene.
    static void setScoreSource(std::function<std::optional<int>()> source);

    static nlohmann::json capture(double simulatedSeconds);
    static nlohmann::json board(const BubbleLayer& board);
    // Every key of the open key-value store with its value, as the dump's "store" shows it.
    static nlohmann::json store();
    // Writes capture() into the file, replacing it whole; false (with a log line) when it cannot.
    static bool write(const std::string& file, double simulatedSeconds);
};
