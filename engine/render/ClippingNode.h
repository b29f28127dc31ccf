#pragma once
#include <vector>

#include "engine/core/Node.h"

namespace eng {

// Shows its children only inside (or, inverted, only outside) its stencil node. The stencil
// is not drawn; it is placed in this node's space and runs its actions like a child.
//
// The mask is the stencil's bounding rectangle on the canvas: exact for an upright
// rectangular stencil. A round or see-through stencil picture, or a turned one, clips to the
// rectangle around it, and the alpha threshold is kept but not applied. Inverted, the
// children are drawn once into each of the up to four strips around that rectangle.
// Children with a global z-order of their own are sorted out of the clip.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool init(Node* stencil);

    Node* getStencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    // The stencil's drawn area on the canvas, this node drawn with `world`; empty when the
    // stencil shows nothing with a size.
    Rect getStencilWorldBounds(const AffineTransform& world) const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

private:
    void visitClipped(Renderer& renderer, const AffineTransform& parentTransform, const Rect& clip);
    std::vector<Rect> stripsAround(const Rect& hole) const;

    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace eng
