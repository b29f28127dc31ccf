/*
 * Turns a picture name and its type into something a sprite can show: PLIST names go to the
 * sprite-frame cache, others are taken as image files. An empty name is turned away before any
 * lookup.
 */
#include "engine/ui/WidgetPicture.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace eng {

Sprite* WidgetPicture::load(const std::string& name, Widget::TextureResType type) {
    if (name.empty()) return nullptr;
    if (type == Widget::TextureResType::PLIST) return Sprite::createWithSpriteFrameName(name);
    return Sprite::create(name);
}

bool WidgetPicture::show(Sprite* sprite, const std::string& name, Widget::TextureResType type) {
    if (!sprite || name.empty()) return false;
    if (type == Widget::TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame) return false;
        sprite->setSpriteFrame(frame);
        return true;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(name);
    if (!texture) return false;
    sprite->setTexture(texture);
    // Covers the whole new texture, whatever rectangle the sprite showed before.
    sprite->setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
    return true;
}

}  // namespace eng
