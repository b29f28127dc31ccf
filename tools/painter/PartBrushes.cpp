// Parts of skeletons (bodies, heads, wings, dice faces, light rays) and the big words and bolts
// of the board's effect layouts.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/painter/BrushTable.h"
#include "tools/painter/Canvas.h"
#include "tools/painter/Marks.h"

namespace {

const Color kInk{0.12, 0.1, 0.12, 1};
const Color kWhite{1, 1, 1, 1};

// Adds a unit circle under a stretched matrix, then restores the matrix so that a later stroke has
// an even width. If a path is already open, the arc is joined to it by a line, so callers start
// from an empty path.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Tiny pictures can give zero or negative radii: a width of 2 gives 2 / 2 - 1.5 = -0.5. The
    // floor of 0.5 avoids a zero scale, which would put the cairo context into an error state.
    cairo_scale(cr, std::max(rx, 0.5), std::max(ry, 0.5));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Light from the upper left, a darker rim and an outline: a rounded body part.
void shadedFill(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& c) {
    // The inner circle is moved up and left to place the highlight. For rx = 40 and ry = 20 it
    // sits at (cx - 12, cy - 7) with radius 2, and the outer circle has radius 40 to cover the
    // long axis.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - rx * 0.3, cy - ry * 0.35, std::min(rx, ry) * 0.1,
                                                     cx, cy, std::max(rx, ry));
    Color light = c.lighter(0.35), dark = c.darker(0.3);
    cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 0.6, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, c.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // cairo_set_source holds its own reference, so this drops only the local one and the pattern
    // lives on as long as it is the source.
    cairo_pattern_destroy(p);
    Canvas::setColor(cr, c.darker(0.6), c.a);
    // The outline is 8% of the shorter radius but at least 1: a radius of 20 gives 1.6, while 10
    // would give 0.8 and is raised to 1.
    cairo_set_line_width(cr, std::max(1.0, std::min(rx, ry) * 0.08));
    cairo_stroke(cr);
}

// An ellipse filling the picture; style "left" / "right" keeps that half only (shutters).
void blob(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height;
    if (s.style == "left" || s.style == "right") {
        bool left = s.style == "left";
        cairo_save(cr);
        // The half ellipse is centred on its flat side and is nearly as wide as the picture. For
        // "left" with w = 50 the centre is at x = 49 and the curve reaches 48 to the left, to x =
        // 1.
        cairo_translate(cr, left ? w - 1 : 1, h / 2.0);
        cairo_scale(cr, w - 2, h / 2.0 - 1);
        cairo_arc(cr, 0, 0, 1, left ? M_PI / 2 : -M_PI / 2, left ? 3 * M_PI / 2 : M_PI / 2);
        // Closing the half arc draws the straight edge where the two shutters meet.
        cairo_close_path(cr);
        cairo_restore(cr);
        shadedFill(cr, left ? w * 0.75 : w * 0.25, h / 2.0, w, h / 2.0, s.color);
    } else {
        // The inset of 1.5 keeps an outline up to 3 wide inside the picture.
        ellipsePath(cr, w / 2.0, h / 2.0, w / 2.0 - 1.5, h / 2.0 - 1.5);
        shadedFill(cr, w / 2.0, h / 2.0, w / 2.0, h / 2.0, s.color);
    }
    // The result is not checked: an empty, "none" or unknown mark leaves the ellipse plain.
    Marks::draw(cr, s.mark, w / 2.0, h / 2.0, std::min(w, h) * 0.32, s.color);
}

// Draws one eye of radius r. Looks other than "happy", "sleep" and "sad" give the open eye, so
// callers resolve "wink" themselves. The ink colour applies to the line looks only; the open eye
// has its own white and ink.
void eye(cairo_t* cr, double x, double y, double r, const std::string& look, const Color& ink = kInk) {
    cairo_new_path(cr);
    if (look == "happy") {
        // With y pointing down, these angles lie on the upper side of the circle and give an arch;
        // the "sleep" angles lie on the lower side and give a bowl.
        cairo_arc(cr, x, y + r * 0.4, r, M_PI * 1.15, M_PI * 1.85);
    } else if (look == "sleep") {
        cairo_arc(cr, x, y - r * 0.3, r, M_PI * 0.15, M_PI * 0.85);
    } else if (look == "sad") {
        cairo_move_to(cr, x - r, y - r * 0.5);
        cairo_line_to(cr, x + r, y + r * 0.1);
    } else {
        ellipsePath(cr, x, y, r * 0.8, r);
        Canvas::setColor(cr, kWhite);
        cairo_fill_preserve(cr);
        Canvas::setColor(cr, kInk);
        cairo_set_line_width(cr, std::max(1.0, r * 0.2));
        cairo_stroke(cr);
        // The pupil sits slightly right of and below the centre, and is filled with the ink left
        // over from the outline.
        ellipsePath(cr, x + r * 0.15, y + r * 0.1, r * 0.42, r * 0.5);
        cairo_fill(cr);
        return;
    }
    Canvas::setColor(cr, ink);
    cairo_set_line_width(cr, std::max(1.2, r * 0.35));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A round head with a face; style: "open" (default), "happy", "sad", "sleep", "wink".
void face(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height, r = std::min(w, h) / 2.0 - 1.5;
    ellipsePath(cr, w / 2.0, h / 2.0, w / 2.0 - 1.5, h / 2.0 - 1.5);
    shadedFill(cr, w / 2.0, h / 2.0, w / 2.0, h / 2.0, s.color);
    // Features scale with the shorter side. In a 63 by 63 picture r is 30, so the eyes sit 11.4
    // either side of the centre, 3.6 above it, with radius 6.
    double ex = r * 0.38, ey = h / 2.0 - r * 0.12, er = r * 0.2;
    // The conditional yields a temporary string, and binding it to a const reference keeps it
    // alive to the end of the function.
    const std::string& look = s.style.empty() ? "open" : s.style;
    eye(cr, w / 2.0 - ex, ey, er, look == "wink" ? "open" : look);
    // A wink is an open eye on the left of the picture and a "happy" arch on the right.
    eye(cr, w / 2.0 + ex, ey, er, look == "wink" ? "happy" : look);
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, w / 2.0 + side * r * 0.62, h / 2.0 + r * 0.22, r * 0.15, r * 0.09);
        Canvas::setColor(cr, Color{1, 0.45, 0.5, 0.6});
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // A frown is the top of a circle placed low, a sleeping mouth a small oval, and the other
    // looks share a smile, wider for "happy".
    if (look == "sad") {
        cairo_arc(cr, w / 2.0, h / 2.0 + r * 0.62, r * 0.2, M_PI * 1.15, M_PI * 1.85);
    } else if (look == "sleep") {
        ellipsePath(cr, w / 2.0, h / 2.0 + r * 0.42, r * 0.08, r * 0.1);
    } else {
        cairo_arc(cr, w / 2.0, h / 2.0 + r * 0.22, r * (look == "happy" ? 0.3 : 0.2), M_PI * 0.15, M_PI * 0.85);
    }
    Canvas::setColor(cr, kInk);
    cairo_set_line_width(cr, std::max(1.0, r * 0.09));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A baby panda's head: black ears, a white face, black patches round the eyes (the eyes
// themselves in the style's look), a black nose and the style's mouth.
void pandaFace(cairo_t* cr, const PaintRecipe& s) {
    // The head is centred at 0.56h, below the middle, to leave room for the ears. It spans 0.14h
    // to 0.98h and the ears reach up to about 0.11h.
    double w = s.width, h = s.height, fx = w / 2.0, fy = h * 0.56, rx = w * 0.42, ry = h * 0.42;
    const Color black{0.1, 0.1, 0.12, 1}, white{0.97, 0.97, 0.97, 1};
    // The ears are painted before the head, which covers their inner parts.
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, fx + side * rx * 0.78, fy - ry * 0.78, rx * 0.3, ry * 0.3);
        Canvas::setColor(cr, black);
        cairo_fill(cr);
    }
    ellipsePath(cr, fx, fy, rx, ry);
    shadedFill(cr, fx, fy, rx, ry, white);
    const std::string& look = s.style.empty() ? "open" : s.style;
    double ex = rx * 0.42, ey = fy - ry * 0.1, er = std::min(rx, ry) * 0.2;
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, fx + side * ex, ey + er * 0.2);
        // The opposite signs mirror the patches: their tops lean towards the nose and their lower
        // ends spread outwards.
        cairo_rotate(cr, side * -0.5);
        ellipsePath(cr, 0, 0, er * 1.45, er * 1.9);
        cairo_restore(cr);
        Canvas::setColor(cr, black);
        cairo_fill(cr);
        std::string own = look == "wink" && side > 0 ? "happy" : (look == "wink" ? "open" : look);
        // Eyes drawn as lines lie on a black patch, so they need white ink to be seen.
        eye(cr, fx + side * ex, ey, er, own, white);
    }
    ellipsePath(cr, fx, fy + ry * 0.28, rx * 0.13, ry * 0.09);
    Canvas::setColor(cr, black);
    cairo_fill(cr);
    cairo_new_path(cr);
    if (look == "sad") {
        cairo_arc(cr, fx, fy + ry * 0.72, rx * 0.16, M_PI * 1.15, M_PI * 1.85);
    } else if (look != "sleep") {
        // "sleep" adds no mouth, so the path stays empty and the stroke below paints nothing.
        cairo_arc(cr, fx, fy + ry * 0.3, rx * (look == "happy" ? 0.24 : 0.16), M_PI * 0.2, M_PI * 0.8);
    }
    Canvas::setColor(cr, kInk);
    cairo_set_line_width(cr, std::max(1.0, std::min(rx, ry) * 0.09));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A wing spread to the right from its root at the left edge, three feather tips at the end.
void wing(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height;
    cairo_move_to(cr, 1.5, h * 0.55);
    cairo_curve_to(cr, w * 0.2, h * 0.05, w * 0.75, h * 0.02, w - 1.5, h * 0.2);
    // Each curve continues from the tip before it, so the order runs down the trailing edge. The
    // first tip is at (0.88w, 0.48h), and each later one lies 0.14w nearer the root and 0.28h
    // lower.
    for (int i = 0; i < 3; ++i) {
        double tipY = h * (0.2 + 0.28 * (i + 1));
        cairo_curve_to(cr, w * 0.92, tipY - h * 0.12, w * (0.95 - 0.12 * i), tipY, w * (0.88 - 0.14 * i), tipY);
    }
    cairo_curve_to(cr, w * 0.4, h * 0.98, w * 0.15, h * 0.9, 1.5, h * 0.55);
    cairo_close_path(cr);
    Canvas::setColor(cr, s.color);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, s.color.darker(0.5), s.color.a);
    cairo_set_line_width(cr, std::max(1.0, h * 0.06));
    cairo_stroke(cr);
}

// A beak pointing right.
void beak(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height;
    cairo_move_to(cr, 1, 1.5);
    // The two curves mirror each other about h / 2 and meet in the point at the right edge.
    cairo_curve_to(cr, w * 0.6, h * 0.1, w * 0.9, h * 0.35, w - 1, h / 2.0);
    cairo_curve_to(cr, w * 0.9, h * 0.65, w * 0.6, h * 0.9, 1, h - 1.5);
    cairo_close_path(cr);
    Canvas::setColor(cr, s.color);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, s.color.darker(0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Rays of light from the centre, fading outwards; `count` in the label (default 12).
void rays(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height, r = std::min(w, h) / 2.0;
    // std::atoi gives 0 for text that is not a number, so such a label ends up at the minimum of 3
    // rays.
    int count = s.label.empty() ? 12 : std::max(3, std::atoi(s.label.c_str()));
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h / 2.0, 0, w / 2.0, h / 2.0, r);
    // The opacity at the centre comes from the recipe's alpha, not from the alpha of its colour.
    cairo_pattern_add_color_stop_rgba(p, 0, s.color.r, s.color.g, s.color.b, s.alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, s.color.r, s.color.g, s.color.b, 0);
    for (int i = 0; i < count; ++i) {
        // Each ray fills 45% of its share of the circle. With 12 rays a share is 30 degrees and a
        // ray 13.5, so neighbours meet only at the centre.
        double a = 2 * M_PI * i / count, spread = M_PI / count * 0.45;
        cairo_move_to(cr, w / 2.0, h / 2.0);
        cairo_line_to(cr, w / 2.0 + r * std::cos(a - spread), h / 2.0 + r * std::sin(a - spread));
        cairo_line_to(cr, w / 2.0 + r * std::cos(a + spread), h / 2.0 + r * std::sin(a + spread));
        cairo_close_path(cr);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A die face in its colour; the label is the number of pips (1 to 6).
void die(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height, side = std::min(w, h) - 3;
    double x0 = (w - side) / 2.0, y0 = (h - side) / 2.0;
    Canvas::roundedRect(cr, x0, y0, side, side, side * 0.22);
    shadedFill(cr, w / 2.0, h / 2.0, side / 2.0, side / 2.0, s.color);
    // Pip centres as fractions of the side, indexed directly by the number of pips; row 0 is there
    // only to make that work. Shorter rows are padded with zeros, so the loop must stop at the pip
    // count.
    static const double kPips[7][6][2] = {
        {}, {{0.5, 0.5}}, {{0.28, 0.28}, {0.72, 0.72}}, {{0.26, 0.26}, {0.5, 0.5}, {0.74, 0.74}},
        {{0.28, 0.28}, {0.72, 0.28}, {0.28, 0.72}, {0.72, 0.72}},
        {{0.26, 0.26}, {0.74, 0.26}, {0.5, 0.5}, {0.26, 0.74}, {0.74, 0.74}},
        {{0.28, 0.24}, {0.72, 0.24}, {0.28, 0.5}, {0.72, 0.5}, {0.28, 0.76}, {0.72, 0.76}}};
    // The clamp keeps the index inside the table: "9" becomes 6, and text that is not a number
    // becomes 1.
    int pips = std::clamp(s.label.empty() ? 1 : std::atoi(s.label.c_str()), 1, 6);
    for (int i = 0; i < pips; ++i) {
        cairo_arc(cr, x0 + side * kPips[pips][i][0], y0 + side * kPips[pips][i][1], side * 0.09, 0, 2 * M_PI);
        Canvas::setColor(cr, s.color2);
        cairo_fill(cr);
    }
}

// A big word with an outline and a soft glow behind it.
void word(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height;
    // The glow goes first to lie behind the text. The recipe's alpha scales only this glow; the
    // word is drawn with its own colours.
    Canvas::glow(cr, w / 2.0, h / 2.0, w / 2.0, h / 2.0, s.color, 0.35 * s.alpha);
    Canvas::centredText(cr, s.label, w / 2.0, h / 2.0, w * 0.9, h * 0.7, s.color, &s.color2);
}

// A jagged bolt from the top edge to the bottom, white core in a coloured glow.
void lightning(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height;
    Canvas::glow(cr, w / 2.0, h / 2.0, w / 2.0, h / 2.0, s.color, 0.45);
    const int steps = 9;
    // A wide coloured pass, then a narrow white core along the same points. This relies on
    // Canvas::noise giving the same value for the same arguments, or the core would leave its
    // coloured border.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, w / 2.0, 0);
        for (int i = 1; i <= steps; ++i) {
            // Noise of 0.5 means no sway; with w = 100, a value of 0.9 moves the corner 22 to the
            // right. The last step has none, so the bolt ends at the bottom centre.
            double sway = i == steps ? 0 : (Canvas::noise(7, i) - 0.5) * w * 0.55;
            cairo_line_to(cr, w / 2.0 + sway, h * i / steps);
        }
        Canvas::setColor(cr, pass == 0 ? s.color : kWhite);
        cairo_set_line_width(cr, w * (pass == 0 ? 0.16 : 0.06));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

}  // namespace

// Registers the brushes under the names that recipes use in `paint`. Assigning through the key
// replaces a brush already stored under that name.
void addPartBrushes(BrushMap& m) {
    m["blob"] = blob;
    m["face"] = face;
    m["panda_face"] = pandaFace;
    m["wing"] = wing;
    m["beak"] = beak;
    m["rays"] = rays;
    m["die"] = die;
    m["word"] = word;
    m["lightning"] = lightning;
}
