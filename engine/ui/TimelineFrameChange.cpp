/*
 * Puts the picture of one frame key on a node. The sprite frame name wins when a key has both
 * names, and that choice also sets the texture type passed on.
 */
#include "engine/ui/TimelineFrameChange.h"

#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TimelineData.h"
#include "engine/ui/WidgetPicture.h"

namespace eng {

void TimelineFrameChange::apply(Node* node, const TimelineKey& key) {
    bool fromFrame = !key.spriteFrame.empty();
    const std::string& name = fromFrame ? key.spriteFrame : key.image;
    Widget::TextureResType type = fromFrame ? Widget::TextureResType::PLIST : Widget::TextureResType::LOCAL;
    if (auto* image = dynamic_cast<ImageView*>(node)) {
        // An image view already showing this name is not loaded again.
        if (image->getTextureName() != name) image->loadTexture(name, type);
    } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        WidgetPicture::show(sprite, name, type);
    }
}

}  // namespace eng
