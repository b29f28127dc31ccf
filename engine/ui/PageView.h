#pragma once
#include <functional>
#include <vector>

#include "engine/ui/Layout.h"

namespace eng {

// Pages the size of the view, side by side (horizontal) or stacked top to bottom (vertical),
// one shown at a time. A drag past the turn threshold (half a page, or the custom threshold)
// turns to the neighbouring page when the finger lifts; otherwise the page slides back.
// TURNING is reported when a slide ends on another page than the one it started from.
class PageView : public Layout {
public:
    enum class EventType { TURNING };
    enum class Direction { HORIZONTAL, VERTICAL };
    using ccPageViewCallback = std::function<void(Ref*, EventType)>;

    static constexpr float kPageSlideSeconds = 0.3f;

    static PageView* create();
    bool init() override;

    void addPage(Widget* page);
    void insertPage(Widget* page, int index);
    void removePage(Widget* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    const std::vector<Widget*>& getPages() const { return pages_; }
    Widget* getPage(int index) const;
    int getPageCount() const { return int(pages_.size()); }

    // Shows the page at once (no event).
    void setCurrentPageIndex(int index);
    int getCurrentPageIndex() const { return current_; }
    int getCurPageIndex() const { return current_; }
    void scrollToPage(int index) { scrollToPage(index, kPageSlideSeconds); }
    void scrollToPage(int index, float seconds);
    bool isAutoScrolling() const { return sliding_; }

    void setCustomScrollThreshold(float threshold) { customThreshold_ = threshold; usingCustomThreshold_ = true; }
    float getCustomScrollThreshold() const { return customThreshold_; }
    void setUsingCustomScrollThreshold(bool use) { usingCustomThreshold_ = use; }
    bool isUsingCustomScrollThreshold() const { return usingCustomThreshold_; }
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    void addEventListener(ccPageViewCallback callback) { pageCallback_ = std::move(callback); }

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    void onSizeChanged() override;

private:
    float pageLength() const;
    float restOffset(int index) const;
    float alongAxis(const Vec2& v) const { return direction_ == Direction::HORIZONTAL ? v.x : v.y; }
    void layoutPages();
    void handlePress(const Vec2& location);
    void handleMove(const Vec2& location);
    void handleRelease(const Vec2& location);
    void stepSlide(float dt);
    void finishSlide();

    std::vector<Widget*> pages_;  // children, in page order
    Direction direction_ = Direction::HORIZONTAL;
    int current_ = 0;
    int turnFrom_ = 0;
    float offset_ = 0;  // of the page strip along the axis
    float customThreshold_ = 0;
    bool usingCustomThreshold_ = false;
    bool dragging_ = false, childTouchTaken_ = false;
    Vec2 lastTouch_, pressTouch_;
    bool sliding_ = false;
    float slideFrom_ = 0, slideTo_ = 0, slideSeconds_ = 0, slideElapsed_ = 0;
    ccPageViewCallback pageCallback_;
};

}  // namespace eng
