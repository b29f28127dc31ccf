/*
 * Finds font files by name and keeps the opened fonts, one per path and point size, for the life
 * of a single shared instance. Callers first turn a name into a path with resolveFontFile, which
 * falls back to a substitute font, and then pass that path to getFont. Opened fonts belong to the
 * cache and are closed with it.
 */
#include "engine/render/FontCache.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Log.h"
#include "engine/render/AssetPath.h"

namespace eng {
namespace {

FontCache* gFontCache = nullptr;

const char* const kShippedFonts[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Compares backwards from the end and ignores case, so "Menu.TTF" ends with ".ttf". The casts
// matter because tolower is undefined for negative char values.
bool endsWith(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), s.rbegin(),
                      [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
}

}  // namespace

FontCache* FontCache::getInstance() {
    if (!gFontCache) gFontCache = new FontCache();
    return gFontCache;
}

// Fonts handed out earlier are closed here. The reset pointer lets a later getInstance build a new
// cache.
void FontCache::destroyInstance() {
    delete gFontCache;
    gFontCache = nullptr;
}

FontCache::FontCache() {
    ready_ = TTF_Init() == 0;
    if (!ready_) log("fonts: cannot start the font library: %s", TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& entry : fonts_) TTF_CloseFont(entry.second);
    fonts_.clear();
    if (ready_) TTF_Quit();
}

bool FontCache::isFontFileName(const std::string& name) {
    return endsWith(name, ".ttf") || endsWith(name, ".otf") || endsWith(name, ".ttc");
}

std::string FontCache::fallbackFontFile() {
    std::string shipped = resolveAssetPath("fonts/Arial.ttf");
    if (!shipped.empty()) return shipped;
    for (const char* path : kShippedFonts) {
        std::string found = resolveAssetPath(path);
        if (!found.empty()) return found;
    }
    return {};
}

// "Menu.ttf" is looked up as given and then as "fonts/Menu.ttf"; "Menu" is looked up only as
// "fonts/Menu.ttf", and its absence is not logged if a fallback exists.
std::string FontCache::resolveFontFile(const std::string& name) {
    std::string path;
    if (isFontFileName(name)) {
        path = resolveAssetPath(name);
        if (path.empty()) path = resolveAssetPath("fonts/" + name);
        if (path.empty() && reported_.insert(name).second)
            log("fonts: font file '%s' not found; using the fallback font", name.c_str());
    } else if (!name.empty()) {
        path = resolveAssetPath("fonts/" + name + ".ttf");
    }
    if (path.empty()) path = fallbackFontFile();
    // The newline prefix keeps this report apart from the one above in the same set, so each can
    // be logged once for a name.
    if (path.empty() && reported_.insert("\n" + name).second)
        log("fonts: no font for '%s' and no fallback font installed", name.c_str());
    return path;
}

TTF_Font* FontCache::getFont(const std::string& fullPath, int pointSize) {
    if (!ready_ || fullPath.empty()) return nullptr;
    // Clamping before the key is built lets sizes 1000 and 5000 share one entry, and turns 0 into
    // 1.
    pointSize = std::clamp(pointSize, 1, 1000);
    auto key = std::make_pair(fullPath, pointSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fullPath.c_str(), pointSize);
    if (!font) log("fonts: cannot open '%s': %s", fullPath.c_str(), TTF_GetError());
    fonts_[key] = font;  // a failure is remembered too, so it is reported once
    return font;
}

}  // namespace eng
