/*
 * Shows one picture through a single sprite, made in init and reused for later pictures. A
 * successful loadTexture records the name and updates the widget's size from the sprite, while
 * onSizeChanged fits the sprite to the widget.
 */
#include "engine/ui/ImageView.h"

#include "engine/ui/WidgetPicture.h"

namespace eng {

ImageView* ImageView::create() { return makeRef<ImageView>(); }

ImageView* ImageView::create(const std::string& name, TextureResType type) { return makeRef<ImageView>(name, type); }

bool ImageView::init() {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    sprite_ = Sprite::create();
    addRenderer(sprite_.get());
    return true;
}

bool ImageView::init(const std::string& name, TextureResType type) {
    if (!init()) return false;
    loadTexture(name, type);
    return true;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    if (!WidgetPicture::show(sprite_.get(), name, type)) return;
    // Set after the picture is shown, so a failed load keeps the old name together with the old
    // picture.
    textureName_ = name;
    updateSizeFromRenderer();
}

Size ImageView::getVirtualRendererSize() const { return sprite_ ? sprite_->getContentSize() : Size::ZERO; }

void ImageView::onSizeChanged() { fitRenderer(sprite_.get(), getVirtualRendererSize()); }

}  // namespace eng
