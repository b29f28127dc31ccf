#include "engine/render/RunLengthPicture.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/SoftwareBlitter.h"

namespace eng {

namespace {

// Shorter clear or opaque runs cost more as runs of their own than blended with their
// neighbours, where each pixel is chosen by its alpha anyway.
constexpr int kShortestSkip = 4;
constexpr int kShortestCopy = 8;

inline uint32_t alphaOf(uint32_t texel) { return texel >> 24; }

// One texel over one pixel: clear leaves it, opaque replaces it, the rest blends each colour
// as (s * a + d * (256 - a)) >> 8 with the alpha made full.
inline uint32_t blendOne(uint32_t s, uint32_t d) {
    uint32_t a = alphaOf(s), rest = 256 - a;
    uint32_t rb = (((s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * rest) >> 8) & 0x00FF00FFu;
    uint32_t g = (((s & 0x0000FF00u) * a + (d & 0x0000FF00u) * rest) >> 8) & 0x0000FF00u;
    // Chosen without branches: the alphas of a soft edge follow no pattern.
    uint32_t clear = 0u - uint32_t(a == 0), full = 0u - uint32_t(a == 255);
    return ((0xFF000000u | rb | g) & ~(clear | full)) | (s & full) | (d & clear);
}

// Inlined: a picture's rows hold many short runs, and a call for each costs as much as its blending.
[[gnu::always_inline]] inline void blendMixed(uint32_t* out, const uint32_t* texels, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alphas = _mm_set1_epi32(int(0xFF000000u));
    const __m128i whole = _mm_set1_epi16(256);
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
        auto* at = reinterpret_cast<__m128i*>(out + i);
        __m128i d = _mm_loadu_si128(at);
        __m128i alpha = _mm_and_si128(s, alphas);
        __m128i clear = _mm_cmpeq_epi32(alpha, zero), opaque = _mm_cmpeq_epi32(alpha, alphas);
        // Each 16-bit lane: s * a + d * (256 - a) stays within 255 * 256.
        __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
        __m128i aLo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLo, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i aHi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHi, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(sLo, aLo), _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(whole, aLo)));
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(sHi, aHi), _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(whole, aHi)));
        __m128i blended = _mm_or_si128(_mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8)), alphas);
        __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s));
        _mm_storeu_si128(at, _mm_or_si128(kept, _mm_andnot_si128(_mm_or_si128(clear, opaque), blended)));
    }
#endif
    for (; i < n; ++i) out[i] = blendOne(texels[i], out[i]);
}

[[gnu::always_inline]] inline void copyOpaque(uint32_t* out, const uint32_t* texels, int n) {
    std::memcpy(out, texels, size_t(n) * 4);
}

}  // namespace

RunLengthPicture::RunLengthPicture(const PixelRows& part) : width_(part.width), height_(part.height) {
    if (!part.pixels || width_ <= 0 || height_ <= 0) {
        width_ = height_ = 0;
        return;
    }
    rowStarts_.reserve(size_t(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        rowStarts_.push_back(uint32_t(runs_.size()));
        codeRow(part.pixels + size_t(y) * size_t(part.pitch));
    }
    rowStarts_.push_back(uint32_t(runs_.size()));
}

void RunLengthPicture::codeRow(const uint32_t* row) {
    enum Class { Clear, Partial, Full };
    auto classOf = [](uint32_t texel) { return alphaOf(texel) == 0 ? Clear : alphaOf(texel) == 255 ? Full : Partial; };
    // The row as segments: long clear runs skipped, long opaque ones copied, the rest mixed.
    struct Segment {
        bool skip;
        Kind kind;
        int from, to;
    };
    std::vector<Segment> segments;
    for (int x = 0; x < width_;) {
        Class cls = classOf(row[x]);
        int to = x + 1;
        while (to < width_ && classOf(row[to]) == cls) ++to;
        bool edge = x == 0 || to == width_;
        if (cls == Clear && (to - x >= kShortestSkip || edge)) {
            segments.push_back(Segment{true, Kind::Mixed, x, to});
        } else if (cls == Full && to - x >= kShortestCopy) {
            segments.push_back(Segment{false, Kind::Opaque, x, to});
        } else if (!segments.empty() && !segments.back().skip && segments.back().kind == Kind::Mixed) {
            segments.back().to = to;
        } else {
            segments.push_back(Segment{false, Kind::Mixed, x, to});
        }
        x = to;
    }
    // A mixed run is blended four texels at a time: it takes up to three texels more from a
    // neighbour (a skipped run leaves them as they are, a copied one is shorter; both stay
    // at least one texel long) so that no texel is left over.
    for (size_t i = 0; i < segments.size(); ++i) {
        Segment& run = segments[i];
        if (run.skip || run.kind != Kind::Mixed) continue;
        int more = (4 - (run.to - run.from) % 4) % 4;
        if (more == 0) continue;
        if (i + 1 < segments.size() && segments[i + 1].to - segments[i + 1].from > more) {
            run.to += more;
            segments[i + 1].from += more;
        } else if (i > 0 && segments[i - 1].to - segments[i - 1].from > more) {
            run.from -= more;
            segments[i - 1].to -= more;
        }
    }
    for (const Segment& run : segments) {
        if (run.skip) continue;
        runs_.push_back(Run{uint32_t(texels_.size()), run.from, run.to - run.from, run.kind});
        texels_.insert(texels_.end(), row + run.from, row + run.to);
    }
}

void RunLengthPicture::draw(const PixelRows& target, const PixelBox& clip, int x, int y, RunBlend blend) const {
    if (!target.pixels || width_ == 0) return;
    // The target pixels drawn, then the same in the part's own places.
    int64_t left = std::max<int64_t>({0, clip.x, x}), top = std::max<int64_t>({0, clip.y, y});
    int64_t right = std::min<int64_t>({target.width, int64_t(clip.x) + clip.w, int64_t(x) + width_});
    int64_t bottom = std::min<int64_t>({target.height, int64_t(clip.y) + clip.h, int64_t(y) + height_});
    if (left >= right || top >= bottom) return;
    uint32_t* out = target.pixels + size_t(top) * size_t(target.pitch) + size_t(left);
    int from = int(left - x), to = int(right - x), first = int(top - y), rows = int(bottom - top);
    if (from == 0 && to == width_) {
        paintRows<true>(out, size_t(target.pitch), first, rows, from, to, blend, 255);
    } else {
        paintRows<false>(out, size_t(target.pitch), first, rows, from, to, blend, 255);
    }
}

void RunLengthPicture::drawRow(uint32_t* out, int row, int from, int to, RunBlend blend, uint8_t alpha) const {
    if (blend == RunBlend::LikeSdlRuns) alpha = 255;
    if (from == 0 && to == width_) {
        paintRows<true>(out, 0, row, 1, from, to, blend, alpha);
    } else {
        paintRows<false>(out, 0, row, 1, from, to, blend, alpha);
    }
}

template <bool kWhole>
void RunLengthPicture::paintRows(uint32_t* out, size_t pitch, int first, int rows, int from, int to, RunBlend blend,
                                 uint8_t alpha) const {
    const Run* run = runs_.data() + rowStarts_[size_t(first)];
    for (int r = first; r < first + rows; ++r, out += pitch) {
        for (const Run* end = runs_.data() + rowStarts_[size_t(r) + 1]; run < end; ++run) {
            int a = run->x, b = run->x + run->count;
            if (!kWhole) {
                a = std::max(a, from), b = std::min(b, to);
                if (a >= b) continue;
            }
            const uint32_t* texels = texels_.data() + run->texel + (a - run->x);
            if (run->kind == Kind::Opaque && alpha == 255) {
                copyOpaque(out + (a - from), texels, b - a);
            } else if (run->kind == Kind::Opaque) {
                SoftwareBlitter::fadeOpaqueRow(out + (a - from), texels, b - a, alpha);
            } else if (blend == RunBlend::LikeSdlRuns) {
                blendMixed(out + (a - from), texels, b - a);
            } else {
                SoftwareBlitter::blendRow(out + (a - from), texels, b - a, alpha);
            }
        }
    }
}

}  // namespace eng
