/*
 * Draws a node's children through clip rectangles derived from a stencil node. visit chooses
 * between the stencil's bounding box, the strips around it and the rectangles of its opaque part,
 * and passes each to visitClipped, which draws the whole subtree once per rectangle. The stencil
 * is held outside the child list, so the lifecycle methods here forward each call to it by hand.
 */
#include "engine/render/ClippingNode.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/StencilMask.h"

namespace eng {
namespace {

bool hasArea(const Rect& r) { return r.size.width > 0 && r.size.height > 0; }

// Walks the subtree and grows bounds by the box of each visible node that has a size. A node
// without a size adds no box, but its children still count; a hidden node removes its whole
// subtree.
void gatherBounds(const Node* node, const AffineTransform& parentWorld, Rect& bounds, bool& found) {
    if (!node->isVisible()) return;
    AffineTransform world = parentWorld * node->getNodeToParentTransform();
    const Size& size = node->getContentSize();
    if (size.width > 0 && size.height > 0) {
        Rect box = world.applyToRect(Rect(Vec2::ZERO, size));
        // The first box replaces bounds. Joining it with the initial empty rectangle could stretch
        // the result to the origin: a box from x 100 to 200 would become 0 to 200.
        bounds = found ? bounds.unionWithRect(box) : box;
        found = true;
    }
    for (const Node* child : node->getChildren()) gatherBounds(child, world, bounds, found);
}

}  // namespace

ClippingNode* ClippingNode::create() { return makeRef<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) { return makeRef<ClippingNode>(stencil); }

bool ClippingNode::init() { return Node::init(); }

bool ClippingNode::init(Node* stencil) {
    if (!init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    // Setting the same stencil again must not make it exit and enter.
    if (stencil == stencil_.get()) return;
    // The old stencil leaves while stencil_ still refers to it, since the assignment below may
    // drop its last reference.
    if (stencil_ && stencil_->isRunning()) {
        stencil_->onExitTransitionDidStart();
        stencil_->onExit();
    }
    stencil_ = stencil;
    // A stencil set while this node is already running has missed the enter calls, so they are
    // made up for here.
    if (stencil_ && running_) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

// Leaving mirrors entering: the stencil goes before the node here, whereas it enters after it.
void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

Rect ClippingNode::getStencilWorldBounds(const AffineTransform& world) const {
    Rect bounds;
    bool found = false;
    if (stencil_) gatherBounds(stencil_.get(), world, bounds, found);
    return found ? bounds : Rect::ZERO;
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!visible_) return;
    if (!stencil_) {
        Node::visit(renderer, parentTransform);
        return;
    }
    if (alphaThreshold_ < 1) {
        visitMasked(renderer, parentTransform);
        return;
    }
    Rect hole = getStencilWorldBounds(parentTransform * getNodeToParentTransform());
    if (!inverted_) {
        // A stencil without area leaves nothing to show. In the inverted case below it cuts
        // nothing away, so the children are drawn without a clip.
        if (hasArea(hole)) visitClipped(renderer, parentTransform, hole);
        return;
    }
    if (!hasArea(hole)) {
        Node::visit(renderer, parentTransform);
        return;
    }
    for (const Rect& strip : stripsAround(hole)) visitClipped(renderer, parentTransform, strip);
}

void ClippingNode::visitClipped(Renderer& renderer, const AffineTransform& parentTransform, const Rect& clip) {
    // The clip commands carry this node's global z so that sorting keeps them around it.
    float savedZ = renderer.getGlobalZ();
    // At 0 the node keeps the z already set on the renderer, which may come from an ancestor.
    if (globalZOrder_ != 0) renderer.setGlobalZ(globalZOrder_);
    renderer.pushClipRect(clip);
    Node::visit(renderer, parentTransform);
    renderer.popClip();
    // Restored only after popClip, so that push and pop carry the same z and sorting can't part
    // them.
    renderer.setGlobalZ(savedZ);
}

// The children are drawn once into each rectangle of the stencil's opaque part (or of what it
// leaves free), which any backend can do with plain clip rectangles.
void ClippingNode::visitMasked(Renderer& renderer, const AffineTransform& parentTransform) {
    std::vector<Rect> rects =
        StencilMask::coverage(stencil_.get(), parentTransform * getNodeToParentTransform(), alphaThreshold_);
    if (inverted_) rects = StencilMask::complement(rects, outerArea());
    for (const Rect& r : rects) visitClipped(renderer, parentTransform, r);
}

Rect ClippingNode::outerArea() {
    // Far enough past the canvas that nothing drawn is cut by the outer edges.
    Size win = Director::getInstance()->getWinSize();
    // For a window size of 720 by 1280 this spans x from -720 to 1440 and y from -1280 to 2560.
    return Rect(-win.width, -win.height, win.width * 3, win.height * 3);
}

// With that area and a hole of x 100 to 300, y 200 to 500, left covers x -720 to 100 and right 300
// to 1440, both at full height; below covers y -1280 to 200 and above 500 to 2560, both only
// between x 100 and 300. The strips don't overlap, so translucent children are not blended twice.
std::vector<Rect> ClippingNode::stripsAround(const Rect& hole) const {
    Rect outer = outerArea();
    float x0 = outer.getMinX(), x1 = outer.getMaxX(), y0 = outer.getMinY(), y1 = outer.getMaxY();
    float hx0 = std::max(hole.getMinX(), x0), hx1 = std::min(hole.getMaxX(), x1);
    float hy0 = std::max(hole.getMinY(), y0), hy1 = std::min(hole.getMaxY(), y1);
    std::vector<Rect> strips = {
        Rect(x0, y0, hx0 - x0, y1 - y0),     // left
        Rect(hx1, y0, x1 - hx1, y1 - y0),    // right
        Rect(hx0, y0, hx1 - hx0, hy0 - y0),  // below
        Rect(hx0, hy1, hx1 - hx0, y1 - hy1), // above
    };
    std::vector<Rect> kept;
    // A hole that reaches or passes an outer edge gives strips of zero or negative size, which are
    // dropped here.
    for (const Rect& r : strips)
        if (hasArea(r)) kept.push_back(r);
    return kept;
}

}  // namespace eng
