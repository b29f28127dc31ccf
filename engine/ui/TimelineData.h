#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/TimelineEasing.h"

namespace eng {

// What a timeline animates on one node.
enum class TimelineProperty { Position, Scale, Rotation, Opacity, Color, Visible, Frame };

// One key frame. Numbers go in `values` (x y, sx sy, degrees, opacity, r g b, visible 0/1);
// a frame change names a sprite frame (`spriteFrame`) or an image file (`image`).
struct TimelineKey {
    int frame = 0;
    float values[3] = {0, 0, 0};
    std::string spriteFrame;
    std::string image;
    TimelineEase ease = TimelineEase::Linear;
};

// The keys of one property of one node. The node is found below the node the timeline runs on,
// by a name path ("panel/ok") or, when `tag` is set, by tag.
struct TimelineTrack {
    std::string path;
    int tag = -1;
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKey> keys;  // ascending frames
};

// A named event that playback reports when it reaches its frame.
struct TimelineEventKey {
    int frame = 0;
    std::string name;
    std::string path;  // the node reported with the event; "" = the timeline's node
    int tag = -1;
};

// A parsed timeline, shared read-only by every Timeline action made from the same file.
struct TimelineData {
    int duration = 0;  // last frame
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineEventKey> events;  // ascending frames
    std::map<std::string, std::pair<int, int>> animations;  // name -> start, end frame
};

}  // namespace eng
