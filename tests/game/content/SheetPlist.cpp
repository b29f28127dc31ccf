/*
 * Reads a sheet plist into the struct, looking values up by their key. The type checks come before
 * the first field is written, so a file that is refused leaves the struct as it was. Frames are
 * appended, so loading needs a fresh struct.
 */
#include "game/content/SheetPlist.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstring>

namespace {

// A null dict yields null and text() turns null into "", so lookups can be chained without checks
// between them.
const tinyxml2::XMLElement* valueOf(const tinyxml2::XMLElement* dict, const char* key) {
    for (auto* k = dict ? dict->FirstChildElement("key") : nullptr; k; k = k->NextSiblingElement("key")) {
        if (k->GetText() && std::strcmp(k->GetText(), key) == 0) {
            return k->NextSiblingElement();
        }
    }
    return nullptr;
}

std::string text(const tinyxml2::XMLElement* e) {
    return e && e->GetText() ? e->GetText() : "";
}

}  // namespace

bool SheetPlist::load(const std::string& path) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        return false;
    }
    auto* root = doc.FirstChildElement("plist") ? doc.FirstChildElement("plist")->FirstChildElement("dict") : nullptr;
    auto* framesDict = valueOf(root, "frames");
    auto* meta = valueOf(root, "metadata");
    if (!framesDict || std::strcmp(framesDict->Name(), "dict") != 0 || !meta) {
        return false;
    }
    textureFileName = text(valueOf(meta, "textureFileName"));
    std::sscanf(text(valueOf(meta, "size")).c_str(), "{%d,%d}", &width, &height);
    for (auto* k = framesDict->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
        Frame f;
        f.name = text(k);
        auto* d = k->NextSiblingElement("dict");
        // "{{2,4},{30,50}}" gives x 2, y 4, width 30, height 50; numbers that don't parse stay 0.
        std::sscanf(text(valueOf(d, "frame")).c_str(), "{{%d,%d},{%d,%d}}", &f.x, &f.y, &f.width, &f.height);
        auto* rotated = valueOf(d, "rotated");
        // A plist boolean is the element's own name, <true/> or <false/>, not its text.
        f.rotated = rotated && std::strcmp(rotated->Name(), "true") == 0;
        frames.push_back(f);
    }
    return true;
}
