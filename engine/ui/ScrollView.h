#pragma once
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "engine/ui/Layout.h"

namespace eng {

// A clipped window onto a larger inner container that the finger drags (vertically,
// horizontally or both), with optional bounce at the edges and inertia after a flick, and
// timed scrolls to the edges or to a percentage. What is added to the scroll view goes into the
// inner container; the child look-ups below look there too.
//
// Inner container positions: (0, height - innerHeight) shows its top (0 % vertically), (0, 0)
// its bottom (100 %); x = 0 shows its left edge (0 % horizontally).
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP, SCROLL_TO_BOTTOM, SCROLL_TO_LEFT, SCROLL_TO_RIGHT, SCROLLING,
        BOUNCE_TOP, BOUNCE_BOTTOM, BOUNCE_LEFT, BOUNCE_RIGHT, AUTOSCROLL_ENDED,
    };
    using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

    static constexpr float kChildFocusCancelOffset = 15.0f;  // drag that takes a touch from a child
    static constexpr float kBounceBackTime = 0.3f;

    static ScrollView* create();
    bool init() override;

    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    Layout* getInnerContainer() const { return inner_.get(); }
    // Never smaller than the view; the top edge keeps its place on screen.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return inner_->getContentSize(); }
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const { return inner_->getPosition(); }

    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float seconds, bool attenuated);
    void jumpToTop() { scrollToTop(0, false); }
    void jumpToBottom() { scrollToBottom(0, false); }
    void jumpToLeft() { scrollToLeft(0, false); }
    void jumpToRight() { scrollToRight(0, false); }
    void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0, false); }
    void jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0, false); }
    void jumpToPercentBothDirection(const Vec2& percent) { scrollToPercentBothDirection(percent, 0, false); }
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;
    void stopAutoScroll();
    bool isAutoScrolling() const { return autoScrolling_; }
    bool isScrolling() const { return dragging_; }

    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    // No scroll bar is drawn; the settings are kept for callers that set them.
    void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }
    void setScrollBarWidth(float width) { scrollBarWidth_ = width; }
    float getScrollBarWidth() const { return scrollBarWidth_; }
    void addEventListener(ccScrollViewCallback callback) { scrollCallback_ = std::move(callback); }

    // --- children live in the inner container ---
    using Layout::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    const std::vector<Node*>& getChildren() const { return inner_->getChildren(); }
    size_t getChildrenCount() const { return inner_->getChildrenCount(); }
    Node* getChildByTag(int tag) const { return inner_->getChildByTag(tag); }
    Node* getChildByName(const std::string& name) const { return inner_->getChildByName(name); }
    template <typename T>
    T* getChildByName(const std::string& name) const { return dynamic_cast<T*>(getChildByName(name)); }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    void onSizeChanged() override;
    void handlePress(const Vec2& location);
    void handleMove(const Vec2& location);
    void handleRelease(const Vec2& location);

    // The lowest inner position on each axis (its highest is 0).
    Vec2 minPosition() const;
    Vec2 clampPosition(const Vec2& position) const;
    Vec2 restrictToDirection(const Vec2& delta) const;
    void moveInnerTo(const Vec2& position);
    void startAutoScroll(const Vec2& target, float seconds, bool attenuated);
    void stepAutoScroll(float dt);
    void emit(EventType type);
    void emitEdgeEvents(const Vec2& before, const Vec2& after);

private:
    void startInertia();
    void recordMove(const Vec2& delta);

    RefPtr<Layout> inner_;
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    bool inertia_ = true;
    bool scrollBarEnabled_ = true;
    float scrollBarWidth_ = 4;
    bool dragging_ = false;
    bool childTouchTaken_ = false;
    Vec2 lastTouch_, pressTouch_;
    std::deque<std::pair<double, Vec2>> moves_;  // recent drag steps, for the flick speed
    bool autoScrolling_ = false;
    Vec2 autoStart_, autoTarget_;
    float autoSeconds_ = 0, autoElapsed_ = 0;
    bool autoAttenuated_ = false;
    ccScrollViewCallback scrollCallback_;
};

}  // namespace eng
