#pragma once
#include <string>

namespace eng {
class Node;
class Timeline;
}  // namespace eng

// The node tree and the timeline of a layout file (a name-table entry names it). Null, with
// a log line, when the file cannot be read.
eng::Node* createLayoutNode(const std::string& file);
eng::Timeline* createLayoutTimeline(const std::string& file);
// A child of a layout by name, anywhere below the root; null (with a log line) when absent.
eng::Node* findLayoutChild(eng::Node* root, const std::string& name);
