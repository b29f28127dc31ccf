/*
 * Keeps a blank texture, shows it through a child sprite and redirects the Director's renderer
 * into it between begin and end. The redirect is queued as renderer commands, whereas clearing
 * replaces the texture's pixels at once on the CPU. Both rely on the texture made during init.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {
constexpr int kMaxSide = 4096;
}

RenderTexture* RenderTexture::create(int width, int height) { return makeRef<RenderTexture>(width, height); }

bool RenderTexture::init() { return Node::init(); }

bool RenderTexture::init(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        log("render texture: size %d x %d is not usable", width, height);
        return false;
    }
    if (!init()) return false;
    texture_ = Texture2D::createBlank(width, height);
    if (!texture_) return false;
    sprite_ = Sprite::createWithTexture(texture_.get());
    Size size = texture_->getContentSize();
    setContentSize(size);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    sprite_->setPosition(size.width / 2, size.height / 2);
    addChild(sprite_);
    return true;
}

void RenderTexture::begin() {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer) return;
    // Counted after the renderer check, so a begin that queued nothing leaves nothing for end() to
    // close.
    ++depth_;
    renderer->beginTarget(texture_.get());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    Color4B c = Color4F(r, g, b, a).toColor4B();
    int w = texture_->getPixelsWide(), h = texture_->getPixelsHigh();
    // Four bytes a pixel: a 4096 x 4096 texture fills a 64 MiB buffer on each clear.
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = c.r;
        pixels[i + 1] = c.g;
        pixels[i + 2] = c.b;
        pixels[i + 3] = c.a;
    }
    // A new version makes the backends upload the cleared picture before drawing into it.
    texture_->updatePixels(w, h, std::move(pixels));
}

void RenderTexture::end() {
    Renderer* renderer = Director::getInstance()->getRenderer();
    // An end without a counted begin is dropped, since its command could close a target that
    // someone else began.
    if (!renderer || depth_ == 0) return;
    --depth_;
    renderer->endTarget();
}

}  // namespace eng
