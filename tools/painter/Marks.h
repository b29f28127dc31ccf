#pragma once
#include <cairo.h>

#include <string>

#include "tools/painter/Color.h"

// Simple symbols drawn on bubbles, badges and icons, centred on (cx, cy) within radius r.
struct Marks {
    // False when the mark is not known.
    static bool draw(cairo_t* cr, const std::string& mark, double cx, double cy, double r,
                     const Color& c);
    static bool known(const std::string& mark);
};
