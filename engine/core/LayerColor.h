#pragma once
#include "engine/core/Layer.h"

namespace eng {

// A layer filled with one colour (with its own opacity), e.g. a popup's dimming backdrop.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& transform) override;
};

}  // namespace eng
