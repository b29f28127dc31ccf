#pragma once
#include <string>

namespace eng {

// How a timeline value moves from one key frame to the next; the ease belongs to the earlier key.
enum class TimelineEase {
    Linear,
    Constant,  // holds the earlier key's value until the next key
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackOut,
};

class TimelineEasing {
public:
    // Progress 0..1 through the segment -> eased progress.
    static float apply(TimelineEase ease, float t);
    // The ease of a layout name ("linear", "quadOut", ...); false for an unknown name.
    static bool fromName(const std::string& name, TimelineEase& ease);
};

}  // namespace eng
