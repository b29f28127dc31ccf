// The building game's town (buildings in several shapes) and the dress-up game's clothes.
#include <algorithm>
#include <cmath>

#include "tools/painter/BrushTable.h"
#include "tools/painter/Canvas.h"

namespace {

const Color kInk{0.12, 0.1, 0.12, 1};
const Color kGlass{0.72, 0.9, 1, 1};
const Color kWood{0.45, 0.28, 0.15, 1};

// Fills and outlines the current path, which the caller must have set. The fill preserves the path
// for the stroke, and the stroke then clears it, so the next shape starts clean. The colour and
// line width stay changed afterwards.
void outlinedFill(cairo_t* cr, const Color& c, double line) {
    Canvas::setColor(cr, c);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, c.darker(0.55));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void window(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    outlinedFill(cr, kGlass, std::max(1.0, w * 0.12));
    // The two bars are separate subpaths stroked together, dividing the glass into four panes.
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    Canvas::setColor(cr, kInk, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A building on its own patch of grass: walls in `color`, roof in `color2`; `style` picks the
// shape (house, tower, shop, castle, dome, mill), so neighbouring sites look different.
void building(cairo_t* cr, const PaintRecipe& s) {
    // Shapes are fractions of the picture's size, so a building scales with its recipe. The
    // outline has a floor of 2 pixels: a width of 200 gives 4, and 100 or less gives 2.
    const double w = s.width, h = s.height, line = std::max(2.0, w * 0.02);
    Canvas::glow(cr, w / 2, h * 0.93, w * 0.48, h * 0.07, Color{0.25, 0.55, 0.2, 1}, 0.9);
    const Color walls = s.color, roof = s.color2;
    // Wall box shared by the later steps; roof, door and windows are placed from it. On a 200 x
    // 200 picture it runs from x = 36 to 164 and from y = 90 to 184. Styles without a branch below
    // keep these proportions.
    double bx = w * 0.18, bw = w * 0.64, top = h * 0.45, bottom = h * 0.92;
    if (s.style == "tower") {
        bx = w * 0.3;
        bw = w * 0.4;
        top = h * 0.3;
    } else if (s.style == "shop") {
        top = h * 0.52;
    } else if (s.style == "castle") {
        bx = w * 0.1;
        bw = w * 0.8;
        top = h * 0.42;
    }
    cairo_rectangle(cr, bx, top, bw, bottom - top);
    outlinedFill(cr, walls, line);
    if (s.style == "castle") {
        // Five merlons stand at steps of a fifth of the wall width, each 0.14 wide, which leaves
        // gaps of 0.06.
        for (int i = 0; i < 5; ++i) {
            cairo_rectangle(cr, bx + bw * (0.02 + 0.2 * i), top - h * 0.06, bw * 0.14, h * 0.06);
            outlinedFill(cr, walls, line);
        }
        // The side towers come after the wall and merlons so that they cover their ends. They span
        // 0.06 to 0.22 and 0.78 to 0.94 of the width, which keeps the castle symmetrical.
        for (double tx : {bx - w * 0.04, bx + bw - w * 0.12}) {
            cairo_rectangle(cr, tx, h * 0.25, w * 0.16, bottom - h * 0.25);
            outlinedFill(cr, walls.darker(0.1), line);
            cairo_move_to(cr, tx - w * 0.02, h * 0.25);
            cairo_line_to(cr, tx + w * 0.08, h * 0.08);
            cairo_line_to(cr, tx + w * 0.18, h * 0.25);
            cairo_close_path(cr);
            outlinedFill(cr, roof, line);
        }
    } else if (s.style == "dome") {
        // Angles in cairo grow clockwise on screen because y points down, so pi to 2 pi is the
        // upper half. The radius is half the wall width, which makes the dome meet both wall
        // edges.
        cairo_arc(cr, w / 2, top, bw / 2, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        outlinedFill(cr, roof, line);
        cairo_arc(cr, w / 2, top - bw / 2 - h * 0.03, w * 0.03, 0, 2 * M_PI);
        outlinedFill(cr, Color{1, 0.85, 0.3, 1}, 1);
    } else if (s.style == "shop") {
        cairo_rectangle(cr, bx - w * 0.05, top - h * 0.12, bw + w * 0.1, h * 0.12);
        outlinedFill(cr, roof, line);
        // Stripes 0, 2 and 4 of six are laid in translucent white over the awning, so the roof
        // colour still shows through them.
        for (int i = 0; i < 6; ++i) {
            if (i % 2) continue;
            cairo_rectangle(cr, bx - w * 0.05 + (bw + w * 0.1) * i / 6.0, top - h * 0.12, (bw + w * 0.1) / 6.0, h * 0.12);
            Canvas::setColor(cr, Color{1, 1, 1, 1}, 0.75);
            cairo_fill(cr);
        }
    } else {
        // Pitched roof for the tower, the house, the mill and any style not named above. The
        // tower's peak is higher because its walls also start higher.
        const double peak = s.style == "tower" ? h * 0.06 : h * 0.18;
        cairo_move_to(cr, bx - w * 0.08, top);
        cairo_line_to(cr, w / 2, peak);
        cairo_line_to(cr, bx + bw + w * 0.08, top);
        cairo_close_path(cr);
        outlinedFill(cr, roof, line);
    }
    if (s.style == "mill") {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h * 0.3);
        for (int i = 0; i < 4; ++i) {
            // The turns add up, so the same rectangle, drawn from the hub outwards, gives four
            // sails a quarter turn apart. The surrounding save and restore bring the origin back
            // for the door and windows.
            cairo_rotate(cr, M_PI / 2);
            cairo_rectangle(cr, -w * 0.03, 0, w * 0.06, h * 0.26);
            outlinedFill(cr, Color{0.95, 0.92, 0.85, 1}, 1.5);
        }
        cairo_restore(cr);
    }
    // The door stands on the wall's bottom edge and starts 58% of the way down the wall. The
    // windows end at 42%, so they stay clear of it in every style.
    const double doorW = bw * 0.22, doorH = (bottom - top) * 0.42;
    Canvas::roundedRect(cr, w / 2 - doorW / 2, bottom - doorH, doorW, doorH, doorW * 0.3);
    outlinedFill(cr, kWood, line * 0.7);
    const double ww = bw * 0.18, wh = (bottom - top) * 0.22, wy = top + (bottom - top) * 0.2;
    window(cr, bx + bw * 0.12, wy, ww, wh);
    // Mirrors the left window: that one starts 12% into the wall, and this one ends at 88%.
    window(cr, bx + bw * 0.88 - ww, wy, ww, wh);
    if (!s.label.empty()) {
        Canvas::centredText(cr, s.label, w * 0.85, h * 0.12, w * 0.28, h * 0.14, Color{1, 1, 1, 1}, &kInk);
    }
}

// A piece of clothing (or the body it dresses) in `color` with trim in `color2`: style jacket,
// hair, pants, shoes, dress, body or head.
void garment(cairo_t* cr, const PaintRecipe& s) {
    const double w = s.width, h = s.height, line = std::max(1.5, w * 0.025);
    const Color c = s.color, trim = s.color2;
    if (s.style == "jacket") {
        // The outline runs clockwise from the neck and is mirrored about the middle: paired x
        // factors add up to 1, such as 0.98 and 0.02 at the sleeves. Change both of a pair
        // together.
        cairo_move_to(cr, w * 0.3, h * 0.05);
        cairo_line_to(cr, w * 0.7, h * 0.05);
        cairo_line_to(cr, w * 0.98, h * 0.35);
        cairo_line_to(cr, w * 0.84, h * 0.48);
        cairo_line_to(cr, w * 0.78, h * 0.4);
        cairo_line_to(cr, w * 0.78, h * 0.95);
        cairo_line_to(cr, w * 0.22, h * 0.95);
        cairo_line_to(cr, w * 0.22, h * 0.4);
        cairo_line_to(cr, w * 0.16, h * 0.48);
        cairo_line_to(cr, w * 0.02, h * 0.35);
        cairo_close_path(cr);
        outlinedFill(cr, c, line);
        // The front seam is an open line, so it is stroked directly instead of going through
        // outlinedFill.
        cairo_move_to(cr, w * 0.5, h * 0.12);
        cairo_line_to(cr, w * 0.5, h * 0.95);
        Canvas::setColor(cr, trim);
        cairo_set_line_width(cr, line * 2);
        cairo_stroke(cr);
    } else if (s.style == "pants") {
        cairo_move_to(cr, w * 0.15, h * 0.05);
        cairo_line_to(cr, w * 0.85, h * 0.05);
        cairo_line_to(cr, w * 0.92, h * 0.95);
        cairo_line_to(cr, w * 0.56, h * 0.95);
        // This point between the legs, at 0.35 of the height, is what splits the shape into two.
        cairo_line_to(cr, w * 0.5, h * 0.35);
        cairo_line_to(cr, w * 0.44, h * 0.95);
        cairo_line_to(cr, w * 0.08, h * 0.95);
        cairo_close_path(cr);
        outlinedFill(cr, c, line);
        cairo_rectangle(cr, w * 0.15, h * 0.05, w * 0.7, h * 0.1);
        outlinedFill(cr, trim, line);
    } else if (s.style == "dress") {
        cairo_move_to(cr, w * 0.32, h * 0.03);
        cairo_line_to(cr, w * 0.68, h * 0.03);
        cairo_line_to(cr, w * 0.72, h * 0.38);
        cairo_line_to(cr, w * 0.97, h * 0.97);
        cairo_line_to(cr, w * 0.03, h * 0.97);
        cairo_line_to(cr, w * 0.28, h * 0.38);
        cairo_close_path(cr);
        outlinedFill(cr, c, line);
        // The sash covers the waist at 0.38 of the height, where the outline turns from bodice to
        // skirt, and is slightly wider than the dress there.
        cairo_rectangle(cr, w * 0.27, h * 0.36, w * 0.46, h * 0.06);
        outlinedFill(cr, trim, line * 0.6);
    } else if (s.style == "shoes") {
        for (double x : {w * 0.05, w * 0.53}) {
            Canvas::roundedRect(cr, x, h * 0.35, w * 0.42, h * 0.55, h * 0.2);
            outlinedFill(cr, c, line);
            // The sole ends at 0.9 of the height, the same bottom edge as the shoe above it.
            cairo_rectangle(cr, x, h * 0.78, w * 0.42, h * 0.12);
            outlinedFill(cr, trim, line * 0.6);
        }
    } else if (s.style == "hair") {
        // The arc goes a little beyond a half circle over the top. The lines after it go down and
        // back up on both sides, leaving the middle below 0.6 of the height open for a face.
        cairo_arc(cr, w / 2, h * 0.55, w * 0.46, M_PI * 0.95, M_PI * 2.05);
        cairo_line_to(cr, w * 0.96, h * 0.98);
        cairo_line_to(cr, w * 0.78, h * 0.98);
        cairo_line_to(cr, w * 0.78, h * 0.6);
        cairo_line_to(cr, w * 0.22, h * 0.6);
        cairo_line_to(cr, w * 0.22, h * 0.98);
        cairo_line_to(cr, w * 0.04, h * 0.98);
        cairo_close_path(cr);
        outlinedFill(cr, c, line);
        cairo_arc(cr, w * 0.75, h * 0.25, w * 0.09, 0, 2 * M_PI);
        outlinedFill(cr, trim, line * 0.6);
    } else if (s.style == "head") {
        cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.46, 0, 2 * M_PI);
        outlinedFill(cr, c, line);
        for (double x : {w * 0.36, w * 0.64}) {
            cairo_arc(cr, x, h * 0.48, w * 0.05, 0, 2 * M_PI);
            Canvas::setColor(cr, kInk);
            cairo_fill(cr);
        }
        // With y pointing down, these angles trace the lower part of the circle, which reads as a
        // smile.
        cairo_arc(cr, w / 2, h * 0.6, w * 0.14, M_PI * 0.15, M_PI * 0.85);
        Canvas::setColor(cr, kInk);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    } else {  // body: neck, arms and legs the clothes go over
        Canvas::roundedRect(cr, w * 0.3, h * 0.02, w * 0.4, h * 0.5, w * 0.1);
        outlinedFill(cr, c, line);
        Canvas::roundedRect(cr, w * 0.05, h * 0.08, w * 0.18, h * 0.42, w * 0.08);
        outlinedFill(cr, c, line);
        Canvas::roundedRect(cr, w * 0.77, h * 0.08, w * 0.18, h * 0.42, w * 0.08);
        outlinedFill(cr, c, line);
        // The legs begin at 0.5 of the height, just above the torso's lower edge at 0.52, so no
        // gap shows between them.
        Canvas::roundedRect(cr, w * 0.3, h * 0.5, w * 0.16, h * 0.48, w * 0.06);
        outlinedFill(cr, c, line);
        Canvas::roundedRect(cr, w * 0.54, h * 0.5, w * 0.16, h * 0.48, w * 0.06);
        outlinedFill(cr, c, line);
    }
}

}  // namespace

// The brush functions are local to this file, so this map is how other code reaches them.
void addTownBrushes(BrushMap& m) {
    m["building"] = building;
    m["garment"] = garment;
}
