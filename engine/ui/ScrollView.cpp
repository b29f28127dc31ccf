#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"

namespace eng {
namespace {

const char* const kAutoScrollKey = "scrollview.autoscroll";
constexpr double kFlickWindow = 0.1;     // seconds of drag that set the flick speed
constexpr float kInertiaSeconds = 0.8f;  // how long a flick glides
constexpr float kMinFlickSpeed = 100;    // points per second

float cubicOut(float t) {
    float u = t - 1;
    return u * u * u + 1;
}

}  // namespace

ScrollView* ScrollView::create() { return makeRef<ScrollView>(); }

bool ScrollView::init() {
    if (!Layout::init()) return false;
    inner_ = Layout::create();
    Layout::addChild(inner_.get(), 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

// --- children -----------------------------------------------------------------------------

void ScrollView::addChild(Node* child, int localZOrder) { inner_->addChild(child, localZOrder); }

void ScrollView::removeChild(Node* child, bool cleanup) { inner_->removeChild(child, cleanup); }

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

// --- geometry -------------------------------------------------------------------------------

void ScrollView::setInnerContainerSize(const Size& size) {
    Size view = contentSize_;
    Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
    Vec2 pos = inner_->getPosition();
    float topGap = view.height - (pos.y + inner_->getContentSize().height);  // keep the top in place
    inner_->setContentSize(fitted);
    moveInnerTo(clampPosition(Vec2(pos.x, view.height - fitted.height - topGap)));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) { moveInnerTo(position); }

Vec2 ScrollView::minPosition() const {
    const Size& inner = inner_->getContentSize();
    return Vec2(std::min(0.0f, contentSize_.width - inner.width), std::min(0.0f, contentSize_.height - inner.height));
}

Vec2 ScrollView::clampPosition(const Vec2& p) const {
    Vec2 lo = minPosition();
    return Vec2(std::clamp(p.x, lo.x, 0.0f), std::clamp(p.y, lo.y, 0.0f));
}

Vec2 ScrollView::restrictToDirection(const Vec2& d) const {
    switch (direction_) {
        case Direction::NONE: return Vec2::ZERO;
        case Direction::VERTICAL: return Vec2(0, d.y);
        case Direction::HORIZONTAL: return Vec2(d.x, 0);
        case Direction::BOTH: return d;
    }
    return d;
}

void ScrollView::moveInnerTo(const Vec2& position) {
    Vec2 before = inner_->getPosition();
    inner_->setPosition(position);
    if (!(before == position)) emitEdgeEvents(before, position);
}

float ScrollView::getScrolledPercentVertical() const {
    float lo = minPosition().y;
    return lo < 0 ? (inner_->getPositionY() - lo) / -lo * 100 : 0.0f;
}

float ScrollView::getScrolledPercentHorizontal() const {
    float lo = minPosition().x;
    return lo < 0 ? inner_->getPositionX() / lo * 100 : 0.0f;
}

// --- events -----------------------------------------------------------------------------------

void ScrollView::emit(EventType type) {
    if (!scrollCallback_) return;
    RefPtr<ScrollView> keep(this);
    ccScrollViewCallback callback = scrollCallback_;
    callback(this, type);
}

void ScrollView::emitEdgeEvents(const Vec2& before, const Vec2& after) {
    emit(EventType::SCROLLING);
    Vec2 lo = minPosition();
    auto reached = [](float from, float to, float edge) { return from != edge && to == edge; };
    if (lo.y < 0 && reached(before.y, after.y, lo.y)) emit(EventType::SCROLL_TO_TOP);
    if (lo.y < 0 && reached(before.y, after.y, 0)) emit(EventType::SCROLL_TO_BOTTOM);
    if (lo.x < 0 && reached(before.x, after.x, 0)) emit(EventType::SCROLL_TO_LEFT);
    if (lo.x < 0 && reached(before.x, after.x, lo.x)) emit(EventType::SCROLL_TO_RIGHT);
}

// --- timed scrolls ---------------------------------------------------------------------------

void ScrollView::startAutoScroll(const Vec2& target, float seconds, bool attenuated) {
    if (seconds <= 0) {
        stopAutoScroll();
        moveInnerTo(target);
        return;
    }
    autoScrolling_ = true;
    autoStart_ = inner_->getPosition();
    autoTarget_ = target;
    autoSeconds_ = seconds;
    autoElapsed_ = 0;
    autoAttenuated_ = attenuated;
    schedule([this](float dt) { stepAutoScroll(dt); }, kAutoScrollKey);
}

void ScrollView::stopAutoScroll() {
    if (!autoScrolling_) return;
    autoScrolling_ = false;
    unschedule(kAutoScrollKey);
}

void ScrollView::stepAutoScroll(float dt) {
    if (!autoScrolling_) return;
    autoElapsed_ += dt;
    // Frame steps add up a hair short of whole seconds; such a scroll ends on its last frame.
    float t = autoElapsed_ >= autoSeconds_ - 1e-4f ? 1.0f : autoElapsed_ / autoSeconds_;
    float k = autoAttenuated_ ? cubicOut(t) : t;
    RefPtr<ScrollView> keep(this);
    moveInnerTo(t >= 1 ? autoTarget_ : autoStart_ + (autoTarget_ - autoStart_) * k);
    if (t >= 1 && autoScrolling_) {
        stopAutoScroll();
        emit(EventType::AUTOSCROLL_ENDED);
    }
}

void ScrollView::scrollToTop(float s, bool a) { startAutoScroll(Vec2(inner_->getPositionX(), minPosition().y), s, a); }
void ScrollView::scrollToBottom(float s, bool a) { startAutoScroll(Vec2(inner_->getPositionX(), 0), s, a); }
void ScrollView::scrollToLeft(float s, bool a) { startAutoScroll(Vec2(0, inner_->getPositionY()), s, a); }
void ScrollView::scrollToRight(float s, bool a) { startAutoScroll(Vec2(minPosition().x, inner_->getPositionY()), s, a); }

void ScrollView::scrollToPercentVertical(float percent, float s, bool a) {
    float lo = minPosition().y;
    float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    startAutoScroll(Vec2(inner_->getPositionX(), lo - lo * p), s, a);
}

void ScrollView::scrollToPercentHorizontal(float percent, float s, bool a) {
    float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    startAutoScroll(Vec2(minPosition().x * p, inner_->getPositionY()), s, a);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float s, bool a) {
    Vec2 lo = minPosition();
    float px = std::clamp(percent.x, 0.0f, 100.0f) / 100, py = std::clamp(percent.y, 0.0f, 100.0f) / 100;
    startAutoScroll(Vec2(lo.x * px, lo.y - lo.y * py), s, a);
}

// --- dragging ---------------------------------------------------------------------------------

void ScrollView::handlePress(const Vec2& location) {
    stopAutoScroll();
    dragging_ = true;
    childTouchTaken_ = false;
    lastTouch_ = pressTouch_ = location;
    moves_.clear();
}

void ScrollView::recordMove(const Vec2& delta) {
    double now = Director::getInstance()->getTotalTime();
    moves_.emplace_back(now, delta);
    while (!moves_.empty() && now - moves_.front().first > kFlickWindow) moves_.pop_front();
}

void ScrollView::handleMove(const Vec2& location) {
    if (!dragging_) return;
    Vec2 delta = restrictToDirection(location - lastTouch_);
    lastTouch_ = location;
    if (delta == Vec2::ZERO) return;
    recordMove(delta);
    Vec2 pos = inner_->getPosition();
    Vec2 wanted = pos + delta;
    if (!bounce_) {
        moveInnerTo(clampPosition(wanted));
    } else {
        // Past an edge the content follows the finger at half speed.
        bool outside = !(clampPosition(wanted) == wanted) || !(clampPosition(pos) == pos);
        moveInnerTo(outside ? pos + delta * 0.5f : wanted);
    }
}

void ScrollView::startInertia() {
    if (moves_.size() < 2) return;
    double span = moves_.back().first - moves_.front().first;
    if (span <= 0) return;
    Vec2 travelled;
    for (size_t i = 1; i < moves_.size(); ++i) travelled += moves_[i].second;
    Vec2 velocity = travelled * float(1.0 / span);
    if (velocity.length() < kMinFlickSpeed) return;
    // A cubic ease-out starts at three times its average speed: glide a third of speed x time.
    Vec2 target = clampPosition(inner_->getPosition() + velocity * (kInertiaSeconds / 3));
    startAutoScroll(target, kInertiaSeconds, true);
}

void ScrollView::handleRelease(const Vec2& location) {
    if (!dragging_) return;
    handleMove(location);
    dragging_ = false;
    Vec2 pos = inner_->getPosition(), inside = clampPosition(pos);
    if (!(inside == pos)) {
        if (inside.y > pos.y) emit(EventType::BOUNCE_TOP);
        if (inside.y < pos.y) emit(EventType::BOUNCE_BOTTOM);
        if (inside.x > pos.x) emit(EventType::BOUNCE_RIGHT);
        if (inside.x < pos.x) emit(EventType::BOUNCE_LEFT);
        startAutoScroll(inside, kBounceBackTime, true);
    } else if (inertia_) {
        startInertia();
    }
    moves_.clear();
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!Layout::onTouchBegan(touch, event)) return false;
    handlePress(touch->getLocation());
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    handleMove(touch->getLocation());
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    handleRelease(touch->getLocation());
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    handleRelease(touch->getLocation());
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled() || !isEnabled()) return;  // an untouchable view is not dragged at all
    Vec2 location = touch->getLocation();
    switch (type) {
        case TouchEventType::BEGAN:
            handlePress(location);
            break;
        case TouchEventType::MOVED:
            // Small wobbles stay the child's; a real drag becomes a scroll and cancels its press.
            if (!childTouchTaken_ && (location - pressTouch_).length() > kChildFocusCancelOffset) {
                childTouchTaken_ = true;
                if (sender) sender->setHighlighted(false);
            }
            if (childTouchTaken_) handleMove(location);  // the first step brings the whole offset
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            if (childTouchTaken_) handleRelease(location);
            else dragging_ = false;
            break;
    }
}

}  // namespace eng
