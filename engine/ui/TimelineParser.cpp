/*
 * Reads a timeline's JSON in one pass: tracks with their keys first, then events, then named
 * animations. Each helper fills an object owned by its caller and returns false when the entry is
 * to be dropped, so a half-filled track, key or event never reaches the result. Along the way the
 * highest frame seen is gathered, and it sets the least duration. Tracks keep their file order,
 * while keys and events end up sorted by frame.
 */
#include "engine/ui/TimelineParser.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/ui/LayoutJson.h"

namespace eng {
namespace {

using Json = nlohmann::json;

const std::pair<const char*, TimelineProperty> kProperties[] = {
    {"position", TimelineProperty::Position}, {"scale", TimelineProperty::Scale},
    {"rotation", TimelineProperty::Rotation}, {"opacity", TimelineProperty::Opacity},
    {"color", TimelineProperty::Color},       {"visible", TimelineProperty::Visible},
    {"frame", TimelineProperty::Frame},
};

// Matches the whole name, case included; on failure the property is left as it was.
bool propertyFromName(const std::string& name, TimelineProperty& property) {
    for (const auto& [text, value] : kProperties) {
        if (name == text) {
            property = value;
            return true;
        }
    }
    return false;
}

int valueCount(TimelineProperty p) {
    switch (p) {
        case TimelineProperty::Position:
        case TimelineProperty::Scale: return 2;
        case TimelineProperty::Color: return 3;
        default: return 1;
    }
}

// Returns a reference, so the empty list is static and outlives the call. A missing field gives
// the empty list silently, and one of another type is logged.
const Json& arrayField(const Json& object, const char* key) {
    static const Json kEmpty = Json::array();
    if (!LayoutJson::has(object, key)) return kEmpty;
    // Indexing a const object needs the key to exist, hence the check before it.
    const Json& v = object[key];
    if (v.is_array()) return v;
    log("timeline: '%s' is not a list; ignored", key);
    return kEmpty;
}

}  // namespace

bool TimelineParser::parseKey(const Json& json, TimelineProperty property, TimelineKey& key) {
    if (!json.is_object() || !LayoutJson::has(json, "frame")) return false;
    // Negative frames are moved to the start: -5 becomes 0.
    key.frame = std::max(0, LayoutJson::getInt(json, "frame", 0));
    std::string ease = LayoutJson::getString(json, "ease", "linear");
    // An unknown ease costs only the easing; the key itself is kept.
    if (!TimelineEasing::fromName(ease, key.ease)) {
        log("timeline: unknown ease '%s'; linear used", ease.c_str());
        key.ease = TimelineEase::Linear;
    }
    // Frame keys carry names instead of numbers, so they return before the "value" check and need
    // at least one of the two names.
    if (property == TimelineProperty::Frame) {
        key.spriteFrame = LayoutJson::getString(json, "spriteFrame");
        key.image = LayoutJson::getString(json, "image");
        return !key.spriteFrame.empty() || !key.image.empty();
    }
    if (!LayoutJson::has(json, "value")) return false;
    // A position key asks for two numbers, a color key for three, an opacity key for one.
    return LayoutJson::readNumbers(json["value"], key.values, valueCount(property));
}

bool TimelineParser::parseTrack(const Json& json, TimelineTrack& track) {
    if (!json.is_object()) return false;
    std::string property = LayoutJson::getString(json, "property");
    // Must come before the keys are read, since the property decides what each key has to hold.
    if (!propertyFromName(property, track.property)) {
        log("timeline: unknown property '%s'; track skipped", property.c_str());
        return false;
    }
    track.path = LayoutJson::getString(json, "node");
    track.tag = LayoutJson::getInt(json, "tag", -1);
    for (const Json& k : arrayField(json, "keys")) {
        TimelineKey key;
        if (parseKey(k, track.property, key)) {
            track.keys.push_back(std::move(key));
        } else {
            log("timeline: bad %s key of '%s'; skipped", property.c_str(), track.path.c_str());
        }
    }
    // The stable sort keeps keys on the same frame in file order. The caller also relies on the
    // sorting to find the last frame at the back.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const TimelineKey& a, const TimelineKey& b) { return a.frame < b.frame; });
    return !track.keys.empty();
}

bool TimelineParser::parseEvent(const Json& json, TimelineEventKey& event) {
    if (!json.is_object() || !LayoutJson::has(json, "frame")) return false;
    event.frame = std::max(0, LayoutJson::getInt(json, "frame", 0));
    event.name = LayoutJson::getString(json, "name");
    event.path = LayoutJson::getString(json, "node");
    event.tag = LayoutJson::getInt(json, "tag", -1);
    return !event.name.empty();
}

std::shared_ptr<TimelineData> TimelineParser::parse(const Json& timeline) {
    auto data = std::make_shared<TimelineData>();
    if (!timeline.is_object()) return data;
    int lastFrame = 0;
    for (const Json& t : arrayField(timeline, "tracks")) {
        TimelineTrack track;
        if (!parseTrack(t, track)) continue;
        // A track that was accepted has at least one key, so back() is valid here.
        lastFrame = std::max(lastFrame, track.keys.back().frame);
        data->tracks.push_back(std::move(track));
    }
    for (const Json& e : arrayField(timeline, "events")) {
        TimelineEventKey event;
        if (!parseEvent(e, event)) {
            log("timeline: bad event; skipped");
            continue;
        }
        lastFrame = std::max(lastFrame, event.frame);
        data->events.push_back(std::move(event));
    }
    std::stable_sort(data->events.begin(), data->events.end(),
                     [](const TimelineEventKey& a, const TimelineEventKey& b) { return a.frame < b.frame; });
    for (const Json& a : arrayField(timeline, "animations")) {
        std::string name = LayoutJson::getString(a, "name");
        if (name.empty()) continue;
        int start = std::max(0, LayoutJson::getInt(a, "start", 0));
        // The end is never before the start: start 10 with end 4 gives 10 to 10, and so does a
        // missing end.
        int end = std::max(start, LayoutJson::getInt(a, "end", start));
        data->animations[name] = {start, end};
        lastFrame = std::max(lastFrame, end);
    }
    // A given duration can lengthen the timeline but not cut it: with the last frame at 40, a
    // duration of 30 gives 40 and one of 60 gives 60.
    data->duration = std::max(lastFrame, LayoutJson::getInt(timeline, "duration", lastFrame));
    return data;
}

}  // namespace eng
