#pragma once
#include <cairo.h>

#include <string>

#include "tools/painter/PaintRecipe.h"

// Paints one placeholder picture by its brush name into the area (0, 0)-(width, height).
struct Brushes {
    static bool known(const std::string& paint);
    // False (with `error` set) for an unknown brush or mark.
    static bool paint(cairo_t* cr, const PaintRecipe& recipe, std::string& error);
};
