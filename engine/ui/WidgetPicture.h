#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace eng {

// Pictures for widgets, named either as an image file or as a frame of the sprite-frame cache.
class WidgetPicture {
public:
    // A new sprite showing the picture; nullptr (the caches log why) when there is none.
    static Sprite* load(const std::string& name, Widget::TextureResType type);
    // Shows the picture on an existing sprite; false, leaving it as it was, when there is none.
    static bool show(Sprite* sprite, const std::string& name, Widget::TextureResType type);
};

}  // namespace eng
