#pragma once
#include <map>
#include <string>
#include <vector>

namespace eng {

// One value of an XML property list: the little the sheet readers need. Numbers and strings
// keep their text; dictionaries and arrays their children.
struct PlistValue {
    enum class Type { None, String, Integer, Real, Bool, Date, Data, Dict, Array };
    Type type = Type::None;
    std::string text;
    bool boolean = false;
    std::map<std::string, PlistValue> dict;
    std::vector<PlistValue> array;

    // The dictionary entry of that key, or nullptr (also when this is not a dictionary).
    const PlistValue* find(const std::string& key) const;
    std::string asString() const;
    int asInt() const;
    float asFloat() const;
    bool asBool() const;

    // Reads a whole plist file into `out` (its top-level value). False, with a log line,
    // when the file is missing or is not a well-formed property list.
    static bool readFile(const std::string& fullPath, PlistValue& out);
};

}  // namespace eng
