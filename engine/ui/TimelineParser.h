#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/ui/TimelineData.h"

namespace eng {

// Turns the "timeline" object of a layout file into timeline data. Bad tracks, keys and events
// are skipped with a log line; the rest is kept.
class TimelineParser {
public:
    static std::shared_ptr<TimelineData> parse(const nlohmann::json& timeline);

private:
    static bool parseTrack(const nlohmann::json& json, TimelineTrack& track);
    static bool parseKey(const nlohmann::json& json, TimelineProperty property, TimelineKey& key);
    static bool parseEvent(const nlohmann::json& json, TimelineEventKey& event);
};

}  // namespace eng
