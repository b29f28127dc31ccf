#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"

namespace eng {

// A picture that a skin hangs in a slot: a rectangle centred at (x, y) in the bone's space,
// turned by `rotation` degrees counter-clockwise.
struct Attachment {
    std::string name;   // the name the skin stores it under
    std::string image;  // the picture name as the file gives it
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color4F color;
    // The picture as a sprite (it knows rotated and trimmed sheet frames); null when the
    // picture could not be found, and then nothing is drawn.
    RefPtr<Sprite> picture;
};

}  // namespace eng
