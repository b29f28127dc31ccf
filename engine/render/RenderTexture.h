#pragma once
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace eng {

// A texture that nodes can be drawn into, shown by a sprite child (upright: no flip needed).
// Between begin() and end(), everything submitted to the Director's renderer lands in the
// texture. The renderer carries out a frame's commands when the frame ends, so call these
// while a frame is being drawn (from a node's visit or draw); commands submitted between
// frames are dropped when the next frame begins. Writing the picture to a file is left to
// the drawing backends.
class RenderTexture : public Node {
public:
    // Null, with a log line, for a size outside 1..4096.
    static RenderTexture* create(int width, int height);
    bool init() override;
    bool init(int width, int height);

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_.get(); }

    void begin();
    // Fills the texture with the colour (components 0..1), then begins.
    void beginWithClear(float r, float g, float b, float a);
    void clear(float r, float g, float b, float a);
    void end();

private:
    RefPtr<Texture2D> texture_;
    Sprite* sprite_ = nullptr;  // child
    int depth_ = 0;             // begins not yet ended
};

}  // namespace eng
