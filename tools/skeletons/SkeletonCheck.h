#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Checks a skeleton document (content/skeletons/README.md) more strictly than the game reads
// it: unknown keys, names that point nowhere, keys out of time order and animations that end
// before their last key all fail the build. Gathers the pictures its skins name.
class SkeletonCheck {
public:
    struct Picture {
        std::string image;
        std::string where;  // skin/slot/attachment, for messages
    };

    bool check(const nlohmann::json& doc, std::string& error);
    const std::vector<Picture>& pictures() const { return pictures_; }

private:
    using json = nlohmann::json;
    void checkBones(const json& doc);
    void checkSlots(const json& doc);
    void checkSkins(const json& doc);
    void checkEvents(const json& doc);
    void checkAnimation(const std::string& name, const json& animation);
    void checkBoneTimeline(const std::string& where, const json& timeline, double& end) const;
    void checkSlotTimeline(const std::string& slot, const std::string& where, const json& timeline,
                           double& end) const;
    void checkEventKeys(const std::string& where, const json& keys, double& end) const;

    std::set<std::string> bones_;
    std::set<std::string> slots_;
    std::set<std::string> events_;
    std::map<std::string, std::set<std::string>> attachments_;  // by slot, over all skins
    std::vector<std::pair<std::string, std::string>> setUpAttachments_;  // slot, attachment
    std::vector<Picture> pictures_;
};
