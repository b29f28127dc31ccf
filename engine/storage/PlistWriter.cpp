/*
 * Builds a tinyxml2 tree from a map and prints it to a string, with writeMap() and writeValue()
 * calling each other for nested containers. The document owns the nodes made through it, so they
 * are released together when write() returns. Only the tag records a value's kind, so float and
 * double both become <real> and read back as double.
 */
#include "engine/storage/PlistWriter.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace eng {
namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

bool isBlank(const std::string& t) {
    return std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isspace(c); });
}

XMLElement* addText(XMLDocument& doc, XMLElement* parent, const char* name, const std::string& t) {
    XMLElement* e = doc.NewElement(name);
    // Empty text gets no child node; PlistReader turns the childless element back into an empty
    // string.
    if (!t.empty()) {
        tinyxml2::XMLText* text = doc.NewText(t.c_str());
        text->SetCData(isBlank(t));  // the reader drops text that is only white space
        e->InsertEndChild(text);
    }
    parent->InsertEndChild(e);
    return e;
}

}  // namespace

std::string PlistWriter::write(const ValueMap& map) {
    XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    // An "unknown" node is printed between "<!" and ">", which yields the DOCTYPE line.
    doc.InsertEndChild(
        doc.NewUnknown("DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\""));
    XMLElement* plist = doc.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    doc.InsertEndChild(plist);
    writeMap(doc, plist, map);
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize() counts the terminating zero, which must not end up in the string.
    return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
}

void PlistWriter::writeMap(XMLDocument& doc, XMLElement* parent, const ValueMap& map) {
    XMLElement* dict = doc.NewElement("dict");
    parent->InsertEndChild(dict);
    // Pointers are sorted rather than entries, so nested values are not copied.
    std::vector<const ValueMap::value_type*> entries;
    for (const auto& entry : map) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (const auto* entry : entries) {
        // The value must directly follow its key, as readDict() pairs neighbouring elements.
        addText(doc, dict, "key", entry->first);
        writeValue(doc, dict, entry->second);
    }
}

void PlistWriter::writeValue(XMLDocument& doc, XMLElement* parent, const Value& v) {
    switch (v.getType()) {
        case Value::Type::MAP: writeMap(doc, parent, v.asValueMap()); break;
        case Value::Type::VECTOR: {
            XMLElement* array = doc.NewElement("array");
            parent->InsertEndChild(array);
            for (const Value& item : v.asValueVector()) writeValue(doc, array, item);
            break;
        }
        case Value::Type::BOOLEAN:
            parent->InsertEndChild(doc.NewElement(v.asBool() ? "true" : "false"));
            break;
        case Value::Type::INTEGER: addText(doc, parent, "integer", v.asString()); break;
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE: addText(doc, parent, "real", v.asString()); break;
        case Value::Type::STRING:
        case Value::Type::NONE:  // kept as an empty string so array positions stay put
            addText(doc, parent, "string", v.asString());
            break;
    }
}

}  // namespace eng
