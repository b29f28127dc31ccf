// Makes the game's "text.ttf": a base TrueType font with the glyphs of a second font added for
// the characters of the game's texts that the base lacks (the CJK texts), so that one font file
// serves every language that uses it while res/ holds only the glyphs the texts need.
//   fontmerge_tool BASE.ttf EXTRA.ttf OUT.ttf TEXT_FILE...
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/common/ToolFiles.h"
#include "tools/fontmerge/GlyphMerger.h"
#include "tools/fontmerge/SfntFile.h"
#include "tools/fontmerge/Utf8Chars.h"

namespace {

// Releases the face on scope exit, including when the second font fails to open or merging throws.
struct Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

// FreeType reads from the given bytes without copying them, so the string must stay alive and
// unchanged as long as the face. If only the character map is missing, the face is already in out
// and is released there.
bool openFace(FT_Library library, const std::string& bytes, const std::string& path, Face& out) {
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), FT_Long(bytes.size()), 0,
                           &out.face) != 0 ||
        FT_Select_Charmap(out.face, FT_ENCODING_UNICODE) != 0) {
        std::fprintf(stderr, "error: %s: FreeType cannot read a Unicode font from it\n", path.c_str());
        return false;
    }
    return true;
}

std::map<std::uint32_t, std::uint16_t> unicodeMap(FT_Face face) {
    std::map<std::uint32_t, std::uint16_t> map;
    FT_UInt glyph = 0;
    // FreeType reports the end of the character map by setting the glyph to 0.
    for (FT_ULong code = FT_Get_First_Char(face, &glyph); glyph != 0; code = FT_Get_Next_Char(face, code, &glyph)) {
        map[static_cast<std::uint32_t>(code)] = static_cast<std::uint16_t>(glyph);
    }
    return map;
}

bool load(const std::string& path, std::string& bytes, SfntFile& font) {
    std::string error;
    if (!ToolFiles::read(path, bytes)) {
        std::fprintf(stderr, "error: cannot read %s\n", path.c_str());
        return false;
    }
    if (!font.parse(bytes, error)) {
        std::fprintf(stderr, "error: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

int run(int argc, char** argv) {
    std::string baseBytes, extraBytes;
    SfntFile base, extra;
    if (!load(argv[1], baseBytes, base) || !load(argv[2], extraBytes, extra)) return 1;
    // A set keeps each character once and in code order, so the order of the text files does not
    // affect the appended glyphs.
    std::set<std::uint32_t> wanted;
    for (int i = 4; i < argc; ++i) {
        std::string text;
        if (!ToolFiles::read(argv[i], text)) {
            std::fprintf(stderr, "error: cannot read %s\n", argv[i]);
            return 1;
        }
        Utf8Chars::collect(text, wanted);
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "error: FreeType does not start\n");
        return 1;
    }
    int status = 1;
    {
        // The faces live in an inner block so that they are released before the library is shut
        // down below.
        Face baseFace, extraFace;
        if (openFace(library, baseBytes, argv[1], baseFace) && openFace(library, extraBytes, argv[2], extraFace)) {
            std::map<std::uint32_t, std::uint16_t> map = unicodeMap(baseFace.face);
            GlyphMerger merger(base, extra);
            int added = 0;
            for (std::uint32_t code : wanted) {
                // A character the base already has keeps the base's glyph, and control characters
                // below 0x20, such as line breaks, are passed over.
                if (map.count(code) || code < 0x20) continue;
                // Glyph 0 means that the extra font lacks the character too; it is then left out
                // of the map without a message.
                if (FT_UInt glyph = FT_Get_Char_Index(extraFace.face, code)) {
                    // Two characters may share one glyph and then get the same index, so the count
                    // is of characters and not of glyphs.
                    map[code] = merger.take(static_cast<std::uint16_t>(glyph));
                    ++added;
                }
            }
            // Building comes after the last take, when both the glyph list and the map are
            // complete.
            status = ToolFiles::write(argv[3], merger.build(map).serialize()) ? 0 : 1;
            std::printf("fontmerge: %s + %d characters of %s (%zu glyphs)\n", argv[1], added, argv[2],
                        merger.glyphCount());
        }
    }
    FT_Done_FreeType(library);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Text files are optional: without one no character is wanted, and the base is written out
    // with no glyphs added. Wrong usage exits with 2, other failures with 1.
    if (argc < 4) {
        std::fprintf(stderr, "usage: fontmerge_tool BASE.ttf EXTRA.ttf OUT.ttf TEXT_FILE...\n");
        return 2;
    }
    // Broken glyph data or a full glyph table is reported by exception from the merger and ends
    // here as a message.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
