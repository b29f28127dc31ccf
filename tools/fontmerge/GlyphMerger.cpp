/*
 * Splits two TrueType fonts into per-glyph byte strings and metrics, appends chosen glyphs of the
 * second to the first, and assembles a new font from the result. The glyph and metric lists grow
 * in step, so one index serves both, and a map from old to new index keeps a glyph from being
 * added twice. Taking a composite glyph takes its components as well, through recursion. All
 * glyphs must be taken before the font is built, because the build writes out the lists as they
 * stand and the character map needs the indexes that taking returns.
 */
#include "tools/fontmerge/GlyphMerger.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using BE = BigEndian;

namespace {

// Flag bits of a component record in a TrueType composite glyph; they decide how long the record
// is and how its two arguments are read.
constexpr std::uint16_t kArgsAreWords = 0x0001;
constexpr std::uint16_t kArgsAreXY = 0x0002;
constexpr std::uint16_t kHasScale = 0x0008;
constexpr std::uint16_t kMoreComponents = 0x0020;
constexpr std::uint16_t kHasXYScale = 0x0040;
constexpr std::uint16_t kHasTwoByTwo = 0x0080;
constexpr std::uint16_t kHasInstructions = 0x0100;

int unitsPerEm(const SfntFile& font) { return BE::u16(font.table("head"), 18); }
int glyphTotal(const SfntFile& font) { return BE::u16(font.table("maxp"), 4); }

void pad4(std::string& b) {
    while (b.size() % 4 != 0) b.push_back('\0');
}

}  // namespace

// Both fonts are held by reference and must outlive the merger. The metrics are read with the size
// of the glyph lists, which works because the class declares each glyph list before its metrics.
// With 2048 units in the base and 1000 in the extra font the factor is 2.048; the lower bound of 1
// avoids a division by zero.
GlyphMerger::GlyphMerger(const SfntFile& base, const SfntFile& extra)
    : base_(base), extra_(extra),
      factor_(static_cast<double>(unitsPerEm(base)) / std::max(1, unitsPerEm(extra))),
      glyphs_(readGlyphs(base)), metrics_(readMetrics(base, glyphs_.size())),
      extraGlyphs_(readGlyphs(extra)), extraMetrics_(readMetrics(extra, extraGlyphs_.size())) {}

std::vector<std::string> GlyphMerger::readGlyphs(const SfntFile& font) {
    const std::string& loca = font.table("loca");
    const std::string& glyf = font.table("glyf");
    const bool longOffsets = BE::s16(font.table("head"), 50) == 1;
    const int count = glyphTotal(font);
    std::vector<std::string> glyphs;
    glyphs.reserve(static_cast<std::size_t>(count));
    auto offsetAt = [&](int i) -> std::size_t {
        // Short offsets are stored halved, so a stored 150 means byte 300. The table has one
        // offset more than there are glyphs, which is why i + 1 can be read for the last glyph.
        return longOffsets ? BE::u32(loca, std::size_t(i) * 4) : std::size_t(BE::u16(loca, std::size_t(i) * 2)) * 2;
    };
    for (int i = 0; i < count; ++i) {
        std::size_t from = offsetAt(i), to = offsetAt(i + 1);
        // Two equal offsets are valid and give an empty string, a glyph without an outline such as
        // a space. It still gets its place in the list, or later indexes would shift.
        if (to < from || to > glyf.size()) throw std::runtime_error("glyph " + std::to_string(i) + " lies outside glyf");
        glyphs.push_back(glyf.substr(from, to - from));
    }
    return glyphs;
}

// The first longCount entries of hmtx are pairs of advance and left bearing; the glyphs after them
// store only a bearing and share the last advance. With longCount 3, glyph 5 has its bearing at
// byte 3 * 4 + 2 * 2 = 16.
std::vector<GlyphMerger::Metric> GlyphMerger::readMetrics(const SfntFile& font, std::size_t glyphs) {
    const std::string& hmtx = font.table("hmtx");
    const std::size_t longCount = BE::u16(font.table("hhea"), 34);
    std::vector<Metric> metrics;
    std::uint16_t lastAdvance = 0;
    for (std::size_t i = 0; i < glyphs; ++i) {
        if (i < longCount) {
            lastAdvance = BE::u16(hmtx, i * 4);
            metrics.push_back({lastAdvance, BE::s16(hmtx, i * 4 + 2)});
        } else {
            metrics.push_back({lastAdvance, BE::s16(hmtx, longCount * 4 + (i - longCount) * 2)});
        }
    }
    return metrics;
}

// Rounds to the nearest unit, halves away from zero: with a factor of 2.048, 250 becomes 512 and
// -3 becomes -6.
std::int16_t GlyphMerger::scale(int value) const {
    return static_cast<std::int16_t>(std::lround(value * factor_));
}

std::uint16_t GlyphMerger::take(std::uint16_t extraGlyph) {
    auto found = taken_.find(extraGlyph);
    if (found != taken_.end()) return found->second;
    if (extraGlyph >= extraGlyphs_.size()) throw std::runtime_error("glyph index out of range");
    // The glyph count is stored in 16 bits, so 65535 is the largest total and 65534 the last index
    // handed out.
    if (glyphs_.size() >= 0xFFFF) throw std::runtime_error("the merged font would pass 65535 glyphs");
    const auto index = static_cast<std::uint16_t>(glyphs_.size());
    // The index is recorded and its slot reserved before the outline is scaled. Components taken
    // meanwhile then land behind this glyph, and a composite that leads back to itself finds its
    // index instead of recursing without end.
    taken_[extraGlyph] = index;
    glyphs_.emplace_back();
    const Metric& m = extraMetrics_[extraGlyph];
    metrics_.push_back({static_cast<std::uint16_t>(std::lround(m.advance * factor_)), scale(m.lsb)});
    std::string scaled = scaledGlyph(extraGlyphs_[extraGlyph]);  // may take components first
    // The slot is addressed by index after the scaling is done, since components taken on the way
    // can move the list's storage.
    glyphs_[index] = std::move(scaled);
    return index;
}

std::string GlyphMerger::scaledGlyph(const std::string& glyph) {
    if (glyph.empty()) return glyph;
    // A negative contour count marks a composite glyph. Zero or more means the glyph has its own
    // points.
    return BE::s16(glyph, 0) >= 0 ? scaledSimple(glyph) : scaledComposite(glyph);
}

// Decodes the points to absolute coordinates, scales those, and encodes them again as differences
// with fresh flags.
std::string GlyphMerger::scaledSimple(const std::string& g) const {
    const int contours = BE::s16(g, 0);
    // The contour count and the four bounding box values take up the first ten bytes.
    std::size_t at = 10;
    std::vector<std::uint16_t> ends;
    for (int i = 0; i < contours; ++i, at += 2) ends.push_back(BE::u16(g, at));
    // Each entry is the index of a contour's last point, so ends of 3 and 7 mean 8 points.
    const std::size_t points = ends.empty() ? 0 : std::size_t(ends.back()) + 1;
    at += 2 + BE::u16(g, at);  // instructions are dropped: they were hinted for other units
    std::vector<std::uint8_t> flags;
    while (flags.size() < points) {
        if (at >= g.size()) throw std::runtime_error("glyph flags cut short");
        auto flag = static_cast<std::uint8_t>(g[at++]);
        flags.push_back(flag);
        // The repeat bit says that the next byte counts further points with the same flag: a count
        // of 3 covers four points in all. The loop stops at the point total even if the count runs
        // past it.
        if (flag & 0x08) {
            int repeat = static_cast<std::uint8_t>(g.at(at++));
            while (repeat-- > 0 && flags.size() < points) flags.push_back(flag);
        }
    }
    // The second bit has two meanings. With a one-byte difference it gives the sign, set for
    // positive; without one it says that the coordinate did not change and no bytes are stored.
    auto readAxis = [&](std::uint8_t shortBit, std::uint8_t sameBit) {
        std::vector<int> values;
        int value = 0;
        for (std::uint8_t flag : flags) {
            if (flag & shortBit) {
                int d = static_cast<std::uint8_t>(g.at(at++));
                value += (flag & sameBit) ? d : -d;
            } else if (!(flag & sameBit)) {
                value += BE::s16(g, at);
                at += 2;
            }
            values.push_back(value);
        }
        return values;
    };
    // All x values are stored before all y values and both calls move the same read position, so
    // this order is fixed.
    std::vector<int> xs = readAxis(0x02, 0x10);
    std::vector<int> ys = readAxis(0x04, 0x20);

    std::string out;
    BE::append16(out, static_cast<std::uint16_t>(contours));
    for (std::size_t k = 2; k < 10; k += 2) BE::append16(out, static_cast<std::uint16_t>(scale(BE::s16(g, k))));
    for (std::uint16_t e : ends) BE::append16(out, e);
    BE::append16(out, 0);
    std::string flagBytes, xBytes, yBytes;
    int lastX = 0, lastY = 0;
    for (std::size_t i = 0; i < points; ++i) {
        // Only the on-curve bit survives. The size bits are worked out anew for the scaled
        // differences, and the repeat bit stays clear, so each point writes its own flag byte.
        std::uint8_t flag = flags[i] & 0x01;
        auto encode = [&](int value, int& last, std::uint8_t shortBit, std::uint8_t sameBit, std::string& bytes) {
            // The difference is taken between scaled positions, not scaled by itself, so rounding
            // does not add up. At a factor of 0.5 the positions 1, 2, 3, 4 become 1, 1, 2, 2,
            // while four differences of 1 rounded singly would end at 4.
            int d = scale(value) - last;
            last += d;
            if (d == 0) {
                flag |= sameBit;
            } else if (d > -256 && d < 256) {
                // One byte holds the size and the flag holds the sign: -200 is stored as 200 with
                // sameBit left clear.
                flag |= shortBit | (d > 0 ? sameBit : 0);
                bytes.push_back(static_cast<char>(std::abs(d)));
            } else {
                BE::append16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(d)));
            }
        };
        encode(xs[i], lastX, 0x02, 0x10, xBytes);
        encode(ys[i], lastY, 0x04, 0x20, yBytes);
        flagBytes.push_back(static_cast<char>(flag));
    }
    out += flagBytes + xBytes + yBytes;
    pad4(out);
    return out;
}

// Copies the component records with new glyph indexes and scaled offsets. The loop reads at least
// one record and goes on while the current one announces another.
std::string GlyphMerger::scaledComposite(const std::string& g) {
    std::string out = g.substr(0, 2);
    for (std::size_t k = 2; k < 10; k += 2) BE::append16(out, static_cast<std::uint16_t>(scale(BE::s16(g, k))));
    std::size_t at = 10;
    std::uint16_t flags = 0;
    do {
        flags = BE::u16(g, at);
        std::uint16_t component = BE::u16(g, at + 2);
        at += 4;
        int a = 0, b = 0;
        if (flags & kArgsAreWords) {
            // With the XY flag the arguments are signed offsets in font units. Without it they are
            // unsigned point numbers, which must not be scaled.
            a = (flags & kArgsAreXY) ? BE::s16(g, at) : BE::u16(g, at);
            b = (flags & kArgsAreXY) ? BE::s16(g, at + 2) : BE::u16(g, at + 2);
            at += 4;
        } else {
            a = (flags & kArgsAreXY) ? static_cast<std::int8_t>(g.at(at)) : static_cast<std::uint8_t>(g.at(at));
            b = (flags & kArgsAreXY) ? static_cast<std::int8_t>(g.at(at + 1)) : static_cast<std::uint8_t>(g.at(at + 1));
            at += 2;
        }
        // The matrix holds plain ratios, independent of the units per em, so its 2, 4 or 8 bytes
        // are copied unchanged.
        std::size_t transform = (flags & kHasScale) ? 2 : (flags & kHasXYScale) ? 4 : (flags & kHasTwoByTwo) ? 8 : 0;
        std::string matrix = g.substr(at, transform);
        at += transform;
        const std::uint16_t taken = take(component);
        // Arguments are always written as words because a scaled offset may outgrow a byte: 100 at
        // a factor of 2.048 becomes 205, past the signed limit of 127. The instruction bit is
        // cleared because the instructions after the last record are not copied.
        BE::append16(out, static_cast<std::uint16_t>((flags | kArgsAreWords) & ~kHasInstructions));
        BE::append16(out, taken);
        if (flags & kArgsAreXY) {
            a = scale(a);
            b = scale(b);
        }
        BE::append16(out, static_cast<std::uint16_t>(a));
        BE::append16(out, static_cast<std::uint16_t>(b));
        out += matrix;
    } while (flags & kMoreComponents);
    pad4(out);
    return out;
}

std::string GlyphMerger::buildMaxp() const {
    std::string maxp = base_.table("maxp");
    BE::put16(maxp, 4, static_cast<std::uint16_t>(glyphs_.size()));
    const std::string& other = extra_.table("maxp");
    if (maxp.size() >= 32 && other.size() >= 32) {
        // These are the limits on points, contours and components per glyph; readers may size
        // buffers from them, so each must cover both fonts. The limits for instructions stay the
        // base's, as appended glyphs carry none. Tables shorter than 32 bytes lack these fields.
        for (std::size_t at : {6u, 8u, 10u, 12u, 28u, 30u}) {
            BE::put16(maxp, at, std::max(BE::u16(maxp, at), BE::u16(other, at)));
        }
    }
    return maxp;
}

SfntFile GlyphMerger::build(const std::map<std::uint32_t, std::uint16_t>& characterMap) const {
    // Starting from a copy of the base carries over the tables that are not replaced or dropped
    // below.
    SfntFile out = base_;
    std::string glyf, loca, hmtx;
    std::uint16_t widest = 0;
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        // Each offset is noted before its glyph is added, and one more after the loop closes the
        // last glyph.
        BE::append32(loca, static_cast<std::uint32_t>(glyf.size()));
        glyf += glyphs_[i];
        pad4(glyf);
        BE::append16(hmtx, metrics_[i].advance);
        BE::append16(hmtx, static_cast<std::uint16_t>(metrics_[i].lsb));
        widest = std::max(widest, metrics_[i].advance);
    }
    BE::append32(loca, static_cast<std::uint32_t>(glyf.size()));
    std::string head = base_.table("head");
    // Selects 32-bit offsets, matching the loca table written above.
    BE::put16(head, 50, 1);
    std::string hhea = base_.table("hhea");
    BE::put16(hhea, 10, widest);
    // Every glyph got a full pair in hmtx, so the count of long metrics equals the glyph count.
    BE::put16(hhea, 34, static_cast<std::uint16_t>(glyphs_.size()));
    std::string post = base_.table("post").substr(0, 32);
    // A base without a post table gives an empty string here, which becomes a header of zeros.
    post.resize(32, '\0');
    BE::put32(post, 0, 0x00030000);  // no glyph names: the appended glyphs have none
    out.set("glyf", glyf);
    out.set("loca", loca);
    out.set("hmtx", hmtx);
    out.set("head", head);
    out.set("hhea", hhea);
    out.set("maxp", buildMaxp());
    out.set("post", post);
    out.set("cmap", buildCharacterMapTable(characterMap));
    // Tables indexed by the old glyph count, or signing the old bytes, no longer hold.
    for (const char* stale : {"hdmx", "LTSH", "VDMX", "DSIG"}) out.drop(stale);
    return out;
}

namespace {

// Joins neighbouring codes whose glyph index differs from the code by the same amount: codes 65 to
// 67 on glyphs 10 to 12 make one segment with delta -55.
std::string format4(const std::map<std::uint32_t, std::uint16_t>& map) {
    struct Segment {
        std::uint16_t start, end;
        std::int32_t delta;
    };
    std::vector<Segment> segments;
    for (const auto& [code, glyph] : map) {
        // The map is sorted, so everything after the first code beyond this limit can be left to
        // format 12. 0xFFFF itself is kept for the closing segment.
        if (code > 0xFFFE) break;
        std::int32_t delta = std::int32_t(glyph) - std::int32_t(code);
        if (!segments.empty() && segments.back().end + 1u == code && segments.back().delta == delta) {
            segments.back().end = static_cast<std::uint16_t>(code);
        } else {
            segments.push_back({static_cast<std::uint16_t>(code), static_cast<std::uint16_t>(code), delta});
        }
    }
    // The format requires a last segment ending at 0xFFFF; its delta of 1 wraps the code round to
    // glyph 0, the missing glyph.
    segments.push_back({0xFFFF, 0xFFFF, 1});
    const auto segCount = static_cast<std::uint16_t>(segments.size());
    std::string t;
    BE::append16(t, 4);
    BE::append16(t, 0);  // length, set below
    BE::append16(t, 0);
    BE::append16(t, static_cast<std::uint16_t>(segCount * 2));
    BE::appendSearchFields(t, segCount, 2);
    for (const Segment& s : segments) BE::append16(t, s.end);
    BE::append16(t, 0);
    for (const Segment& s : segments) BE::append16(t, s.start);
    // Deltas are added modulo 65536, so -55 is stored as 0xFFC9.
    for (const Segment& s : segments) BE::append16(t, static_cast<std::uint16_t>(s.delta & 0xFFFF));
    // A zero range offset tells the reader to use code plus delta directly, without a glyph array.
    for (std::size_t i = 0; i < segments.size(); ++i) BE::append16(t, 0);
    if (t.size() > 0xFFFF) throw std::runtime_error("the BMP character map is too large for format 4");
    BE::put16(t, 2, static_cast<std::uint16_t>(t.size()));
    return t;
}

// Here a group stores its first glyph and the rest count up with the code, so a code joins only if
// both it and its glyph continue the run. Sizes are 32-bit: 16 bytes of header and 12 per group,
// 40 for two groups.
std::string format12(const std::map<std::uint32_t, std::uint16_t>& map) {
    struct Group {
        std::uint32_t start, end, glyph;
    };
    std::vector<Group> groups;
    for (const auto& [code, glyph] : map) {
        if (!groups.empty() && groups.back().end + 1 == code &&
            groups.back().glyph + (code - groups.back().start) == glyph) {
            groups.back().end = code;
        } else {
            groups.push_back({code, code, glyph});
        }
    }
    std::string t;
    BE::append16(t, 12);
    BE::append16(t, 0);
    BE::append32(t, static_cast<std::uint32_t>(16 + groups.size() * 12));
    BE::append32(t, 0);
    BE::append32(t, static_cast<std::uint32_t>(groups.size()));
    for (const Group& g : groups) {
        BE::append32(t, g.start);
        BE::append32(t, g.end);
        BE::append32(t, g.glyph);
    }
    return t;
}

}  // namespace

std::string buildCharacterMapTable(const std::map<std::uint32_t, std::uint16_t>& characterMap) {
    std::string bmp = format4(characterMap), full = format12(characterMap);
    std::string t;
    BE::append16(t, 0);
    BE::append16(t, 2);
    BE::append16(t, 3);
    BE::append16(t, 1);
    // Offsets count from the start of the cmap table: 4 bytes of header and two 8-byte records put
    // the first subtable at byte 20, and the second follows directly behind it.
    BE::append32(t, 4 + 2 * 8);
    BE::append16(t, 3);
    BE::append16(t, 10);
    BE::append32(t, static_cast<std::uint32_t>(4 + 2 * 8 + bmp.size()));
    return t + bmp + full;
}
