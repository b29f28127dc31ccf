/*
 * Loads a JSON art manifest and turns its entries into paint recipes and particle recipes. load
 * reads the file and hands the root object to parse, which goes through the frames, then the
 * images and atlases, then the textures and particles. The first problem ends the run with false
 * and a message naming the entry. Entries read before that point stay in the public lists, so
 * their content counts only after load has returned true.
 */
#include "tools/painter/ArtManifest.h"

#include <set>

#include "tools/common/ToolFiles.h"
#include "tools/painter/Brushes.h"

using nlohmann::json;

namespace {

const std::set<std::string> kRecipeKeys = {"name", "file", "sequence", "count", "size", "paint",
    "color", "color2", "color3", "mark", "label", "style", "alpha", "rotated", "cell", "chars", "note",
    "model", "skeleton", "atlas", "picture"};

// Reports one key per call. The default json type keeps its keys sorted, so with several unknown
// ones the alphabetically first is named.
bool checkKeys(const json& j, const std::set<std::string>& allowed, const std::string& where,
               std::string& error) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!allowed.count(it.key())) {
            error = where + ": unknown key \"" + it.key() + "\"";
            return false;
        }
    }
    return true;
}

// Both sides must lie in 1 to 4096. A missing key also gives false, which makes the size mandatory
// for callers. w and h may already be overwritten when the range test fails.
bool readSize(const json& j, const char* key, int& w, int& h) {
    if (!j.contains(key) || !j[key].is_array() || j[key].size() != 2 || !j[key][0].is_number_integer() ||
        !j[key][1].is_number_integer()) {
        return false;
    }
    w = j[key][0].get<int>();
    h = j[key][1].get<int>();
    return w > 0 && h > 0 && w <= 4096 && h <= 4096;
}

// A missing key counts as success and leaves `out` untouched, so callers set their default colour
// before the call.
bool readColor(const json& j, const char* key, Color& out, const std::string& where, std::string& error) {
    if (!j.contains(key)) {
        return true;
    }
    if (!j[key].is_string() || !Color::parse(j[key].get<std::string>(), out)) {
        error = where + ": \"" + key + "\" must be \"#rrggbb\" or \"#rrggbbaa\"";
        return false;
    }
    return true;
}

// A value of another type reads like a missing one: "name": 5 gives an empty string, which the
// name check in parseFrames then reports.
std::string text(const json& j, const char* key) {
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

// The fields every picture shares.
bool parseRecipe(const json& j, PaintRecipe& s, const std::string& where, std::string& error) {
    if (!j.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    if (!checkKeys(j, kRecipeKeys, where, error)) {
        return false;
    }
    // The name is not read here, because its key depends on the group: "name" or "sequence" for
    // frames, "file" or "picture" for the rest. The caller fills it in.
    s.paint = text(j, "paint");
    s.mark = text(j, "mark");
    s.label = text(j, "label");
    s.style = text(j, "style");
    s.alpha = j.value("alpha", 1.0);
    s.rotated = j.value("rotated", false);
    if (!readColor(j, "color", s.color, where, error) || !readColor(j, "color2", s.color2, where, error)) {
        return false;
    }
    // The third colour falls back to the first, so this has to stand after "color" is read and
    // before "color3" is.
    s.color3 = s.color;
    if (!readColor(j, "color3", s.color3, where, error)) {
        return false;
    }
    // Checking the brush here ties a misspelt name to its manifest entry before any painting
    // starts.
    if (!Brushes::known(s.paint)) {
        error = where + ": unknown paint \"" + s.paint + "\"";
        return false;
    }
    if (!readSize(j, "size", s.width, s.height)) {
        error = where + ": \"size\" must be [width, height] in pixels";
        return false;
    }
    return true;
}

// A character map: cells of one size, characters consecutive from the first one.
bool parseAtlas(const json& j, PaintRecipe& s, const std::string& where, std::string& error) {
    if (!checkKeys(j, kRecipeKeys, where, error)) {
        return false;
    }
    s.name = text(j, "file");
    s.chars = text(j, "chars");
    // The brush of an atlas is fixed; a "paint" key passes the key check but has no effect.
    s.paint = "digits";
    if (!readSize(j, "cell", s.cellWidth, s.cellHeight) || s.chars.empty()) {
        error = where + ": an atlas needs \"cell\" [w, h] and \"chars\"";
        return false;
    }
    // Compares each character with the first one plus its distance: "0123" passes, while "0124"
    // fails at index 3, where '3' is expected.
    for (std::size_t i = 1; i < s.chars.size(); ++i) {
        if (s.chars[i] != s.chars[0] + static_cast<char>(i)) {
            error = where + ": \"chars\" must run on from the first character without gaps";
            return false;
        }
    }
    // The cells lie in one row: ten characters in cells of 20 by 30 make a picture of 200 by 30.
    s.width = s.cellWidth * static_cast<int>(s.chars.size());
    s.height = s.cellHeight;
    // A default that must be set before readColor, which replaces it if the entry has its own
    // "color2".
    s.color2 = Color{0.1, 0.1, 0.12, 1};
    return readColor(j, "color", s.color, where, error) && readColor(j, "color2", s.color2, where, error);
}

}  // namespace

bool ArtManifest::load(const std::string& path, std::string& error) {
    std::string bytes;
    if (!ToolFiles::read(path, bytes)) {
        error = path + ": cannot read the file";
        return false;
    }
    // The last argument turns exceptions off; malformed text then comes back as a discarded value,
    // which the next test catches.
    json root = json::parse(bytes, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = path + ": not a JSON object";
        return false;
    }
    // Messages from parse know the entry but not the file, so the path is put in front here.
    if (!parse(root, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool ArtManifest::parse(const json& root, std::string& error) {
    if (!checkKeys(root, {"sheet", "maxWidth", "padding", "frames", "images", "atlases", "models",
                          "skeletons", "textures", "particles", "note"},
                   "manifest", error)) {
        return false;
    }
    sheet = text(root, "sheet");
    maxWidth = root.value("maxWidth", 1024);
    padding = root.value("padding", 2);
    if (root.contains("frames") && !parseFrames(root["frames"], frames, error)) {
        return false;
    }
    return parseImages(root, error) && parseParticles(root, error);
}

// Appends one recipe per finished frame, expanding sequences. `seen` covers single frames and
// expanded ones together: a sequence "star" with count 3 takes star1.png to star3.png, so a single
// frame named "star2.png" is then refused.
bool ArtManifest::parseFrames(const json& list, std::vector<PaintRecipe>& out, std::string& error) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& j = list[i];
        std::string where = "frame " + std::to_string(i) + " (" + text(j, "name") + text(j, "sequence") + ")";
        PaintRecipe s;
        if (!parseRecipe(j, s, where, error)) {
            return false;
        }
        // A sequence names frames prefix1.png .. prefixN.png, as the frame animations count them.
        int count = j.contains("sequence") ? j.value("count", 0) : 1;
        // A plain frame has a count of 1 and passes; a sequence without "count" reads as 0 and
        // stops here.
        if (count < 1) {
            error = where + ": a sequence needs \"count\" of at least 1";
            return false;
        }
        // The copies differ in index and name. The index runs from 0 for the brush, the file name
        // from 1.
        for (int k = 0; k < count; ++k) {
            PaintRecipe f = s;
            f.index = k;
            f.count = count;
            f.name = j.contains("sequence") ? text(j, "sequence") + std::to_string(k + 1) + ".png" : text(j, "name");
            if (f.name.empty() || !seen.insert(f.name).second) {
                error = where + ": frame name \"" + f.name + "\" is empty or given twice";
                return false;
            }
            out.push_back(f);
        }
    }
    return true;
}

// One `seen` set serves images, models, skeletons and atlases, so a picture name must be unique
// across all four groups.
bool ArtManifest::parseImages(const json& root, std::string& error) {
    std::set<std::string> seen;
    auto add = [&](PaintRecipe s, const std::string& where) {
        if (s.name.empty() || !seen.insert(s.name).second) {
            error = where + ": file \"" + s.name + "\" is empty or given twice";
            return false;
        }
        images.push_back(s);
        return true;
    };
    for (const char* group : {"images", "models", "skeletons"}) {
        if (!root.contains(group)) {
            continue;
        }
        for (std::size_t i = 0; i < root[group].size(); ++i) {
            const json& j = root[group][i];
            std::string where = std::string(group) + " " + std::to_string(i);
            PaintRecipe s;
            if (!parseRecipe(j, s, where, error)) {
                return false;
            }
            // Models and skeletons are listed by their own files; what is painted is their picture.
            s.name = std::string(group) == "images" ? text(j, "file") : text(j, "picture");
            if (!add(s, where)) {
                return false;
            }
        }
    }
    if (root.contains("atlases")) {
        for (std::size_t i = 0; i < root["atlases"].size(); ++i) {
            PaintRecipe s;
            std::string where = "atlases " + std::to_string(i);
            if (!parseAtlas(root["atlases"][i], s, where, error) || !add(s, where)) {
                return false;
            }
        }
    }
    return true;
}

// Textures have to be read before the particles, since each particle looks its texture up in that
// map.
bool ArtManifest::parseParticles(const json& root, std::string& error) {
    if (root.contains("textures")) {
        for (std::size_t i = 0; i < root["textures"].size(); ++i) {
            PaintRecipe s;
            if (!parseRecipe(root["textures"][i], s, "textures " + std::to_string(i), error)) {
                return false;
            }
            s.name = text(root["textures"][i], "file");
            // A later texture with the same file name replaces the earlier one.
            textures[s.name] = s;
        }
    }
    if (!root.contains("particles")) {
        return true;
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < root["particles"].size(); ++i) {
        const json& j = root["particles"][i];
        std::string where = "particles " + std::to_string(i) + " (" + text(j, "file") + ")";
        if (!checkKeys(j, {"file", "preset", "texture", "color", "color2", "set", "note"}, where, error)) {
            return false;
        }
        ParticleRecipe p;
        p.file = text(j, "file");
        p.preset = text(j, "preset");
        p.texture = text(j, "texture");
        // Remembers whether a finish colour was given, which the colour value alone cannot tell
        // from its default.
        p.hasFinishColor = j.contains("color2");
        if (!readColor(j, "color", p.startColor, where, error) ||
            !readColor(j, "color2", p.finishColor, where, error)) {
            return false;
        }
        if (p.file.empty() || !seen.insert(p.file).second || !textures.count(p.texture)) {
            error = where + ": needs a new \"file\" and a \"texture\" listed under \"textures\"";
            return false;
        }
        if (j.contains("set")) {
            for (auto it = j["set"].begin(); it != j["set"].end(); ++it) {
                // Whole numbers and fractions both pass and are stored as double; true, false and
                // strings are refused.
                if (!it->is_number()) {
                    error = where + ": \"set\" value of \"" + it.key() + "\" must be a number";
                    return false;
                }
                p.values[it.key()] = it->get<double>();
            }
        }
        particles.push_back(p);
    }
    return true;
}
