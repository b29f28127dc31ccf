/*
 * Draws a sprite cut off at a percentage of its width. `bar_` holds the texture and is fitted to
 * the widget's size, while `draw` gets the cut corners from makeBarQuad and draws that quad
 * itself. `percent_` is applied only there, so changing it needs no layout step. `init` creates
 * `bar_` and has to run before a texture is loaded.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/ui/WidgetPicture.h"

namespace eng {
namespace {

// Texture coordinates move along with the position, so the picture is cut and not squeezed. Fields
// not mixed here come from `a`.
Vertex lerp(const Vertex& a, const Vertex& b, float t) {
    Vertex v = a;
    v.x = a.x + (b.x - a.x) * t;
    v.y = a.y + (b.y - a.y) * t;
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    return v;
}

}  // namespace

LoadingBar* LoadingBar::create() { return makeRef<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& textureName, float percentage) {
    return create(textureName, TextureResType::LOCAL, percentage);
}

LoadingBar* LoadingBar::create(const std::string& textureName, TextureResType type, float percentage) {
    return makeRef<LoadingBar>(textureName, type, percentage);
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    bar_ = Sprite::create();
    // A renderer only for opacity and colour: draw() cuts the sprite's quad itself.
    addRenderer(bar_.get());
    return true;
}

bool LoadingBar::init(const std::string& textureName, TextureResType type, float percentage) {
    if (!init()) return false;
    loadTexture(textureName, type);
    setPercent(percentage);
    return true;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
    if (!WidgetPicture::show(bar_.get(), name, type)) return;
    updateSizeFromRenderer();
}

// The stored value stays within 0 to 100: 150 becomes 100 and -5 becomes 0.
void LoadingBar::setPercent(float percent) {
    // NaN counts as empty.
    percent_ = percent >= 0 ? std::min(percent, 100.0f) : 0.0f;
}

void LoadingBar::onSizeChanged() { fitRenderer(bar_.get(), getVirtualRendererSize()); }

bool LoadingBar::makeBarQuad(const AffineTransform& transform, Vertex c[4]) const {
    if (!bar_ || !bar_->getTexture() || percent_ <= 0) return false;
    bar_->makeQuad(transform * bar_->getNodeToParentTransform(), c);
    // Cut in the sprite's own space: the shown part of its content box, against the drawn
    // (possibly trimmed) picture inside it.
    float width = bar_->getContentSize().width;
    float x0 = bar_->getOffsetPosition().x, drawn = bar_->getTextureRect().size.width;
    if (width <= 0 || drawn <= 0) return false;
    float p = percent_ / 100.0f;
    if (direction_ == Direction::LEFT) {
        // For a width of 100 and a drawn part of 80 starting at 10, 50 percent gives (50 - 10) /
        // 80 = 0.5. At 5 percent the cut lies before the drawn part, so there is nothing to draw.
        float f = std::clamp((p * width - x0) / drawn, 0.0f, 1.0f);
        if (f <= 0) return false;
        c[1] = lerp(c[0], c[1], f);
        c[3] = lerp(c[2], c[3], f);
    } else {
        // Here the near edge moves and the far one stays: with the same numbers, 25 percent gives
        // (75 - 10) / 80 = 0.8125, so the last 0.1875 of the picture shows.
        float g = std::clamp(((1 - p) * width - x0) / drawn, 0.0f, 1.0f);
        if (g >= 1) return false;
        c[0] = lerp(c[0], c[1], g);
        c[2] = lerp(c[2], c[3], g);
    }
    return true;
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& transform) {
    if (bar_->getDisplayedOpacity() == 0) return;
    Vertex corners[4];
    if (makeBarQuad(transform, corners)) renderer.drawQuad(bar_->getTexture(), corners, bar_->getBlendMode());
}

}  // namespace eng
