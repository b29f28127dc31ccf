/*
 * Turns a layout file name into a node tree or a timeline, keeping parsed files, timeline data and
 * registered factories in one process-wide `Caches`. Both ways resolve the name with `findLayout`
 * and get the document from `load`; then createNode passes the root object to LayoutNodeBuilder,
 * and createTimeline passes the timeline to TimelineParser. The builder in turn asks findNodeType
 * for registered factories.
 */
#include "engine/ui/LayoutReader.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/render/AssetPath.h"
#include "engine/ui/LayoutJson.h"
#include "engine/ui/LayoutNodeBuilder.h"
#include "engine/ui/TimelineParser.h"

namespace eng {
namespace {

struct Caches {
    std::map<std::string, std::shared_ptr<const nlohmann::json>> files;
    std::map<std::string, std::shared_ptr<const TimelineData>> timelines;
    std::map<std::string, LayoutReader::NodeFactory> types;
};

Caches& caches() {
    static Caches c;
    return c;
}

// The folder is added only when the plain name finds nothing and does not already start with it,
// so "layouts/a.json" is not tried as "layouts/layouts/a.json".
std::string findLayout(const std::string& file) {
    std::string path = resolveAssetPath(file);
    if (path.empty() && file.rfind("layouts/", 0) != 0) path = resolveAssetPath("layouts/" + file);
    return path;
}

}  // namespace

std::shared_ptr<const nlohmann::json> LayoutReader::load(const std::string& file) {
    std::string path = findLayout(file);
    if (path.empty()) {
        log("layout: '%s' not found", file.c_str());
        return nullptr;
    }
    // Keyed by the resolved path, so "a.json" and "layouts/a.json" share an entry when they
    // resolve to the same one.
    auto cached = caches().files.find(path);
    if (cached != caches().files.end()) return cached->second;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches.
    auto json = std::make_shared<nlohmann::json>(nlohmann::json::parse(text.str(), nullptr, false));
    if (json->is_discarded() || !json->is_object()) {
        log("layout: '%s' is not a JSON object; nothing built", file.c_str());
        return nullptr;
    }
    // Only good documents are stored, so a missing or damaged file is tried again on the next
    // call.
    caches().files[path] = json;
    return json;
}

Node* LayoutReader::createNode(const std::string& file) { return createNode(file, 0); }

Node* LayoutReader::createNode(const std::string& file, int depth) {
    // This shared_ptr keeps the document alive during the build, even if purgeCache drops the
    // cached one meanwhile.
    std::shared_ptr<const Json> json = load(file);
    if (!json) return nullptr;
    if (!json->contains("root") || !(*json)["root"].is_object()) {
        log("layout: '%s' has no \"root\" node", file.c_str());
        return nullptr;
    }
    LayoutJson::FileScope naming(file);
    try {
        Node* root = LayoutNodeBuilder::build((*json)["root"], depth);
        if (!root) log("layout: '%s' built nothing", file.c_str());
        return root;
    } catch (const std::exception& e) {
        // The builder checks every field; this is the last guard against a shape it missed.
        log("layout: '%s' could not be built: %s", file.c_str(), e.what());
        return nullptr;
    }
}

Timeline* LayoutReader::createTimeline(const std::string& file) {
    std::string path = findLayout(file);
    auto cached = caches().timelines.find(path);
    if (!path.empty() && cached != caches().timelines.end()) return Timeline::create(cached->second);
    std::shared_ptr<const Json> json = load(file);
    if (!json) return nullptr;
    std::shared_ptr<const TimelineData> data;
    LayoutJson::FileScope naming(file);
    try {
        data = TimelineParser::parse(json->contains("timeline") ? (*json)["timeline"] : Json::object());
    } catch (const std::exception& e) {
        log("layout: timeline of '%s' could not be read: %s", file.c_str(), e.what());
        return nullptr;
    }
    caches().timelines[path] = data;
    return Timeline::create(data);
}

void LayoutReader::registerNodeType(const std::string& typeName, NodeFactory factory) {
    // An empty name or factory is ignored, and an earlier registration stays.
    if (typeName.empty() || !factory) return;
    caches().types[typeName] = std::move(factory);
}

void LayoutReader::unregisterNodeType(const std::string& typeName) { caches().types.erase(typeName); }

// The pointer leads into the map: it stays valid while other types are registered, but not once
// its own entry is erased.
const LayoutReader::NodeFactory* LayoutReader::findNodeType(const std::string& typeName) {
    auto it = caches().types.find(typeName);
    return it == caches().types.end() ? nullptr : &it->second;
}

// Registered types are kept, since reading the files again would not bring them back.
void LayoutReader::purgeCache() {
    caches().files.clear();
    caches().timelines.clear();
}

}  // namespace eng
