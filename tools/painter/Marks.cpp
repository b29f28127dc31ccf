/*
 * Draws small named symbols with cairo, each built from fractions of the radius r around a centre
 * point, so a symbol scales with r alone. Marks::draw looks the name up in one shared table and
 * calls the stored function between a save and a restore of the cairo state. The drawing functions
 * build a path and hand it to fillWithOutline or strokeWith, or fill it directly, and each leaves
 * the path empty for the next shape. Marks::known consults the same table, so the two agree on
 * which names exist.
 */
#include "tools/painter/Marks.h"

#include <cmath>
#include <functional>
#include <map>

#include "tools/painter/Canvas.h"

namespace {

using MarkFn = std::function<void(cairo_t*, double, double, double, const Color&)>;

const Color kWhite{1, 1, 1, 1};
const Color kInk{0.12, 0.1, 0.12, 1};

// Strokes the current path and consumes it, as cairo_stroke clears the path. Colour, width, cap
// and join stay set on cr afterwards; Marks::draw undoes them for the caller. The round cap adds
// half the width beyond each open end.
void strokeWith(cairo_t* cr, const Color& c, double width) {
    Canvas::setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Fills first and strokes second, so the inner half of the outline lies on top of the fill. The
// preserving fill is what leaves strokeWith a path to draw; a plain fill would clear it and the
// outline would vanish.
void fillWithOutline(cairo_t* cr, const Color& fill, double width) {
    Canvas::setColor(cr, fill);
    cairo_fill_preserve(cr);
    strokeWith(cr, fill.darker(0.55), width);
}

// The colour argument is unnamed because this mark has fixed colours. It is there to fit MarkFn,
// as in the other marks that ignore it.
void flame(cairo_t* cr, double x, double y, double r, const Color&) {
    // One teardrop scaled by s about (x, y): with s = 0.9 it runs from y - 0.9r down to y +
    // 0.675r.
    auto tongue = [&](double s, const Color& c) {
        cairo_move_to(cr, x, y - r * s);
        cairo_curve_to(cr, x + r * 0.75 * s, y - r * 0.1 * s, x + r * 0.6 * s, y + r * 0.75 * s, x, y + r * 0.75 * s);
        cairo_curve_to(cr, x - r * 0.6 * s, y + r * 0.75 * s, x - r * 0.75 * s, y - r * 0.1 * s, x, y - r * s);
        Canvas::setColor(cr, c);
        cairo_fill(cr);
    };
    // The larger orange tongue must come first, or it would cover the yellow one.
    tongue(0.9, Color{1, 0.45, 0.05, 1});
    tongue(0.55, Color{1, 0.85, 0.2, 1});
}

void drop(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_move_to(cr, x, y - r * 0.85);
    cairo_curve_to(cr, x + r * 0.2, y - r * 0.4, x + r * 0.65, y, x + r * 0.6, y + r * 0.3);
    // Cairo's y axis points down, so the angles 0 to pi sweep through the bottom. The arc starts
    // at (x + 0.6r, y + 0.3r), just where the curve before it ended, so no joining line shows.
    cairo_arc(cr, x, y + r * 0.3, r * 0.6, 0, M_PI);
    cairo_curve_to(cr, x - r * 0.65, y, x - r * 0.2, y - r * 0.4, x, y - r * 0.85);
    fillWithOutline(cr, Color{0.75, 0.92, 1, 1}, r * 0.08);
}

void leaf(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_move_to(cr, x - r * 0.7, y + r * 0.7);
    cairo_curve_to(cr, x - r * 0.7, y - r * 0.4, x + r * 0.1, y - r * 0.8, x + r * 0.75, y - r * 0.75);
    cairo_curve_to(cr, x + r * 0.8, y, x + r * 0.3, y + r * 0.7, x - r * 0.7, y + r * 0.7);
    fillWithOutline(cr, Color{0.55, 0.9, 0.3, 1}, r * 0.08);
    // The outline has consumed the leaf's path, so the vein is a fresh path with its own colour.
    cairo_move_to(cr, x - r * 0.6, y + r * 0.6);
    cairo_line_to(cr, x + r * 0.5, y - r * 0.5);
    strokeWith(cr, Color{0.2, 0.45, 0.1, 1}, r * 0.08);
}

void star(cairo_t* cr, double x, double y, double r, const Color&) {
    Canvas::starPath(cr, x, y, r * 0.85, r * 0.38, 5);
    fillWithOutline(cr, Color{1, 0.88, 0.25, 1}, r * 0.08);
}

void sun(cairo_t* cr, double x, double y, double r, const Color&) {
    for (int i = 0; i < 8; ++i) {
        // Eight rays 45 degrees apart, from 0.5r to 0.85r; the round caps of the 0.14r stroke
        // carry them to 0.92r.
        double a = i * M_PI / 4;
        cairo_move_to(cr, x + r * 0.5 * std::cos(a), y + r * 0.5 * std::sin(a));
        cairo_line_to(cr, x + r * 0.85 * std::cos(a), y + r * 0.85 * std::sin(a));
    }
    strokeWith(cr, Color{1, 0.95, 0.6, 1}, r * 0.14);
    // The rays are already stroked and their path is gone. Otherwise cairo_arc would draw a line
    // from the last ray to the start of the disc.
    cairo_arc(cr, x, y, r * 0.38, 0, 2 * M_PI);
    fillWithOutline(cr, Color{1, 0.95, 0.55, 1}, r * 0.06);
}

void cracks(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_move_to(cr, x - r * 0.1, y - r * 0.8);
    cairo_line_to(cr, x + r * 0.1, y - r * 0.3);
    cairo_line_to(cr, x - r * 0.2, y + r * 0.1);
    cairo_line_to(cr, x + r * 0.15, y + r * 0.7);
    // The two branches start at corners of the main crack. All three lines go into one stroke
    // because the ink is translucent: separate strokes would show darker spots where they meet.
    cairo_move_to(cr, x + r * 0.1, y - r * 0.3);
    cairo_line_to(cr, x + r * 0.6, y - r * 0.1);
    cairo_move_to(cr, x - r * 0.2, y + r * 0.1);
    cairo_line_to(cr, x - r * 0.65, y + r * 0.25);
    strokeWith(cr, kInk.withAlpha(0.8), r * 0.09);
}

void spikes(cairo_t* cr, double x, double y, double r, const Color&) {
    Canvas::starPath(cr, x, y, r * 0.95, r * 0.55, 10);
    fillWithOutline(cr, Color{0.82, 0.82, 0.86, 1}, r * 0.06);
    cairo_arc(cr, x, y, r * 0.35, 0, 2 * M_PI);
    Canvas::setColor(cr, kInk.withAlpha(0.6));
    cairo_fill(cr);
}

void diamond(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_move_to(cr, x - r * 0.7, y - r * 0.2);
    cairo_line_to(cr, x - r * 0.35, y - r * 0.6);
    cairo_line_to(cr, x + r * 0.35, y - r * 0.6);
    cairo_line_to(cr, x + r * 0.7, y - r * 0.2);
    cairo_line_to(cr, x, y + r * 0.75);
    cairo_close_path(cr);
    fillWithOutline(cr, Color{0.85, 0.97, 1, 1}, r * 0.07);
    // The facet lines go over the finished stone: one across its widest part, then a narrow V down
    // to the same bottom point as the outline.
    cairo_move_to(cr, x - r * 0.7, y - r * 0.2);
    cairo_line_to(cr, x + r * 0.7, y - r * 0.2);
    cairo_move_to(cr, x - r * 0.2, y - r * 0.2);
    cairo_line_to(cr, x, y + r * 0.75);
    cairo_line_to(cr, x + r * 0.2, y - r * 0.2);
    strokeWith(cr, Color{0.3, 0.6, 0.75, 1}, r * 0.05);
}

void skull(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_arc(cr, x, y - r * 0.1, r * 0.6, 0, 2 * M_PI);
    Canvas::setColor(cr, kWhite);
    cairo_fill(cr);
    // The jaw is filled with the white still set as the source; filling clears the path but not
    // the colour.
    Canvas::roundedRect(cr, x - r * 0.35, y + r * 0.25, r * 0.7, r * 0.45, r * 0.1);
    cairo_fill(cr);
    Canvas::setColor(cr, kInk);
    cairo_arc(cr, x - r * 0.25, y - r * 0.1, r * 0.16, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, x + r * 0.25, y - r * 0.1, r * 0.16, 0, 2 * M_PI);
    cairo_fill(cr);
    // Three ink slits centred at x - 0.2r, x and x + 0.2r. They end at y + 0.7r, which is also the
    // lower edge of the jaw, so they cut it into teeth.
    for (int i = -1; i <= 1; ++i) {
        cairo_rectangle(cr, x + i * r * 0.2 - r * 0.04, y + r * 0.4, r * 0.08, r * 0.3);
    }
    cairo_fill(cr);
}

void swirl(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_move_to(cr, x, y);
    for (int i = 1; i <= 60; ++i) {
        // t runs up to 1 while the angle runs to 4 pi, which gives two full turns with a radius
        // growing evenly to 0.8r. At i = 30, t is 0.5 and the angle 2 pi, so the point is (x +
        // 0.4r, y).
        double t = i / 60.0, a = t * 4 * M_PI;
        cairo_line_to(cr, x + r * 0.8 * t * std::cos(a), y + r * 0.8 * t * std::sin(a));
    }
    strokeWith(cr, Color{0.95, 0.7, 1, 1}, r * 0.12);
}

void arrow(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_move_to(cr, x, y - r * 0.8);
    cairo_line_to(cr, x + r * 0.55, y - r * 0.1);
    cairo_line_to(cr, x + r * 0.2, y - r * 0.1);
    cairo_line_to(cr, x + r * 0.2, y + r * 0.7);
    cairo_line_to(cr, x - r * 0.2, y + r * 0.7);
    cairo_line_to(cr, x - r * 0.2, y - r * 0.1);
    cairo_line_to(cr, x - r * 0.55, y - r * 0.1);
    cairo_close_path(cr);
    fillWithOutline(cr, kWhite, r * 0.07);
}

void shield(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_move_to(cr, x, y - r * 0.75);
    cairo_line_to(cr, x + r * 0.6, y - r * 0.5);
    cairo_curve_to(cr, x + r * 0.6, y + r * 0.2, x + r * 0.3, y + r * 0.6, x, y + r * 0.8);
    cairo_curve_to(cr, x - r * 0.3, y + r * 0.6, x - r * 0.6, y + r * 0.2, x - r * 0.6, y - r * 0.5);
    cairo_close_path(cr);
    fillWithOutline(cr, Color{0.9, 0.92, 0.96, 1}, r * 0.07);
}

void ring(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_arc(cr, x, y, r * 0.55, 0, 2 * M_PI);
    Canvas::setColor(cr, kInk.withAlpha(0.35));
    // Keeps the circle so that the white rim can be stroked on the same path.
    cairo_fill_preserve(cr);
    strokeWith(cr, kWhite.withAlpha(0.9), r * 0.1);
}

void plusMinus(cairo_t* cr, double x, double y, double r, bool plus) {
    cairo_move_to(cr, x - r * 0.55, y);
    cairo_line_to(cr, x + r * 0.55, y);
    if (plus) {
        cairo_move_to(cr, x, y - r * 0.55);
        cairo_line_to(cr, x, y + r * 0.55);
    }
    cairo_save(cr);
    strokeWith(cr, kInk, r * 0.42);
    cairo_restore(cr);
    // The bars have to be built again: the first stroke consumed the path, and cairo_restore
    // brings back the graphics state but not the path.
    cairo_move_to(cr, x - r * 0.55, y);
    cairo_line_to(cr, x + r * 0.55, y);
    if (plus) {
        cairo_move_to(cr, x, y - r * 0.55);
        cairo_line_to(cr, x, y + r * 0.55);
    }
    strokeWith(cr, kWhite, r * 0.26);
}

void cross(cairo_t* cr, double x, double y, double r, const Color& c) {
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x - r * 0.5, y - r * 0.5);
        cairo_line_to(cr, x + r * 0.5, y + r * 0.5);
        cairo_move_to(cr, x + r * 0.5, y - r * 0.5);
        cairo_line_to(cr, x - r * 0.5, y + r * 0.5);
        // The wide pass uses a darker shade of the caller's colour and the narrow white pass goes
        // over it, with 0.08r of rim showing. The path is rebuilt in each pass because stroking
        // clears it.
        strokeWith(cr, pass == 0 ? c.darker(0.6) : kWhite, pass == 0 ? r * 0.38 : r * 0.22);
    }
}

void tick(cairo_t* cr, double x, double y, double r, const Color&) {
    // The same two passes as in cross, but in fixed dark and light greens.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x - r * 0.6, y);
        cairo_line_to(cr, x - r * 0.15, y + r * 0.5);
        cairo_line_to(cr, x + r * 0.65, y - r * 0.55);
        strokeWith(cr, pass == 0 ? Color{0.1, 0.4, 0.1, 1} : Color{0.5, 1, 0.4, 1},
                   pass == 0 ? r * 0.38 : r * 0.22);
    }
}

void speaker(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_move_to(cr, x - r * 0.7, y - r * 0.25);
    cairo_line_to(cr, x - r * 0.35, y - r * 0.25);
    cairo_line_to(cr, x + r * 0.05, y - r * 0.65);
    cairo_line_to(cr, x + r * 0.05, y + r * 0.65);
    cairo_line_to(cr, x - r * 0.35, y + r * 0.25);
    cairo_line_to(cr, x - r * 0.7, y + r * 0.25);
    cairo_close_path(cr);
    Canvas::setColor(cr, kWhite);
    cairo_fill(cr);
    for (int i = 1; i <= 2; ++i) {
        cairo_arc(cr, x + r * 0.05, y, r * 0.3 * i, -M_PI / 4, M_PI / 4);
        // Ends the arc's sub-path. Without it cairo would join the end of the first sound wave to
        // the start of the second with a straight line.
        cairo_new_sub_path(cr);
    }
    strokeWith(cr, kWhite, r * 0.12);
}

void note(cairo_t* cr, double x, double y, double r, const Color&) {
    Canvas::setColor(cr, kWhite);
    cairo_arc(cr, x - r * 0.35, y + r * 0.45, r * 0.22, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, x + r * 0.45, y + r * 0.3, r * 0.22, 0, 2 * M_PI);
    cairo_fill(cr);
    // One line makes both stems and the beam. The stems stand at x - 0.15r and x + 0.65r, just
    // inside the right edges of the two heads, so they join without a gap.
    cairo_move_to(cr, x - r * 0.15, y + r * 0.45);
    cairo_line_to(cr, x - r * 0.15, y - r * 0.55);
    cairo_line_to(cr, x + r * 0.65, y - r * 0.7);
    cairo_line_to(cr, x + r * 0.65, y + r * 0.3);
    strokeWith(cr, kWhite, r * 0.13);
}

void globe(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_arc(cr, x, y, r * 0.7, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    // The narrow meridian is a circle squeezed to 0.35 of its width. The scale is restored before
    // the stroke so that the pen keeps an even width; the points already added keep their squeezed
    // positions.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 0.35, 1);
    cairo_arc(cr, 0, 0, r * 0.7, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_move_to(cr, x - r * 0.7, y);
    cairo_line_to(cr, x + r * 0.7, y);
    // At a height of 0.35r the 0.7r circle is about 0.606r wide on each side, so these parallels
    // of 0.6r end on its rim.
    cairo_move_to(cr, x - r * 0.6, y - r * 0.35);
    cairo_line_to(cr, x + r * 0.6, y - r * 0.35);
    cairo_move_to(cr, x - r * 0.6, y + r * 0.35);
    cairo_line_to(cr, x + r * 0.6, y + r * 0.35);
    strokeWith(cr, kWhite, r * 0.09);
}

void share(cairo_t* cr, double x, double y, double r, const Color&) {
    double px[3] = {x + r * 0.45, x - r * 0.45, x + r * 0.45};
    double py[3] = {y - r * 0.45, y, y + r * 0.45};
    // The links go first so that the dots cover their ends.
    cairo_move_to(cr, px[0], py[0]);
    cairo_line_to(cr, px[1], py[1]);
    cairo_line_to(cr, px[2], py[2]);
    strokeWith(cr, kWhite, r * 0.12);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, px[i], py[i], r * 0.2, 0, 2 * M_PI);
        Canvas::setColor(cr, kWhite);
        cairo_fill(cr);
    }
}

void grid(cairo_t* cr, double x, double y, double r, const Color&) {
    Canvas::setColor(cr, kWhite);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            // A step of 0.65r with squares of 0.55r leaves a gap of 0.1r. The squares span -0.6r
            // to -0.05r and 0.05r to 0.6r, so the block stays centred.
            Canvas::roundedRect(cr, x - r * 0.6 + i * r * 0.65, y - r * 0.6 + j * r * 0.65, r * 0.55, r * 0.55, r * 0.12);
            cairo_fill(cr);
        }
    }
}

void power(cairo_t* cr, double x, double y, double r, const Color&) {
    // The arc stops 0.6 radians short of the top on either side, leaving an opening of 1.2 radians
    // for the upright bar.
    cairo_arc(cr, x, y + r * 0.05, r * 0.55, -M_PI / 2 + 0.6, 3 * M_PI / 2 - 0.6);
    strokeWith(cr, kWhite, r * 0.15);
    cairo_move_to(cr, x, y - r * 0.7);
    cairo_line_to(cr, x, y - r * 0.05);
    strokeWith(cr, kWhite, r * 0.15);
}

void wrench(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_move_to(cr, x - r * 0.5, y + r * 0.5);
    cairo_line_to(cr, x + r * 0.25, y - r * 0.25);
    strokeWith(cr, Color{0.85, 0.85, 0.9, 1}, r * 0.25);
    // The jaw leaves out a quarter turn, from 1.6 pi round to 2.1 pi, so it opens to the upper
    // right, away from the handle.
    cairo_arc(cr, x + r * 0.35, y - r * 0.35, r * 0.32, M_PI * 0.1, M_PI * 1.6);
    strokeWith(cr, Color{0.85, 0.85, 0.9, 1}, r * 0.18);
}

void heart(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_move_to(cr, x, y + r * 0.7);
    cairo_curve_to(cr, x - r * 1.0, y, x - r * 0.5, y - r * 0.85, x, y - r * 0.3);
    cairo_curve_to(cr, x + r * 0.5, y - r * 0.85, x + r * 1.0, y, x, y + r * 0.7);
    fillWithOutline(cr, Color{1, 0.35, 0.45, 1}, r * 0.07);
}

void sparkle(cairo_t* cr, double x, double y, double r, const Color&) {
    Canvas::starPath(cr, x, y, r * 0.85, r * 0.18, 4);
    Canvas::setColor(cr, kWhite);
    cairo_fill(cr);
    // Both small sparkles are filled together in the white that is still set.
    Canvas::starPath(cr, x + r * 0.5, y - r * 0.5, r * 0.3, r * 0.07, 4);
    Canvas::starPath(cr, x - r * 0.5, y + r * 0.45, r * 0.25, r * 0.06, 4);
    cairo_fill(cr);
}

void bolt(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_move_to(cr, x + r * 0.15, y - r * 0.85);
    cairo_line_to(cr, x - r * 0.45, y + r * 0.1);
    cairo_line_to(cr, x - r * 0.02, y + r * 0.1);
    cairo_line_to(cr, x - r * 0.2, y + r * 0.85);
    cairo_line_to(cr, x + r * 0.45, y - r * 0.15);
    cairo_line_to(cr, x + r * 0.02, y - r * 0.15);
    cairo_close_path(cr);
    fillWithOutline(cr, Color{1, 0.92, 0.3, 1}, r * 0.06);
}

void lock(cairo_t* cr, double x, double y, double r, const Color& c) {
    // The angles pi to 2 pi give the upper half circle. Its ends lie on the top edge of the body,
    // which is drawn afterwards and covers the lower halves of the round caps.
    cairo_arc(cr, x, y - r * 0.15, r * 0.32, M_PI, 2 * M_PI);
    strokeWith(cr, c.lighter(0.3), r * 0.14);
    Canvas::roundedRect(cr, x - r * 0.48, y - r * 0.15, r * 0.96, r * 0.75, r * 0.12);
    fillWithOutline(cr, c, r * 0.07);
    cairo_arc(cr, x, y + r * 0.18, r * 0.1, 0, 2 * M_PI);
    Canvas::setColor(cr, kInk);
    cairo_fill(cr);
}

void offSlash(cairo_t* cr, double x, double y, double r, const Color&) {
    cairo_arc(cr, x, y, r * 0.75, 0, 2 * M_PI);
    // The slash ends at 0.53r on both axes, a distance of about 0.75r from the centre, so it meets
    // the ring.
    cairo_move_to(cr, x - r * 0.53, y - r * 0.53);
    cairo_line_to(cr, x + r * 0.53, y + r * 0.53);
    strokeWith(cr, Color{0.9, 0.15, 0.1, 1}, r * 0.16);
}

void textMark(cairo_t* cr, const std::string& text, double x, double y, double r) {
    Color outline = kInk;
    Canvas::centredText(cr, text, x, y, r * 1.3, r * 1.3, kWhite, &outline);
}

// Built on the first call and shared from then on, so the reference and iterators into it stay
// valid. Some keys differ from their function's name, such as "sound" for speaker and "off" for
// offSlash. A new mark needs a function of the MarkFn shape and an entry here; the lambdas adapt
// functions with other parameters.
const std::map<std::string, MarkFn>& table() {
    static const std::map<std::string, MarkFn> marks = {
        {"flame", flame}, {"drop", drop}, {"leaf", leaf}, {"star", star}, {"sun", sun},
        {"cracks", cracks}, {"spikes", spikes}, {"diamond", diamond}, {"skull", skull},
        {"swirl", swirl}, {"arrow", arrow}, {"shield", shield}, {"ring", ring},
        {"plus", [](cairo_t* cr, double x, double y, double r, const Color&) { plusMinus(cr, x, y, r, true); }},
        {"minus", [](cairo_t* cr, double x, double y, double r, const Color&) { plusMinus(cr, x, y, r, false); }},
        {"cross", cross}, {"tick", tick}, {"sound", speaker}, {"music", note}, {"globe", globe},
        {"share", share}, {"grid", grid}, {"power", power}, {"wrench", wrench}, {"heart", heart},
        {"sparkle", sparkle}, {"bolt", bolt}, {"lock", lock}, {"off", offSlash},
        {"question", [](cairo_t* cr, double x, double y, double r, const Color&) { textMark(cr, "?", x, y, r); }},
        {"five", [](cairo_t* cr, double x, double y, double r, const Color&) { textMark(cr, "5", x, y, r); }},
    };
    return marks;
}

}  // namespace

// An empty name or "none" counts as success and draws nothing, while an unknown name returns false
// before cr is touched.
bool Marks::draw(cairo_t* cr, const std::string& mark, double cx, double cy, double r,
                 const Color& c) {
    if (mark.empty() || mark == "none") {
        return true;
    }
    auto it = table().find(mark);
    if (it == table().end()) {
        return false;
    }
    // Keeps the mark's colour, line width, caps and joins from leaking into the caller's drawing.
    // The path is not part of the saved state, so the caller should have none pending: the mark
    // would add to it.
    cairo_save(cr);
    it->second(cr, cx, cy, r, c);
    cairo_restore(cr);
    return true;
}

// Has to accept the same names as draw, including the empty one and "none", which are not in the
// table.
bool Marks::known(const std::string& mark) {
    return mark.empty() || mark == "none" || table().count(mark) > 0;
}
