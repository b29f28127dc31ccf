#pragma once

namespace eng {

class Node;
struct TimelineKey;

// Shows a frame-change key on a node: a sprite or an image view gets the key's sprite frame
// (looked up in the sprite-frame cache) or image file. Other nodes are left alone.
class TimelineFrameChange {
public:
    static void apply(Node* node, const TimelineKey& key);
};

}  // namespace eng
