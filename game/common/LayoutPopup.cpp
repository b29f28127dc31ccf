/*
 * Builds a popup's node tree from a named layout and controls the timeline that animates it. The
 * functions keep no state: the caller holds the root and timeline pointers that open hands out,
 * passes the timeline to play, and gives both to remove at the end. A popup that keeps its tree
 * between showings calls rearm instead of open.
 */
#include "game/common/LayoutPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Timeline.h"
#include "game/common/GameLayout.h"
#include "game/common/NameTable.h"

namespace layout_popup {

eng::Node* open(eng::Node* parent, int entry, int z, eng::Timeline*& timeline) {
    timeline = nullptr;
    eng::Node* root = parent ? createLayoutNode(getUiName(entry)) : nullptr;
    if (!root) {
        return nullptr;
    }
    parent->addChild(root, z);
    timeline = createLayoutTimeline(getUiName(entry));
    // The tree stays in place without a timeline; play then does nothing.
    if (timeline) {
        root->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    return root;
}

eng::Timeline* rearm(eng::Node* root, int entry) {
    if (!root) {
        return nullptr;
    }
    // This stops every action on root, so the caller must replace its old timeline pointer with
    // the returned one.
    root->stopAllActions();
    eng::Timeline* timeline = createLayoutTimeline(getUiName(entry));
    if (timeline) {
        root->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    return timeline;
}

void play(eng::Timeline* timeline, int from, int to) {
    if (timeline) {
        timeline->gotoFrameAndPlay(from, to, false);
    }
}

void remove(eng::Node*& root, eng::Timeline*& timeline) {
    if (root) {
        root->removeFromParentAndCleanup(true);
    }
    root = nullptr;
    timeline = nullptr;
}

void nameAsPopup(eng::Node* root, const std::string& popup) {
    if (root) root->setName(kNamePrefix + popup);
}

std::string popupNameOf(const eng::Node* node) {
    const std::string& name = node->getName();
    const std::string prefix = kNamePrefix;
    return name.compare(0, prefix.size(), prefix) == 0 ? name.substr(prefix.size()) : "";
}

}  // namespace layout_popup
