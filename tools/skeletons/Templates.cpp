/*
 * Rewrites a JSON tree by recursion, building a new value and leaving the input untouched.
 * expandAt walks the tree and hands strings to substitute, object keys to substituteText and
 * objects with a "use" member to use, which expands the template through expandAt again and then
 * lets mergeRest lay the remaining members on top. Bindings are passed down by reference and
 * copied only where a template call extends them, so a callee's values cannot leak back to its
 * caller. The first error stops the walk.
 */
#include "tools/skeletons/Templates.h"

#include <cctype>

using nlohmann::json;

namespace {

// Counts templates nested through "use", not JSON levels. Depths 0 to 15 are expanded and a 17th
// nested call fails, which is how a cycle is caught; an honest chain that long gets the same
// error.
const int kMaxDepth = 16;

bool isName(const std::string& s) {
    if (s.empty()) {
        return false;
    }
    for (char c : s) {
        // The cast matters: isalnum is undefined for negative char values, which UTF-8 bytes can
        // be.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

// The text a bound value stands for inside a longer string.
bool textOf(const json& value, std::string& out) {
    if (value.is_string()) {
        out = value.get<std::string>();
    } else if (value.is_number_integer()) {
        out = std::to_string(value.get<long long>());
    } else if (value.is_number()) {
        // dump keeps the JSON spelling of a fraction, so 0.5 becomes "0.5" without the padding
        // zeros of to_string.
        out = value.dump();
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool Templates::expand(const json& in, const json& bindings, json& out, std::string& error) const {
    return expandAt(in, bindings, 0, out, error);
}

bool Templates::expandAt(const json& in, const json& bindings, int depth, json& out, std::string& error) const {
    if (in.is_string()) {
        return substitute(in.get<std::string>(), bindings, out, error);
    }
    if (in.is_array()) {
        out = json::array();
        for (const json& item : in) {
            json expanded;
            if (!expandAt(item, bindings, depth, expanded, error)) {
                return false;
            }
            out.push_back(std::move(expanded));
        }
        return true;
    }
    if (!in.is_object()) {
        out = in;
        return true;
    }
    if (in.contains("use")) {
        return use(in, bindings, depth, out, error);
    }
    out = json::object();
    for (auto it = in.begin(); it != in.end(); ++it) {
        std::string key;
        json value;
        if (!substituteText(it.key(), bindings, key, error) || !expandAt(it.value(), bindings, depth, value, error)) {
            return false;
        }
        // Two keys that expand to the same text collapse into one member, and the one visited
        // later wins.
        out[key] = std::move(value);
    }
    return true;
}

bool Templates::use(const json& in, const json& bindings, int depth, json& out, std::string& error) const {
    const json& name = in["use"];
    // The name is looked up as written; variables in it are not replaced.
    if (!name.is_string() || !templates_.contains(name.get<std::string>())) {
        error = "unknown template " + name.dump();
        return false;
    }
    if (depth >= kMaxDepth) {
        error = "template \"" + name.get<std::string>() + "\" uses itself";
        return false;
    }
    // The template sees the caller's bindings, overridden by its own "with" (expanded first).
    json inner = bindings;
    if (in.contains("with")) {
        json with;
        if (!in["with"].is_object()) {
            error = "\"with\" must be an object";
            return false;
        }
        // Expanded in full against the caller's bindings before any are overridden, so entries
        // cannot see each other: in {"a": "$b", "b": 1}, "a" gets the caller's b, not 1.
        if (!expandAt(in["with"], bindings, depth, with, error)) {
            return false;
        }
        for (auto it = with.begin(); it != with.end(); ++it) {
            inner[it.key()] = it.value();
        }
    }
    if (!expandAt(templates_[name.get<std::string>()], inner, depth + 1, out, error)) {
        error = "template \"" + name.get<std::string>() + "\": " + error;
        return false;
    }
    // Passes the caller's bindings, not inner: the extra members are written at the place of use
    // and must not see the template's "with".
    return mergeRest(in, bindings, depth, out, error);
}

// The other members of a "use" object are added to the template's object, replacing its own.
bool Templates::mergeRest(const json& in, const json& bindings, int depth, json& out, std::string& error) const {
    for (auto it = in.begin(); it != in.end(); ++it) {
        if (it.key() == "use" || it.key() == "with") {
            continue;
        }
        // Tested only once an extra member turns up, so a template may be a list or a plain value
        // when its use has just "use" and "with".
        if (!out.is_object()) {
            error = "template \"" + in["use"].get<std::string>() + "\" is not an object, so \"" + it.key() +
                    "\" cannot be added to it";
            return false;
        }
        std::string key;
        json value;
        if (!substituteText(it.key(), bindings, key, error) || !expandAt(it.value(), bindings, depth, value, error)) {
            return false;
        }
        out[key] = std::move(value);
    }
    return true;
}

// A whole "$name" keeps the kind of its value, while text always yields a string: with n bound to
// 3, "$n" gives the number 3 and "${n}" gives "3".
bool Templates::substitute(const std::string& text, const json& bindings, json& out, std::string& error) {
    if (text.size() > 1 && text[0] == '$' && isName(text.substr(1))) {
        std::string var = text.substr(1);
        if (!bindings.contains(var)) {
            error = "\"$" + var + "\" has no value";
            return false;
        }
        out = bindings[var];
        return true;
    }
    std::string replaced;
    if (!substituteText(text, bindings, replaced, error)) {
        return false;
    }
    out = replaced;
    return true;
}

bool Templates::substituteText(const std::string& text, const json& bindings, std::string& out, std::string& error) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '$') {
            out += text[i++];
            continue;
        }
        std::size_t close = text.find('}', i);
        // Object keys come here directly, so a key "$name" without braces is an error too.
        if (i + 1 >= text.size() || text[i + 1] != '{' || close == std::string::npos) {
            error = "\"" + text + "\": a '$' must start \"${name}\" (or be the whole \"$name\")";
            return false;
        }
        // For "leg_${side}_1", i is 4 and close is 10, so the name is the 4 characters from 6.
        // With side bound to "l" the result is "leg_l_1".
        std::string var = text.substr(i + 2, close - i - 2), value;
        if (!bindings.contains(var)) {
            error = "\"${" + var + "}\" has no value";
            return false;
        }
        if (!textOf(bindings[var], value)) {
            error = "\"${" + var + "}\" stands in text but its value is not a string or a number";
            return false;
        }
        out += value;
        // Continues after the brace, so a '$' inside the inserted value is not expanded again.
        i = close + 1;
    }
    return true;
}
