#pragma once
#include <string>

namespace eng {

// A bone of the set-up pose as the skeleton file gives it. Rotation is in degrees,
// counter-clockwise; position and rotation are relative to the parent bone.
struct BoneData {
    int index = 0;
    std::string name;
    int parent = -1;  // index of the parent bone, -1 for a root
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
};

}  // namespace eng
