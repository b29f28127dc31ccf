#include "game/common/GameLayout.h"

#include "engine/platform/Log.h"
#include "engine/ui/NodeSearch.h"

// The layout reader is not part of the engine yet: every layout reads as missing.
eng::Node* createLayoutNode(const std::string& file) {
    eng::log("layout %s: no layout reader", file.c_str());
    return nullptr;
}

eng::Timeline* createLayoutTimeline(const std::string& file) {
    eng::log("layout %s: no timeline reader", file.c_str());
    return nullptr;
}

eng::Node* findLayoutChild(eng::Node* root, const std::string& name) {
    eng::Node* child = root ? eng::NodeSearch::seekByName(root, name) : nullptr;
    if (!child) {
        eng::log("layout: no child named '%s'", name.c_str());
    }
    return child;
}
