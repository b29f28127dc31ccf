#pragma once
#include <string>

namespace eng {

class Node;

// Look-ups scoped to one subtree. Layouts repeat the same child names under different parents,
// so callers narrow the search to a subtree, or give a path of names.

// The shallowest node of that name in the subtree (the root itself included), ties in
// drawing-list order; nullptr when none.
Node* seekByName(Node* root, const std::string& name);
// "panel/ok_button": each name is looked for (as seekByName) strictly below the node the
// previous one found. "" or "." is the root itself.
Node* seekByPath(Node* root, const std::string& path);
// The shallowest node with that tag in the subtree, the root included.
Node* seekByTag(Node* root, int tag);

template <typename T>
T* seekByName(Node* root, const std::string& name) { return dynamic_cast<T*>(seekByName(root, name)); }
template <typename T>
T* seekByPath(Node* root, const std::string& path) { return dynamic_cast<T*>(seekByPath(root, path)); }

}  // namespace eng
