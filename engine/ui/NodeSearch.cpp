#include "engine/ui/NodeSearch.h"

#include <deque>
#include <functional>

#include "engine/core/Node.h"

namespace eng {
namespace {

Node* breadthFirst(Node* root, const std::function<bool(const Node*)>& match) {
    if (!root) return nullptr;
    std::deque<Node*> queue{root};
    while (!queue.empty()) {
        Node* node = queue.front();
        queue.pop_front();
        if (match(node)) return node;
        for (Node* child : node->getChildren()) queue.push_back(child);
    }
    return nullptr;
}

}  // namespace

Node* seekByName(Node* root, const std::string& name) {
    return breadthFirst(root, [&](const Node* n) { return n->getName() == name; });
}

Node* seekByTag(Node* root, int tag) {
    return breadthFirst(root, [&](const Node* n) { return n->getTag() == tag; });
}

Node* seekByPath(Node* root, const std::string& path) {
    Node* node = root;
    size_t start = 0;
    while (node && start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(start, slash - start);
        if (!part.empty() && part != ".") {
            // Each name is looked for strictly below the node found so far.
            Node* scope = node;
            node = breadthFirst(scope, [&](const Node* n) { return n != scope && n->getName() == part; });
        }
        start = slash + 1;
    }
    return node;
}

}  // namespace eng
