#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace eng {

// A bitmap font in the text ".fnt" format of the AngelCode BMFont tool: "info", "common",
// "page", "char" and "kerning" lines of key=value pairs. Page images are named relative to the
// .fnt file. Parsed once per file and shared.
class BMFontConfiguration : public Ref {
public:
    struct Glyph {
        Rect rect;  // in the page image, pixels from its top-left
        int xOffset = 0, yOffset = 0, xAdvance = 0;
        int page = 0;
    };

    // The cached configuration of the file; nullptr (with a log line) when it is missing or
    // has no "common" line or no page.
    static BMFontConfiguration* getOrLoad(const std::string& fntFile);
    static void purgeCache();
    bool init(const std::string& fullPath, const std::string& text);

    int getLineHeight() const { return lineHeight_; }
    int getBase() const { return base_; }
    int getFontSize() const { return fontSize_; }
    const std::vector<std::string>& getPageFiles() const { return pages_; }
    const Glyph* getGlyph(int codepoint) const;
    int getKerning(int first, int second) const;

private:
    void parseLine(const std::string& line, const std::string& directory);

    int lineHeight_ = 0, base_ = 0, fontSize_ = 0;
    bool hasCommon_ = false;
    std::vector<std::string> pages_;  // full paths by page id
    std::map<int, Glyph> glyphs_;
    std::map<std::pair<int, int>, int> kerning_;
};

}  // namespace eng
