#pragma once
#include <string>

#include "engine/storage/Value.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace eng {

// Writes a dictionary as an XML property list that PlistReader reads back. Keys are
// sorted so the same dictionary always gives the same bytes.
class PlistWriter {
public:
    static std::string write(const ValueMap& map);

private:
    static void writeValue(tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* parent,
                           const Value& v);
    static void writeMap(tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* parent,
                         const ValueMap& map);
};

}  // namespace eng
