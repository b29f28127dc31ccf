#pragma once
#include <vector>

#include "engine/core/Node.h"

namespace eng {

// Shows its children only inside (or, inverted, only outside) its stencil node. The stencil
// is not drawn; it is placed in this node's space and runs its actions like a child.
//
// With the alpha threshold at 1 (the default) the mask is the stencil's bounding rectangle
// on the canvas: exact for an upright rectangular stencil; inverted, the children are drawn
// once into each of the up to four strips around it. Below 1, a stencil sprite masks only
// where its picture is more opaque than the threshold (a round picture cuts a round hole, see
// StencilMask); a turned stencil picture still masks with the rectangle around it.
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
    void visitMasked(Renderer& renderer, const AffineTransform& parentTransform);
    static Rect outerArea();
    std::vector<Rect> stripsAround(const Rect& hole) const;

    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace eng
