#pragma once
#include <string>

namespace eng {

class Node;

// Look-ups scoped to one subtree. Layouts repeat the same child names under different parents,
// so callers narrow the search to a subtree, or give a path of names.
class NodeSearch {
public:
    // The shallowest node of that name in the subtree (the root itself included), ties in
    // drawing-list order; nullptr when none.
    static Node* seekByName(Node* root, const std::string& name);
    // "panel/ok_button": each name is looked for (as seekByName) below the node the previous one
    // found. "" or "." is the root itself.
    static Node* seekByPath(Node* root, const std::string& path);
    // The shallowest node with that tag in the subtree, the root included.
    static Node* seekByTag(Node* root, int tag);

    template <typename T>
    static T* seekByName(Node* root, const std::string& name) { return dynamic_cast<T*>(seekByName(root, name)); }
    template <typename T>
    static T* seekByPath(Node* root, const std::string& path) { return dynamic_cast<T*>(seekByPath(root, path)); }
};

}  // namespace eng
