#include "engine/render/SoftwareBlitter.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/GatheredQuad.h"
#include "engine/render/RunLengthPicture.h"

namespace eng {

namespace {

constexpr double kOne = 4294967296.0;  // texel places step in 32.32 fixed point along a row

// A texel place in 32.32, rounded, held inside int64 for places no picture has.
inline int64_t toFixed(double x) {
    double scaled = std::clamp(x * kOne, -9.0e18, 9.0e18);
    return scaled >= 0 ? int64_t(scaled + 0.5) : -int64_t(0.5 - scaled);
}

// x / 255 rounded, for x up to 255 * 255; on two 16-bit lanes of one word at once.
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}
inline uint32_t div255Lanes(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// How each texel is tinted (every channel, alpha included, multiplied by the tint) and blended
// over a target pixel, four pixels at a time on SSE2 and one at a time for the rest, both
// with the same integer rounding. Straight alpha: Alpha gives t * a + d * (1 - a) and alpha
// a + d * (1 - a); Additive adds t * a to each colour, saturated, and keeps the target's alpha.
struct Tint {
    uint32_t r, g, b, a;
};

template <bool kTinted, bool kAdditive>
inline void paintOne(uint32_t& d, uint32_t s, const Tint& tint) {
    uint32_t alpha = s >> 24;
    if (kTinted) {
        alpha = div255(alpha * tint.a);
        s = div255(((s >> 16) & 0xFF) * tint.r) << 16 | div255(((s >> 8) & 0xFF) * tint.g) << 8 | div255((s & 0xFF) * tint.b);
    }
    if (alpha == 0) return;
    if (kAdditive) {
        uint32_t rs = std::min<uint32_t>(255, ((d >> 16) & 0xFF) + div255(((s >> 16) & 0xFF) * alpha));
        uint32_t gs = std::min<uint32_t>(255, ((d >> 8) & 0xFF) + div255(((s >> 8) & 0xFF) * alpha));
        uint32_t bs = std::min<uint32_t>(255, (d & 0xFF) + div255((s & 0xFF) * alpha));
        d = (d & 0xFF000000u) | rs << 16 | gs << 8 | bs;
    } else if (alpha == 255) {
        d = s | 0xFF000000u;
    } else {
        // Red and blue on one pair of lanes, alpha and green on the other; the texel's
        // alpha lane counts as full, so the target's alpha becomes a + d * (1 - a).
        uint32_t rest = 255 - alpha;
        uint32_t rb = div255Lanes((s & 0x00FF00FFu) * alpha + (d & 0x00FF00FFu) * rest);
        uint32_t ag = div255Lanes((((s >> 8) & 0xFFu) | 0x00FF0000u) * alpha + ((d >> 8) & 0x00FF00FFu) * rest);
        d = rb | ag << 8;
    }
}

#if defined(__SSE2__)
// The same as div255 for x up to 255 * 255: (y + (y >> 8)) >> 8 and (y * 257) >> 16 agree for
// y = x + 128 below 65536.
inline __m128i div255x8(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Two pixels as eight 16-bit lanes (b, g, r, a, b, g, r, a) blended as paintOne does.
template <bool kTinted, bool kAdditive>
inline __m128i paintTwo(__m128i s, __m128i d, __m128i tint) {
    if (kTinted) s = div255x8(_mm_mullo_epi16(s, tint));
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    if (kAdditive) return div255x8(_mm_mullo_epi16(_mm_and_si128(s, colour), a));  // added by the caller
    __m128i full = _mm_or_si128(_mm_and_si128(s, colour), _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return div255x8(_mm_add_epi16(_mm_mullo_epi16(full, a), _mm_mullo_epi16(d, rest)));
}
#endif

template <bool kTinted, bool kAdditive>
void composite(uint32_t* out, const uint32_t* texels, int n, const Tint& tint) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alphas = _mm_set1_epi32(int(0xFF000000u));
    const __m128i tints = _mm_set_epi16(short(tint.a), short(tint.r), short(tint.g), short(tint.b), short(tint.a),
                                        short(tint.r), short(tint.g), short(tint.b));
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
        __m128i alpha = _mm_and_si128(s, alphas);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;  // all clear
        auto* at = reinterpret_cast<__m128i*>(out + i);
        if (!kTinted && !kAdditive && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphas)) == 0xFFFF) {
            _mm_storeu_si128(at, s);  // all opaque
            continue;
        }
        __m128i d = _mm_loadu_si128(at);
        __m128i lo = paintTwo<kTinted, kAdditive>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tints);
        __m128i hi = paintTwo<kTinted, kAdditive>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), tints);
        __m128i painted = _mm_packus_epi16(lo, hi);
        _mm_storeu_si128(at, kAdditive ? _mm_adds_epu8(d, painted) : painted);
    }
#endif
    for (; i < n; ++i) paintOne<kTinted, kAdditive>(out[i], texels[i], tint);
}

using Compositor = void (*)(uint32_t*, const uint32_t*, int, const Tint&);

// The target's rows lie far apart in memory: each row's pixels are asked for two rows before
// they are drawn.
inline void askForPixels(const uint32_t* pixels, int n) {
    for (int x = 0; x < n; x += 16) __builtin_prefetch(pixels + x, 1);
    __builtin_prefetch(pixels + n - 1, 1);
}

// One row's run of target pixels and where its first centre lands on the picture.
struct Span {
    uint32_t* out;
    int count;
    int64_t u, v, du, dv;  // texel places, 32.32
};

struct Texels {
    const uint32_t* pixels;
    int pitch;
    int64_t x0, x1, y0, y1;  // inclusive texel indices
    const RunLengthPicture* coded;  // the same texels as runs, for untinted Alpha copies; or null

    bool holds(int64_t x, int64_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    int64_t clampX(int64_t x) const { return std::clamp(x, x0, x1); }
    int64_t clampY(int64_t y) const { return std::clamp(y, y0, y1); }
};

// The texels a run of target pixels shows, into `line`. Places change linearly along the
// row, so only pixels at its ends can land a hair outside the part: those take the nearest
// texel inside, and the rest are read as they come.
[[gnu::always_inline]] inline void gather(const Span& s, const Texels& t, int from, int n, uint32_t* line) {
    auto uAt = [&](int i) { return (s.u + s.du * (from + i)) >> 32; };
    auto vAt = [&](int i) { return (s.v + s.dv * (from + i)) >> 32; };
    auto nearest = [&](int i) { return t.pixels[t.clampY(vAt(i)) * t.pitch + t.clampX(uAt(i))]; };
    int first = 0, end = n;
    for (; first < end && !t.holds(uAt(first), vAt(first)); ++first) line[first] = nearest(first);
    for (; end > first && !t.holds(uAt(end - 1), vAt(end - 1)); --end) line[end - 1] = nearest(end - 1);
    int64_t u = s.u + s.du * (from + first), v = s.v + s.dv * (from + first);
    if (s.dv == 0) {  // upright: one picture row
        const uint32_t* row = t.pixels + (v >> 32) * t.pitch;
        for (int i = first; i < end; ++i, u += s.du) line[i] = row[u >> 32];
    } else {
        for (int i = first; i < end; ++i, u += s.du, v += s.dv) line[i] = t.pixels[(v >> 32) * t.pitch + (u >> 32)];
    }
}

// The texels of the last upright row gathered, kept while rows show the same ones: a copy
// stretched upwards shows each picture row on several rows in turn.
// Whether an upright span shows the texels of an earlier one (count, u, du and picture row).
inline bool sameTexels(const Span& s, int count, int64_t u, int64_t du, int64_t row) {
    return s.dv == 0 && s.count == count && s.u == u && s.du == du && (s.v >> 32) == row;
}

struct GatheredRow {
    static constexpr int kMost = 256;
    uint32_t texels[kMost];
    int count = -1;
    int64_t u = 0, du = 0, row = 0;
};

// Keeps each row's texels in a GatheredQuad as they are found, up to its limit; rows showing
// the same texels as the row before share them. A row is kept without the clear texels at its
// ends, which leave their pixels as they are.
struct Recorder {
    GatheredQuad* quad = nullptr;
    int y = 0, from = 0;  // the span being drawn
    size_t lastAt = 0;
    int64_t lastU = 0, lastDu = 0, lastRow = -1;
    int lastCount = -1;
    int lastSkip = 0, lastKept = 0;  // the last row's clear texels first, and the texels after up to its last not clear

    // Keeps the row whose texels lie at lastAt: found just now, or the same as the last one.
    void keepRow(bool again) {
        if (!again) {
            const uint32_t* row = quad->texels.data() + lastAt;
            int first = 0, end = lastCount;
            while (first < end && (row[first] >> 24) == 0) ++first;
            while (end > first && (row[end - 1] >> 24) == 0) --end;
            lastSkip = first, lastKept = end - first;
        }
        if (lastKept > 0) quad->rows.push_back(GatheredQuad::Row{y, from + lastSkip, lastKept, lastAt + size_t(lastSkip)});
    }

    // Where the span's texels go, or null once the quad would grow past its limit.
    uint32_t* place(const Span& s) {
        size_t at = quad->texels.size();
        if (at + size_t(s.count) > GatheredQuad::kMostTexels) {
            quad->valid = false;
            quad->tooLarge = true;
            quad->rows.clear(), quad->texels.clear();
            quad->texels.shrink_to_fit(), quad->rows.shrink_to_fit();
            quad = nullptr;
            return nullptr;
        }
        quad->texels.resize(at + size_t(s.count));
        return quad->texels.data() + at;
    }
};

void paintSpan(const Span& s, const Texels& t, Compositor paint, const Tint& tint, GatheredRow& last, Recorder& record) {
    int64_t lastU = (s.u + s.du * (s.count - 1)) >> 32, lastV = (s.v + s.dv * (s.count - 1)) >> 32;
    // Places change linearly along the row: both ends inside means every texel is.
    bool inside = t.holds(s.u >> 32, s.v >> 32) && t.holds(lastU, lastV);
    if (inside && s.dv == 0 && s.du == int64_t(1) << 32) {  // at the picture's own width: its row as it stands
        if (t.coded) {
            int from = int((s.u >> 32) - t.x0);
            t.coded->drawRow(s.out, int((s.v >> 32) - t.y0), from, from + s.count, RunBlend::LikeBlitter, uint8_t(tint.a));
            return;
        }
        paint(s.out, t.pixels + (s.v >> 32) * t.pitch + (s.u >> 32), s.count, tint);
        return;
    }
    if (record.quad) {
        if (sameTexels(s, record.lastCount, record.lastU, record.lastDu, record.lastRow)) {
            record.keepRow(true);
            paint(s.out, record.quad->texels.data() + record.lastAt, s.count, tint);
            return;
        }
        if (uint32_t* into = record.place(s)) {
            record.lastAt = size_t(into - record.quad->texels.data());
            record.lastCount = s.count, record.lastU = s.u, record.lastDu = s.du, record.lastRow = s.v >> 32;
            gather(s, t, 0, s.count, into);
            record.keepRow(false);
            paint(s.out, into, s.count, tint);
            return;
        }
    }
    bool upright = s.dv == 0 && s.count <= GatheredRow::kMost;
    if (upright && sameTexels(s, last.count, last.u, last.du, last.row)) {
        paint(s.out, last.texels, s.count, tint);
        return;
    }
    constexpr int kChunk = GatheredRow::kMost;
    uint32_t line[kChunk];
    uint32_t* into = upright ? last.texels : line;
    if (upright) last.count = s.count, last.u = s.u, last.du = s.du, last.row = s.v >> 32;
    for (int from = 0; from < s.count; from += kChunk) {
        int n = std::min(kChunk, s.count - from);
        gather(s, t, from, n, into);
        paint(s.out + from, into, n, tint);
    }
}

// The pixel centres x + 0.5 of row y between two opposite sides of the quad, where a linear
// f(x, y) = a * (x + 0.5) + bx * y + b0 runs from 0 to 1: bounded by lo(y) and hi(y), which move
// by the same step each row, so a row costs no division.
class Between {
public:
    Between(double a, double by, double b0) : a_(a) {
        if (a == 0) {
            by_ = by, b0_ = b0;
            return;
        }
        step_ = -by / a, lo_ = -b0 / a, hi_ = (1 - b0) / a;
    }

    // Narrows [from, to) to the row's pixels between the sides.
    void narrow(int y, int& from, int& to) const {
        if (a_ == 0) {
            double f = by_ * y + b0_;
            if (f < 0 || f >= 1) to = from;
            return;
        }
        double lo = lo_ + step_ * y, hi = hi_ + step_ * y, first, end;
        if (a_ > 0) {  // centres in [lo, hi)
            first = std::ceil(lo - 0.5), end = std::ceil(hi - 0.5);
        } else {       // centres in (hi, lo]
            first = std::floor(hi - 0.5) + 1, end = std::floor(lo - 0.5) + 1;
        }
        // Within [from, to] before turning into ints: a side all but parallel to the row puts
        // its crossings far beyond any int.
        double f = std::max<double>(from, first), e = std::min<double>(to, end);
        if (e <= f) {
            to = from;
            return;
        }
        from = int(f), to = int(e);
    }

    // Whether every row has the same pixels between the sides.
    bool sameEveryRow() const { return a_ != 0 && step_ == 0; }

private:
    double a_, step_ = 0, lo_ = 0, hi_ = 0, by_ = 0, b0_ = 0;
};

void drawRows(const PixelRows& target, const PixelBox& area, const Texels& texels, const PictureQuad& q, Compositor paint,
              GatheredQuad* gathered) {
    const auto& c = q.corners;
    const Tint tint{q.tint.r, q.tint.g, q.tint.b, q.tint.a};
    for (const auto& k : c)
        if (!std::isfinite(k.x) || !std::isfinite(k.y) || !std::isfinite(k.u) || !std::isfinite(k.v)) return;
    double e1x = c[1].x - c[0].x, e1y = c[1].y - c[0].y, e2x = c[2].x - c[0].x, e2y = c[2].y - c[0].y;
    double det = e1x * e2y - e1y * e2x;
    if (!std::isfinite(det) || std::abs(det) < 1e-9) return;
    // Where a target place lies in the quad: s along the first side, t along the second (0..1).
    double sx = e2y / det, sy = -e2x / det, tx = -e1y / det, ty = e1x / det;
    double du1 = c[1].u - c[0].u, dv1 = c[1].v - c[0].v, du2 = c[2].u - c[0].u, dv2 = c[2].v - c[0].v;
    double uPerX = du1 * sx + du2 * tx, vPerX = dv1 * sx + dv2 * tx;
    int64_t du = toFixed(uPerX), dv = toFixed(vPerX);
    // Rows at the picture's own width are read as they stand: nothing to keep.
    Recorder record;
    if (gathered && !(dv == 0 && du == int64_t(1) << 32)) {
        record.quad = gathered;
        gathered->valid = true;
    }

    double minY = std::min({c[0].y, c[1].y, c[2].y, c[1].y + e2y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[1].y + e2y});
    double minX = std::min({c[0].x, c[1].x, c[2].x, c[1].x + e2x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[1].x + e2x});
    int y0 = std::max(area.y, int(std::floor(std::max(minY, -1.0)))), y1 = std::min(area.y + area.h, int(std::ceil(std::min(maxY, 1e8))) + 1);
    int x0 = std::max(area.x, int(std::floor(std::max(minX, -1.0)))), x1 = std::min(area.x + area.w, int(std::ceil(std::min(maxX, 1e8))) + 1);
    // s and t at pixel centre (x + 0.5, y + 0.5): s = sx * (x + 0.5) + sy * y + sb, t the same way.
    double sb = sy * (0.5 - c[0].y) - sx * c[0].x, tb = ty * (0.5 - c[0].y) - tx * c[0].x;
    Between alongS(sx, sy, sb), alongT(tx, ty, tb);
    // An upright side pair bounds every row alike: worked out once.
    int sFrom = x0, sTo = x1, tFrom = x0, tTo = x1;
    if (alongS.sameEveryRow()) alongS.narrow(y0, sFrom, sTo);
    if (alongT.sameEveryRow()) alongT.narrow(y0, tFrom, tTo);
    GatheredRow last;
    for (int y = y0; y < y1; ++y) {
        int from = std::max(sFrom, tFrom), to = std::min(sTo, tTo);
        if (!alongS.sameEveryRow()) alongS.narrow(y, from, to);
        if (!alongT.sameEveryRow()) alongT.narrow(y, from, to);
        if (from >= to) continue;
        if (y + 2 < y1) askForPixels(target.pixels + size_t(y + 2) * size_t(target.pitch) + from, to - from);
        double s = sx * (from + 0.5) + sy * y + sb, t = tx * (from + 0.5) + ty * y + tb;
        double u = c[0].u + du1 * s + du2 * t, v = c[0].v + dv1 * s + dv2 * t;
        Span span{target.pixels + size_t(y) * size_t(target.pitch) + from, to - from, toFixed(u), toFixed(v), du, dv};
        record.y = y, record.from = from;
        paintSpan(span, texels, paint, tint, last, record);
    }
}


// What a quad's kept texels were found for: the clip, the source, the part read and the corners.
GatheredQuad::Key keyOf(const PixelBox& area, const PixelRows& source, const PixelBox& part, const PictureQuad& q) {
    GatheredQuad::Key key{area, source.pixels, source.pitch, part, {}};
    for (int k = 0; k < 3; ++k) {
        const PictureQuad::Corner& c = q.corners[k];
        key.corners[4 * k] = c.x, key.corners[4 * k + 1] = c.y, key.corners[4 * k + 2] = c.u, key.corners[4 * k + 3] = c.v;
    }
    return key;
}

// The kept rows blended as they were found, each target row asked for two rows ahead.
void paintKept(const PixelRows& target, const GatheredQuad& kept, Compositor paint, const Tint& tint) {
    const std::vector<GatheredQuad::Row>& rows = kept.rows;
    auto pixelsOf = [&](const GatheredQuad::Row& row) { return target.pixels + size_t(row.y) * size_t(target.pitch) + row.from; };
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i + 2 < rows.size()) askForPixels(pixelsOf(rows[i + 2]), rows[i + 2].count);
        paint(pixelsOf(rows[i]), kept.texels.data() + rows[i].at, rows[i].count, tint);
    }
}

}  // namespace

void SoftwareBlitter::blendRow(uint32_t* out, const uint32_t* texels, int n, uint8_t alpha) {
    if (alpha == 255) {
        composite<false, false>(out, texels, n, Tint{255, 255, 255, 255});
    } else {
        composite<true, false>(out, texels, n, Tint{255, 255, 255, alpha});
    }
}

// A fade leaves the colours as they are (c * 255 / 255 rounds back to c) and makes an opaque
// texel's alpha `alpha`, which then blends every pixel alike: composite<true, false> without
// the per-texel alpha.
void SoftwareBlitter::fadeOpaqueRow(uint32_t* out, const uint32_t* texels, int n, uint8_t alpha) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), a = _mm_set1_epi16(short(alpha)), rest = _mm_set1_epi16(short(255 - alpha));
    const __m128i full = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0), colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    auto two = [&](__m128i s, __m128i d) {
        s = _mm_or_si128(_mm_and_si128(s, colour), full);
        return div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, rest)));
    };
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
        auto* at = reinterpret_cast<__m128i*>(out + i);
        __m128i d = _mm_loadu_si128(at);
        __m128i lo = two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        __m128i hi = two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
#endif
    const Tint tint{255, 255, 255, alpha};
    for (; i < n; ++i) paintOne<true, false>(out[i], texels[i], tint);
}

void SoftwareBlitter::draw(const PixelRows& target, const PixelBox& clip, const PixelRows& source, const PictureQuad& q,
                           const RunLengthPicture* coded, GatheredQuad* gathered) {
    PixelBox area;
    area.x = std::max(0, clip.x), area.y = std::max(0, clip.y);
    area.w = std::min(target.width, clip.x + clip.w) - area.x;
    area.h = std::min(target.height, clip.y + clip.h) - area.y;
    int tx0 = std::max(0, q.texels.x), ty0 = std::max(0, q.texels.y);
    int tx1 = std::min(source.width, q.texels.x + q.texels.w), ty1 = std::min(source.height, q.texels.y + q.texels.h);
    if (area.w <= 0 || area.h <= 0 || tx1 <= tx0 || ty1 <= ty0 || q.tint.a == 0 || !target.pixels || !source.pixels) return;
    bool tinted = !(q.tint == Color4B::WHITE), additive = q.blend == BlendMode::Additive;
    // Coded texels stand for the part only when they are the part, and serve only fades.
    bool faded = q.tint.r == 255 && q.tint.g == 255 && q.tint.b == 255;
    if (coded && (!faded || additive || coded->width() != tx1 - tx0 || coded->height() != ty1 - ty0 ||
                  q.texels.x != tx0 || q.texels.y != ty0))
        coded = nullptr;
    Texels texels{source.pixels, source.pitch, tx0, tx1 - 1, ty0, ty1 - 1, coded};
    Compositor paint = tinted ? (additive ? composite<true, true> : composite<true, false>)
                              : (additive ? composite<false, true> : composite<false, false>);
    if (gathered) {
        GatheredQuad::Key key = keyOf(area, source, PixelBox{tx0, ty0, tx1 - tx0, ty1 - ty0}, q);
        bool same = gathered->key == key;
        if (same && gathered->valid) {
            paintKept(target, *gathered, paint, Tint{q.tint.r, q.tint.g, q.tint.b, q.tint.a});
            return;
        }
        if (same && gathered->tooLarge) {
            gathered = nullptr;
        } else {
            gathered->key = key;
            gathered->valid = gathered->tooLarge = false;
            gathered->rows.clear();
            gathered->texels.clear();
        }
    }
    drawRows(target, area, texels, q, paint, gathered);
}

}  // namespace eng
