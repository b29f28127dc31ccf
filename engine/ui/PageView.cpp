#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

const char* const kSlideKey = "pageview.slide";
constexpr float kChildFocusCancelOffset = 15.0f;

}  // namespace

PageView* PageView::create() { return makeRef<PageView>(); }

bool PageView::init() {
    if (!Layout::init()) return false;
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

// --- pages ----------------------------------------------------------------------------

void PageView::addPage(Widget* page) { insertPage(page, int(pages_.size())); }

void PageView::insertPage(Widget* page, int index) {
    if (!page || page->getParent()) return;
    index = std::clamp(index, 0, int(pages_.size()));
    addChild(page);
    pages_.insert(pages_.begin() + index, page);
    layoutPages();
}

void PageView::removePage(Widget* page) { removeChild(page, true); }

void PageView::removePageAtIndex(int index) { removePage(getPage(index)); }

void PageView::removeAllPages() { removeAllChildrenWithCleanup(true); }

void PageView::removeChild(Node* child, bool cleanup) {
    // Pages may also leave through removeFromParent; the page list follows either way.
    pages_.erase(std::remove(pages_.begin(), pages_.end(), child), pages_.end());
    Layout::removeChild(child, cleanup);
    current_ = std::clamp(current_, 0, std::max(0, int(pages_.size()) - 1));
    turnFrom_ = std::min(turnFrom_, current_);
    offset_ = restOffset(current_);
    layoutPages();
}

void PageView::removeAllChildrenWithCleanup(bool cleanup) {
    pages_.clear();
    Layout::removeAllChildrenWithCleanup(cleanup);
    current_ = turnFrom_ = 0;
    offset_ = 0;
}

Widget* PageView::getPage(int index) const {
    return index >= 0 && index < int(pages_.size()) ? pages_[size_t(index)] : nullptr;
}

void PageView::setDirection(Direction direction) {
    direction_ = direction;
    offset_ = restOffset(current_);
    layoutPages();
}

void PageView::onSizeChanged() {
    Layout::onSizeChanged();
    offset_ = restOffset(current_);
    layoutPages();
}

float PageView::pageLength() const {
    return direction_ == Direction::HORIZONTAL ? contentSize_.width : contentSize_.height;
}

// Horizontal pages move left as the index grows; vertical ones move up.
float PageView::restOffset(int index) const {
    return direction_ == Direction::HORIZONTAL ? -float(index) * pageLength() : float(index) * pageLength();
}

void PageView::layoutPages() {
    float w = contentSize_.width, h = contentSize_.height;
    for (size_t i = 0; i < pages_.size(); ++i) {
        Widget* page = pages_[i];
        page->setContentSize(contentSize_);
        Vec2 a = page->getAnchorPoint();
        float x = a.x * w, y = a.y * h;
        if (direction_ == Direction::HORIZONTAL) x += float(i) * w + offset_;
        else y += -float(i) * h + offset_;
        page->setPosition(x, y);
    }
}

// --- turning ---------------------------------------------------------------------------------

void PageView::setCurrentPageIndex(int index) {
    sliding_ = false;
    unschedule(kSlideKey);
    current_ = turnFrom_ = std::clamp(index, 0, std::max(0, int(pages_.size()) - 1));
    offset_ = restOffset(current_);
    layoutPages();
}

void PageView::scrollToPage(int index, float seconds) {
    if (pages_.empty()) return;
    if (!sliding_ && !dragging_) turnFrom_ = current_;
    current_ = std::clamp(index, 0, int(pages_.size()) - 1);
    slideFrom_ = offset_;
    slideTo_ = restOffset(current_);
    if (seconds <= 0) {
        offset_ = slideTo_;
        layoutPages();
        finishSlide();
        return;
    }
    slideSeconds_ = seconds;
    slideElapsed_ = 0;
    sliding_ = true;
    schedule([this](float dt) { stepSlide(dt); }, kSlideKey);
}

void PageView::stepSlide(float dt) {
    if (!sliding_) return;
    slideElapsed_ += dt;
    float t = slideElapsed_ >= slideSeconds_ - 1e-4f ? 1.0f : slideElapsed_ / slideSeconds_;
    float k = 1 - (1 - t) * (1 - t);
    offset_ = t >= 1 ? slideTo_ : slideFrom_ + (slideTo_ - slideFrom_) * k;
    layoutPages();
    if (t >= 1) finishSlide();
}

void PageView::finishSlide() {
    sliding_ = false;
    unschedule(kSlideKey);
    if (current_ == turnFrom_) return;
    turnFrom_ = current_;
    if (pageCallback_) {
        RefPtr<PageView> keep(this);
        ccPageViewCallback callback = pageCallback_;
        callback(this, EventType::TURNING);
    }
}

// --- dragging -------------------------------------------------------------------------------------

void PageView::handlePress(const Vec2& location) {
    if (!sliding_) turnFrom_ = current_;
    sliding_ = false;
    unschedule(kSlideKey);
    dragging_ = true;
    childTouchTaken_ = false;
    lastTouch_ = pressTouch_ = location;
}

void PageView::handleMove(const Vec2& location) {
    if (!dragging_ || pages_.empty()) return;
    float delta = alongAxis(location - lastTouch_);
    lastTouch_ = location;
    float first = restOffset(0), last = restOffset(int(pages_.size()) - 1);
    offset_ = std::clamp(offset_ + delta, std::min(first, last), std::max(first, last));
    layoutPages();
}

void PageView::handleRelease(const Vec2& location) {
    if (!dragging_) return;
    handleMove(location);
    dragging_ = false;
    if (pages_.empty()) return;
    float moved = offset_ - restOffset(current_);
    float threshold = usingCustomThreshold_ ? customThreshold_ : pageLength() / 2;
    // Dragging the strip towards lower offsets (left, or down for vertical) shows the next page.
    float towardsNext = direction_ == Direction::HORIZONTAL ? -moved : moved;
    int target = current_;
    if (towardsNext > threshold) target = current_ + 1;
    else if (towardsNext < -threshold) target = current_ - 1;
    scrollToPage(target);
}

bool PageView::onTouchBegan(Touch* touch, Event* event) {
    if (!Layout::onTouchBegan(touch, event)) return false;
    handlePress(touch->getLocation());
    return true;
}

void PageView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    handleMove(touch->getLocation());
}

void PageView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    handleRelease(touch->getLocation());
}

void PageView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    handleRelease(touch->getLocation());
}

void PageView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled() || !isEnabled()) return;
    Vec2 location = touch->getLocation();
    switch (type) {
        case TouchEventType::BEGAN:
            handlePress(location);
            break;
        case TouchEventType::MOVED:
            if (!childTouchTaken_ && std::fabs(alongAxis(location - pressTouch_)) > kChildFocusCancelOffset) {
                childTouchTaken_ = true;
                if (sender) sender->setHighlighted(false);
            }
            if (childTouchTaken_) handleMove(location);
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            if (childTouchTaken_) handleRelease(location);
            else dragging_ = false;
            break;
    }
}

}  // namespace eng
