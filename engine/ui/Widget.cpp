/*
 * Runs a widget's touch handling, pressed look, sizing and renderers. A touch enters through the
 * listener, changes the highlight, is passed to the enclosing widgets and last reaches the
 * widget's own callbacks. The highlight flag links these steps: it picks the look and, on release,
 * decides between a click and a cancel. Sizes follow either the renderer or the size last set, and
 * subclasses react through the size and press-state hooks.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/Renderer.h"

namespace eng {

Widget* Widget::create() { return makeRef<Widget>(); }

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The widget is bright by default already; the call moves the style from NONE to NORMAL, which
    // runs the normal-state hook once.
    setBright(true);
    return true;
}

// The listener's functions hold a plain pointer to this widget, so the listener has to go with it.
Widget::~Widget() { unregisterTouchListener(); }

// --- touch ----------------------------------------------------------------------------

void Widget::registerTouchListener() {
    // Both enabling touches and entering the scene come here; a second listener would report every
    // touch twice.
    if (touchListener_) return;
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallowTouches_);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    listener->wouldClaim = [this](const Vec2& p) { return wouldClaimTouchAt(p); };
    touchListener_ = listener;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Widget::unregisterTouchListener() {
    if (!touchListener_) return;
    // The dispatcher is asked only while a director exists; the reference is dropped either way.
    if (Director::hasInstance()) Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_.get());
    touchListener_.reset();
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled) registerTouchListener();
    else unregisterTouchListener();
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

void Widget::onEnter() {
    // A cleanup drops the listener with the node's others; a widget added again gets it back.
    if (touchEnabled_) registerTouchListener();
    Node::onEnter();
}

void Widget::cleanup() {
    Node::cleanup();
    touchListener_.reset();  // the dispatcher has removed it
}

bool Widget::isAncestorsVisible() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    // Testing in the widget's own space lets the plain rectangle hold for a moved, scaled or
    // rotated widget.
    Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(p);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (Node* n = getParent(); n; n = n->getParent()) {
        auto* w = dynamic_cast<Widget*>(n);
        // Every clipping ancestor must contain the point, since nested panels narrow the visible
        // area further. Nodes that are not widgets are stepped over.
        if (w && w->isClippingEnabled() && !w->hitTest(worldPoint)) return false;
    }
    return true;
}

// Looks at the direct parent only: a plain node between two widgets gives null, and touches are
// passed no further up.
Widget* Widget::getWidgetParent() const { return dynamic_cast<Widget*>(getParent()); }

void Widget::pushEvent(TouchEventType type) {
    RefPtr<Widget> keep(this);  // handlers may remove this widget
    if (touchCallback_) {
        // Calls a copy, because a handler may replace or clear the stored callback while it is
        // running.
        ccWidgetTouchCallback callback = touchCallback_;
        callback(this, type);
    }
    // Tested after the touch callback has run, so a click callback set or cleared there already
    // counts.
    if (type == TouchEventType::ENDED && clickCallback_) {
        ccWidgetClickCallback callback = clickCallback_;
        callback(this);
    }
}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch) {
    // The flag is read only on the widget that was touched; further up, the default intercept
    // passes the touch on without looking at it.
    if (!propagateTouches_) return;
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, this, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, sender, touch);
}

bool Widget::wouldClaimTouchAt(const Vec2& p) const {
    return touchEnabled_ && enabled_ && isAncestorsVisible() && hitTest(p) && isClippingParentContainsPoint(p);
}

bool Widget::onTouchBegan(Touch* touch, Event* event) {
    (void)event;
    touchBeganPosition_ = touch->getLocation();
    if (!wouldClaimTouchAt(touchBeganPosition_)) return false;
    RefPtr<Widget> keep(this);
    setHighlighted(true);
    // Enclosing widgets hear of the touch before this widget's own callbacks do, here and in the
    // other touch handlers.
    propagateTouchEvent(TouchEventType::BEGAN, touch);
    pushEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event* event) {
    (void)event;
    RefPtr<Widget> keep(this);
    touchMovePosition_ = touch->getLocation();
    // Sliding off the widget clears the highlight and sliding back restores it. This comes before
    // the parents are told, so that a parent clearing the highlight has the last word on this
    // move.
    setHighlighted(hitTest(touchMovePosition_));
    propagateTouchEvent(TouchEventType::MOVED, touch);
    pushEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event* event) {
    (void)event;
    RefPtr<Widget> keep(this);
    touchEndPosition_ = touch->getLocation();
    propagateTouchEvent(TouchEventType::ENDED, touch);
    // A drag taken over by an enclosing scroll view has cleared the highlight meanwhile.
    bool inside = highlighted_;
    // Cleared only after the flag was read. The release point itself is not tested: the result
    // rests on the last move and on what the parents did.
    setHighlighted(false);
    pushEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event* event) {
    (void)event;
    RefPtr<Widget> keep(this);
    propagateTouchEvent(TouchEventType::CANCELED, touch);
    setHighlighted(false);
    pushEvent(TouchEventType::CANCELED);
}

// --- state ------------------------------------------------------------------------------

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    if (bright_) {
        // Forgetting the old style makes the next call pass its equality check, so the look is
        // refreshed when the widget comes back from disabled.
        brightStyle_ = BrightStyle::NONE;
        setBrightStyle(highlighted_ ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style) {
    if (brightStyle_ == style) return;
    brightStyle_ = style;
    if (style == BrightStyle::NORMAL) onPressStateChangedToNormal();
    else if (style == BrightStyle::HIGHLIGHT) onPressStateChangedToPressed();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    if (bright_) setBrightStyle(highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    else onPressStateChangedToDisabled();
}

// --- size ---------------------------------------------------------------------------------

void Widget::setContentSize(const Size& size) {
    // Kept even while the size follows the renderer: a size of 200 by 50 set then takes effect
    // once ignoring is turned off.
    customSize_ = size;
    Node::setContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    // Calls the Node version directly, as the override would overwrite customSize_ with the
    // renderer's size.
    Node::setContentSize(ignore ? getVirtualRendererSize() : customSize_);
    onSizeChanged();
}

void Widget::updateSizeFromRenderer() {
    if (ignoreSize_) Node::setContentSize(getVirtualRendererSize());
    onSizeChanged();
}

void Widget::fitRenderer(Node* renderer, const Size& pictureSize) const {
    if (!renderer) return;
    renderer->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    renderer->setPosition(contentSize_.width / 2, contentSize_.height / 2);
    // An empty picture would cause a division by zero, so it keeps scale 1. Otherwise each axis is
    // stretched on its own: a 100 by 100 picture in a 200 by 50 box gets scales 2 and 0.5.
    if (ignoreSize_ || pictureSize.width <= 0 || pictureSize.height <= 0) {
        renderer->setScale(1.0f);
    } else {
        renderer->setScale(contentSize_.width / pictureSize.width, contentSize_.height / pictureSize.height);
    }
}

// --- renderers ------------------------------------------------------------------------------

void Widget::addRenderer(Node* renderer) {
    if (!renderer) return;
    renderers_.emplace_back(renderer);
    // Renderers are not children, so the widget hands them its opacity and color itself, at once
    // rather than at the next change. Without cascading they get full opacity and white.
    renderer->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    renderer->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
}

void Widget::removeRenderer(Node* renderer) {
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), RefPtr<Node>(renderer)), renderers_.end());
}

void Widget::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The base call goes first, so that the renderers receive the updated value.
    Node::updateDisplayedOpacity(parentOpacity);
    for (const RefPtr<Node>& r : renderers_) r->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
}

void Widget::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    for (const RefPtr<Node>& r : renderers_) r->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
}

void Widget::draw(Renderer& renderer, const AffineTransform& transform) {
    // Visited in the order they were added, so later renderers are drawn over earlier ones.
    for (const RefPtr<Node>& r : renderers_) r->visit(renderer, transform);
}

}  // namespace eng
