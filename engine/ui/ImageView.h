#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace eng {

// A picture from an image file or a sprite frame. Sized by its picture unless told to keep a
// size of its own (then the picture is stretched over it).
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& name, TextureResType type);

    // A missing picture leaves the current one (the caches log the miss).
    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureName() const { return textureName_; }
    Sprite* getSprite() const { return sprite_.get(); }

    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override { return sprite_.get(); }

protected:
    void onSizeChanged() override;

private:
    RefPtr<Sprite> sprite_;
    std::string textureName_;
};

}  // namespace eng
