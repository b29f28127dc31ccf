#pragma once
#include <cstddef>
#include <string>

#include "engine/storage/Value.h"

namespace tinyxml2 {
class XMLElement;
}

namespace eng {

// Reads an XML property list (dict, array, key, string, integer, real, true, false, date,
// data) into a Value. Any structural fault makes the whole document fail: half a dictionary
// would be worse than none.
class PlistReader {
public:
    // The document's top value; Value::Null with `error` set when the text is not a valid
    // property list.
    static Value parse(const char* data, std::size_t size, std::string& error);

private:
    static bool readElement(const tinyxml2::XMLElement* e, Value& out, std::string& error);
    static bool readDict(const tinyxml2::XMLElement* e, Value& out, std::string& error);
    static bool readArray(const tinyxml2::XMLElement* e, Value& out, std::string& error);
    static bool readInteger(const tinyxml2::XMLElement* e, Value& out, std::string& error);
    static bool readReal(const tinyxml2::XMLElement* e, Value& out, std::string& error);
};

}  // namespace eng
