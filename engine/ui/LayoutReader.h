#pragma once
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/ui/Timeline.h"

namespace eng {

struct TimelineData;

// Builds node trees and their timelines from the layout files described in
// content/layouts/README.md. Files are found through the asset search ("name.json", else
// "layouts/name.json") and parsed once. A missing or damaged file gives a log line and
// nullptr; a node of unknown type is left out (with its subtree) with a log line.
class LayoutReader {
public:
    using Json = nlohmann::json;
    // Makes a node of a registered type from its layout object; the reader then applies the
    // common fields (name, position, size, ...) and builds the children. nullptr gives a plain
    // node in its place, so the names below it still resolve.
    using NodeFactory = std::function<Node*(const Json& options)>;

    static Node* createNode(const std::string& file);
    // A new timeline over the file's "timeline" (an empty one when the file has none).
    static Timeline* createTimeline(const std::string& file);
    // Registered types win over the built-in ones of the same name ("Particle", "Skeleton").
    static void registerNodeType(const std::string& typeName, NodeFactory factory);
    static void unregisterNodeType(const std::string& typeName);
    static const NodeFactory* findNodeType(const std::string& typeName);
    static void purgeCache();

    // For nested layout files: builds with the nesting depth so a file that includes itself stops.
    static Node* createNode(const std::string& file, int depth);

private:
    static std::shared_ptr<const Json> load(const std::string& file);
};

}  // namespace eng
