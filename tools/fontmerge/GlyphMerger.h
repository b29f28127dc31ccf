#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/fontmerge/SfntFile.h"

// Adds glyphs of a second TrueType font to a base font: each taken glyph (with the glyphs its
// composites use) is scaled to the base font's units per em, loses its hinting instructions,
// and is appended after the base glyphs. The base font's own glyphs stay as they are.
class GlyphMerger {
public:
    GlyphMerger(const SfntFile& base, const SfntFile& extra);

    // Appends glyph `extraGlyph` of the second font (once) and returns its index in the result.
    std::uint16_t take(std::uint16_t extraGlyph);

    // The merged font with this character map (Unicode code point -> glyph of the result).
    SfntFile build(const std::map<std::uint32_t, std::uint16_t>& characterMap) const;

    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Metric {
        std::uint16_t advance;
        std::int16_t lsb;
    };
    static std::vector<std::string> readGlyphs(const SfntFile& font);
    static std::vector<Metric> readMetrics(const SfntFile& font, std::size_t glyphs);
    std::string scaledGlyph(const std::string& glyph);
    std::string scaledSimple(const std::string& glyph) const;
    std::string scaledComposite(const std::string& glyph);
    std::int16_t scale(int value) const;
    std::string buildMaxp() const;

    const SfntFile& base_;
    const SfntFile& extra_;
    double factor_;
    std::vector<std::string> glyphs_;
    std::vector<Metric> metrics_;
    std::vector<std::string> extraGlyphs_;
    std::vector<Metric> extraMetrics_;
    std::map<std::uint16_t, std::uint16_t> taken_;
};

// A cmap table with a format 4 (BMP) and a format 12 (all planes) Unicode subtable.
std::string buildCharacterMapTable(const std::map<std::uint32_t, std::uint16_t>& characterMap);
