#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One skeleton to write: its two res paths, the sheets its atlas names and the expanded
// skeleton document.
struct SkeletonOutput {
    std::string skeleton;  // res path of the .skel
    std::string atlas;     // res path of the .atlas
    std::vector<std::string> sheets;
    nlohmann::json doc;
};

// Reads a source of content/skeletons: one skeleton, or one per entry of "variants", each with
// its templates and bindings expanded (content/skeletons/README.md).
class SkeletonSource {
public:
    static bool load(const std::string& path, std::vector<SkeletonOutput>& out, std::string& error);
    static bool parse(const nlohmann::json& source, std::vector<SkeletonOutput>& out, std::string& error);

private:
    static bool expandOne(const nlohmann::json& source, const nlohmann::json& target, SkeletonOutput& out,
                          std::string& error);
};
