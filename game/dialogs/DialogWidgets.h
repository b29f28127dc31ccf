#pragma once
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Widget.h"
#include "game/common/GameLayout.h"
#include "game/common/NameTable.h"

// Look-ups and small state changes the level-flow dialogs make on their layout widgets. Each
// takes a null widget quietly: a layout that lacks a child has already logged it.
namespace dialog {

// The child named by a name-table entry, anywhere below root, as T (null when absent or of
// another kind).
template <typename T = eng::Widget>
T* child(eng::Node* root, int entry) {
    return root ? dynamic_cast<T*>(findLayoutChild(root, getUiName(entry))) : nullptr;
}

// The same with a literal child name.
template <typename T = eng::Widget>
T* named(eng::Node* root, const std::string& name) {
    return root ? dynamic_cast<T*>(findLayoutChild(root, name)) : nullptr;
}

inline void setShown(eng::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
    }
}

inline void setEnabled(eng::Widget* widget, bool enabled) {
    if (widget) {
        widget->setEnabled(enabled);
    }
}

inline void placeAt(eng::Node* node, float x, float y) {
    if (node) {
        node->setPosition(eng::Vec2(x, y));
    }
}

}  // namespace dialog
