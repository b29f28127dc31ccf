#pragma once
#include <nlohmann/json.hpp>

namespace eng {

class Node;
class Widget;

// Turns one node object of a layout file, with its children, into nodes: the node is made by
// a registered or built-in type, then gets the common fields, then its type's own fields, then
// its children.
class LayoutNodeBuilder {
public:
    using Json = nlohmann::json;
    static constexpr int kMaxDepth = 16;  // nested layout files

    // nullptr (with a log line) for an unknown type or a node that is not an object.
    static Node* build(const Json& object, int depth);

private:
    static Node* make(const std::string& type, const Json& object, int depth);
    static void applyCommon(Node* node, const Json& object);
    static void applyWidget(Widget* widget, const Json& object);
    static void addChildren(Node* node, const Json& object, int depth);
};

}  // namespace eng
