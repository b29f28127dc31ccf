/*
 * Fills a layer's content rectangle with a single colour. The init overloads funnel into the last
 * one, which splits the colour into the node's own colour and opacity, so the parent's cascade
 * tints and fades the fill when draw builds its four vertices.
 */
#include "engine/core/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace eng {

LayerColor* LayerColor::create() { return makeRef<LayerColor>(); }
LayerColor* LayerColor::create(const Color4B& color) { return makeRef<LayerColor>(color); }
LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return makeRef<LayerColor>(color, width, height);
}

bool LayerColor::init() { return init(Color4B(0, 0, 0, 0)); }

bool LayerColor::init(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return init(color, win.width, win.height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    // Must follow Layer::init, which sets the window size and would overwrite the requested one.
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& t) {
    if (displayedOpacity_ == 0) return;
    Color4B c(displayedColor_, displayedOpacity_);
    float w = contentSize_.width, h = contentSize_.height;
    // Corner order is bottom-left, bottom-right, top-left, top-right.
    Vec2 p[4] = {t.apply({0, 0}), t.apply({w, 0}), t.apply({0, h}), t.apply({w, h})};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].x = p[i].x;
        v[i].y = p[i].y;
        v[i].color = c;
    }
    renderer.drawQuad(nullptr, v);
}

}  // namespace eng
