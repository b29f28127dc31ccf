/*
 * Parses the text into a tinyxml2 tree and walks it recursively into nested Values. readElement()
 * picks a reader by tag name, and the dict and array readers call back into it for their contents.
 * A reader assigns its result only on success; otherwise it returns false with a message naming
 * the line, and that false travels up to parse(), which gives Value::Null rather than a partial
 * tree.
 */
#include "engine/storage/PlistReader.h"

#include <tinyxml2.h>

#include <cctype>
#include <charconv>
#include <climits>
#include <cstring>

namespace eng {
namespace {

using tinyxml2::XMLElement;

// GetText() is null for an element without text, so <string/> reads as an empty string.
std::string textOf(const XMLElement* e) {
    const char* t = e->GetText();
    return t ? t : "";
}

// The view points into `s`, so the caller's string must outlive it; the number readers keep theirs
// in a local.
std::string_view trimmed(const std::string& s) {
    std::string_view v(s);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
    // from_chars() does not accept a leading plus: "+5" is cut to "5", while "+-5" keeps its plus
    // and is refused.
    if (v.size() > 1 && v.front() == '+' && v[1] != '-') v.remove_prefix(1);
    return v;
}

template <typename T>
bool parseWhole(std::string_view v, T& out) {
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole text must be consumed: "12abc" stops after "12" and fails, as does a number too
    // large for the type.
    return !v.empty() && ec == std::errc() && end == v.data() + v.size();
}

bool fail(std::string& error, const XMLElement* e, const std::string& what) {
    error = what + " at line " + std::to_string(e->GetLineNum());
    return false;
}

bool is(const XMLElement* e, const char* name) { return std::strcmp(e->Name(), name) == 0; }

}  // namespace

Value PlistReader::parse(const char* data, std::size_t size, std::string& error) {
    error.clear();
    tinyxml2::XMLDocument doc;
    if (!data || size == 0) {
        error = "empty document";
        return Value::Null;
    }
    if (doc.Parse(data, size) != tinyxml2::XML_SUCCESS) {
        error = std::string("XML error: ") + doc.ErrorStr();
        return Value::Null;
    }
    const XMLElement* top = doc.RootElement();
    if (!top) {
        error = "no element in the document";
        return Value::Null;
    }
    // The wrapper is optional; a bare <dict> or other value element as the root is read directly.
    if (is(top, "plist")) {
        const XMLElement* inner = top->FirstChildElement();
        if (!inner || inner->NextSiblingElement()) {
            fail(error, top, "<plist> must hold exactly one value");
            return Value::Null;
        }
        top = inner;
    }
    Value out;
    return readElement(top, out, error) ? out : Value::Null;
}

bool PlistReader::readElement(const XMLElement* e, Value& out, std::string& error) {
    if (is(e, "dict")) return readDict(e, out, error);
    if (is(e, "array")) return readArray(e, out, error);
    if (is(e, "integer")) return readInteger(e, out, error);
    if (is(e, "real")) return readReal(e, out, error);
    // Dates and data stay as their text; base64 is not decoded.
    if (is(e, "string") || is(e, "date") || is(e, "data")) {
        out = Value(textOf(e));
        return true;
    }
    if (is(e, "true") || is(e, "false")) {
        out = Value(is(e, "true"));
        return true;
    }
    return fail(error, e, std::string("unexpected <") + e->Name() + ">");
}

bool PlistReader::readDict(const XMLElement* e, Value& out, std::string& error) {
    ValueMap map;
    for (const XMLElement* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
        if (!is(k, "key"))
            return fail(error, k, std::string("<key> expected, found <") + k->Name() + ">");
        const XMLElement* v = k->NextSiblingElement();
        if (!v) return fail(error, k, "key \"" + textOf(k) + "\" has no value");
        Value item;
        if (!readElement(v, item, error)) return false;
        // When a key is repeated, the last value wins.
        map[textOf(k)] = std::move(item);
        // Moves onto the value, so the loop's own step reaches the next key.
        k = v;
    }
    out = Value(std::move(map));
    return true;
}

bool PlistReader::readArray(const XMLElement* e, Value& out, std::string& error) {
    ValueVector vec;
    for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
        Value item;
        if (!readElement(c, item, error)) return false;
        vec.push_back(std::move(item));
    }
    out = Value(std::move(vec));
    return true;
}

bool PlistReader::readInteger(const XMLElement* e, Value& out, std::string& error) {
    std::string text = textOf(e);
    std::string_view v = trimmed(text);
    // Parsed at 64 bits first: 3000000000 is accepted and becomes a double, and only text beyond
    // 64 bits is a bad integer.
    long long n = 0;
    if (!parseWhole(v, n)) return fail(error, e, "bad integer \"" + text + "\"");
    // Value holds an int; a wider number keeps its magnitude as a double rather than wrapping.
    out =
        (n >= INT_MIN && n <= INT_MAX) ? Value(static_cast<int>(n)) : Value(static_cast<double>(n));
    return true;
}

bool PlistReader::readReal(const XMLElement* e, Value& out, std::string& error) {
    std::string text = textOf(e);
    double d = 0.0;
    if (!parseWhole(trimmed(text), d)) return fail(error, e, "bad real \"" + text + "\"");
    out = Value(d);
    return true;
}

}  // namespace eng
