// Developer dumps of the level being played, for level authoring; no game flow calls them.
#include <tinyxml2.h>

#include <cstdio>
#include <string>

#include "game/board/BubbleLayer.h"

namespace {
// Writes parts of the level in play as XML, saved when a folder is set and printed to standard
// output. setDumpFolders fills two function-local static strings that start empty; an empty folder
// leads to an empty path, which saveAndPrint takes as print without saving. The dump methods build
// a tinyxml2 document through addText and hand it to saveAndPrint last. They read board members
// such as playCounter and remainingBubbleCount, so the output reflects the state at the moment of
// the call.
std::string& levelDataFolder() {
    static std::string folder;
    return folder;
}

std::string& resourceFolder() {
    static std::string folder;
    return folder;
}

// snprintf cuts the text at 63 characters, so formats must stay short.
std::string numbered(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

std::string dumpPath(int levelIndex) {
    if (levelDataFolder().empty()) return "";
    // File names count from one: index 0 gives 1.xml.
    return levelDataFolder() + "/" + std::to_string(levelIndex + 1) + ".xml";
}

// "%d, " for each of the first `count` entries of a recorded row.
std::string sequenceText(const std::array<int32_t, BubbleLayer::kShotsPerAttempt>& row, int count) {
    std::string text;
    for (int i = 0; i < count && i < BubbleLayer::kShotsPerAttempt; ++i) text += numbered("%d, ", row[i]);
    return text;
}

void addText(tinyxml2::XMLDocument& doc, tinyxml2::XMLNode* parent, const char* name, const std::string& text) {
    tinyxml2::XMLElement* element = doc.NewElement(name);
    element->SetText(text.c_str());
    parent->InsertEndChild(element);
}

void saveAndPrint(tinyxml2::XMLDocument& doc, const std::string& path) {
    if (!path.empty()) doc.SaveFile(path.c_str());
    doc.Print();
}
}  // namespace

void BubbleLayer::setDumpFolders(const std::string& levelData, const std::string& resources) {
    levelDataFolder() = levelData;
    resourceFolder() = resources;
}

// Attempt n sits in row n - 1: with playCounter 2 the key is bubbleOrder2 and the values come from
// row 1. The document starts empty, so saving replaces an existing file.
void BubbleLayer::printData(int levelIndex) {
    std::string path = dumpPath(levelIndex);
    if (playCounter >= kAttempts || playCounter < 1) return;
    tinyxml2::XMLDocument doc;
    addText(doc, &doc, "key", numbered("bubbleOrder%d", playCounter));
    addText(doc, &doc, "string", sequenceText(shotColourTable[playCounter - 1], remainingBubbleCount));
    saveAndPrint(doc, path);
}

void BubbleLayer::printSendFlushData(int levelIndex) {
    std::string path = dumpPath(levelIndex);
    tinyxml2::XMLDocument doc;
    // Loading first makes this dump an append: the new string goes after what the file already
    // holds. A missing file leaves the document empty.
    if (!path.empty()) doc.LoadFile(path.c_str());
    if (playCounter >= kAttempts || playCounter < 0) return;
    addText(doc, &doc, "string", sequenceText(shotColourTable[playCounter], dumpShotCount));
    saveAndPrint(doc, path);
}

void BubbleLayer::writeXML(int levelIndex) {
    std::string path;
    if (!resourceFolder().empty()) path = resourceFolder() + "/" + numbered("vardel/help_%d.xml", levelIndex + 1);
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    tinyxml2::XMLElement* plist = doc.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    doc.InsertEndChild(plist);
    plist->InsertEndChild(doc.NewComment("this is xml comment"));
    tinyxml2::XMLElement* dict = doc.NewElement("dict");
    plist->InsertEndChild(dict);
    auto pair = [&](const std::string& key, const std::string& value) {
        addText(doc, dict, "key", key);
        addText(doc, dict, "string", value);
    };
    pair("remainCount", numbered("%d", remainingBubbleCount));
    std::string stars;
    for (int s : starScores) stars += numbered("%d, ", s);
    pair("star", stars);
    std::string fills;
    for (float f : bombFill) {
        char text[32];
        std::snprintf(text, sizeof text, "%0.2f, ", f);
        fills += text;
    }
    pair("bombFill", fills);
    // The dump also rewrites the startColours member, although it does not go into the XML.
    startColours.fill(0);
    collectStartColours(startColours.data());
    std::string empty;
    // With 3 bubbles left, all five orders get the value "0, 0, 0, ".
    for (int i = 0; i < remainingBubbleCount; ++i) empty += "0, ";
    for (int k = 1; k <= 5; ++k) pair(numbered("bubbleOrder%d", k), empty);
    saveAndPrint(doc, path);
}
