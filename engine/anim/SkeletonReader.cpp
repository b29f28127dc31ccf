/*
 * Builds a SkeletonData from JSON text and an atlas. readFiles loads the atlas, readFile finds the
 * skeleton file, and readJson parses the text and runs the section readers in dependency order,
 * each filling the same data object and looking up names that earlier sections added. The helpers
 * at the top read single values, with a fallback when a member is absent and a FormatError when
 * its kind or range is wrong. Such an error ends the whole read with a log line and null; a
 * missing picture does not.
 */
#include "engine/anim/SkeletonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/render/PictureLookup.h"
#include "engine/storage/FileUtils.h"

namespace eng {
namespace {

using Json = nlohmann::json;

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

float number(const Json& j, const char* key, float fallback) {
    // find on a value that is not an object finds nothing, so the fallback is used then too. An
    // explicit null is present but not a number, and is refused.
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) throw FormatError(std::string("'") + key + "' must be a number");
    double d = it->get<double>();
    // Written as a negated test so that a NaN is refused as well. A value such as 1e39 fits a
    // double but not a float, so it must be caught before the conversion.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        throw FormatError(std::string("'") + key + "' is out of range");
    return float(d);
}

int integer(const Json& j, const char* key, int fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) throw FormatError(std::string("'") + key + "' must be a number");
    double d = it->get<double>();
    // Checked before the cast, because converting a double outside the range of int is undefined.
    // Fractions are cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()))
        throw FormatError(std::string("'") + key + "' is out of range");
    return int(d);
}

std::string text(const Json& j, const char* key, const std::string& fallback = {}) {
    auto it = j.find(key);
    // Unlike the number helpers, this one takes null as absent.
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_string()) throw FormatError(std::string("'") + key + "' must be a string");
    return it->get<std::string>();
}

// Returns a reference into `j` or to `empty`, so both must outlive its use. The kind must match
// exactly; null is refused, not taken as empty.
const Json& member(const Json& j, const char* key, Json::value_t kind, const Json& empty) {
    auto it = j.find(key);
    if (it == j.end()) return empty;
    if (it->type() != kind) throw FormatError(std::string("'") + key + "' has the wrong kind of value");
    return *it;
}

const Json& objectMember(const Json& j, const char* key) {
    static const Json empty = Json::object();
    return member(j, key, Json::value_t::object, empty);
}

const Json& arrayMember(const Json& j, const char* key) {
    static const Json empty = Json::array();
    return member(j, key, Json::value_t::array, empty);
}

Color4F color(const Json& j, const char* key) {
    std::string hex = text(j, key, "ffffffff");
    if ((hex.size() != 6 && hex.size() != 8) || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw FormatError(std::string("'") + key + "' must be a colour rrggbbaa");
    if (hex.size() == 6) hex += "ff";
    // Channel i is the pair of digits at 2 * i. The text ff8000 is first extended to ff8000ff,
    // giving red 1, green 128 / 255, blue 0 and alpha 1.
    auto channel = [&](int i) { return float(std::stoi(hex.substr(size_t(i) * 2, 2), nullptr, 16)) / 255.0f; };
    return Color4F(channel(0), channel(1), channel(2), channel(3));
}

bool stepped(const Json& key) {
    std::string curve = text(key, "curve", "linear");
    if (curve != "linear" && curve != "stepped") throw FormatError("curve must be \"linear\" or \"stepped\"");
    return curve == "stepped";
}

// Key times: present, not negative, in order; the latest one extends the animation's end.
float keyTime(const Json& key, float previous, float& end) {
    if (!key.is_object()) throw FormatError("a key must be an object");
    // A missing time counts as 0, so it only passes while the keys before it are also at 0. Equal
    // times are allowed.
    float time = number(key, "time", 0);
    if (time < 0) throw FormatError("a key time is negative");
    if (time < previous) throw FormatError("keys are out of time order");
    end = std::max(end, time);
    return time;
}

// Reads one key list: the time is handled here and `fill` sets the remaining fields. Each list is
// ordered on its own from 0, while `end` is shared by the lists of one animation. The time order
// checked here is what the clip's binary search depends on.
template <typename Key, typename Fill>
std::vector<Key> readKeys(const Json& list, float& end, Fill fill) {
    if (!list.is_array()) throw FormatError("a key list must be an array");
    std::vector<Key> keys;
    float previous = 0;
    for (const Json& json : list) {
        Key key;
        key.time = previous = keyTime(json, previous, end);
        fill(json, key);
        keys.push_back(std::move(key));
    }
    return keys;
}

}  // namespace

SkeletonData* SkeletonReader::readFiles(const std::string& skeletonFile, const std::string& atlasFile) {
    SkeletonAtlas atlas;
    if (!atlas.load(atlasFile)) return nullptr;
    return readFile(skeletonFile, atlas);
}

SkeletonData* SkeletonReader::readFile(const std::string& skeletonFile, const SkeletonAtlas& atlas) {
    std::string path = findFileNear(skeletonFile, "");
    if (path.empty()) {
        log("skeleton: '%s' not found", skeletonFile.c_str());
        return nullptr;
    }
    return readJson(FileUtils::getInstance()->getStringFromFile(path), atlas, skeletonFile);
}

SkeletonData* SkeletonReader::readJson(const std::string& source, const SkeletonAtlas& atlas,
                                       const std::string& label) {
    // Must be set before readSkins, whose attachments take their pictures through this pointer. It
    // is borrowed: the atlas has to live until this call ends.
    atlas_ = &atlas;
    RefPtr<SkeletonData> data(makeRef<SkeletonData>());
    try {
        Json root = Json::parse(source);
        if (!root.is_object()) throw FormatError("the top value must be an object");
        // This order is required: slots look up bones, skins look up slots, and animations look up
        // bones, slots and events.
        readBones(root, *data);
        readSlots(root, *data);
        readSkins(root, *data);
        readEvents(root, *data);
        readAnimations(root, *data);
    } catch (const std::exception& e) {
        log("skeleton: damaged file '%s': %s", label.c_str(), e.what());
        return nullptr;
    }
    return data.get();
}

void SkeletonReader::readBones(const Json& root, SkeletonData& data) const {
    for (const Json& json : arrayMember(root, "bones")) {
        BoneData bone;
        bone.name = text(json, "name");
        if (bone.name.empty()) throw FormatError("a bone has no name");
        if (data.findBone(bone.name)) throw FormatError("bone '" + bone.name + "' appears twice");
        std::string parent = text(json, "parent");
        bone.parent = parent.empty() ? -1 : data.findBoneIndex(parent);
        // The parent must already be in the list, so its index is lower than its child's and a
        // bone cannot be its own ancestor.
        if (!parent.empty() && bone.parent < 0)
            throw FormatError("bone '" + bone.name + "' names parent '" + parent + "' before it is defined");
        bone.x = number(json, "x", 0) * scale_;
        bone.y = number(json, "y", 0) * scale_;
        bone.rotation = number(json, "rotation", 0);
        // `scale` is the fallback for both axes: scale 2 with scaleX 3 gives 3 and 2.
        float uniform = number(json, "scale", 1);
        bone.scaleX = number(json, "scaleX", uniform);
        bone.scaleY = number(json, "scaleY", uniform);
        data.addBone(std::move(bone));
    }
}

void SkeletonReader::readSlots(const Json& root, SkeletonData& data) const {
    for (const Json& json : arrayMember(root, "slots")) {
        SlotData slot;
        slot.name = text(json, "name");
        if (slot.name.empty()) throw FormatError("a slot has no name");
        if (data.findSlot(slot.name)) throw FormatError("slot '" + slot.name + "' appears twice");
        std::string bone = text(json, "bone");
        slot.bone = data.findBoneIndex(bone);
        if (slot.bone < 0) throw FormatError("slot '" + slot.name + "' names unknown bone '" + bone + "'");
        // Not checked against the skins, which are read after the slots.
        slot.attachmentName = text(json, "attachment");
        slot.color = color(json, "color");
        data.addSlot(std::move(slot));
    }
}

void SkeletonReader::readSkins(const Json& root, SkeletonData& data) {
    for (const auto& [skinName, slots] : objectMember(root, "skins").items()) {
        if (!slots.is_object()) throw FormatError("skin '" + skinName + "' must be an object");
        Skin* skin = data.addSkin(skinName);
        for (const auto& [slotName, attachments] : slots.items()) {
            int slot = data.findSlotIndex(slotName);
            if (slot < 0) throw FormatError("skin '" + skinName + "' names unknown slot '" + slotName + "'");
            if (!attachments.is_object()) throw FormatError("skin '" + skinName + "' slot entries must be objects");
            for (const auto& [name, json] : attachments.items())
                skin->addAttachment(slot, readAttachment(name, json));
        }
    }
}

Attachment SkeletonReader::readAttachment(const std::string& name, const Json& json) {
    if (!json.is_object()) throw FormatError("attachment '" + name + "' must be an object");
    Attachment a;
    a.name = name;
    a.image = text(json, "image", name);
    a.x = number(json, "x", 0) * scale_;
    a.y = number(json, "y", 0) * scale_;
    a.rotation = number(json, "rotation", 0);
    a.scaleX = number(json, "scaleX", 1);
    a.scaleY = number(json, "scaleY", 1);
    a.color = color(json, "color");
    // A missing picture leaves the attachment in place without a sprite. insert reports true only
    // for a name not yet in the set, so ten attachments sharing one missing image log it once.
    SpriteFrame* frame = atlas_->findPicture(a.image);
    if (frame) {
        a.picture = Sprite::createWithSpriteFrame(frame);
    } else if (missingPictures_.insert(a.image).second) {
        log("skeleton: picture '%s' not found; attachment '%s' is not drawn", a.image.c_str(), name.c_str());
    }
    // The picture's own size is the fallback, and the scale applies to either source: at scale 0.5
    // a picture 100 wide gives 50, and a stated width of 80 gives 40. Without a picture the
    // fallback is 0.
    Size picture = a.picture ? a.picture->getContentSize() : Size::ZERO;
    a.width = number(json, "width", picture.width) * scale_;
    a.height = number(json, "height", picture.height) * scale_;
    return a;
}

void SkeletonReader::readEvents(const Json& root, SkeletonData& data) const {
    for (const auto& [name, json] : objectMember(root, "events").items()) {
        if (!json.is_object()) throw FormatError("event '" + name + "' must be an object");
        // These values are the event's defaults; the time stays 0 until an animation key copies
        // the event.
        SkeletonEvent event;
        event.name = name;
        event.intValue = integer(json, "int", 0);
        event.floatValue = number(json, "float", 0);
        event.stringValue = text(json, "string");
        data.addEvent(std::move(event));
    }
}

void SkeletonReader::readAnimations(const Json& root, SkeletonData& data) const {
    // The JSON library keeps object members sorted by key, so animations are stored in name order,
    // not file order.
    for (const auto& [name, json] : objectMember(root, "animations").items()) {
        if (!json.is_object()) throw FormatError("animation '" + name + "' must be an object");
        data.addAnimation(readAnimation(name, json, data));
    }
}

std::unique_ptr<SkeletonClip> SkeletonReader::readAnimation(const std::string& name, const Json& json,
                                                            const SkeletonData& data) const {
    // Grows to the latest key time as the timelines and events below are read, so the duration can
    // only be worked out after all of them.
    float end = 0;
    std::vector<SkeletonClip::BoneTimeline> bones;
    for (const auto& [boneName, keys] : objectMember(json, "bones").items()) {
        int bone = data.findBoneIndex(boneName);
        if (bone < 0) throw FormatError("animation '" + name + "' names unknown bone '" + boneName + "'");
        bones.push_back(readBoneTimeline(bone, keys, end));
    }
    std::vector<SkeletonClip::SlotTimeline> slots;
    for (const auto& [slotName, keys] : objectMember(json, "slots").items()) {
        int slot = data.findSlotIndex(slotName);
        if (slot < 0) throw FormatError("animation '" + name + "' names unknown slot '" + slotName + "'");
        slots.push_back(readSlotTimeline(slot, keys, end));
    }
    std::vector<SkeletonEvent> events = readEventKeys(arrayMember(json, "events"), data, end);
    // A stated duration wins, even when it is shorter than the last key. With bone keys up to 1.2,
    // events up to 1.5 and no duration given, the clip lasts 1.5.
    float duration = number(json, "duration", end);
    if (duration < 0) throw FormatError("animation '" + name + "' has a negative duration");
    return std::make_unique<SkeletonClip>(name, duration, std::move(bones), std::move(slots), std::move(events));
}

SkeletonClip::BoneTimeline SkeletonReader::readBoneTimeline(int bone, const Json& json, float& end) const {
    if (!json.is_object()) throw FormatError("bone keys must be an object");
    SkeletonClip::BoneTimeline timeline;
    timeline.bone = bone;
    float scale = scale_;
    timeline.translate = readKeys<SkeletonClip::PairKey>(arrayMember(json, "translate"), end,
                                                         [scale](const Json& j, SkeletonClip::PairKey& k) {
        k.x = number(j, "x", 0) * scale;
        k.y = number(j, "y", 0) * scale;
        k.stepped = stepped(j);
    });
    timeline.rotate = readKeys<SkeletonClip::FloatKey>(arrayMember(json, "rotate"), end,
                                                       [](const Json& j, SkeletonClip::FloatKey& k) {
        k.value = number(j, "angle", 0);
        k.stepped = stepped(j);
    });
    // These factors multiply the set-up scale, so a missing axis defaults to 1 and gives the
    // set-up value.
    timeline.scale = readKeys<SkeletonClip::PairKey>(arrayMember(json, "scale"), end,
                                                     [](const Json& j, SkeletonClip::PairKey& k) {
        k.x = number(j, "x", 1);
        k.y = number(j, "y", 1);
        k.stepped = stepped(j);
    });
    return timeline;
}

SkeletonClip::SlotTimeline SkeletonReader::readSlotTimeline(int slot, const Json& json, float& end) const {
    if (!json.is_object()) throw FormatError("slot keys must be an object");
    SkeletonClip::SlotTimeline timeline;
    timeline.slot = slot;
    // No curve is read here, so these keys keep their default of stepped and hold until the next
    // one. A missing or null name becomes empty, which hides the slot's attachment.
    timeline.attachment = readKeys<SkeletonClip::AttachmentKey>(
        arrayMember(json, "attachment"), end,
        [](const Json& j, SkeletonClip::AttachmentKey& k) { k.name = text(j, "name"); });
    timeline.color = readKeys<SkeletonClip::ColorKey>(arrayMember(json, "color"), end,
                                                      [](const Json& j, SkeletonClip::ColorKey& k) {
        k.color = color(j, "color");
        k.stepped = stepped(j);
    });
    return timeline;
}

std::vector<SkeletonEvent> SkeletonReader::readEventKeys(const Json& json, const SkeletonData& data,
                                                         float& end) const {
    std::vector<SkeletonEvent> events;
    float previous = 0;
    for (const Json& key : json) {
        float time = previous = keyTime(key, previous, end);
        std::string name = text(key, "name");
        const SkeletonEvent* declared = data.findEvent(name);
        if (!declared) throw FormatError("event key names unknown event '" + name + "'");
        // Starts from the declared event, then lets the key override single values: if the event
        // declares int 5 and the key gives only a float, the int stays 5.
        SkeletonEvent event = *declared;
        event.time = time;
        event.intValue = integer(key, "int", declared->intValue);
        event.floatValue = number(key, "float", declared->floatValue);
        event.stringValue = text(key, "string", declared->stringValue);
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace eng
