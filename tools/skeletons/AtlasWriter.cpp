/*
 * Turns a skeleton's sheet list and picture names into atlas text, checking them against the
 * ArtIndex. Sheets come first, because a picture found among their frames needs no page line. The
 * text keeps the names as given; resolved paths serve just for the lookup. On failure the text may
 * be partly filled, so it is usable only after true.
 */
#include "tools/skeletons/AtlasWriter.h"

#include <filesystem>
#include <functional>
#include <set>

namespace {

// The engine looks next to the atlas first, then through the search paths (the res root).
std::string resolve(const std::string& name, const std::string& dir, const std::function<bool(const std::string&)>& has) {
    // With dir "anim", "hero.png" is tried as "anim/hero.png" and then as "hero.png"; an empty
    // result means that neither is known.
    std::string near = dir.empty() ? name : dir + "/" + name;
    if (has(near)) return near;
    return has(name) ? name : std::string();
}

}  // namespace

bool AtlasWriter::build(const SkeletonOutput& s, const std::vector<SkeletonCheck::Picture>& pictures,
                        const ArtIndex& art, const std::string& sourceName, std::string& text, std::string& error) {
    std::string dir = std::filesystem::path(s.atlas).parent_path().string();
    text = "# Written by the build from content/skeletons/" + sourceName + "; edit that file instead.\n";
    std::vector<const std::set<std::string>*> frames;
    for (const std::string& sheet : s.sheets) {
        std::string found = resolve(sheet, dir, [&](const std::string& p) { return art.sheetFrames(p) != nullptr; });
        if (found.empty()) {
            error = "sheet \"" + sheet + "\" is made by no manifest of content/art";
            return false;
        }
        // These pointers refer into art, which must stay unchanged while they are used.
        frames.push_back(art.sheetFrames(found));
        text += "sheet " + sheet + "\n";
    }
    std::set<std::string> pages;
    for (const auto& p : pictures) {
        bool inSheet = false;
        for (const auto* f : frames) inSheet = inSheet || f->count(p.image);
        // Several attachments can share a picture; pages keeps it to one line.
        if (inSheet || pages.count(p.image)) continue;
        if (resolve(p.image, dir, [&](const std::string& f) { return art.hasFile(f); }).empty()) {
            error = p.where + ": picture \"" + p.image + "\" is neither a frame of a listed sheet nor a picture "
                    "that content/art makes (next to the atlas or at the root of res)";
            return false;
        }
        pages.insert(p.image);
        text += "page " + p.image + "\n";
    }
    return true;
}
