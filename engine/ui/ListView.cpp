/*
 * Keeps an ordered list of widgets and places them one after another in the scroll view's inner
 * container. `items_` holds a reference to each item and sets the order; `itemView_` is a
 * raw-pointer copy that syncItems rebuilds. Changes to items, margin, gravity, direction or size
 * end in doLayout, which syncs, sizes the container and then sets the positions.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <climits>

namespace eng {

ListView* ListView::create() { return makeRef<ListView>(); }

bool ListView::init() {
    if (!ScrollView::init()) return false;
    setDirection(Direction::VERTICAL);
    return true;
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, INT_MAX); }

void ListView::insertCustomItem(Widget* item, int index) {
    if (!item || item->getParent()) return;
    syncItems();
    // Clamped after the sync, so it fits the current count: -1 inserts at the front and INT_MAX
    // appends.
    index = std::clamp(index, 0, int(items_.size()));
    // The parent must be set before doLayout runs, because syncItems drops items whose parent is
    // not the inner container.
    addChild(item);
    items_.insert(items_.begin() + index, RefPtr<Widget>(item));
    doLayout();
}

void ListView::removeItem(int index) {
    if (Widget* item = getItem(index)) removeChild(item, true);
}

void ListView::removeLastItem() { removeItem(int(getItems().size()) - 1); }

void ListView::removeAllItems() { removeAllChildrenWithCleanup(true); }

void ListView::removeChild(Node* child, bool cleanup) {
    // Holds the child through the base call, as the pointer is still cast below. A child that is
    // not a widget casts to null, which matches no item.
    RefPtr<Node> keep(child);
    ScrollView::removeChild(child, cleanup);
    items_.erase(std::remove(items_.begin(), items_.end(), RefPtr<Widget>(dynamic_cast<Widget*>(child))), items_.end());
    doLayout();
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    items_.clear();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    doLayout();
}

void ListView::syncItems() const {
    Node* inner = getInnerContainer();
    items_.erase(std::remove_if(items_.begin(), items_.end(),
                                [inner](const RefPtr<Widget>& w) { return w->getParent() != inner; }),
                 items_.end());
    itemView_.clear();
    for (const RefPtr<Widget>& w : items_) itemView_.push_back(w.get());
}

// The reference is to `itemView_`, which the next sync clears and refills, so copy it before
// changing the list in a loop.
const std::vector<Widget*>& ListView::getItems() const {
    syncItems();
    return itemView_;
}

Widget* ListView::getItem(int index) const {
    const std::vector<Widget*>& items = getItems();
    return index >= 0 && index < int(items.size()) ? items[size_t(index)] : nullptr;
}

int ListView::getIndex(Widget* item) const {
    const std::vector<Widget*>& items = getItems();
    auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : int(it - items.begin());
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    doLayout();
}

void ListView::setDirection(Direction direction) {
    // A list runs one way only.
    ScrollView::setDirection(direction == Direction::HORIZONTAL ? Direction::HORIZONTAL : Direction::VERTICAL);
    doLayout();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    doLayout();
}

// Gives the place of the item's anchor point across the list. In a vertical list 200 wide, an item
// of width 80 and scale 0.5 takes 40; centred, its left edge is at 80, and an anchor of 0.5 gives
// 100. A gravity of the other axis also centres.
float ListView::crossPosition(const Widget* item) const {
    Size s = item->getContentSize();
    Vec2 a = item->getAnchorPoint();
    const Size& box = getInnerContainerSize();
    if (getDirection() == Direction::VERTICAL) {
        float w = s.width * item->getScaleX();
        float left = gravity_ == Gravity::LEFT ? 0 : gravity_ == Gravity::RIGHT ? box.width - w : (box.width - w) / 2;
        return left + a.x * w;
    }
    float h = s.height * item->getScaleY();
    float bottom = gravity_ == Gravity::BOTTOM ? 0 : gravity_ == Gravity::TOP ? box.height - h : (box.height - h) / 2;
    return bottom + a.y * h;
}

void ListView::doLayout() {
    // `laying_` stops a call made from inside the layout, which would rebuild `itemView_` while
    // the loops below walk it.
    if (laying_ || !getInnerContainer()) return;
    laying_ = true;
    syncItems();
    bool vertical = getDirection() == Direction::VERTICAL;
    float total = 0;
    for (const Widget* item : itemView_) {
        total += vertical ? item->getContentSize().height * item->getScaleY() : item->getContentSize().width * item->getScaleX();
    }
    // The empty test keeps size() - 1 from wrapping around.
    if (!items_.empty()) total += margin_ * float(items_.size() - 1);
    setInnerContainerSize(vertical ? Size(contentSize_.width, total) : Size(total, contentSize_.height));
    // A vertical list fills downward from the container's top. With heights 50 and 30, margin 10
    // and a container of 90, the bottom edges land at 40 and 0.
    float cursor = vertical ? getInnerContainerSize().height : 0;
    for (Widget* item : itemView_) {
        Vec2 a = item->getAnchorPoint();
        if (vertical) {
            float h = item->getContentSize().height * item->getScaleY();
            item->setPosition(crossPosition(item), cursor - h + a.y * h);
            cursor -= h + margin_;
        } else {
            float w = item->getContentSize().width * item->getScaleX();
            item->setPosition(cursor + a.x * w, crossPosition(item));
            cursor += w + margin_;
        }
    }
    laying_ = false;
}

}  // namespace eng
