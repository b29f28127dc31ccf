#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

#include <SDL_ttf.h>

namespace eng {

// TrueType fonts opened once per (file, size) and shared by every label. Works without any
// video subsystem, so headless runs measure text exactly as the window does.
class FontCache {
public:
    static FontCache* getInstance();
    static void destroyInstance();

    // The file behind a font name: a font file ("text.ttf") is looked up through the asset
    // search (also under "fonts/"); a system font name ("Arial") maps to "fonts/<name>.ttf" when
    // the assets have it, else to the font we ship. Never "" while a fallback font is installed.
    std::string resolveFontFile(const std::string& nameOrFile);
    // The font to use when a name finds nothing: "fonts/Arial.ttf" of the assets, else
    // Liberation Sans, else DejaVu Sans; "" when none exists.
    static std::string fallbackFontFile();
    static bool isFontFileName(const std::string& name);

    // nullptr (with a log line) when the file cannot be opened.
    TTF_Font* getFont(const std::string& fullPath, int pointSize);
    size_t getFontCount() const { return fonts_.size(); }

    ~FontCache();

private:
    FontCache();

    bool ready_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> reported_;  // names whose miss was logged already
};

}  // namespace eng
