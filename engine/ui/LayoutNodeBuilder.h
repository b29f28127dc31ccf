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
    // Nodes inside nodes, across nested files; a deeper tree is refused whole, before the
    // building recursion can run out of stack.
    static constexpr int kMaxNesting = 128;

    // nullptr (with a log line) for an unknown type or a node that is not an object. Throws
    // std::runtime_error for a tree nested deeper than kMaxNesting.
    static Node* build(const Json& object, int depth);

private:
    static Node* make(const std::string& type, const Json& object, int depth);
    static void applyCommon(Node* node, const Json& object);
    static void applyWidget(Widget* widget, const Json& object);
    static void addChildren(Node* node, const Json& object, int depth);
};

}  // namespace eng
