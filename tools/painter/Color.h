#pragma once
#include <string>

// An RGBA colour in 0..1, read from "#rrggbb" or "#rrggbbaa".
struct Color {
    double r = 1, g = 1, b = 1, a = 1;

    static bool parse(const std::string& text, Color& out);
    Color mix(const Color& other, double t) const;
    Color lighter(double t) const { return mix(Color{1, 1, 1, a}, t); }
    Color darker(double t) const { return mix(Color{0, 0, 0, a}, t); }
    Color withAlpha(double alpha) const { return Color{r, g, b, alpha}; }
};
