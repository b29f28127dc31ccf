/*
 * Turns one JSON source into the skeletons it describes, one or several. load reads and parses the
 * file, parse checks the outer shape and picks the targets, and expandOne fills one output per
 * target from the shared source plus that target's own paths and bindings. Outputs are appended to
 * the caller's list before they are filled, so after a false return the list can end in a
 * half-made entry and must not be used.
 */
#include "tools/skeletons/SkeletonSource.h"

#include <set>

#include "tools/common/ToolFiles.h"
#include "tools/skeletons/Templates.h"

using nlohmann::json;

namespace {

const std::set<std::string> kSourceOnly = {"note", "skeleton", "atlas", "sheets", "templates", "variants"};
// Serves both as a list of allowed keys and as the list of sections expandOne copies, so a key
// added here is accepted and also reaches the output document.
const std::set<std::string> kDocument = {"bones", "slots", "skins", "events", "animations"};

// The tail alone does not count: ".skel" fails, "a.skel" passes.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool checkKeys(const json& j, const std::set<std::string>& a, const std::set<std::string>& b,
               const std::string& where, std::string& error) {
    if (!j.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!a.count(it.key()) && !b.count(it.key())) {
            error = where + ": unknown key \"" + it.key() + "\"";
            return false;
        }
    }
    return true;
}

// The two res paths of one output: "skeleton", and "atlas" or the same stem.
bool paths(const json& target, SkeletonOutput& out, std::string& error) {
    if (!target.contains("skeleton") || !target["skeleton"].is_string() ||
        !endsWith(target["skeleton"].get<std::string>(), ".skel")) {
        error = "\"skeleton\" must name a .skel file under res";
        return false;
    }
    out.skeleton = target["skeleton"].get<std::string>();
    // The check above guarantees the ".skel" ending, so cutting 5 characters stays in range:
    // "ui/cat.skel" gives "ui/cat.atlas".
    out.atlas = target.contains("atlas") && target["atlas"].is_string()
                    ? target["atlas"].get<std::string>()
                    : out.skeleton.substr(0, out.skeleton.size() - 5) + ".atlas";
    if (!endsWith(out.atlas, ".atlas")) {
        error = "\"atlas\" must name a .atlas file under res";
        return false;
    }
    return true;
}

}  // namespace

bool SkeletonSource::load(const std::string& path, std::vector<SkeletonOutput>& out, std::string& error) {
    std::string bytes;
    if (!ToolFiles::read(path, bytes)) {
        error = "cannot read the file";
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which has to be tested
    // before any other use.
    json source = json::parse(bytes, nullptr, false);
    if (source.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    return parse(source, out, error);
}

bool SkeletonSource::parse(const json& source, std::vector<SkeletonOutput>& out, std::string& error) {
    if (!checkKeys(source, kSourceOnly, kDocument, "source", error)) {
        return false;
    }
    if ((source.contains("templates") && !source["templates"].is_object()) ||
        (source.contains("sheets") && !source["sheets"].is_array())) {
        error = "\"templates\" must be an object and \"sheets\" a list";
        return false;
    }
    if (!source.contains("variants")) {
        // The source acts as its own target here. "with" is not an allowed top-level key, so the
        // bindings start empty and variables get values only from the "with" of a "use".
        out.emplace_back();
        return expandOne(source, source, out.back(), error);
    }
    if (!source["variants"].is_array() || source["variants"].empty() || source.contains("skeleton")) {
        error = "\"variants\" must be a list of skeletons, and replaces the top-level \"skeleton\"";
        return false;
    }
    for (std::size_t i = 0; i < source["variants"].size(); ++i) {
        const json& v = source["variants"][i];
        out.emplace_back();
        if (!checkKeys(v, {"skeleton", "atlas", "with", "note"}, {}, "variant " + std::to_string(i), error) ||
            !expandOne(source, v, out.back(), error)) {
            error = "variant " + std::to_string(i) + ": " + error;
            return false;
        }
    }
    return true;
}

bool SkeletonSource::expandOne(const json& source, const json& target, SkeletonOutput& out, std::string& error) {
    if (!paths(target, out, error)) {
        return false;
    }
    json bindings = target.value("with", json::object());
    if (!bindings.is_object()) {
        error = "\"with\" must be an object";
        return false;
    }
    Templates templates(source.value("templates", json::object()));
    json body = json::object(), sheets;
    // Only sections that are present are copied, so a missing one stays missing and the other
    // top-level keys do not reach the document.
    for (const auto& key : kDocument) {
        if (source.contains(key)) {
            body[key] = source[key];
        }
    }
    if (!templates.expand(body, bindings, out.doc, error) ||
        !templates.expand(source.value("sheets", json::array()), bindings, sheets, error)) {
        error = out.skeleton + ": " + error;
        return false;
    }
    for (const json& s : sheets) {
        // Tested after expansion, since a "$name" entry can turn into a value of any kind. An
        // entry bound to a list is refused, not spliced in.
        if (!s.is_string()) {
            error = "\"sheets\" must list .plist files";
            return false;
        }
        out.sheets.push_back(s.get<std::string>());
    }
    return true;
}
