#pragma once
#include <string>

namespace eng {

// A named event of an animation key: when it fires, at `time` seconds into the animation,
// with the values the key gives (or the event's defaults).
struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    const std::string& getName() const { return name; }
    float getTime() const { return time; }
    int getIntValue() const { return intValue; }
    float getFloatValue() const { return floatValue; }
    const std::string& getStringValue() const { return stringValue; }
};

}  // namespace eng
