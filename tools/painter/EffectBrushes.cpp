// Glows, stars and the frames of the board's frame animations (sequence frames use the phase).
#include <algorithm>
#include <cmath>

#include "tools/painter/BrushTable.h"
#include "tools/painter/Canvas.h"
#include "tools/painter/Marks.h"

namespace {

// Half the shorter side less a margin of 1, so a 64 x 48 frame gives 23. Frames need a shorter
// side above 2 for the radius to be positive.
double radiusOf(const PaintRecipe& s) {
    return std::min(s.width, s.height) / 2.0 - 1;
}

void glowBrush(cairo_t* cr, const PaintRecipe& s) {
    Canvas::glow(cr, s.width / 2.0, s.height / 2.0, s.width / 2.0, s.height / 2.0, s.color, s.alpha);
    if (s.style == "ring") {
        // The glow has already filled and cleared its own path, so this arc starts a fresh one and
        // no line joins the two.
        cairo_arc(cr, s.width / 2.0, s.height / 2.0, radiusOf(s) * 0.7, 0, 2 * M_PI);
        Canvas::setColor(cr, s.color.lighter(0.5), 0.9);
        cairo_set_line_width(cr, radiusOf(s) * 0.12);
        cairo_stroke(cr);
    }
}

void starBrush(cairo_t* cr, const PaintRecipe& s) {
    double r = radiusOf(s), c = s.width / 2.0;
    Canvas::glow(cr, c, c, r, r, s.color, 0.6);
    Canvas::starPath(cr, c, s.height / 2.0, r * 0.95, r * 0.4, 5);
    Canvas::setColor(cr, s.color.lighter(0.5));
    cairo_fill(cr);
}

// Flame flickering around the lantern: the tongues sway with the phase.
void flameAnim(cairo_t* cr, const PaintRecipe& s) {
    // t turns the phase into an angle. Both sines below repeat every 2 * M_PI, so phases 0 and 1
    // give the same picture and the animation can loop.
    double r = radiusOf(s), cx = s.width / 2.0, cy = s.height / 2.0, t = s.phase() * 2 * M_PI;
    Canvas::glow(cr, cx, cy, r, r, Color{1, 0.5, 0.1, 1}, 0.45);
    for (int i = 0; i < 6; ++i) {
        // Tongues stand 60 degrees apart and swing up to 0.25 radians, about 14 degrees, either
        // way. Adding i to the angle keeps them from swinging in step.
        double a = i * M_PI / 3 + 0.25 * std::sin(t + i);
        // Ranges from 0.55 to 0.95 of r, and pulses twice for each swing.
        double len = r * (0.75 + 0.2 * std::sin(t * 2 + i * 1.7));
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        // The origin is the frame centre and the axes are already turned, so a negative y moves
        // the mark outwards along its own angle.
        Marks::draw(cr, "flame", 0, -len * 0.62, len * 0.42, s.color);
        cairo_restore(cr);
    }
}

// Water: droplets circling the lantern.
void waterAnim(cairo_t* cr, const PaintRecipe& s) {
    double r = radiusOf(s), cx = s.width / 2.0, cy = s.height / 2.0, t = s.phase() * 2 * M_PI;
    Canvas::glow(cr, cx, cy, r, r, Color{0.3, 0.7, 1, 1}, 0.4);
    for (int i = 0; i < 5; ++i) {
        // Five drops 72 degrees apart make one full turn per phase cycle, so the last position
        // meets the first.
        double a = t + i * 2 * M_PI / 5;
        Marks::draw(cr, "drop", cx + r * 0.7 * std::cos(a), cy + r * 0.7 * std::sin(a), r * 0.26, s.color);
    }
}

// Vine: leaves turning around the lantern.
void vineAnim(cairo_t* cr, const PaintRecipe& s) {
    double r = radiusOf(s), cx = s.width / 2.0, cy = s.height / 2.0, t = s.phase() * 2 * M_PI;
    // The ring has the same radius as the path of the leaves, and is stroked first so that the
    // leaves lie on top of it.
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
    Canvas::setColor(cr, Color{0.25, 0.55, 0.15, 0.8});
    cairo_set_line_width(cr, r * 0.06);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        double a = t + i * M_PI / 2;
        Marks::draw(cr, "leaf", cx + r * 0.72 * std::cos(a), cy + r * 0.72 * std::sin(a), r * 0.3, s.color);
    }
}

// Sparkles: four-point stars orbiting and pulsing in the colour.
void sparkleAnim(cairo_t* cr, const PaintRecipe& s) {
    double r = radiusOf(s), cx = s.width / 2.0, cy = s.height / 2.0, t = s.phase() * 2 * M_PI;
    Canvas::glow(cr, cx, cy, r, r, s.color, 0.35 + 0.15 * std::sin(t));
    for (int i = 0; i < 4; ++i) {
        // Half of t makes the stars travel half a turn while their size and the glow go through
        // one full pulse.
        double a = t / 2 + i * M_PI / 2, d = r * 0.7;
        // The sine term runs from 0 to 2, so the size stays between 0.18 and 0.38 of r; i * 1.3
        // staggers the pulses.
        double size = r * (0.18 + 0.1 * (1 + std::sin(t + i * 1.3)));
        Canvas::starPath(cr, cx + d * std::cos(a), cy + d * std::sin(a), size, size * 0.25, 4);
        Canvas::setColor(cr, s.color.lighter(0.6));
        cairo_fill(cr);
    }
}

// A flash that swells and fades over the sequence.
void flashAnim(cairo_t* cr, const PaintRecipe& s) {
    double r = radiusOf(s), cx = s.width / 2.0, cy = s.height / 2.0, p = s.phase();
    // Grows from 0.3 of r at phase 0 to the full r at 0.5 and back again, while the opacities
    // below fall all the way through.
    double size = r * (0.3 + 0.7 * std::sin(p * M_PI));
    Canvas::glow(cr, cx, cy, size, size, s.color, 1 - p * 0.6);
    // The quarter turn over the sequence brings a four-point star back to its starting
    // orientation.
    Canvas::starPath(cr, cx, cy, size, size * 0.2, 4, p * M_PI / 2);
    Canvas::setColor(cr, Color{1, 1, 1, 1}, 1 - p * 0.7);
    cairo_fill(cr);
}

// Pop burst: a ring and rays that grow and fade.
void burstAnim(cairo_t* cr, const PaintRecipe& s) {
    // Counting from index + 1 means that 4 frames give p = 0.25, 0.5, 0.75 and 1, so the first
    // frame already shows movement and the last reaches the end values. The 1.0 forces
    // floating-point division; count must not be zero.
    double r = radiusOf(s), cx = s.width / 2.0, cy = s.height / 2.0, p = (s.index + 1.0) / s.count;
    double fade = 1 - p * 0.85;
    cairo_arc(cr, cx, cy, r * (0.25 + 0.7 * p), 0, 2 * M_PI);
    Canvas::setColor(cr, s.color, fade);
    // The added 1 keeps the ring visible when 1 - p reaches zero on the last frame.
    cairo_set_line_width(cr, r * 0.12 * (1 - p) + 1);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4 + 0.2;
        // Rays move outwards with p. At p = 1 they start at 0.8 of r and would end at 1.05, so the
        // min below cuts them off at r to keep them inside the frame.
        double r0 = r * 0.2 + r * 0.6 * p, r1 = r0 + r * 0.25;
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + std::min(r1, r) * std::cos(a), cy + std::min(r1, r) * std::sin(a));
    }
    // Each cairo_move_to began a separate subpath, so one stroke paints all the rays with the same
    // colour and opacity.
    Canvas::setColor(cr, s.color.lighter(0.6), fade);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Fire blast: flames thrown outwards.
void fireBurstAnim(cairo_t* cr, const PaintRecipe& s) {
    double r = radiusOf(s), cx = s.width / 2.0, cy = s.height / 2.0, p = (s.index + 1.0) / s.count;
    Canvas::glow(cr, cx, cy, r * (0.4 + 0.6 * p), r * (0.4 + 0.6 * p), Color{1, 0.45, 0.1, 1}, 1 - p * 0.7);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        double d = r * (0.2 + 0.55 * p);
        cairo_save(cr);
        cairo_translate(cr, cx + d * std::cos(a), cy + d * std::sin(a));
        // In the turned frame "up" is negative y; the extra quarter turn makes it point away from
        // the centre, along a.
        cairo_rotate(cr, a + M_PI / 2);
        // The flames shrink as they fly, from 0.255 of r at p = 0.5 to 0.18 at p = 1.
        Marks::draw(cr, "flame", 0, 0, r * 0.3 * (1.1 - p * 0.5), s.color);
        cairo_restore(cr);
    }
}

// A gift bag bursting open: the mouth widens, a star rises out of it and glows; the last
// frame is the opened bag that stays on the board.
void bagOpenAnim(cairo_t* cr, const PaintRecipe& s) {
    double r = radiusOf(s), cx = s.width / 2.0, cy = s.height / 2.0, p = (s.index + 1.0) / s.count;
    double mouth = r * (0.35 + 0.3 * p);
    // Two mirrored curves run from the left of the mouth down to the bottom and up to the right.
    // Closing the path draws the straight top edge, which the ellipse of the opening then covers.
    cairo_move_to(cr, cx - mouth, cy - r * 0.5);
    cairo_curve_to(cr, cx - r * 1.0, cy, cx - r * 0.9, cy + r * 0.9, cx, cy + r * 0.9);
    cairo_curve_to(cr, cx + r * 0.9, cy + r * 0.9, cx + r * 1.0, cy, cx + mouth, cy - r * 0.5);
    cairo_close_path(cr);
    Canvas::setColor(cr, s.color);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, s.color.darker(0.5));
    cairo_set_line_width(cr, r * 0.07);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - r * 0.5);
    cairo_scale(cr, 1, 0.3);
    cairo_arc(cr, 0, 0, mouth, 0, 2 * M_PI);
    // Restored before the fill: cairo has already stored the arc with the squashed scale, so the
    // opening remains an ellipse while later drawing uses normal units.
    cairo_restore(cr);
    Canvas::setColor(cr, s.color.darker(0.7));
    cairo_fill(cr);
    // The star starts near the mouth, peaks at 0.95 of r above the centre when p = 0.5, and is
    // back at the mouth, 0.5 of r above, when p = 1. Its glow follows the same sine and settles at
    // 0.2.
    double rise = cy - r * (0.5 + 0.45 * std::sin(p * M_PI));
    Canvas::glow(cr, cx, rise, r * 0.6, r * 0.6, Color{1, 0.9, 0.4, 1}, 0.8 * std::sin(p * M_PI) + 0.2);
    Canvas::starPath(cr, cx, rise, r * 0.35, r * 0.14, 5, p * M_PI);
    Canvas::setColor(cr, Color{1, 0.85, 0.25, 1});
    cairo_fill(cr);
}

// Frost sweeping over a bubble turning into a colour: a pale disc with a shine band that
// crosses it, brightest in the middle frames.
void iceAnim(cairo_t* cr, const PaintRecipe& s) {
    double r = radiusOf(s), cx = s.width / 2.0, cy = s.height / 2.0, p = (s.index + 1.0) / s.count;
    // Zero at both ends of the sequence and 1 at p = 0.5. The disc and the band add a constant to
    // it, so they remain faintly visible on the last frame.
    double strength = std::sin(p * M_PI);
    cairo_arc(cr, cx, cy, r * 0.95, 0, 2 * M_PI);
    Canvas::setColor(cr, s.color, 0.25 + 0.45 * strength);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The disc path kept by the fill becomes the clip, which confines the band to the disc. The
    // restore below lifts the clip again before the stars are drawn.
    cairo_clip(cr);
    // Moves the band from 1.4 of r left of the centre to 1.4 right of it, passing x = cx at p =
    // 0.5. The top edge is shifted 0.4 of r to the right of the bottom one, which gives the slant.
    double x = cx - r * 1.4 + r * 2.8 * p;
    cairo_move_to(cr, x - r * 0.3, cy + r);
    cairo_line_to(cr, x + r * 0.1, cy + r);
    cairo_line_to(cr, x + r * 0.5, cy - r);
    cairo_line_to(cr, x + r * 0.1, cy - r);
    cairo_close_path(cr);
    Canvas::setColor(cr, Color{1, 1, 1, 1}, 0.7 * strength + 0.1);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2 + p * 2;
        Canvas::starPath(cr, cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.16 * strength + 1,
                         r * 0.05, 4);
    }
    // The loop only collected the four star paths; this single fill paints them together, and they
    // vanish when strength drops to zero.
    Canvas::setColor(cr, s.color.lighter(0.7), strength);
    cairo_fill(cr);
}

// A flame tongue standing up from the bottom of the frame: it grows over the sequence, or
// with style "fade" shrinks and fades.
void flameRiseAnim(cairo_t* cr, const PaintRecipe& s) {
    double p = (s.index + 1.0) / s.count, cx = s.width / 2.0;
    // With "fade" the height falls to 0.3 at p = 1; otherwise it climbs from 0.35 towards 1, for
    // example 0.675 at p = 0.5.
    double grow = s.style == "fade" ? 1 - p * 0.7 : 0.35 + 0.65 * p;
    double alpha = s.style == "fade" ? 1 - p * 0.8 : 1;
    double h = s.height * 0.9 * grow, w = s.width * 0.55;
    // The base stays fixed and only the tip moves. In a frame 100 high the base is at 95 and the
    // fully grown tip at 95 - 90 = 5.
    double base = s.height * 0.95;
    Canvas::glow(cr, cx, base - h * 0.45, w * 0.8, h * 0.6, Color{1, 0.55, 0.1, 1}, 0.5 * alpha);
    for (int layer = 0; layer < 3; ++layer) {
        // The layers are scaled by 1, 0.7 and 0.4 from the same base and painted from largest to
        // smallest, so the paler cores end up on top. Adding layer to the sine bends each tip
        // differently, by up to 8% of the width.
        double k = 1 - layer * 0.3, sway = 0.08 * std::sin(p * 6 + layer) * s.width;
        cairo_move_to(cr, cx - w / 2 * k, base);
        cairo_curve_to(cr, cx - w / 2 * k, base - h * 0.5 * k, cx + sway, base - h * 0.7 * k, cx + sway, base - h * k);
        cairo_curve_to(cr, cx + sway, base - h * 0.7 * k, cx + w / 2 * k, base - h * 0.5 * k, cx + w / 2 * k, base);
        cairo_close_path(cr);
        Color c = layer == 0 ? s.color : layer == 1 ? Color{1, 0.7, 0.15, 1} : Color{1, 0.95, 0.6, 1};
        Canvas::setColor(cr, c, alpha);
        cairo_fill(cr);
    }
}

// A vine climbing the frame from the bottom: a swaying stem with leaves that grows over the
// first half of the sequence and fades over the last frames.
void vineColumnAnim(cairo_t* cr, const PaintRecipe& s) {
    double p = (s.index + 1.0) / s.count, cx = s.width / 2.0;
    // The stem is fully grown at p = 0.5. Opacity holds at 1 up to p = 0.8, then drops through 0.5
    // at 0.9 to 0 at 1.
    double grow = std::min(1.0, p * 2), alpha = p > 0.8 ? (1 - p) * 5 : 1;
    double top = s.height * (1 - 0.97 * grow);
    Canvas::glow(cr, cx, (top + s.height) / 2, s.width / 2.0, (s.height - top) / 2, Color{0.5, 1, 0.4, 1}, 0.35 * alpha);
    cairo_move_to(cr, cx, s.height);
    // Approximates the sine with short segments 4 units high. The p * 3 term shifts the wave
    // between frames, which makes the stem sway.
    for (double y = s.height; y >= top; y -= 4) cairo_line_to(cr, cx + s.width * 0.18 * std::sin(y / 22 + p * 3), y);
    Canvas::setColor(cr, Color{0.2, 0.5, 0.12, 1}, alpha);
    cairo_set_line_width(cr, s.width * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    int i = 0;
    for (double y = s.height - 14; y >= top; y -= 26, ++i) {
        // Repeats the stem's sine so that the leaves follow it; a change to one must be made to
        // the other. Odd and even leaves go to opposite sides. A frame 100 high with a full stem
        // has top = 3 and leaves at 86, 60, 34 and 8.
        double x = cx + s.width * 0.18 * std::sin(y / 22 + p * 3) + (i % 2 ? 1 : -1) * s.width * 0.22;
        // lighter(0) returns the colour unchanged; the leaves turn paler once the stem begins to
        // fade.
        Marks::draw(cr, "leaf", x, y, s.width * 0.26, s.color.lighter(alpha < 1 ? 0.3 : 0));
    }
}

// A sun: a bright disc with turning rays that swells and fades.
void sunAnim(cairo_t* cr, const PaintRecipe& s) {
    double r = radiusOf(s), cx = s.width / 2.0, cy = s.height / 2.0, p = (s.index + 1.0) / s.count;
    // The sun swells from 0.45 of r to 0.9 at p = 0.5 and shrinks back, while alpha falls steadily
    // to 0.4.
    double size = r * (0.45 + 0.45 * std::sin(p * M_PI)), alpha = 1 - p * 0.6;
    Canvas::glow(cr, cx, cy, r, r, Color{1, 0.9, 0.3, 1}, 0.6 * alpha);
    for (int i = 0; i < 12; ++i) {
        // Rays are 30 degrees apart and turn by 60 degrees as p goes from 0 to 1, which is two ray
        // steps.
        double a = i * M_PI / 6 + p * M_PI / 3;
        cairo_move_to(cr, cx + size * 0.7 * std::cos(a - 0.12), cy + size * 0.7 * std::sin(a - 0.12));
        // At the widest point the tip would reach 0.9 * 1.35 = 1.215 of r, so it is held at r to
        // stay in the frame.
        cairo_line_to(cr, cx + std::min(r, size * 1.35) * std::cos(a), cy + std::min(r, size * 1.35) * std::sin(a));
        cairo_line_to(cr, cx + size * 0.7 * std::cos(a + 0.12), cy + size * 0.7 * std::sin(a + 0.12));
        cairo_close_path(cr);
    }
    Canvas::setColor(cr, s.color, alpha);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, size * 0.65, 0, 2 * M_PI);
    Canvas::setColor(cr, Color{1, 0.97, 0.75, 1}, alpha);
    cairo_fill(cr);
}

// A splash of water: a crest rising and falling with drops thrown out.
void waveAnim(cairo_t* cr, const PaintRecipe& s) {
    double r = radiusOf(s), cx = s.width / 2.0, cy = s.height / 2.0, p = (s.index + 1.0) / s.count;
    double lift = std::sin(p * M_PI), alpha = 1 - p * 0.5;
    Canvas::glow(cr, cx, cy, r, r, Color{0.35, 0.75, 1, 1}, 0.5 * alpha);
    // y grows downwards, so a larger lift gives a smaller crest. At p = 0.5 the crest is 0.75 of r
    // above the centre; at p = 1 it has sunk to 0.15 below it.
    double base = cy + r * 0.55, crest = base - r * (0.4 + 0.9 * lift);
    cairo_move_to(cr, cx - r, base);
    cairo_curve_to(cr, cx - r * 0.5, base, cx - r * 0.45, crest, cx, crest);
    // Dips from the crest and ends slightly higher than its last control point, forming the curl
    // before the final curve runs down to the base.
    cairo_curve_to(cr, cx + r * 0.55, crest, cx + r * 0.2, crest + r * 0.45, cx + r * 0.55, crest + r * 0.3);
    cairo_curve_to(cr, cx + r * 0.8, base - r * 0.2, cx + r, base, cx + r, base);
    cairo_close_path(cr);
    Canvas::setColor(cr, s.color, alpha);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // The angles run from 198 to 342 degrees in steps of 36. Their sines are all negative, so
        // the drops fly upwards, the middle one straight up, and d carries them out to 0.9 of r.
        double a = M_PI * (1.1 + 0.2 * i), d = r * (0.3 + 0.6 * p);
        Marks::draw(cr, "drop", cx + d * std::cos(a), crest + r * 0.2 + d * std::sin(a), r * 0.18, s.color.lighter(0.4));
    }
}

// Particle textures: white so that the particle colours tint them.
void softDot(cairo_t* cr, const PaintRecipe& s) {
    Canvas::glow(cr, s.width / 2.0, s.height / 2.0, s.width / 2.0, s.height / 2.0, Color{1, 1, 1, 1}, 1);
}

void spark(cairo_t* cr, const PaintRecipe& s) {
    double r = radiusOf(s);
    Canvas::glow(cr, s.width / 2.0, s.height / 2.0, r * 0.6, r * 0.6, Color{1, 1, 1, 1}, 0.8);
    Canvas::starPath(cr, s.width / 2.0, s.height / 2.0, r, r * 0.15, 4);
    Canvas::setColor(cr, Color{1, 1, 1, 1});
    cairo_fill(cr);
}

void ribbon(cairo_t* cr, const PaintRecipe& s) {
    // Takes the middle 60% of the width and leaves 1 unit free above and below. A 20 x 40 frame
    // gives a 12 x 38 strip at x = 4 with corners of radius 3.
    Canvas::roundedRect(cr, s.width * 0.2, 1, s.width * 0.6, s.height - 2, s.width * 0.15);
    Canvas::setColor(cr, Color{1, 1, 1, 1});
    cairo_fill(cr);
}

void puff(cairo_t* cr, const PaintRecipe& s) {
    double r = radiusOf(s), cx = s.width / 2.0, cy = s.height / 2.0;
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5;
        // Each glow reaches 0.35 + 0.6 = 0.95 of r, inside the frame. All five also cover the
        // centre, so their opacities build up there and the rim stays soft and uneven.
        Canvas::glow(cr, cx + r * 0.35 * std::cos(a), cy + r * 0.35 * std::sin(a), r * 0.6, r * 0.6, Color{1, 1, 1, 1}, 0.55);
    }
}

}  // namespace

// The brushes above have internal linkage, so this table is how other code reaches them. They
// share one signature, and a new brush needs an entry here to be found by name.
void addEffectBrushes(BrushMap& m) {
    m["glow"] = glowBrush;
    m["star"] = starBrush;
    m["flame_anim"] = flameAnim;
    m["water_anim"] = waterAnim;
    m["vine_anim"] = vineAnim;
    m["sparkle_anim"] = sparkleAnim;
    m["flash_anim"] = flashAnim;
    m["burst_anim"] = burstAnim;
    m["fire_burst_anim"] = fireBurstAnim;
    m["bag_open_anim"] = bagOpenAnim;
    m["ice_anim"] = iceAnim;
    m["flame_rise_anim"] = flameRiseAnim;
    m["vine_column_anim"] = vineColumnAnim;
    m["sun_anim"] = sunAnim;
    m["wave_anim"] = waveAnim;
    m["soft_dot"] = softDot;
    m["spark"] = spark;
    m["ribbon"] = ribbon;
    m["puff"] = puff;
}
