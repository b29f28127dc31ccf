// Popup pieces, icons, flags, number atlases and labelled placeholders.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/painter/BrushTable.h"
#include "tools/painter/Canvas.h"
#include "tools/painter/Marks.h"

namespace {

const Color kInk{0.1, 0.1, 0.12, 1};
const Color kWhite{1, 1, 1, 1};

void panelFill(cairo_t* cr, double x, double y, double w, double h, double radius, const Color& c) {
    Canvas::roundedRect(cr, x, y, w, h, radius);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    Color top = c.lighter(0.3), bottom = c.darker(0.2);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, c.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Canvas::setColor(cr, c.darker(0.55));
    cairo_set_line_width(cr, std::max(2.0, std::min(w, h) * 0.04));
    cairo_stroke(cr);
}

// Rounded panel with a light top band and the label, if any, across it.
void button(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height;
    panelFill(cr, 2, 2, w - 4, h - 4, h * 0.3, s.color);
    Canvas::roundedRect(cr, w * 0.08, h * 0.12, w * 0.84, h * 0.3, h * 0.15);
    Canvas::setColor(cr, kWhite, 0.25);
    cairo_fill(cr);
    Canvas::centredText(cr, s.label, w / 2, h / 2, w * 0.75, h * 0.5, kWhite, &kInk);
    if (!s.mark.empty()) {
        Marks::draw(cr, s.mark, w / 2, h / 2, std::min(w, h) * 0.35, s.color);
    }
}

void panel(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height;
    panelFill(cr, 3, 3, w - 6, h - 6, std::min(w, h) * 0.08, s.color);
    Canvas::roundedRect(cr, w * 0.05, h * 0.05, w * 0.9, h * 0.9, std::min(w, h) * 0.06);
    Canvas::setColor(cr, s.color2, 0.9);
    cairo_fill(cr);
    Canvas::centredText(cr, s.label, w / 2, h * 0.1, w * 0.6, h * 0.06, kWhite, &kInk);
}

// Square icon button carrying a mark.
void icon(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height;
    panelFill(cr, 2, 2, w - 4, h - 4, std::min(w, h) * 0.25, s.color);
    Marks::draw(cr, s.mark, w / 2, h / 2, std::min(w, h) * 0.36, s.color);
}

// A flag-like tile: its pattern (`style`) in up to three colours, and the label if any.
//   rows, columns: three bands of color, color2, color3; rows2: two bands; disc, halfdisc: a
//   disc of color2 (halfdisc: color3 below) on color; star, cornerstar: a star of color2 in the
//   middle or the upper hoist corner; plus: a centred
//   cross of color2 lined with color3; cross: a Nordic cross of color2; diamond: a diamond of
//   color2 holding a disc of color3; triangle: rows2 with a color3 wedge at the hoist. No style:
//   bands of color, color2, color.
void flagPattern(cairo_t* cr, const PaintRecipe& s, double w, double h) {
    auto fill = [cr](const Color& c) {
        Canvas::setColor(cr, c);
        cairo_fill(cr);
    };
    const std::string& st = s.style;
    if (st == "columns") {
        const Color* cs[3] = {&s.color, &s.color2, &s.color3};
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, w * i / 3.0, 0, w / 3.0 + 1, h);
            fill(*cs[i]);
        }
        return;
    }
    if (st == "rows2" || st == "triangle") {
        cairo_rectangle(cr, 0, 0, w, h / 2 + 1);
        fill(s.color);
        cairo_rectangle(cr, 0, h / 2, w, h / 2);
        fill(s.color2);
        if (st == "triangle") {
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, w * 0.45, h / 2);
            cairo_line_to(cr, 0, h);
            cairo_close_path(cr);
            fill(s.color3);
        }
        return;
    }
    if (st.empty() || st == "rows") {
        const Color* cs[3] = {&s.color, &s.color2, st.empty() ? &s.color : &s.color3};
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, 0, h * i / 3.0, w, h / 3.0 + 1);
            fill(*cs[i]);
        }
        return;
    }
    cairo_rectangle(cr, 0, 0, w, h);
    fill(s.color);
    if (st == "disc" || st == "halfdisc") {
        cairo_arc(cr, w / 2, h / 2, h * 0.3, 0, 2 * M_PI);
        fill(s.color2);
        if (st == "halfdisc") {
            cairo_arc(cr, w / 2, h / 2, h * 0.3, 0, M_PI);
            fill(s.color3);
        }
    } else if (st == "star" || st == "cornerstar") {
        bool corner = st == "cornerstar";
        Canvas::starPath(cr, corner ? w * 0.24 : w / 2, corner ? h * 0.32 : h / 2, h * (corner ? 0.22 : 0.34),
                         h * (corner ? 0.09 : 0.14), 5);
        fill(s.color2);
    } else if (st == "plus") {
        cairo_rectangle(cr, w / 2 - h * 0.16, 0, h * 0.32, h);
        cairo_rectangle(cr, 0, h / 2 - h * 0.16, w, h * 0.32);
        fill(s.color2);
        cairo_rectangle(cr, w / 2 - h * 0.08, 0, h * 0.16, h);
        cairo_rectangle(cr, 0, h / 2 - h * 0.08, w, h * 0.16);
        fill(s.color3);
    } else if (st == "cross") {
        cairo_rectangle(cr, w * 0.3, 0, h * 0.2, h);
        cairo_rectangle(cr, 0, h / 2 - h * 0.1, w, h * 0.2);
        fill(s.color2);
    } else if (st == "diamond") {
        cairo_move_to(cr, w / 2, h * 0.1);
        cairo_line_to(cr, w * 0.92, h / 2);
        cairo_line_to(cr, w / 2, h * 0.9);
        cairo_line_to(cr, w * 0.08, h / 2);
        cairo_close_path(cr);
        fill(s.color2);
        cairo_arc(cr, w / 2, h / 2, h * 0.2, 0, 2 * M_PI);
        fill(s.color3);
    }
}

}  // namespace

bool knownFlagStyle(const std::string& style) {
    for (const char* known : {"", "rows", "rows2", "columns", "disc", "halfdisc", "star", "cornerstar", "plus",
                              "cross", "diamond", "triangle"}) {
        if (style == known) return true;
    }
    return false;
}

namespace {

void flag(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height;
    Canvas::roundedRect(cr, 1, 1, w - 2, h - 2, h * 0.12);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    flagPattern(cr, s, w, h);
    cairo_restore(cr);
    Canvas::roundedRect(cr, 1, 1, w - 2, h - 2, h * 0.12);
    Canvas::setColor(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (!s.label.empty()) {
        Canvas::centredText(cr, s.label, w / 2, h / 2, w * 0.6, h * 0.5, kWhite, &kInk);
    }
}

// Character-map image: one cell per character, left to right, real glyphs.
void digits(cairo_t* cr, const PaintRecipe& s) {
    for (std::size_t i = 0; i < s.chars.size(); ++i) {
        double x = static_cast<double>(i) * s.cellWidth;
        Canvas::centredText(cr, std::string(1, s.chars[i]), x + s.cellWidth / 2.0, s.cellHeight / 2.0,
                            s.cellWidth * 0.8, s.cellHeight * 0.78, s.color, &s.color2);
    }
}

// A gold coin seen face on: a milled rim, a raised inner face with a shine, and a round mint
// mark, so that it reads as money and not as a star.
void coin(cairo_t* cr, const PaintRecipe& s) {
    double r = std::min(s.width, s.height) / 2.0 - 2, cx = s.width / 2.0, cy = s.height / 2.0;
    Canvas::glossyBall(cr, cx, cy, r, Color{0.98, 0.78, 0.2, 1});
    Color rim = s.color.darker(0.2);
    cairo_set_line_width(cr, std::max(1.0, r * 0.07));
    Canvas::setColor(cr, rim);
    for (int i = 0; i < 24; ++i) {  // the milled edge
        double a = 2 * M_PI * i / 24;
        cairo_move_to(cr, cx + r * 0.86 * std::cos(a), cy + r * 0.86 * std::sin(a));
        cairo_line_to(cr, cx + r * 0.98 * std::cos(a), cy + r * 0.98 * std::sin(a));
    }
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
    Canvas::setColor(cr, Color{1.0, 0.86, 0.35, 1});
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, rim);
    cairo_set_line_width(cr, std::max(1.0, r * 0.08));
    cairo_stroke(cr);
    // The mint mark: an open ring, like a C, thick enough to read at 22 px.
    cairo_set_line_width(cr, std::max(1.5, r * 0.16));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, cx, cy, r * 0.38, M_PI * 0.3, M_PI * 1.7);
    Canvas::setColor(cr, rim);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    Canvas::glow(cr, cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.15, kWhite, 0.6);
}

// A playing card face with its rank in the corners and the middle.
void card(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height;
    Canvas::roundedRect(cr, 2, 2, w - 4, h - 4, w * 0.08);
    Canvas::setColor(cr, kWhite);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Canvas::centredText(cr, s.label, w * 0.2, h * 0.12, w * 0.3, h * 0.14, s.color);
    Canvas::centredText(cr, s.label, w * 0.8, h * 0.88, w * 0.3, h * 0.14, s.color);
    Marks::draw(cr, s.mark.empty() ? "heart" : s.mark, w / 2, h / 2, w * 0.3, s.color);
}

// Stand-in for pictures whose real layout is not known yet: a dashed box with its name.
void labelled(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height;
    Canvas::roundedRect(cr, 2, 2, w - 4, h - 4, std::min(w, h) * 0.1);
    Canvas::setColor(cr, s.color, 0.85);
    cairo_fill_preserve(cr);
    double dash = 8;
    cairo_set_dash(cr, &dash, 1, 0);
    Canvas::setColor(cr, s.color.darker(0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    Marks::draw(cr, s.mark, w / 2, h * 0.42, std::min(w, h) * 0.3, s.color);
    Canvas::centredText(cr, s.label, w / 2, h * 0.82, w * 0.85, h * 0.12, kWhite, &kInk);
}

// Full-screen background: a vertical gradient with soft circles and a title.
void background(cairo_t* cr, const PaintRecipe& s) {
    double w = s.width, h = s.height;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, s.color.r, s.color.g, s.color.b);
    cairo_pattern_add_color_stop_rgb(p, 1, s.color2.r, s.color2.g, s.color2.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 14; ++i) {
        double x = w * Canvas::noise(11, i), y = h * Canvas::noise(12, i), r = w * (0.04 + 0.08 * Canvas::noise(13, i));
        Canvas::glow(cr, x, y, r, r, kWhite, 0.25);
    }
    Canvas::centredText(cr, s.label, w / 2, h * 0.3, w * 0.7, h * 0.08, kWhite, &kInk);
}

// A translucent black sheet over the whole picture, scaled up to dim the screen.
void dim(cairo_t* cr, const PaintRecipe& s) {
    cairo_rectangle(cr, 0, 0, s.width, s.height);
    Canvas::setColor(cr, Color{0, 0, 0, 1}, s.alpha);
    cairo_fill(cr);
}

// A prize wheel of eight sectors, the first centred at the top and the others following
// counter-clockwise, so that a wheel turned clockwise by 45 k degrees shows sector k + 1 under
// a pointer at the top. Odd sectors carry a prize (marks in `style`, comma-separated, in sector
// order 1, 3, 5, 7) on the main colour; even ones are blank on the second colour.
void wheel(cairo_t* cr, const PaintRecipe& s) {
    const double w = s.width, h = s.height, cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 4;
    std::vector<std::string> marks;
    for (size_t start = 0; start <= s.style.size();) {
        size_t comma = s.style.find(',', start);
        if (comma == std::string::npos) comma = s.style.size();
        marks.push_back(s.style.substr(start, comma - start));
        start = comma + 1;
    }
    const double step = M_PI / 4;
    for (int sector = 0; sector < 8; ++sector) {
        // Screen angles in cairo run clockwise from +x; the top is -pi/2.
        const double centre = -M_PI / 2 - step * sector;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, centre - step / 2, centre + step / 2);
        cairo_close_path(cr);
        const bool prize = sector % 2 == 0;
        Canvas::setColor(cr, prize ? (sector % 4 == 0 ? s.color : s.color.lighter(0.25)) : s.color2);
        cairo_fill_preserve(cr);
        Canvas::setColor(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        const double mx = cx + r * 0.66 * std::cos(centre), my = cy + r * 0.66 * std::sin(centre);
        if (prize) {
            const std::string& mark = marks.size() > size_t(sector / 2) ? marks[size_t(sector / 2)] : "star";
            Marks::draw(cr, mark, mx, my, r * 0.22, kWhite);
        } else {
            Marks::draw(cr, "cross", mx, my, r * 0.14, s.color2.darker(0.4));
        }
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Canvas::setColor(cr, kInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.16, 0, 2 * M_PI);
    Canvas::setColor(cr, s.color.darker(0.3));
    cairo_fill(cr);
}

}  // namespace

void addUiBrushes(BrushMap& m) {
    m["button"] = button;
    m["panel"] = panel;
    m["icon"] = icon;
    m["flag"] = flag;
    m["digits"] = digits;
    m["coin"] = coin;
    m["card"] = card;
    m["labelled"] = labelled;
    m["background"] = background;
    m["dim"] = dim;
    m["wheel"] = wheel;
}
