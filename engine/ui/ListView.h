#pragma once
#include <vector>

#include "engine/core/RefPtr.h"

#include "engine/ui/ScrollView.h"

namespace eng {

// A scroll view that lines its items up, top to bottom (vertical) or left to right
// (horizontal), a margin apart, and sizes its inner container to hold them. The layout is
// redone at once whenever items come or go; call doLayout after resizing an item.
class ListView : public ScrollView {
public:
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    static ListView* create();
    bool init() override;

    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, int index);
    void removeItem(int index);
    void removeLastItem();
    void removeAllItems();
    Widget* getItem(int index) const;
    const std::vector<Widget*>& getItems() const;
    int getIndex(Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(Gravity gravity);
    void setDirection(Direction direction) override;

    void doLayout();
    void requestDoLayout() { doLayout(); }
    void refreshView() { doLayout(); }

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    void onSizeChanged() override;

private:
    float crossPosition(const Widget* item) const;
    // Forgets items that left the inner container by other ways than the list's own.
    void syncItems() const;

    mutable std::vector<RefPtr<Widget>> items_;  // in list order
    mutable std::vector<Widget*> itemView_;
    float margin_ = 0;
    Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
    bool laying_ = false;
};

}  // namespace eng
