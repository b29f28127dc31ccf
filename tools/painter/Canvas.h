#pragma once
#include <cairo.h>

#include <string>

#include "tools/painter/Color.h"

// Drawing primitives shared by the brushes.
struct Canvas {
    static void setColor(cairo_t* cr, const Color& c);
    static void setColor(cairo_t* cr, const Color& c, double alpha);
    static void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
    static void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
                         double turn = 0);
    // A shiny ball: radial gradient, darker rim, highlight and a thin outline.
    static void glossyBall(cairo_t* cr, double cx, double cy, double radius, const Color& c);
    // A soft radial glow fading to transparent, stretched to the ellipse rx x ry.
    static void glow(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& c,
                     double alpha);
    // Text centred on (cx, cy), scaled down to fit maxWidth x maxHeight, with an optional outline.
    static void centredText(cairo_t* cr, const std::string& text, double cx, double cy,
                            double maxWidth, double maxHeight, const Color& fill,
                            const Color* outline = nullptr);
    // Deterministic pseudo-random number in [0, 1) for a seed and a step.
    static double noise(int seed, int step);
};
