/*
 * Draws filled and outlined shapes and text on a cairo context owned by the caller. roundedRect
 * and starPath only append a closed path, so the caller sets a source and fills or strokes it
 * afterwards. glossyBall, glow and centredText do their own painting and undo their changes of
 * origin and scale with save and restore. Cairo keeps the path outside that saved state, so a path
 * still pending when a painter starts is painted along with its shape.
 */
#include "tools/painter/Canvas.h"

#include <algorithm>
#include <cmath>

void Canvas::setColor(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void Canvas::setColor(cairo_t* cr, const Color& c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
}

void Canvas::roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Keeps the corner arcs from overlapping: w 40, h 10 and radius 8 give min(8, 20, 5) = 5, so
    // the short sides become half circles.
    radius = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // cairo_arc joins the current point to the start of the arc, and these joins form the straight
    // sides.
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Canvas::starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
                      double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner vertices alternate, so 5 points give 10 vertices 36 degrees apart. With
        // y growing downwards, -M_PI / 2 puts the first tip straight up.
        double a = turn - M_PI / 2 + i * M_PI / points;
        double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Canvas::glossyBall(cairo_t* cr, double cx, double cy, double radius, const Color& c) {
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.35,
                                                        radius * 0.1, cx, cy, radius);
    Color light = c.lighter(0.45), dark = c.darker(0.45);
    cairo_pattern_add_color_stop_rgba(body, 0, light.r, light.g, light.b, c.a);
    cairo_pattern_add_color_stop_rgba(body, 0.55, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(body, 1, dark.r, dark.g, dark.b, c.a);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    setColor(cr, c.darker(0.6));
    cairo_set_line_width(cr, std::max(1.0, radius * 0.06));
    cairo_stroke(cr);
    // Highlight: a soft white ellipse at the upper left.
    cairo_save(cr);
    cairo_translate(cr, cx - radius * 0.32, cy - radius * 0.42);
    // Path and gradient are both unit circles here, so the scale stretches them into the same
    // ellipse.
    cairo_scale(cr, radius * 0.42, radius * 0.26);
    cairo_pattern_t* shine = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.85 * c.a);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
}

void Canvas::glow(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& c,
                  double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A zero scale would put the context into an error state, so each half axis is at least 0.5.
    cairo_scale(cr, std::max(rx, 0.5), std::max(ry, 0.5));
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a * alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, c.a * alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void Canvas::centredText(cairo_t* cr, const std::string& text, double cx, double cy,
                         double maxWidth, double maxHeight, const Color& fill,
                         const Color* outline) {
    if (text.empty()) {
        return;
    }
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Extents of 200 x 70 at the trial size 100, in a box of 50 x 40, give min(0.25, 0.57) and so
    // size 25. The lower bound of 1 avoids dividing by zero for text without ink, such as spaces.
    double scale = std::min(maxWidth / std::max(ext.width, 1.0), maxHeight / std::max(ext.height, 1.0));
    cairo_set_font_size(cr, 100 * scale);
    cairo_text_extents(cr, text.c_str(), &ext);
    // Subtracting the bearings centres the inked box instead of the text origin.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.c_str());
    if (outline) {
        setColor(cr, *outline);
        cairo_set_line_width(cr, std::max(1.0, 100 * scale * 0.12));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Stroked before the fill, which then covers the inner half of the line and keeps the
        // letters at full weight.
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

double Canvas::noise(int seed, int step) {
    // Unsigned arithmetic wraps on overflow, so negative or large seeds and steps still give a
    // defined result.
    unsigned x = static_cast<unsigned>(seed) * 374761393u + static_cast<unsigned>(step) * 668265263u;
    x = (x ^ (x >> 13)) * 1274126177u;
    x ^= x >> 16;
    // 24 bits over 2^24 stay below 1: the largest result is 16777215 / 16777216.
    return (x & 0xFFFFFF) / static_cast<double>(0x1000000);
}
