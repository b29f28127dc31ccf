/*
 * Hands layout loading to the engine's reader and finds named nodes in the result. A null root
 * counts as a child not found, so lookups can be chained.
 */
#include "game/common/GameLayout.h"

#include "engine/platform/Log.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/NodeSearch.h"

eng::Node* createLayoutNode(const std::string& file) { return eng::LayoutReader::createNode(file); }

eng::Timeline* createLayoutTimeline(const std::string& file) { return eng::LayoutReader::createTimeline(file); }

eng::Node* findLayoutChild(eng::Node* root, const std::string& name) {
    eng::Node* child = root ? eng::seekByName(root, name) : nullptr;
    if (!child) {
        eng::log("layout: no child named '%s'", name.c_str());
    }
    return child;
}
