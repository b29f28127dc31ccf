// Bubbles, their overlays and the board's small pieces.
#include <algorithm>
#include <cmath>

#include "tools/painter/BrushTable.h"
#include "tools/painter/Canvas.h"
#include "tools/painter/Marks.h"

namespace {

// The frame's centre and the radius of the largest circle that fits, less 1.5 pixels so that soft
// edges and thin outlines stay inside. A picture of 40 by 36 gives centre (20, 18) and r 16.5; r
// is positive only when both sides exceed 3 pixels.
struct Frame {
    double w, h, cx, cy, r;
    explicit Frame(const PaintRecipe& s)
        : w(s.width), h(s.height), cx(s.width / 2.0), cy(s.height / 2.0),
          r(std::min(s.width, s.height) / 2.0 - 1.5) {}
};

void label(cairo_t* cr, const PaintRecipe& s, double cx, double cy, double size) {
    Color ink{0.1, 0.1, 0.12, 1};
    Canvas::centredText(cr, s.label, cx, cy, size, size * 0.6, Color{1, 1, 1, 1}, &ink);
}

// A glossy ball in its colour with the kind's mark; style "new" adds a gold rim and a sparkle.
void bubble(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    Canvas::glossyBall(cr, f.cx, f.cy, f.r, s.color);
    if (s.style == "new") {
        // The rim's line is 0.1 r wide around 0.92 r, so it covers 0.87 r to 0.97 r and stays
        // within the ball.
        cairo_arc(cr, f.cx, f.cy, f.r * 0.92, 0, 2 * M_PI);
        Canvas::setColor(cr, Color{1, 0.85, 0.3, 0.9});
        cairo_set_line_width(cr, f.r * 0.1);
        cairo_stroke(cr);
        Marks::draw(cr, "sparkle", f.cx + f.r * 0.35, f.cy + f.r * 0.3, f.r * 0.4, s.color);
    }
    // Mark and label come after the rim and sparkle so that they stay on top.
    Marks::draw(cr, s.mark, f.cx, f.cy, f.r * 0.75, s.color);
    if (!s.label.empty()) {
        // Cairo's y grows downwards, so these offsets put the label at the lower right.
        label(cr, s, f.cx + f.r * 0.45, f.cy + f.r * 0.5, f.r * 0.7);
    }
}

// A paper lantern: ribbed body, dark caps and a warm glow inside.
void lantern(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    // Painted first so that the glow lies behind the body.
    Canvas::glow(cr, f.cx, f.cy, f.r, f.r, s.color.lighter(0.5), 0.6);
    cairo_save(cr);
    cairo_translate(cr, f.cx, f.cy);
    // Squeezes the ball into an upright oval, about 0.72 r to each side and 0.85 r up and down.
    cairo_scale(cr, 0.85, 1.0);
    Canvas::glossyBall(cr, 0, 0, f.r * 0.85, s.color);
    cairo_restore(cr);
    // Three ribs gathered into one path. The middle one is straight, as its offsets are 0; the
    // outer ones start 0.35 r from the centre and bulge to about 0.54 r, since a curve does not
    // reach its control points at 0.6 r.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, f.cx + i * f.r * 0.35, f.cy - f.r * 0.75);
        cairo_curve_to(cr, f.cx + i * f.r * 0.6, f.cy, f.cx + i * f.r * 0.6, f.cy, f.cx + i * f.r * 0.35, f.cy + f.r * 0.75);
    }
    Canvas::setColor(cr, s.color.darker(0.5), 0.7);
    cairo_set_line_width(cr, f.r * 0.06);
    cairo_stroke(cr);
    Canvas::setColor(cr, Color{0.35, 0.2, 0.1, 1});
    // The caps span 0.73 r to 0.95 r above and below the centre. Drawn after the ribs, they cover
    // the rib ends at 0.75 r.
    Canvas::roundedRect(cr, f.cx - f.r * 0.35, f.cy - f.r * 0.95, f.r * 0.7, f.r * 0.22, f.r * 0.05);
    Canvas::roundedRect(cr, f.cx - f.r * 0.35, f.cy + f.r * 0.73, f.r * 0.7, f.r * 0.22, f.r * 0.05);
    cairo_fill(cr);
    Marks::draw(cr, s.mark, f.cx, f.cy, f.r * 0.5, s.color);
}

// Uses fixed colours and ignores the recipe's own. The ball is translucent, so what lies under the
// picture shows through, while the rim is nearly solid.
void glass(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    Canvas::glossyBall(cr, f.cx, f.cy, f.r, Color{0.75, 0.9, 1, 0.45});
    cairo_arc(cr, f.cx, f.cy, f.r, 0, 2 * M_PI);
    Canvas::setColor(cr, Color{0.9, 0.97, 1, 0.95});
    cairo_set_line_width(cr, f.r * 0.1);
    cairo_stroke(cr);
    // Two separate strokes that cross near 0.35 r right of and 0.3 r above the centre, like a
    // crack.
    cairo_move_to(cr, f.cx + f.r * 0.2, f.cy - f.r * 0.6);
    cairo_line_to(cr, f.cx + f.r * 0.55, f.cy + f.r * 0.1);
    cairo_move_to(cr, f.cx + f.r * 0.3, f.cy - f.r * 0.3);
    cairo_line_to(cr, f.cx + f.r * 0.65, f.cy - f.r * 0.35);
    cairo_set_line_width(cr, f.r * 0.07);
    cairo_stroke(cr);
}

// Colour bubble: the six board colours as slices of one ball.
void rainbow(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    const Color slices[6] = {{0.91, 0.22, 0.18, 1}, {0.96, 0.6, 0.1, 1}, {0.96, 0.77, 0.09, 1},
                             {0.24, 0.69, 0.26, 1}, {0.18, 0.49, 0.96, 1}, {0.61, 0.3, 0.88, 1}};
    // Slice i covers 60 degrees from i times 60, starting at the right and running clockwise. The
    // arc joins itself to the centre point by a line, and each slice is filled on its own because
    // the colours differ.
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, f.cx, f.cy);
        cairo_arc(cr, f.cx, f.cy, f.r, i * M_PI / 3, (i + 1) * M_PI / 3);
        cairo_close_path(cr);
        Canvas::setColor(cr, slices[i]);
        cairo_fill(cr);
    }
    // A faint white ball adds the gloss without hiding the slices.
    Canvas::glossyBall(cr, f.cx, f.cy, f.r, Color{1, 1, 1, 0.25});
    Marks::draw(cr, "star", f.cx, f.cy, f.r * 0.45, s.color);
}

// Dark translucent disc laid over a bubble (the board mask).
void shade(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    // Scales a circle to an ellipse that fills the frame to within 1 pixel: 40 by 36 gives
    // half-axes of 19 and 17. The path keeps its scaled points after the restore, so it can be
    // filled outside the scaling.
    cairo_save(cr);
    cairo_translate(cr, f.cx, f.cy);
    cairo_scale(cr, (f.w / 2 - 1) / f.r, (f.h / 2 - 1) / f.r);
    cairo_arc(cr, 0, 0, f.r, 0, 2 * M_PI);
    cairo_restore(cr);
    Canvas::setColor(cr, Color{0, 0, 0, 1}, s.alpha);
    cairo_fill(cr);
}

void ring(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    double width = std::max(2.0, f.r * 0.16);
    cairo_arc(cr, f.cx, f.cy, f.r - width / 2, 0, 2 * M_PI);
    Canvas::setColor(cr, s.color, s.alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    if (s.style == "target") {
        // Four ticks at right, bottom, left and top, running from two line widths inside the ring
        // out to r. They reuse the colour and width set above.
        for (int i = 0; i < 4; ++i) {
            double a = i * M_PI / 2;
            cairo_move_to(cr, f.cx + (f.r - width * 2) * std::cos(a), f.cy + (f.r - width * 2) * std::sin(a));
            cairo_line_to(cr, f.cx + f.r * std::cos(a), f.cy + f.r * std::sin(a));
        }
        cairo_stroke(cr);
    }
}

void dot(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    // The lit dot shrinks its ball to 0.55 r to leave room for the glow around it.
    if (s.style == "light") {
        Canvas::glow(cr, f.cx, f.cy, f.r, f.r, s.color.lighter(0.3), 0.8);
        Canvas::glossyBall(cr, f.cx, f.cy, f.r * 0.55, s.color.lighter(0.2));
    } else {
        Canvas::glossyBall(cr, f.cx, f.cy, f.r, s.color);
    }
}

// Comet tail: bright at the top (the end that leads), fading towards the bottom.
void trail(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    // The head is measured by the width alone, so it keeps its shape however long the tail is. Its
    // control points lie above the frame, but the curve itself peaks at about 0.04 of the width
    // below the top edge.
    cairo_move_to(cr, f.w * 0.08, f.w * 0.45);
    cairo_curve_to(cr, f.w * 0.08, -f.w * 0.1, f.w * 0.92, -f.w * 0.1, f.w * 0.92, f.w * 0.45);
    // The sides run straight down to a tip 2 pixels wide.
    cairo_line_to(cr, f.cx + 1, f.h);
    cairo_line_to(cr, f.cx - 1, f.h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, f.h);
    Color c = s.color.lighter(0.3);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source holds its own reference, so this gives up ours; without it the pattern
    // would leak.
    cairo_pattern_destroy(p);
}

// Seven balls ring the centre at 0.45 r, and a lighter one drawn last covers the middle. The angle
// takes noise at indices 0 to 6 and the radius at 10 to 16, so the two vary independently.
void puffs(cairo_t* cr, double cx, double cy, double r, const Color& c, int seed) {
    for (int i = 0; i < 7; ++i) {
        double a = i * 2 * M_PI / 7 + Canvas::noise(seed, i);
        double d = r * 0.45, pr = r * (0.38 + 0.12 * Canvas::noise(seed, i + 10));
        Canvas::glossyBall(cr, cx + d * std::cos(a), cy + d * std::sin(a), pr, c);
    }
    Canvas::glossyBall(cr, cx, cy, r * 0.45, c.lighter(0.15));
}

void smoke(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    puffs(cr, f.cx, f.cy, f.r, s.color, 3);
}

void cloud(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    Canvas::glossyBall(cr, f.cx, f.cy, f.r, Color{0.62, 0.82, 1, 1});
    const double bx[4] = {-0.4, 0, 0.42, 0.05}, by[4] = {0.15, -0.15, 0.12, 0.3}, br[4] = {0.3, 0.38, 0.3, 0.32};
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, f.cx + bx[i] * f.r, f.cy + by[i] * f.r, br[i] * f.r, 0, 2 * M_PI);
        // Without a new sub-path, cairo would draw a line from the end of one arc to the start of
        // the next. Filled together, the four overlapping circles make one white shape without
        // seams.
        cairo_new_sub_path(cr);
    }
    Canvas::setColor(cr, Color{1, 1, 1, 1});
    cairo_fill(cr);
}

void bag(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    // Two mirrored curves run from the neck, 0.35 r to each side, down to the bottom at 0.9 r;
    // closing the path draws the straight top of the neck.
    cairo_move_to(cr, f.cx - f.r * 0.35, f.cy - f.r * 0.55);
    cairo_curve_to(cr, f.cx - f.r * 1.0, f.cy, f.cx - f.r * 0.9, f.cy + f.r * 0.9, f.cx, f.cy + f.r * 0.9);
    cairo_curve_to(cr, f.cx + f.r * 0.9, f.cy + f.r * 0.9, f.cx + f.r * 1.0, f.cy, f.cx + f.r * 0.35, f.cy - f.r * 0.55);
    cairo_close_path(cr);
    Canvas::setColor(cr, s.color);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, s.color.darker(0.5));
    cairo_set_line_width(cr, f.r * 0.07);
    cairo_stroke(cr);
    // The star sits over the neck as its tie, so it has to follow the body.
    Canvas::starPath(cr, f.cx, f.cy - f.r * 0.68, f.r * 0.35, f.r * 0.12, 4);
    Canvas::setColor(cr, Color{1, 0.85, 0.25, 1});
    cairo_fill(cr);
    Marks::draw(cr, "star", f.cx, f.cy + f.r * 0.25, f.r * 0.4, s.color);
}

void cannonBack(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    Canvas::glossyBall(cr, f.cx, f.cy, f.r, s.color);
    // Eight studs 45 degrees apart at 0.78 r, gathered into one path and filled at once.
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        cairo_arc(cr, f.cx + f.r * 0.78 * std::cos(a), f.cy + f.r * 0.78 * std::sin(a), f.r * 0.08, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
    }
    Canvas::setColor(cr, Color{0.9, 0.9, 0.95, 1});
    cairo_fill(cr);
}

// A barrel pointing up from the frame's centre.
void cannonFront(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height;
    // The barrel takes the middle 40 percent of the width and ends 2 pixels below the frame's
    // centre. The ball drawn last hides that end, being wider than the barrel: 0.56 against 0.4 of
    // the width.
    Canvas::roundedRect(cr, w * 0.3, 2, w * 0.4, h / 2.0, w * 0.08);
    // The gradient runs across the barrel, dark at the left edge and lightest at 40 percent, which
    // makes it look round.
    cairo_pattern_t* p = cairo_pattern_create_linear(w * 0.3, 0, w * 0.7, 0);
    Color c = s.color, d = s.color.darker(0.5), l = s.color.lighter(0.4);
    cairo_pattern_add_color_stop_rgb(p, 0, d.r, d.g, d.b);
    cairo_pattern_add_color_stop_rgb(p, 0.4, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Canvas::glossyBall(cr, w / 2, h / 2.0, w * 0.28, s.color);
}

// Two mirrored curves between the top and bottom tips. They reach 0.75 of `w` at the widest,
// because the control points only pull the curve: a `w` of 40 gives a leaf 30 wide.
void leafShape(cairo_t* cr, double cx, double cy, double w, double h, const Color& c) {
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_curve_to(cr, cx + w / 2, cy - h / 4, cx + w / 2, cy + h / 4, cx, cy + h / 2);
    cairo_curve_to(cr, cx - w / 2, cy + h / 4, cx - w / 2, cy - h / 4, cx, cy - h / 2);
    Canvas::setColor(cr, c);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, c.darker(0.5));
    cairo_set_line_width(cr, std::max(1.0, w * 0.06));
    cairo_stroke(cr);
    // The stroke above used up the outline, so the midrib is a new path. It keeps the outline's
    // colour and width and stops 2 pixels short of the tips.
    cairo_move_to(cr, cx, cy - h / 2 + 2);
    cairo_line_to(cr, cx, cy + h / 2 - 2);
    cairo_stroke(cr);
}

// style "open": a bud with two leaves spread; "closed": leaves folded over the bubble;
// "left" / "right": one leaf of a leaf cover.
void leaf(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    Color green{0.35, 0.72, 0.25, 1};
    // A single leaf turns about the frame's centre by roughly 20 degrees, "left" anticlockwise and
    // "right" clockwise, and is drawn without a ball.
    if (s.style == "left" || s.style == "right") {
        cairo_save(cr);
        cairo_translate(cr, f.cx, f.cy);
        cairo_rotate(cr, s.style == "left" ? -0.35 : 0.35);
        leafShape(cr, 0, 0, f.w * 0.9, f.h * 0.95, green);
        cairo_restore(cr);
        return;
    }
    // An open bud rests its ball on the bottom of a tall frame to leave room for the leaves: at 40
    // by 60 the ball's centre is at y 40 and the leaves' centre at 16.8. Styles other than "open"
    // centre the ball and get the folded leaves.
    double ballY = s.style == "open" ? f.h - f.w / 2 : f.cy;
    Canvas::glossyBall(cr, f.cx, ballY, f.w / 2 - 2, s.color);
    if (s.style == "open") {
        leafShape(cr, f.cx - f.w * 0.22, f.h * 0.28, f.w * 0.35, f.h * 0.5, green);
        leafShape(cr, f.cx + f.w * 0.22, f.h * 0.28, f.w * 0.35, f.h * 0.5, green);
    } else {
        leafShape(cr, f.cx - f.r * 0.35, f.cy, f.r * 0.9, f.r * 1.9, green);
        // The darker shade keeps the edge visible where this leaf overlaps the first.
        leafShape(cr, f.cx + f.r * 0.35, f.cy, f.r * 0.9, f.r * 1.9, green.darker(0.15));
    }
}

// A rock crust around a bubble; sequence frames move a glint along it.
void rock(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    // Twelve circles at 30-degree steps. Neighbours are about 0.4 r apart and at least 0.52 r
    // across at zero noise, so they join into a ring whose middle stays open for the bubble. The
    // noise arguments are the same in every frame, which keeps the crust still while the glint
    // moves.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6, d = f.r * 0.78;
        double rr = f.r * (0.26 + 0.08 * Canvas::noise(7, i));
        cairo_arc(cr, f.cx + d * std::cos(a), f.cy + d * std::sin(a), rr, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
    }
    Canvas::setColor(cr, s.color);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, s.color.darker(0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (s.count > 1) {
        // The quarter turn taken off makes phase 0 start at the top; a single picture gets no
        // glint.
        double a = s.phase() * 2 * M_PI - M_PI / 2;
        Marks::draw(cr, "sparkle", f.cx + f.r * 0.78 * std::cos(a), f.cy + f.r * 0.78 * std::sin(a), f.r * 0.35, s.color);
    }
}

// An irregular shard; the index varies its outline.
void shard(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    const int n = 6;
    // Six corners about 60 degrees apart, each shifted in angle and distance by noise. With an
    // empty path the first cairo_line_to acts as a move, so no path may be left over when this
    // starts.
    for (int i = 0; i < n; ++i) {
        double a = i * 2 * M_PI / n + 0.4 * Canvas::noise(s.index + 1, i);
        double d = f.r * (0.6 + 0.4 * Canvas::noise(s.index + 31, i));
        cairo_line_to(cr, f.cx + d * std::cos(a), f.cy + d * std::sin(a));
    }
    cairo_close_path(cr);
    Canvas::setColor(cr, s.color);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, s.color.darker(0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// One half of a split spike rock, anchored at its bottom edge.
void half(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height;
    bool left = s.style == "left";
    // The radius is bounded by half the height and by the width: 20 by 60 gives min(29, 18) = 18.
    double radius = std::min(h / 2.0 - 1, w - 2.0);
    // Drops any current point, which the arc would otherwise join to itself with a line.
    cairo_new_path(cr);
    if (left) {
        // The centre lies near the right edge and the arc goes from the bottom over the left side
        // to the top. Closing the path then draws the flat split face; the other half mirrors
        // this.
        cairo_arc(cr, w - 1, h / 2.0, radius, M_PI / 2, 3 * M_PI / 2);
    } else {
        cairo_arc(cr, 1, h / 2.0, radius, -M_PI / 2, M_PI / 2);
    }
    cairo_close_path(cr);
    Canvas::setColor(cr, s.color);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, s.color.darker(0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Three spikes at a quarter, half and three quarters of the height, on the side away from the
    // split face.
    for (int i = 1; i <= 3; ++i) {
        double y = h * i / 4.0, x = left ? w * 0.25 : w * 0.75;
        Canvas::starPath(cr, x, y, w * 0.2, w * 0.08, 4);
    }
    Canvas::setColor(cr, Color{0.85, 0.85, 0.9, 1});
    cairo_fill(cr);
}

void panda(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    Color black{0.1, 0.1, 0.12, 1}, white{0.97, 0.97, 0.97, 1};
    // The ears go first so that the head covers their inner parts. The recipe's colour is not
    // used.
    Canvas::setColor(cr, black);
    cairo_arc(cr, f.cx - f.r * 0.62, f.cy - f.r * 0.62, f.r * 0.3, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, f.cx + f.r * 0.62, f.cy - f.r * 0.62, f.r * 0.3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, f.cx, f.cy + f.r * 0.08, f.r * 0.85, 0, 2 * M_PI);
    Canvas::setColor(cr, white);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, black);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // One pass per eye patch, mirrored by `side`: a unit circle tilted and stretched to 0.2 r by
    // 0.3 r. The black set for the head's outline is still the source for these and the nose.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, f.cx + side * f.r * 0.33, f.cy);
        cairo_rotate(cr, side * 0.5);
        cairo_scale(cr, 0.2 * f.r, 0.3 * f.r);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    cairo_arc(cr, f.cx, f.cy + f.r * 0.35, f.r * 0.1, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Placeholder bubble: a dashed ring and a faint ball in its colour.
void placeholder(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    Canvas::glossyBall(cr, f.cx, f.cy, f.r * 0.8, s.color.withAlpha(0.55));
    // One dash length serves for both strokes and gaps. The dash stays set here; the restore in
    // Brushes::paint clears it for the next picture.
    double dash = f.r * 0.3;
    cairo_set_dash(cr, &dash, 1, 0);
    cairo_arc(cr, f.cx, f.cy, f.r - 2, 0, 2 * M_PI);
    Canvas::setColor(cr, s.color.lighter(0.4));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Sky lantern: a small lantern over a bubble of the colour.
void skyLantern(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    Canvas::glossyBall(cr, f.cx, f.cy + f.h * 0.08, f.w / 2 - 2, s.color);
    // Reuses the lantern brush on a copy of the recipe at 55 percent of the size. That brush
    // paints from (0, 0), so the shift centres it: in a frame of 40 by 60 it is 22 by 33 and
    // starts at x 9. Its mark is cleared and its colour fixed, while the bubble keeps the recipe's
    // colour.
    PaintRecipe small = s;
    small.width = static_cast<int>(f.w * 0.55);
    small.height = static_cast<int>(f.h * 0.55);
    small.color = Color{1, 0.55, 0.2, 1};
    small.mark = "";
    cairo_save(cr);
    cairo_translate(cr, f.cx - small.width / 2.0, 0);
    lantern(cr, small);
    cairo_restore(cr);
}

// A chain running across the frame; mark "lock" hangs a padlock in the middle.
void chain(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    // Five links at 10, 30, 50, 70 and 90 percent of the width, lying flat and standing upright in
    // turn.
    for (int i = 0; i < 5; ++i) {
        double x = f.w * (0.1 + 0.2 * i);
        cairo_save(cr);
        cairo_translate(cr, x, f.cy);
        cairo_scale(cr, i % 2 == 0 ? 1.0 : 0.55, i % 2 == 0 ? 0.55 : 1.0);
        cairo_arc(cr, 0, 0, f.w * 0.11, 0, 2 * M_PI);
        // Restored before the stroke, so the scaling shapes the link but does not thin its line.
        // With that line, neighbours reach about 0.22 of the width against a spacing of 0.2, so
        // they overlap.
        cairo_restore(cr);
        Canvas::setColor(cr, s.color);
        cairo_set_line_width(cr, f.w * 0.05);
        cairo_stroke(cr);
    }
    // Other marks are ignored here; the padlock takes the second colour, the links the first.
    if (s.mark == "lock") {
        Marks::draw(cr, "lock", f.cx, f.cy, f.r * 0.6, s.color2);
    }
}

// Leaves the picture untouched, so a manifest can name a blank frame and still pass
// Brushes::known.
void empty(cairo_t*, const PaintRecipe&) {}

// A round badge carrying a mark (attachments, signs, markers).
void badge(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    Canvas::glossyBall(cr, f.cx, f.cy, f.r, s.color);
    Marks::draw(cr, s.mark, f.cx, f.cy, f.r * 0.8, s.color);
    if (!s.label.empty()) {
        Color ink{0.1, 0.1, 0.12, 1};
        Canvas::centredText(cr, s.label, f.cx, f.cy, f.w * 0.8, f.h * 0.6, Color{1, 1, 1, 1}, &ink);
    }
}

// Draws the mark alone at full radius, without the ball that a badge puts behind it.
void symbol(cairo_t* cr, const PaintRecipe& s) {
    Frame f(s);
    Marks::draw(cr, s.mark, f.cx, f.cy, f.r, s.color);
}

}  // namespace

// These keys are the values a manifest may give as "paint", and some differ from the function
// names. Renaming one makes Brushes::known refuse each recipe that still uses the old name.
void addBubbleBrushes(BrushMap& m) {
    m["bubble"] = bubble;
    m["lantern"] = lantern;
    m["glass"] = glass;
    m["rainbow"] = rainbow;
    m["shade"] = shade;
    m["ring"] = ring;
    m["dot"] = dot;
    m["trail"] = trail;
    m["smoke"] = smoke;
    m["cloud"] = cloud;
    m["bag"] = bag;
    m["cannon_back"] = cannonBack;
    m["cannon_front"] = cannonFront;
    m["leaf"] = leaf;
    m["rock"] = rock;
    m["shard"] = shard;
    m["half"] = half;
    m["panda"] = panda;
    m["placeholder_bubble"] = placeholder;
    m["sky_lantern"] = skyLantern;
    m["chain"] = chain;
    m["empty"] = empty;
    m["badge"] = badge;
    m["symbol"] = symbol;
}
