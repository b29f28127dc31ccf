#pragma once
#include <functional>
#include <vector>

#include "engine/core/EventListener.h"
#include "engine/core/Node.h"
#include "engine/core/Touch.h"

namespace eng {

// Base of the UI widgets: touch handling with began / moved / ended / canceled events, a click
// callback, enabled and bright (pressed) state, and the pictures or labels a widget draws as
// its own renderers (drawn in its place, before its children, and not listed among them).
//
// A touch is claimed when it starts on the widget's content rectangle (in world space) while
// the widget is touch-enabled, enabled, shown together with all its ancestors, and inside
// every clipping ancestor; opacity does not matter. It ends as ENDED (then the click) when
// released over the widget, else as CANCELED. Widgets hand their touches on to the enclosing
// widgets, so a scroll view can take over a drag that began on a button inside it.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    enum class TextureResType { LOCAL, PLIST };
    enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;

    // --- touch ---
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    void setPropagateTouchEvents(bool propagate) { propagateTouches_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouches_; }
    void addTouchEventListener(ccWidgetTouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ccWidgetClickCallback callback) { clickCallback_ = std::move(callback); }

    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether a touch starting at the point would be claimed: the rule above, without acting.
    bool wouldClaimTouchAt(const Vec2& worldPoint) const;
    // The listener through which the widget takes touches; null while it takes none.
    EventListenerTouchOneByOne* getTouchListener() const { return touchListener_.get(); }
    // Shown, and so are all its ancestors.
    bool isAncestorsVisible() const;
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A touch of a widget inside this one; passed up by default.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

    // --- state ---
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return brightStyle_; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

    // --- size ---
    // Ignoring (the default for picture and text widgets) makes the content size follow the
    // picture or text; otherwise the size set is kept and the picture stretched to it.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(const Size& size) override;
    const Size& getCustomSize() const { return customSize_; }
    virtual Size getVirtualRendererSize() const { return contentSize_; }
    virtual Node* getVirtualRenderer() { return this; }

    Widget* getWidgetParent() const;
    // True for panels that clip what they hold to their rectangle.
    virtual bool isClippingEnabled() const { return false; }

    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void onEnter() override;
    void cleanup() override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    // Pictures and labels the widget is made of; they follow its opacity and colour.
    void addRenderer(Node* renderer);
    void removeRenderer(Node* renderer);
    // Keeps the content size in step with the renderer when sizes follow it.
    void updateSizeFromRenderer();
    // Centres a renderer in the content box; when sizes do not follow it, stretches it over the box.
    void fitRenderer(Node* renderer, const Size& pictureSize) const;

    virtual void onSizeChanged() {}
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}

    void pushEvent(TouchEventType type);
    void propagateTouchEvent(TouchEventType type, Touch* touch);

    bool ignoreSize_ = false;
    Size customSize_;

private:
    void registerTouchListener();
    void unregisterTouchListener();

    std::vector<RefPtr<Node>> renderers_;
    RefPtr<EventListenerTouchOneByOne> touchListener_;
    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool propagateTouches_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    BrightStyle brightStyle_ = BrightStyle::NONE;
    Vec2 touchBeganPosition_, touchMovePosition_, touchEndPosition_;
    ccWidgetTouchCallback touchCallback_;
    ccWidgetClickCallback clickCallback_;
};

}  // namespace eng
