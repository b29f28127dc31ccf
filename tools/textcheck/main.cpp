// Checks the game's texts against its code and fonts, and fails the build on any fault:
//   - every text id the code can pass has a text in each language the language popup offers;
//   - each text carries the English text's format markers (%d, %s) and '#' line breaks;
//   - the font a language is shown in (asked through FreeType) has every character of its
//     texts, and each layout text's font has the characters of that text.
// It writes the list of used ids for the tests that render them.
//   textcheck_tool GAME_DIR TEXTS_DIR LAYOUTS_DIR TEXT_TTF ARIAL_TTF OUT_LIST
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/common/LanguageFonts.h"
#include "tools/common/ToolFiles.h"
#include "tools/fontmerge/Utf8Chars.h"
#include "tools/textcheck/TextIdScanner.h"
#include "tools/texttable/FormatMarkers.h"
#include "tools/texttable/TsvSource.h"

namespace fs = std::filesystem;

namespace {

// The scanner checks ids against the same limit with numbers of its own, so the two files must
// change together.
constexpr int kIds = 480;
// Languages below this number are columns of the main table; the others have a file each.
constexpr int kMainColumns = 24;

// Owns the FreeType library and the opened faces, which its destructor releases. Keep one instance
// and pass it by reference, since a copy would release the same faces again.
class Fonts {
public:
    explicit Fonts(const std::map<std::string, std::string>& files) {
        FT_Init_FreeType(&library_);
        for (const auto& [name, path] : files) {
            FT_Face face = nullptr;
            if (FT_New_Face(library_, path.c_str(), 0, &face) == 0) {
                // missing looks glyphs up by Unicode code point, so the face must use its Unicode
                // character map.
                FT_Select_Charmap(face, FT_ENCODING_UNICODE);
                faces_[name] = face;
            } else {
                // The font is left out of `faces_`, and main learns of it because ready then sees
                // too small a count.
                std::fprintf(stderr, "error: cannot open the font %s\n", path.c_str());
            }
        }
    }
    ~Fonts() {
        // The faces go first: closing the library also destroys the faces it still holds, and
        // their handles could not be used after that.
        for (auto& entry : faces_) FT_Done_Face(entry.second);
        FT_Done_FreeType(library_);
    }
    bool ready(std::size_t count) const { return faces_.size() == count; }
    // The characters of `text` that font `name` has no glyph for.
    std::string missing(const std::string& name, const std::string& text) const {
        auto face = faces_.find(name);
        std::string out;
        for (std::uint32_t code : Utf8Chars::decode(text)) {
            // '#' marks a line break and control characters are not drawn, so neither needs a
            // glyph.
            if (code == '#' || code == '\n' || code < 0x20) continue;
            // FreeType returns index 0 for a character the font does not have. With an unknown
            // font name, every character checked counts as missing.
            if (face == faces_.end() || FT_Get_Char_Index(face->second, code) == 0) {
                std::string ch = Utf8Chars::encode(code);
                // Each lacking character is listed once, however often the text uses it.
                if (out.find(ch) == std::string::npos) out += ch;
            }
        }
        return out;
    }

private:
    FT_Library library_ = nullptr;
    std::map<std::string, FT_Face> faces_;
};

struct Texts {
    TsvSource main{kIds, kMainColumns, false};
    std::map<int, TsvSource> lines;  // extra languages with a line file

    // Hides from checkTexts where a language is stored. The result is a reference, so a language
    // without a file gets the static empty string, which checkTexts reports as a missing text.
    const std::string& text(int id, int language) const {
        static const std::string none;
        if (language < kMainColumns) return main.cell(id, language);
        auto file = lines.find(language);
        return file == lines.end() ? none : file->second.cell(id, 0);
    }
};

// Adds both a failed read and the parser's own errors to `errors`. main goes by that list and does
// not use the result.
bool load(TsvSource& src, const std::string& path, std::vector<std::string>& errors) {
    std::string bytes;
    if (!ToolFiles::read(path, bytes)) {
        errors.push_back("cannot read " + path);
        return false;
    }
    src.parse(bytes, path);
    errors.insert(errors.end(), src.errors().begin(), src.errors().end());
    return src.errors().empty();
}

void scanSources(const std::string& dir, TextIdScanner& scanner) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
    }
    // A directory is walked in no fixed order; sorting gives the scanner's messages the same order
    // on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        std::string text;
        if (ToolFiles::read(p.string(), text)) scanner.addFile(p.string(), text);
    }
    scanner.scan();
}

std::size_t count(const std::string& s, char c) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), c)); }

// Checks each used id in each offered language, with column 0 of the main table as the English to
// compare with. One text can give several errors.
void checkTexts(const std::set<int>& ids, const Texts& texts, const Fonts& fonts, std::vector<std::string>& errors) {
    for (int language : LanguageFonts::kOffered) {
        const std::string font = LanguageFonts::fontName(language, 0);
        for (int id : ids) {
            const std::string& english = texts.main.cell(id, 0);
            const std::string& text = texts.text(id, language);
            const std::string where = "language " + std::to_string(language) + ", text id " + std::to_string(id);
            if (text.empty()) {
                errors.push_back(where + ": no text (the code shows this id)");
                // The comparisons below would only report the same gap again in other words.
                continue;
            }
            if (formatMarkers(text) != formatMarkers(english)) {
                errors.push_back(where + ": format markers " + describeMarkers(formatMarkers(text)) +
                                 ", the English has " + describeMarkers(formatMarkers(english)));
            }
            if (count(text, '#') != count(english, '#')) {
                errors.push_back(where + ": " + std::to_string(count(text, '#')) + " line breaks ('#'), the English has " +
                                 std::to_string(count(english, '#')));
            }
            std::string lacking = fonts.missing(font, text);
            if (!lacking.empty()) errors.push_back(where + ": " + font + " has no glyph for \"" + lacking + "\"");
        }
    }
}

// Walks each layout's tree from "root" with a stack of its own in place of recursion, and checks
// the nodes of type "Text" that hold a string.
void checkLayouts(const std::string& dir, const Fonts& fonts, std::vector<std::string>& errors) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::string bytes;
        ToolFiles::read(entry.path().string(), bytes);
        nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
        if (doc.is_discarded()) continue;  // the layout check reports damaged files
        // The pointers stay valid because `doc` is not changed during the walk. A layout without
        // "root" gets a null one here, which the is_object test skips.
        std::vector<const nlohmann::json*> stack{&doc["root"]};
        while (!stack.empty()) {
            const nlohmann::json& node = *stack.back();
            stack.pop_back();
            if (!node.is_object()) continue;
            if (node.value("type", "") == "Text" && node.contains("text") && node["text"].is_string()) {
                std::string font = node.value("font", "Arial");
                // Only two fonts are loaded, so any name other than "text.ttf" is checked against
                // Arial, which is also the default. The message still shows the name from the
                // layout.
                std::string lacking = fonts.missing(font == "text.ttf" ? "text.ttf" : "Arial", node["text"].get<std::string>());
                if (!lacking.empty()) {
                    errors.push_back(entry.path().filename().string() + ": text of '" + node.value("name", "") + "': " +
                                     font + " has no glyph for \"" + lacking + "\"");
                }
            }
            if (node.contains("children") && node["children"].is_array()) {
                for (const auto& child : node["children"]) stack.push_back(&child);
            }
        }
    }
}

// One id per line in rising order, which the set provides, after a comment line that starts with
// '#'.
std::string idList(const std::set<int>& ids) {
    std::string out = "# The text ids the game's code can show (written by tools/textcheck).\n";
    for (int id : ids) out += std::to_string(id) + "\n";
    return out;
}

}  // namespace

// Returns 2 for wrong usage and 1 for any fault. Faults in sources, tables and layouts are
// gathered and printed together, so one run shows them all.
int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: textcheck_tool GAME_DIR TEXTS_DIR LAYOUTS_DIR TEXT_TTF ARIAL_TTF OUT_LIST\n");
        return 2;
    }
    const std::string textsDir = argv[2];
    std::vector<std::string> errors;
    TextIdScanner scanner;
    scanSources(argv[1], scanner);
    errors = scanner.errors();
    Texts texts;
    load(texts.main, textsDir + "/bird.tsv", errors);
    for (int language : {31, 45, 53, 62}) {
        // Builds the table in place with a single column, the one that Texts::text reads as column
        // 0. Each number here must be at least kMainColumns, or text would look in the main table
        // and never reach the file.
        auto [it, added] = texts.lines.try_emplace(language, kIds, 1, true);
        load(it->second, textsDir + "/lang" + std::to_string(language) + ".tsv", errors);
    }
    Fonts fonts({{"text.ttf", argv[4]}, {"Arial", argv[5]}});
    // Stops before the checks, since a font that did not open would make every character of its
    // texts look missing.
    if (!fonts.ready(2)) return 1;
    const std::set<int> ids = scanner.ids();
    checkTexts(ids, texts, fonts, errors);
    checkLayouts(argv[3], fonts, errors);
    for (const std::string& e : errors) std::fprintf(stderr, "error: %s\n", e.c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "textcheck: %zu faults in the texts of %zu used ids\n", errors.size(), ids.size());
        return 1;
    }
    std::printf("textcheck: %zu used text ids, %zu languages, all written and covered by their fonts\n", ids.size(),
                LanguageFonts::kOffered.size());
    // The list is written only after a run without faults, so a failed check leaves an earlier
    // list as it was. A failed write fails the run too.
    return ToolFiles::write(argv[6], idList(ids)) ? 0 : 1;
}
