/*
 * Validates a skeleton's JSON and stops at the first fault. check runs the sections in dependency
 * order: bones, slots, skins and events fill sets of known names, and the animations are then
 * tested against them. Helpers and methods report through fail, whose exception check turns into
 * false and an error text. The pictures named in the skins are collected on the way. The sets are
 * not cleared between calls, so each document needs a fresh object.
 */
#include "tools/skeletons/SkeletonCheck.h"

#include <algorithm>
#include <stdexcept>

using nlohmann::json;

namespace {

// A type of its own lets check catch just the faults raised by fail; other exceptions, such as
// those of the JSON library, pass through.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& message) { throw Fault(message); }

void allowKeys(const json& j, const std::set<std::string>& allowed, const std::string& where) {
    // Must come first: key() below works on objects alone, and callers rely on this test before
    // they look fields up.
    if (!j.is_object()) fail(where + ": expected an object");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!allowed.count(it.key())) fail(where + ": unknown key \"" + it.key() + "\"");
}

// Missing keys pass, so these fields are optional. contains comes before [] because reading an
// absent key of a const json is undefined.
void numbers(const json& j, const std::set<std::string>& keys, const std::string& where) {
    for (const auto& k : keys)
        if (j.contains(k) && !j[k].is_number()) fail(where + ": \"" + k + "\" must be a number");
}

std::string name(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
        fail(where + ": needs a \"" + key + "\"");
    return j[key].get<std::string>();
}

void colour(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key)) return;
    // A value that is not a string becomes "" and fails the length test. "ff8800" passes, while
    // "#ff8800" has 7 characters and fails.
    std::string hex = j[key].is_string() ? j[key].get<std::string>() : "";
    if ((hex.size() != 6 && hex.size() != 8) || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        fail(where + ": \"" + key + "\" must be \"rrggbb\" or \"rrggbbaa\"");
}

const json& section(const json& doc, const char* key, bool array) {
    // Static, since the caller gets a reference that must outlive this call; an absent section
    // then simply loops zero times.
    static const json emptyArray = json::array(), emptyObject = json::object();
    if (!doc.contains(key)) return array ? emptyArray : emptyObject;
    if (array ? !doc[key].is_array() : !doc[key].is_object())
        fail(std::string("\"") + key + "\" must be " + (array ? "an array" : "an object"));
    return doc[key];
}

// Walks one list of keys: each an object of the allowed fields, times in order.
template <typename Fn>
void eachKey(const json& list, const std::set<std::string>& allowed, const std::string& where, double& end, Fn fn) {
    if (!list.is_array()) fail(where + ": keys must be an array");
    double previous = 0;
    for (const json& key : list) {
        allowKeys(key, allowed, where);
        // Needed before value(), which on a non-number throws a JSON exception that check would
        // not catch as a Fault.
        numbers(key, {"time"}, where);
        double time = key.value("time", 0.0);
        // Equal times are allowed: 0, 0.5, 0.5 passes and 0.5, 0.2 fails. A key without a time
        // counts as 0, so it cannot follow a later one.
        if (time < 0 || time < previous) fail(where + ": key times must not be negative and must run in order");
        if (key.contains("curve") && key["curve"] != "linear" && key["curve"] != "stepped")
            fail(where + ": \"curve\" must be \"linear\" or \"stepped\"");
        previous = time;
        // The timelines of one animation share end, which grows to their latest key time for the
        // duration test.
        end = std::max(end, time);
        fn(key);
    }
}

}  // namespace

bool SkeletonCheck::check(const json& doc, std::string& error) {
    try {
        allowKeys(doc, {"bones", "slots", "skins", "events", "animations"}, "skeleton");
        checkBones(doc);
        checkSlots(doc);
        checkSkins(doc);
        checkEvents(doc);
        for (const auto& [name, animation] : section(doc, "animations", false).items())
            checkAnimation(name, animation);
    } catch (const Fault& f) {
        error = f.what();
        return false;
    }
    return true;
}

void SkeletonCheck::checkBones(const json& doc) {
    for (const json& bone : section(doc, "bones", true)) {
        allowKeys(bone, {"name", "parent", "x", "y", "rotation", "scale", "scaleX", "scaleY"}, "bone");
        std::string where = "bone \"" + name(bone, "name", "bone") + "\"";
        numbers(bone, {"x", "y", "rotation", "scale", "scaleX", "scaleY"}, where);
        // The parent is looked up before the bone's own name is inserted, so a bone cannot be its
        // own parent and cycles are impossible.
        if (bone.contains("parent") && !bones_.count(name(bone, "parent", where)))
            fail(where + ": its parent must be a bone listed before it");
        if (!bones_.insert(bone["name"].get<std::string>()).second) fail(where + " is listed twice");
    }
    if (bones_.empty()) fail("a skeleton needs at least one bone");
}

void SkeletonCheck::checkSlots(const json& doc) {
    for (const json& slot : section(doc, "slots", true)) {
        allowKeys(slot, {"name", "bone", "attachment", "color"}, "slot");
        std::string slotName = name(slot, "name", "slot"), where = "slot \"" + slotName + "\"";
        if (!bones_.count(name(slot, "bone", where))) fail(where + ": unknown bone");
        colour(slot, "color", where);
        // The skins have not been read yet, so the pair is kept for checkSkins to test. A null
        // attachment is accepted and leaves nothing to test.
        if (slot.contains("attachment") && !slot["attachment"].is_null())
            setUpAttachments_.emplace_back(slotName, name(slot, "attachment", where));
        if (!slots_.insert(slotName).second) fail(where + " is listed twice");
    }
}

void SkeletonCheck::checkSkins(const json& doc) {
    for (const auto& [skin, slots] : section(doc, "skins", false).items()) {
        if (!slots.is_object()) fail("skin \"" + skin + "\" must be an object");
        for (const auto& [slot, attachments] : slots.items()) {
            std::string where = "skin \"" + skin + "\" slot \"" + slot + "\"";
            if (!slots_.count(slot)) fail(where + ": unknown slot");
            if (!attachments.is_object()) fail(where + ": must be an object");
            for (const auto& [attachment, a] : attachments.items()) {
                std::string at = where + " attachment \"" + attachment + "\"";
                allowKeys(a, {"image", "x", "y", "rotation", "scaleX", "scaleY", "width", "height", "color"}, at);
                numbers(a, {"x", "y", "rotation", "scaleX", "scaleY", "width", "height"}, at);
                colour(a, "color", at);
                // Without an image, the attachment's own name is the picture name: attachment
                // "face" asks for picture "face". Repeats are kept, each with its place for
                // messages.
                pictures_.push_back({a.contains("image") ? name(a, "image", at) : attachment, at});
                // Names from all skins merge per slot, so an attachment found in one skin passes
                // the later checks even if another skin lacks it.
                attachments_[slot].insert(attachment);
            }
        }
    }
    // Runs after the last skin, as any of them may supply the attachment.
    for (const auto& [slot, attachment] : setUpAttachments_)
        if (!attachments_[slot].count(attachment))
            fail("slot \"" + slot + "\": set-up attachment \"" + attachment + "\" is in no skin");
}

void SkeletonCheck::checkEvents(const json& doc) {
    for (const auto& [event, values] : section(doc, "events", false).items()) {
        std::string where = "event \"" + event + "\"";
        allowKeys(values, {"int", "float", "string"}, where);
        numbers(values, {"int", "float"}, where);
        if (values.contains("string") && !values["string"].is_string()) fail(where + ": \"string\" must be a string");
        events_.insert(event);
    }
}

void SkeletonCheck::checkAnimation(const std::string& animation, const json& a) {
    std::string where = "animation \"" + animation + "\"";
    allowKeys(a, {"duration", "bones", "slots", "events"}, where);
    numbers(a, {"duration"}, where);
    double end = 0;
    for (const auto& [bone, timeline] : section(a, "bones", false).items()) {
        if (!bones_.count(bone)) fail(where + ": unknown bone \"" + bone + "\"");
        checkBoneTimeline(where + " bone \"" + bone + "\"", timeline, end);
    }
    for (const auto& [slot, timeline] : section(a, "slots", false).items()) {
        if (!slots_.count(slot)) fail(where + ": unknown slot \"" + slot + "\"");
        checkSlotTimeline(slot, where + " slot \"" + slot + "\"", timeline, end);
    }
    checkEventKeys(where, section(a, "events", true), end);
    // By now end covers bones, slots and events. With a last key at 1.2, a duration of 1.0 fails
    // and 1.2 passes; leaving it out is allowed.
    if (a.contains("duration") && a["duration"].get<double>() < end)
        fail(where + ": \"duration\" ends before its last key");
}

void SkeletonCheck::checkBoneTimeline(const std::string& where, const json& timeline, double& end) const {
    allowKeys(timeline, {"translate", "rotate", "scale"}, where);
    for (const char* kind : {"translate", "scale"})
        if (timeline.contains(kind))
            eachKey(timeline[kind], {"time", "x", "y", "curve"}, where + " " + kind, end,
                    [&](const json& k) { numbers(k, {"x", "y"}, where); });
    if (timeline.contains("rotate"))
        eachKey(timeline["rotate"], {"time", "angle", "curve"}, where + " rotate", end,
                [&](const json& k) { numbers(k, {"angle"}, where); });
}

void SkeletonCheck::checkSlotTimeline(const std::string& slot, const std::string& where, const json& timeline,
                                      double& end) const {
    allowKeys(timeline, {"attachment", "color"}, where);
    // Equals end() for a slot that no skin mentions; the name test below checks for that before
    // dereferencing.
    auto known = attachments_.find(slot);
    if (timeline.contains("attachment"))
        eachKey(timeline["attachment"], {"time", "name"}, where + " attachment", end, [&](const json& k) {
            // A key with no name, or with null, refers to no attachment and passes. A curve is
            // rejected on these keys, as it is not in their allowed set.
            if (!k.contains("name") || k["name"].is_null()) return;
            if (!k["name"].is_string() || known == attachments_.end() || !known->second.count(k["name"].get<std::string>()))
                fail(where + ": attachment " + k["name"].dump() + " is in no skin of the slot");
        });
    if (timeline.contains("color"))
        eachKey(timeline["color"], {"time", "color", "curve"}, where + " color", end,
                [&](const json& k) { colour(k, "color", where); });
}

void SkeletonCheck::checkEventKeys(const std::string& where, const json& keys, double& end) const {
    eachKey(keys, {"time", "name", "int", "float", "string"}, where + " events", end, [&](const json& k) {
        // name() runs first, so the message below is built from a name known to be a string.
        // Declaring events before the animations are checked is what lets this lookup succeed.
        if (!events_.count(name(k, "name", where))) fail(where + ": event \"" + k["name"].get<std::string>() + "\" is not declared");
        numbers(k, {"int", "float"}, where);
    });
}
