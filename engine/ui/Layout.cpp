/*
 * Draws a panel's background and clips its content. The colour is painted as a quad straight from
 * draw, while the image is a sprite added as a renderer and rescaled in onSizeChanged. visit wraps
 * the base traversal in a clip rectangle when clipping is on.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"
#include "engine/ui/WidgetPicture.h"

namespace eng {

Layout* Layout::create() { return makeRef<Layout>(); }

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

// Setting colours does not change colorType_, so nothing is painted while that is still NONE.
void Layout::setBackGroundColor(const Color3B& color) { color_ = color; }

void Layout::setBackGroundColor(const Color3B& top, const Color3B& bottom) {
    gradientTop_ = top;
    gradientBottom_ = bottom;
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) {
    // The old image goes first, so a failed load leaves the panel with no background image.
    removeBackGroundImage();
    backgroundImage_ = WidgetPicture::load(name, type);
    if (!backgroundImage_) return;
    addRenderer(backgroundImage_.get());
    // The panel's size has not changed, so the new sprite must be fitted by hand.
    onSizeChanged();
}

void Layout::removeBackGroundImage() {
    if (!backgroundImage_) return;
    removeRenderer(backgroundImage_.get());
    backgroundImage_.reset();
}

void Layout::onSizeChanged() {
    if (!backgroundImage_) return;
    // A background always covers the panel, whatever its picture's size.
    Size picture = backgroundImage_->getContentSize();
    backgroundImage_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    backgroundImage_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
    // An empty picture would divide by zero, so its scale is left alone. A 50 wide picture on a
    // 200 wide panel gets an x scale of 4.
    if (picture.width > 0 && picture.height > 0)
        backgroundImage_->setScale(contentSize_.width / picture.width, contentSize_.height / picture.height);
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!clipping_ || !visible_) {
        Widget::visit(renderer, parentTransform);
        return;
    }
    // The clip rectangle is pushed in world coordinates, so the parent's transform is applied here
    // as well as in the base visit.
    AffineTransform world = parentTransform * getNodeToParentTransform();
    renderer.pushClipRect(world.applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height)));
    Widget::visit(renderer, parentTransform);
    // Each push needs its pop, or the clip would stay on for nodes visited later.
    renderer.popClip();
}

void Layout::drawBackgroundColor(Renderer& renderer, const AffineTransform& t) const {
    // The panel's own opacity is scaled by the displayed one: 128 and 128 give 16384 / 255, so 64.
    uint8_t alpha = uint8_t(unsigned(colorOpacity_) * displayedOpacity_ / 255);
    if (colorType_ == BackGroundColorType::NONE || alpha == 0) return;
    auto tint = [&](const Color3B& c) {
        return Color4B(uint8_t(unsigned(c.r) * displayedColor_.r / 255), uint8_t(unsigned(c.g) * displayedColor_.g / 255),
                       uint8_t(unsigned(c.b) * displayedColor_.b / 255), alpha);
    };
    bool solid = colorType_ == BackGroundColorType::SOLID;
    Color4B bottom = tint(solid ? color_ : gradientBottom_), top = tint(solid ? color_ : gradientTop_);
    float w = contentSize_.width, h = contentSize_.height;
    Vec2 p[4] = {t.apply({0, 0}), t.apply({w, 0}), t.apply({0, h}), t.apply({w, h})};
    // The corners run bottom-left, bottom-right, top-left, top-right; giving the lower and upper
    // pairs different colours makes the gradient.
    Vertex v[4] = {{p[0].x, p[0].y, bottom, 0, 0}, {p[1].x, p[1].y, bottom, 0, 0},
                   {p[2].x, p[2].y, top, 0, 0},    {p[3].x, p[3].y, top, 0, 0}};
    renderer.drawQuad(nullptr, v);
}

void Layout::draw(Renderer& renderer, const AffineTransform& transform) {
    // Painted before the base draw so that the colour lies underneath it.
    drawBackgroundColor(renderer, transform);
    Widget::draw(renderer, transform);
}

}  // namespace eng
