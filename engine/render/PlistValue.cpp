/*
 * Builds a PlistValue tree by recursive descent over the document tinyxml2 has loaded. readFile
 * hands the first element inside the plist root to parseElement, which passes containers to
 * parsers that call it again for their children. One bad element makes every level above it fail,
 * so a file is taken whole or not at all. Numbers stay text until an accessor converts them.
 */
#include "engine/render/PlistValue.h"

#include <tinyxml2.h>

#include <cstdlib>

#include "engine/platform/Log.h"

namespace eng {
namespace {
using tinyxml2::XMLElement;

bool parseElement(const XMLElement* e, PlistValue& out, int depth);

// Keys and values are alternating siblings, so each turn uses up two elements. A key without a
// value, or a value where a key belongs, fails.
bool parseDict(const XMLElement* e, PlistValue& out, int depth) {
    out.type = PlistValue::Type::Dict;
    for (const XMLElement* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
        if (std::string(k->Name()) != "key") return false;
        const XMLElement* v = k->NextSiblingElement();
        if (!v) return false;
        PlistValue value;
        if (!parseElement(v, value, depth + 1)) return false;
        // An empty key element is stored under "", and a repeated key keeps its last value.
        out.dict[k->GetText() ? k->GetText() : ""] = std::move(value);
        // Stops on the value; the loop header then steps to the next key.
        k = v;
    }
    return true;
}

bool parseArray(const XMLElement* e, PlistValue& out, int depth) {
    out.type = PlistValue::Type::Array;
    for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
        PlistValue value;
        if (!parseElement(c, value, depth + 1)) return false;
        out.array.push_back(std::move(value));
    }
    return true;
}

bool parseScalar(const std::string& name, const XMLElement* e, PlistValue& out) {
    using T = PlistValue::Type;
    static const std::map<std::string, T> kinds = {{"string", T::String}, {"integer", T::Integer},
                                                   {"real", T::Real},     {"date", T::Date},
                                                   {"data", T::Data}};
    if (name == "true" || name == "false") {
        out.type = T::Bool;
        out.boolean = name == "true";
        return true;
    }
    auto it = kinds.find(name);
    if (it == kinds.end()) return false;
    out.type = it->second;
    out.text = e->GetText() ? e->GetText() : "";
    return true;
}

bool parseElement(const XMLElement* e, PlistValue& out, int depth) {
    if (depth > 64) return false;  // a hostile file must not exhaust the stack
    std::string name = e->Name();
    if (name == "dict") return parseDict(e, out, depth);
    if (name == "array") return parseArray(e, out, depth);
    return parseScalar(name, e, out);
}
}  // namespace

const PlistValue* PlistValue::find(const std::string& key) const {
    if (type != Type::Dict) return nullptr;
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : &it->second;
}

std::string PlistValue::asString() const {
    if (type == Type::Bool) return boolean ? "true" : "false";
    return text;
}

// Conversion stops at the first character that does not fit: "12.7" gives 12, and text without a
// leading number gives 0.
int PlistValue::asInt() const {
    if (type == Type::Bool) return boolean ? 1 : 0;
    return int(std::strtol(text.c_str(), nullptr, 10));
}

float PlistValue::asFloat() const {
    if (type == Type::Bool) return boolean ? 1.0f : 0.0f;
    return std::strtof(text.c_str(), nullptr);
}

// Other text counts by its leading integer, so "2" is true while "yes" and "0.5" are false.
bool PlistValue::asBool() const {
    if (type == Type::Bool) return boolean;
    return text == "true" || text == "YES" || asInt() != 0;
}

bool PlistValue::readFile(const std::string& fullPath, PlistValue& out) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(fullPath.c_str()) != tinyxml2::XML_SUCCESS) {
        log("plist: cannot read '%s': %s", fullPath.c_str(), doc.ErrorStr());
        return false;
    }
    const XMLElement* root = doc.FirstChildElement("plist");
    const XMLElement* top = root ? root->FirstChildElement() : nullptr;
    PlistValue value;
    if (!top || !parseElement(top, value, 0)) {
        log("plist: '%s' is not a property list", fullPath.c_str());
        return false;
    }
    // Replaced only after the whole tree has parsed, so on failure the caller's value is
    // untouched.
    out = std::move(value);
    return true;
}

}  // namespace eng
