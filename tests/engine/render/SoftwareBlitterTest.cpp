/*
 * Checks SoftwareBlitter by drawing small pictures whose texels can be told apart and comparing
 * the results pixel by pixel. The main test sets draw() against reference(), a plain calculation
 * in doubles, over a grid of transforms, styles and clips. Later tests take a draw() without
 * extras as the yardstick and ask that coded runs or kept texels change nothing in the output.
 * Since equal pictures alone cannot show that such a shortcut was taken, those tests also feed it
 * green decoy texels and look for them in the result. The remaining tests cover single rows, reads
 * outside the given part, quads that must draw nothing and quads that share an edge.
 */
#include "engine/render/SoftwareBlitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/render/GatheredQuad.h"
#include "engine/render/RunLengthPicture.h"

using eng::BlendMode;
using eng::Color4B;
using eng::GatheredQuad;
using eng::PictureQuad;
using eng::PixelBox;
using eng::PixelRows;
using eng::RunLengthPicture;
using eng::SoftwareBlitter;

namespace {

constexpr uint32_t kMagenta = 0xFFFF00FFu;  // the texels outside the part drawn

// Nothing is masked here, so each argument must lie in 0..255; a larger value would spill into the
// channel above it. The formulas in source() and backdrop() are chosen to stay in range, for
// example x * 16 reaches 224 at x = 14.
uint32_t argb(int a, int r, int g, int b) { return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
// The shift picks the channel: 24 is alpha, 16 red, 8 green and 0 blue.
int channel(uint32_t p, int shift) { return int((p >> shift) & 0xFF); }

// A picture of its own in memory.
struct Picture {
    int w, h;
    std::vector<uint32_t> pixels;
    Picture(int w_, int h_, uint32_t fill = 0) : w(w_), h(h_), pixels(size_t(w_) * size_t(h_), fill) {}
    // A view into `pixels`, not a copy: draws through it change this picture, and it must not
    // outlive it. The last value is the step from one row to the next in texels, here the width
    // because the rows lie end to end.
    PixelRows rows() { return PixelRows{pixels.data(), w, h, w}; }
    uint32_t& at(int x, int y) { return pixels[size_t(y) * size_t(w) + size_t(x)]; }
};

// Every texel differs; alphas run through clear, faint, half and full.
Picture source() {
    // The loops below must match kPart, which names the same 14 x 10 texels. Red gives a texel's
    // column and green its row, so reading a wrong neighbour changes the colour. A step in x moves
    // three places through the eight alphas, so eight texels in a row meet all the entries.
    Picture p(16, 12, kMagenta);
    const int alphas[] = {255, 0, 128, 255, 40, 255, 200, 255};
    for (int y = 1; y < 11; ++y)
        for (int x = 1; x < 15; ++x) p.at(x, y) = argb(alphas[(x * 3 + y) % 8], x * 16, y * 20, (x * y * 7) % 256);
    return p;
}
const PixelBox kPart{1, 1, 14, 10};  // the texels inside the magenta frame

Picture backdrop() {
    Picture p(24, 20);
    // The target's alpha varies too, so that the blending of the alpha channel is tested over both
    // opaque and partly clear pixels. The largest values stay in a byte: 90 + 23 * 5 = 205 and 19
    // * 12 = 228.
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) p.at(x, y) = argb(x % 3 == 0 ? 255 : 90 + x * 5, y * 12, 200 - x * 6, 77);
    return p;
}

// The slow, plain way, in doubles: which texel a target pixel's centre lands on and what the
// tinted texel blended over the pixel gives. `unsure` when the centre is a hair from the
// quad's edge or from a texel's, where the two ways may round apart.
struct Expected {
    // Outside the quad, `pixel` is the colour that was there before. When `unsure` is set the
    // other two fields are still filled in, but they should not be compared.
    bool inside = false, unsure = false;
    uint32_t pixel = 0;
};

// The quad is a parallelogram given by three corners, and (px, py) is written as corner 0 plus s
// times the first side plus t times the second. For corners (3,4), (17,4), (3,14) and the centre
// (10.5, 9.5), det is 140, s is 75 / 140 and t is 77 / 140, so u = 8.5 and v = 6.5, which is texel
// (8, 6). The quad must have an area, as det is a divisor.
Expected reference(uint32_t under, const Picture& src, const PictureQuad& q, double px, double py) {
    const auto& c = q.corners;
    double ax = c[1].x - c[0].x, ay = c[1].y - c[0].y, bx = c[2].x - c[0].x, by = c[2].y - c[0].y;
    double det = ax * by - ay * bx, dx = px - c[0].x, dy = py - c[0].y;
    // A mirrored quad has a negative det, but the numerators change sign with it, so s and t still
    // run from 0 to 1 inside.
    double s = (dx * by - dy * bx) / det, t = (ax * dy - ay * dx) / det;
    double u = c[0].u + s * (c[1].u - c[0].u) + t * (c[2].u - c[0].u);
    double v = c[0].v + s * (c[1].v - c[0].v) + t * (c[2].v - c[0].v);
    constexpr double kHair = 1e-6;
    auto nearInt = [](double x) { return std::abs(x - std::round(x)) < kHair; };
    auto nearEdge = [](double x) { return std::abs(x) < kHair || std::abs(x - 1) < kHair; };
    Expected e;
    // The near sides count as inside and the far ones do not, so a centre lying exactly on an edge
    // shared by two neighbours belongs to one of them.
    e.inside = s >= 0 && s < 1 && t >= 0 && t < 1;
    // Texel borders matter only inside the quad; outside it no texel is read, so just the distance
    // to the quad's own edges can make the answer doubtful.
    e.unsure = nearEdge(s) || nearEdge(t) || (e.inside && (nearInt(u) || nearInt(v)));
    if (!e.inside) {
        e.pixel = under;
        return e;
    }
    // Rounding, or corners whose u and v reach beyond `texels`, can put the place outside the
    // part; the clamp then repeats the part's border texel instead of reading a neighbour.
    int tx = std::clamp(int(std::floor(u)), q.texels.x, q.texels.x + q.texels.w - 1);
    int ty = std::clamp(int(std::floor(v)), q.texels.y, q.texels.y + q.texels.h - 1);
    uint32_t texel = src.pixels[size_t(ty) * size_t(src.w) + size_t(tx)];
    // Ordered blue, green, red, alpha, so that tint[k] goes with the channel at shift 8 * k.
    double tint[4] = {q.tint.b / 255.0, q.tint.g / 255.0, q.tint.r / 255.0, q.tint.a / 255.0};
    double a = channel(texel, 24) / 255.0 * tint[3];
    uint32_t out = 0;
    for (int k = 0; k < 3; ++k) {
        double sc = channel(texel, 8 * k) * tint[k], dc = channel(under, 8 * k);
        // The texel's colour is not yet multiplied by its alpha, so `a`, texel alpha times tint
        // alpha, weighs it here. Red 200 at a = 128 / 255 over red 100 gives 100.4 + 49.8, rounded
        // to 150. Adding keeps all of the pixel below and stops at 255.
        double r = q.blend == BlendMode::Additive ? std::min(255.0, dc + sc * a) : sc * a + dc * (1 - a);
        out |= uint32_t(std::lround(r)) << (8 * k);
    }
    double da = channel(under, 24);
    // An added copy leaves the target's alpha as it was; a blended one moves it towards 255 by the
    // share `a`.
    out |= uint32_t(std::lround(q.blend == BlendMode::Additive ? da : 255 * a + da * (1 - a))) << 24;
    e.pixel = out;
    return e;
}

// The three places are for the part's top-left, top-right and bottom-left corners; the fourth
// follows from them. Tint and blend keep PictureQuad's own defaults, and the callers that need
// others set them afterwards.
PictureQuad quad(double x0, double y0, double x1, double y1, double x2, double y2) {
    PictureQuad q;
    // The part's top-left texel corner at the first place, its right and lower edges along the sides.
    q.corners[0] = {x0, y0, double(kPart.x), double(kPart.y)};
    q.corners[1] = {x1, y1, double(kPart.x + kPart.w), double(kPart.y)};
    q.corners[2] = {x2, y2, double(kPart.x), double(kPart.y + kPart.h)};
    q.texels = kPart;
    return q;
}

// A turn of the part by `degrees` about (cx, cy), at `scale`.
PictureQuad turned(double degrees, double scale, double cx, double cy) {
    double r = degrees * M_PI / 180, cs = std::cos(r) * scale, sn = std::sin(r) * scale;
    double hw = kPart.w / 2.0, hh = kPart.h / 2.0;
    // With y growing downwards a positive angle turns clockwise on the screen. A turn of 90 about
    // (12, 10) takes the top-left offset (-7, -5) to (5, -7), which puts that corner at (17, 3).
    auto at = [&](double x, double y) { return std::pair{cx + x * cs - y * sn, cy + x * sn + y * cs}; };
    auto [x0, y0] = at(-hw, -hh);
    auto [x1, y1] = at(hw, -hh);
    auto [x2, y2] = at(-hw, hh);
    return quad(x0, y0, x1, y1, x2, y2);
}

struct Transform {
    std::string name;
    PictureQuad quad;
};

// The places suit the 24 x 20 target of backdrop(): most fit within it, while the Over... cases
// hang past its sides. Fractional places and odd scales keep pixel centres off texel borders,
// since too many unsure pixels would fail checkAgainstReference().
std::vector<Transform> transforms() {
    return {
        {"AtItsOwnSize", quad(3, 4, 17, 4, 3, 14)},
        {"AtAFractionalPlace", quad(3.3, 4.7, 17.3, 4.7, 3.3, 14.7)},
        {"ScaledUp", quad(2, 1, 21.6, 1, 2, 15)},
        {"ScaledDownToHalf", quad(5.2, 5.2, 12.2, 5.2, 5.2, 10.2)},
        {"StretchedUnevenly", quad(0.4, 2.2, 23.1, 2.2, 0.4, 9.9)},
        {"Mirrored", quad(17, 4, 3, 4, 17, 14)},
        {"UpsideDown", quad(3, 14, 17, 14, 3, 4)},
        {"HalfTurned", turned(180, 1, 12, 10)},
        {"QuarterTurned", turned(90, 1, 12, 10)},
        {"TurnedThirtyDegrees", turned(30, 1, 12.2, 9.7)},
        {"TurnedAndScaled", turned(-57, 1.3, 11, 10)},
        {"Skewed", quad(4, 3, 18, 6, 1, 14)},
        {"OverTheLeftEdge", quad(-7.25, 4, 6.75, 4, -7.25, 14)},
        {"OverTheRightEdge", quad(17.25, 4, 31.25, 4, 17.25, 14)},
        {"OverTheTopEdge", quad(3, -6.25, 17, -6.25, 3, 3.75)},
        {"OverTheBottomEdge", quad(3, 15, 17, 15, 3, 25)},
        {"OverEveryEdge", turned(20, 2.5, 12, 10)},
    };
}

struct Style {
    std::string name;
    Color4B tint;
    BlendMode blend;
};

// Order matters: TexelsKeptForOneQuadAreNotUsedForAnother takes the faded style by its index, 1.
// The run test also expects untinted blended copies at alpha 255 and at 200.
const Style kStyles[] = {
    {"Plain", Color4B(255, 255, 255, 255), BlendMode::Alpha},
    {"Faded", Color4B(255, 255, 255, 200), BlendMode::Alpha},
    {"Tinted", Color4B(255, 200, 120, 255), BlendMode::Alpha},
    {"TintedAndFaded", Color4B(90, 255, 30, 77), BlendMode::Alpha},
    {"Added", Color4B(255, 255, 255, 255), BlendMode::Additive},
    {"TintedAdded", Color4B(255, 120, 60, 150), BlendMode::Additive},
};

// The first clip is the whole target, the second lies within it, and the last two reach past its
// top-left and bottom-right corners. {-5, -5, 12, 12} leaves just columns and rows 0 to 6 to draw
// on.
const PixelBox kClips[] = {{0, 0, 24, 20}, {5, 4, 10, 9}, {-5, -5, 12, 12}, {15, 12, 30, 30}};

// Draws the quad on the backdrop and compares every pixel with the slow way; returns how many
// pixels the quad covered inside the clip (so a case that draws nothing shows as such).
int checkAgainstReference(const PictureQuad& q, const PixelBox& clip, const std::string& what) {
    Picture src = source(), target = backdrop();
    const Picture before = target;
    SoftwareBlitter::draw(target.rows(), clip, src.rows(), q);
    int covered = 0, unsure = 0;
    for (int y = 0; y < target.h; ++y)
        for (int x = 0; x < target.w; ++x) {
            uint32_t got = target.at(x, y), under = before.pixels[size_t(y) * size_t(target.w) + size_t(x)];
            bool inClip = x >= clip.x && y >= clip.y && x < clip.x + clip.w && y < clip.y + clip.h;
            if (!inClip) {
                EXPECT_EQ(got, under) << what << ": changed outside the clip at " << x << "," << y;
                continue;
            }
            // Pixels are sampled at their centres, hence the added half.
            Expected e = reference(under, src, q, x + 0.5, y + 0.5);
            if (e.unsure) {
                ++unsure;
                continue;
            }
            covered += e.inside;
            int worst = 0;
            // One step of difference per channel is allowed, because the blitter may round
            // differently from the doubles. Pixels outside the clip get no such allowance and must
            // be untouched.
            for (int shift = 0; shift < 32; shift += 8) worst = std::max(worst, std::abs(channel(got, shift) - channel(e.pixel, shift)));
            EXPECT_LE(worst, 1) << what << " at " << x << "," << y << ": got " << std::hex << got << " want " << e.pixel;
        }
    // Skipped pixels prove nothing, so they are limited to a tenth of the target, 48 of 480;
    // otherwise a badly placed quad could pass almost unchecked.
    EXPECT_LE(unsure, target.w * target.h / 10) << what << ": too many pixels on an edge to tell";
    return covered;
}

TEST(SoftwareBlitter, EveryTransformStyleAndClipDrawsWhatTheSlowWayDraws) {
    for (const Transform& t : transforms())
        for (const Style& style : kStyles) {
            PictureQuad q = t.quad;
            q.tint = style.tint;
            q.blend = style.blend;
            int drawn = 0;
            for (const PixelBox& clip : kClips)
                drawn += checkAgainstReference(q, clip, t.name + "/" + style.name + " clip " + std::to_string(clip.x) + "," +
                                                            std::to_string(clip.y));
            // The count is summed over the clips because a single clip may rightly miss the quad:
            // OverTheRightEdge starts at x = 17.25, while the second clip ends at 15.
            EXPECT_GT(drawn, 0) << t.name << "/" << style.name << " drew nothing to compare";
        }
}

// Calls check(quad, clip, name) for every transform in every style within every clip.
template <typename Check>
void forEveryCase(Check&& check) {
    for (const Transform& t : transforms())
        for (const Style& style : kStyles)
            for (const PixelBox& clip : kClips) {
                PictureQuad q = t.quad;
                q.tint = style.tint;
                q.blend = style.blend;
                check(q, clip, t.name + "/" + style.name + " clip " + std::to_string(clip.x) + "," + std::to_string(clip.y));
            }
}

// Each case is drawn four times: without runs, with the right runs, with green runs of the right
// size and with green runs one texel too narrow. The first is the yardstick. The right runs and
// the narrow ones must match it, while a difference with the green ones of the right size is the
// sign that runs were used at all.
TEST(SoftwareBlitter, RowsDrawnFromThePartCodedAsRunsAreTheRowsDrawnFromThePicture) {
    // The part with alphas changing texel by texel, and the same made opaque (whole rows of
    // opaque texels, which a fade blends alike).
    Picture soft = source(), opaque = source();
    for (int y = kPart.y; y < kPart.y + kPart.h; ++y)
        for (int x = kPart.x; x < kPart.x + kPart.w; ++x) opaque.at(x, y) |= 0xFF000000u;
    // Runs of other texels of the part's size show where the coded rows are used.
    Picture green(kPart.w, kPart.h, argb(255, 0, 255, 0));
    RunLengthPicture other(green.rows());
    // One column is left out, but the row step stays kPart.w, as the texels still lie in `green`.
    RunLengthPicture wrongSize(PixelRows{green.pixels.data(), kPart.w - 1, kPart.h, kPart.w});
    std::map<int, int> used;  // copies drawn from the runs, by the alpha of their fade
    for (Picture* src : {&soft, &opaque}) {
        // The runs hold the part alone, so their first texel is the picture's (1, 1): the pointer
        // starts 1 * 16 + 1 = 17 texels in, and the row step remains the full width of 16.
        RunLengthPicture coded(
            PixelRows{src->pixels.data() + size_t(kPart.y) * size_t(src->w) + size_t(kPart.x), kPart.w, kPart.h, src->w});
        forEveryCase([&](const PictureQuad& q, const PixelBox& clip, const std::string& name) {
            std::string what = (src == &soft ? "soft " : "opaque ") + name;
            Picture plain = backdrop(), fromRuns = backdrop(), fromOther = backdrop(), fromWrong = backdrop();
            SoftwareBlitter::draw(plain.rows(), clip, src->rows(), q);
            SoftwareBlitter::draw(fromRuns.rows(), clip, src->rows(), q, &coded);
            SoftwareBlitter::draw(fromOther.rows(), clip, src->rows(), q, &other);
            SoftwareBlitter::draw(fromWrong.rows(), clip, src->rows(), q, &wrongSize);
            EXPECT_EQ(fromRuns.pixels, plain.pixels) << what;
            EXPECT_EQ(fromWrong.pixels, plain.pixels) << what << ": runs of another size were used";
            // Runs serve copies tinted in alpha only (faded), blended over what is there.
            bool faded = q.tint.r == 255 && q.tint.g == 255 && q.tint.b == 255 && q.blend == BlendMode::Alpha;
            if (!faded) { EXPECT_EQ(fromOther.pixels, plain.pixels) << what << ": runs were used for a tinted or added copy"; }
            // Faded copies are counted rather than required to differ, since not each transform
            // and clip need draw from the runs. The checks after the loop ask for at least one at
            // either alpha.
            if (faded && fromOther.pixels != plain.pixels) ++used[q.tint.a];
        });
    }
    EXPECT_GT(used[255], 0) << "no untinted copy drew its rows from the runs";
    EXPECT_GT(used[200], 0) << "no faded copy drew its rows from the runs";
}

// Kept texels made unlike any the source has, so that a copy drawn from them shows it.
void spoil(GatheredQuad& kept) { std::fill(kept.texels.begin(), kept.texels.end(), argb(255, 0, 255, 0)); }

TEST(SoftwareBlitter, AQuadDrawnAgainFromTheTexelsItKeptDrawsWhatItDrewFirst) {
    Picture src = source();
    int fromKept = 0;
    forEveryCase([&](const PictureQuad& q, const PixelBox& clip, const std::string& what) {
        Picture plain = backdrop(), first = backdrop(), again = backdrop(), spoiled = backdrop();
        // A fresh one for each case: the first draw that gets it fills it and the next may read
        // from it.
        GatheredQuad kept;
        SoftwareBlitter::draw(plain.rows(), clip, src.rows(), q);
        SoftwareBlitter::draw(first.rows(), clip, src.rows(), q, nullptr, &kept);
        SoftwareBlitter::draw(again.rows(), clip, src.rows(), q, nullptr, &kept);
        EXPECT_EQ(first.pixels, plain.pixels) << what << ": while keeping its texels";
        EXPECT_EQ(again.pixels, plain.pixels) << what << ": from the kept texels";
        // The second copy came from the kept texels, not from the picture.
        if (!kept.valid || kept.rows.empty()) return;
        spoil(kept);
        SoftwareBlitter::draw(spoiled.rows(), clip, src.rows(), q, nullptr, &kept);
        EXPECT_NE(spoiled.pixels, plain.pixels) << what << ": the kept texels were not used";
        ++fromKept;
    });
    EXPECT_GT(fromKept, 0) << "no copy kept its texels";
}

TEST(SoftwareBlitter, TexelsKeptForOneQuadAreNotUsedForAnother) {
    // Each copy keeps its texels (spoiled afterwards, so that using them would show); then a
    // copy moved a hair, clipped otherwise, of another part or from another source draws
    // what it draws without them, and keeps its own.
    Picture src = source(), other = source();
    // The alphas stay the same and the size does too, so the colours and the place in memory are
    // what tell this source from `src`.
    for (uint32_t& p : other.pixels) p ^= 0x00FFFFFFu;
    struct Change {
        std::string name;
        // A plain function pointer is enough because the lambdas below capture nothing; what they
        // change comes in through the references.
        void (*apply)(PictureQuad& q, PixelBox& clip, bool& fromOther);
    };
    const Change changes[] = {
        {"MovedAHair", [](PictureQuad& q, PixelBox&, bool&) { q.corners[0].x += 1e-9, q.corners[1].x += 1e-9, q.corners[2].x += 1e-9; }},
        {"ReadFurther", [](PictureQuad& q, PixelBox&, bool&) { q.corners[1].u += 0.5; }},
        {"ClippedOtherwise", [](PictureQuad&, PixelBox& clip, bool&) { clip.w -= 3; }},
        {"AnotherPart", [](PictureQuad& q, PixelBox&, bool&) { q.texels.w -= 2; }},
        {"AnotherSource", [](PictureQuad&, PixelBox&, bool& fromOther) { fromOther = true; }},
    };
    const Style& faded = kStyles[1];
    for (const Transform& t : transforms())
        for (const Change& change : changes) {
            PictureQuad q = t.quad, changed = t.quad;
            q.tint = changed.tint = faded.tint;
            PixelBox clip = kClips[0], changedClip = kClips[0];
            bool fromOther = false;
            // Each change touches one thing, so a failure names the property that was overlooked.
            // ReadFurther moves the texel places and leaves the quad where it is; AnotherPart
            // narrows the part to 12 columns without moving u, so places beyond column 12 are
            // clamped.
            change.apply(changed, changedClip, fromOther);
            Picture& changedSource = fromOther ? other : src;
            std::string what = t.name + " " + change.name;
            GatheredQuad kept;
            Picture scratch = backdrop(), plain = backdrop(), drawn = backdrop(), again = backdrop();
            SoftwareBlitter::draw(scratch.rows(), clip, src.rows(), q, nullptr, &kept);
            spoil(kept);
            SoftwareBlitter::draw(plain.rows(), changedClip, changedSource.rows(), changed);
            // `kept` now holds green texels for `q`, so any use of them for `changed` shows. This
            // draw has to replace them, because the next one is given the same `kept` without its
            // being spoiled again.
            SoftwareBlitter::draw(drawn.rows(), changedClip, changedSource.rows(), changed, nullptr, &kept);
            SoftwareBlitter::draw(again.rows(), changedClip, changedSource.rows(), changed, nullptr, &kept);
            EXPECT_EQ(drawn.pixels, plain.pixels) << what;
            EXPECT_EQ(again.pixels, plain.pixels) << what << ": drawn again from its own kept texels";
        }
}

// At scale 23 the part measures 322 x 230 pixels. `kept` lives across the frames, so the first
// draw meets an empty one and the later ones meet one already marked too large; the outcome must
// be the same.
TEST(SoftwareBlitter, AQuadTooLargeToKeepKeepsNothingAndDrawsAsAPlainCopy) {
    // The part stretched and turned over 300 x 300 pixels: more texels than are kept.
    Picture src = source();
    PictureQuad q = turned(10, 23, 150, 150);
    q.tint = Color4B(255, 255, 255, 200);
    const PixelBox clip{0, 0, 300, 300};
    Picture plain(300, 300, argb(255, 20, 40, 60));
    SoftwareBlitter::draw(plain.rows(), clip, src.rows(), q);
    GatheredQuad kept;
    for (int frame = 0; frame < 3; ++frame) {
        Picture drawn(300, 300, argb(255, 20, 40, 60));
        SoftwareBlitter::draw(drawn.rows(), clip, src.rows(), q, nullptr, &kept);
        EXPECT_EQ(drawn.pixels, plain.pixels) << "frame " << frame;
        EXPECT_FALSE(kept.valid) << "frame " << frame;
        EXPECT_TRUE(kept.tooLarge) << "frame " << frame;
        // Capacity rather than size, because a vector that was merely cleared would still hold its
        // memory.
        EXPECT_EQ(kept.texels.capacity(), 0u) << "frame " << frame << ": texels held";
    }
}

// The two row functions must agree exactly, with no step of tolerance. Lengths 1 to 13 take in
// short rows and uneven remainders, and comparing whole pictures also shows a write past the n-th
// pixel. The texels are all opaque, as the fast function is for such rows.
TEST(SoftwareBlitter, OpaqueTexelsFadedAlikeBlendAsEachFadedTexelBlends) {
    Picture texels(13, 1), under = backdrop();
    for (int x = 0; x < 13; ++x) texels.at(x, 0) = argb(255, x * 19, 250 - x * 7, (x * 71) % 256);
    for (int alpha : {1, 77, 128, 200, 254})
        for (int n = 1; n <= 13; ++n) {
            Picture fast = under, each = under;
            SoftwareBlitter::fadeOpaqueRow(fast.pixels.data(), texels.pixels.data(), n, uint8_t(alpha));
            SoftwareBlitter::blendRow(each.pixels.data(), texels.pixels.data(), n, uint8_t(alpha));
            EXPECT_EQ(fast.pixels, each.pixels) << "alpha " << alpha << ", " << n << " texels";
        }
}

TEST(SoftwareBlitter, OnlyTheGivenPartOfThePictureIsRead) {
    // Scaled and turned copies whose texel places reach a hair past the part: clamped, the
    // magenta frame around it never shows.
    for (const Transform& t : transforms()) {
        Picture src = source(), target(24, 20, 0xFF000000u);
        SoftwareBlitter::draw(target.rows(), PixelBox{0, 0, 24, 20}, src.rows(), t.quad);
        // The frame is opaque, so one of its texels drawn untinted would land as exactly kMagenta;
        // the part has none of its own, its red ending at 224.
        EXPECT_EQ(std::count(target.pixels.begin(), target.pixels.end(), kMagenta), 0) << t.name;
    }
}

TEST(SoftwareBlitter, QuadsOfNoAreaOffTheTargetOrOutsideTheClipChangeNothing) {
    const double kInf = std::numeric_limits<double>::infinity(), kNan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::string name;
        PictureQuad quad;
        // Cases that name no clip get the whole target, so that nothing but the quad itself can be
        // the reason for drawing nothing.
        PixelBox clip{0, 0, 24, 20};
    };
    PictureQuad noTexels = quad(3, 4, 17, 4, 3, 14);
    noTexels.texels = PixelBox{1, 1, 0, 10};
    PictureQuad clear = quad(3, 4, 17, 4, 3, 14);
    clear.tint.a = 0;
    const Case cases[] = {
        {"APoint", quad(5, 5, 5, 5, 5, 5)},
        {"ALine", quad(2, 2, 10, 10, 6, 6)},
        {"NoWiderThanAHair", quad(5, 5, 5.0000000001, 5, 5, 15)},
        {"LeftOfTheTarget", quad(-30, 4, -16, 4, -30, 14)},
        {"RightOfTheTarget", quad(24, 4, 38, 4, 24, 14)},
        {"AboveTheTarget", quad(3, -10, 17, -10, 3, 0)},
        {"BelowTheTarget", quad(3, 20, 17, 20, 3, 30)},
        {"FarAway", quad(1e12, 1e12, 1e12 + 14, 1e12, 1e12, 1e12 + 10)},
        {"Endless", quad(-kInf, 4, kInf, 4, 3, 14)},
        {"NotANumber", quad(kNan, 4, 17, 4, 3, 14)},
        {"OutsideTheClip", quad(3, 4, 17, 4, 3, 14), PixelBox{18, 15, 6, 5}},
        {"AnEmptyClip", quad(3, 4, 17, 4, 3, 14), PixelBox{5, 5, 0, 8}},
        {"AClipOffTheTarget", quad(3, 4, 17, 4, 3, 14), PixelBox{-20, -20, 10, 10}},
        {"NoTexels", noTexels},
        {"WhollyClear", clear},
    };
    // The quads beside the target touch its border exactly: one starting at x = 24 has its first
    // centre at 24.5, past the last column. 1e12 does not fit a 32-bit int, and the endless and
    // not-a-number corners make the differences between corners useless, so such values must be
    // turned away before they become pixel indices.
    for (const Case& c : cases) {
        Picture src = source(), target = backdrop();
        const Picture before = target;
        SoftwareBlitter::draw(target.rows(), c.clip, src.rows(), c.quad);
        EXPECT_EQ(target.pixels, before.pixels) << c.name;
    }
}

TEST(SoftwareBlitter, TwoQuadsSharingAnEdgeCoverEachPixelOnce) {
    // Halves of one picture side by side at a fractional place: no gap, no pixel drawn twice
    // (a faded texel drawn twice would come out darker).
    Picture src(8, 4, argb(255, 200, 100, 50)), target(20, 10, argb(255, 0, 0, 0));
    auto half = [](double x0, double x1, double u0, double u1) {
        PictureQuad q;
        q.corners[0] = {x0, 2.3, u0, 0};
        q.corners[1] = {x1, 2.3, u1, 0};
        q.corners[2] = {x0, 7.7, u0, 4};
        // Each half may read just its own four columns, so clamping at the shared edge stays on
        // its own side.
        q.texels = PixelBox{int(u0), 0, int(u1 - u0), 4};
        q.tint.a = 128;
        return q;
    };
    // The shared edge at 9.7 lies between the centres 9.5 and 10.5, so pixel 9 belongs to the left
    // half and pixel 10 to the right.
    SoftwareBlitter::draw(target.rows(), PixelBox{0, 0, 20, 10}, src.rows(), half(1.4, 9.7, 0, 4));
    SoftwareBlitter::draw(target.rows(), PixelBox{0, 0, 20, 10}, src.rows(), half(9.7, 18.0, 4, 8));
    // Red 200 at alpha 128 over black gives 200 * 128 / 255, or 100. A pixel drawn twice would
    // read about 150 and one left out 0.
    for (int y = 3; y < 7; ++y)
        for (int x = 1; x < 17; ++x) EXPECT_EQ(channel(target.at(x, y), 16), 100) << x << "," << y;
    // The halves together span 1.4 to 18.0, so the centres 0.5 and 18.5 lie just outside and the
    // black must remain.
    EXPECT_EQ(target.at(0, 4), argb(255, 0, 0, 0));
    EXPECT_EQ(target.at(18, 4), argb(255, 0, 0, 0));
}

}  // namespace
