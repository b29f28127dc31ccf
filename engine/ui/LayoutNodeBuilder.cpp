/*
 * Walks a JSON node object depth first and creates the matching node tree. `build` makes the node
 * and applies its fields, and `addChildren` calls `build` again for each child. Two limits are
 * tracked apart: `nesting` counts the `build` calls now on the stack, while `depth` belongs to
 * nested layout files and is handed to children unchanged. A child that cannot be made is skipped
 * and its siblings are still built.
 */
#include "engine/ui/LayoutNodeBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "engine/ui/LayoutBuiltinTypes.h"
#include "engine/ui/LayoutJson.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"

namespace eng {

namespace {

int nesting = 0;

struct NestingGuard {
    NestingGuard() {
        if (++nesting > LayoutNodeBuilder::kMaxNesting) {
            // A constructor that throws gets no destructor call, so the count is taken back here;
            // otherwise each refusal would leave `nesting` one too high. Level 128 is still built
            // and level 129 throws.
            --nesting;
            throw std::runtime_error("nodes nested deeper than " + std::to_string(LayoutNodeBuilder::kMaxNesting));
        }
    }
    ~NestingGuard() { --nesting; }
};

}  // namespace

Node* LayoutNodeBuilder::build(const Json& object, int depth) {
    NestingGuard guard;
    if (!object.is_object()) {
        log("layout: a node is not an object; left out");
        return nullptr;
    }
    std::string type = LayoutJson::getString(object, "type", "Node");
    Node* node = make(type, object, depth);
    if (!node) return nullptr;
    applyCommon(node, object);
    if (auto* widget = dynamic_cast<Widget*>(node)) applyWidget(widget, object);
    LayoutBuiltinTypes::configure(type, node, object);
    // Children come last, so a list already has its own fields when the first item arrives and is
    // laid out.
    addChildren(node, object, depth);
    return node;
}

Node* LayoutNodeBuilder::make(const std::string& type, const Json& object, int depth) {
    if (const LayoutReader::NodeFactory* factory = LayoutReader::findNodeType(type)) {
        if (Node* node = (*factory)(object)) return node;
        log("layout: the '%s' maker gave nothing for '%s'; a plain node stands in", type.c_str(),
            LayoutJson::getString(object, "name").c_str());
        return Node::create();
    }
    // Tells an unknown type, which is logged here, from a built-in one that returned nullptr.
    bool known = false;
    Node* node = LayoutBuiltinTypes::create(type, object, depth, known);
    if (!known) log("layout: unknown node type '%s' ('%s'); left out", type.c_str(), LayoutJson::getString(object, "name").c_str());
    return node;
}

// A setter runs only when its key is present, so a node otherwise keeps what its maker gave it.
// For anchor, size, position and scale the fallback is the node's current value, so a malformed
// field does not reset them.
void LayoutNodeBuilder::applyCommon(Node* node, const Json& o) {
    if (LayoutJson::has(o, "name")) node->setName(LayoutJson::getString(o, "name"));
    if (LayoutJson::has(o, "tag")) node->setTag(LayoutJson::getInt(o, "tag", Node::kInvalidTag));
    // Set before the size, so the widget's mode is settled when setContentSize runs below.
    if (auto* widget = dynamic_cast<Widget*>(node); widget && LayoutJson::has(o, "ignoreSize"))
        widget->ignoreContentAdaptWithSize(LayoutJson::getBool(o, "ignoreSize", true));
    if (LayoutJson::has(o, "anchor")) node->setAnchorPoint(LayoutJson::getVec2(o, "anchor", node->getAnchorPoint()));
    if (LayoutJson::has(o, "size")) node->setContentSize(LayoutJson::getSize(o, "size", node->getContentSize()));
    if (LayoutJson::has(o, "position")) node->setPosition(LayoutJson::getVec2(o, "position", node->getPosition()));
    if (LayoutJson::has(o, "z")) node->setLocalZOrder(LayoutJson::getInt(o, "z", 0));
    if (LayoutJson::has(o, "scale")) {
        Vec2 s = LayoutJson::getScale(o, "scale", Vec2(node->getScaleX(), node->getScaleY()));
        node->setScale(s.x, s.y);
    }
    if (LayoutJson::has(o, "rotation")) node->setRotation(LayoutJson::getFloat(o, "rotation", 0));
    if (LayoutJson::has(o, "visible")) node->setVisible(LayoutJson::getBool(o, "visible", true));
    // Clamped before the cast: 300 gives 255, where a bare uint8_t cast would wrap to 44.
    if (LayoutJson::has(o, "opacity"))
        node->setOpacity(uint8_t(std::clamp(LayoutJson::getInt(o, "opacity", 255), 0, 255)));
    if (LayoutJson::has(o, "color")) node->setColor(LayoutJson::getColor3(o, "color", Color3B::WHITE));
    if (LayoutJson::has(o, "cascadeOpacity")) node->setCascadeOpacityEnabled(LayoutJson::getBool(o, "cascadeOpacity", true));
    if (LayoutJson::has(o, "cascadeColor")) node->setCascadeColorEnabled(LayoutJson::getBool(o, "cascadeColor", true));
}

void LayoutNodeBuilder::applyWidget(Widget* widget, const Json& o) {
    if (LayoutJson::has(o, "touchEnabled")) widget->setTouchEnabled(LayoutJson::getBool(o, "touchEnabled", false));
    if (LayoutJson::has(o, "enabled")) widget->setEnabled(LayoutJson::getBool(o, "enabled", true));
    if (LayoutJson::has(o, "swallowTouches")) widget->setSwallowTouches(LayoutJson::getBool(o, "swallowTouches", true));
}

void LayoutNodeBuilder::addChildren(Node* node, const Json& o, int depth) {
    if (!LayoutJson::has(o, "children")) return;
    const Json& children = o["children"];
    if (!children.is_array()) {
        log("layout: 'children' of '%s' is not a list; ignored", node->getName().c_str());
        return;
    }
    auto* list = dynamic_cast<ListView*>(node);
    auto* pages = dynamic_cast<PageView*>(node);
    for (const Json& c : children) {
        // The child is complete, with its size, scale and own children, before it is attached, so
        // a list measures it at its final size.
        Node* child = build(c, depth);
        if (!child) continue;
        auto* widget = dynamic_cast<Widget*>(child);
        // Items and pages must be widgets, so another kind of node is attached with addChild; in a
        // list it then takes no part in the item layout.
        if (list && widget) list->pushBackCustomItem(widget);
        else if (pages && widget) pages->addPage(widget);
        else node->addChild(child);
    }
}

}  // namespace eng
