#pragma once
#include <string>

#include "tools/painter/Color.h"

// What to paint for one frame or image: the brush (`paint`), its size and its parameters.
struct PaintRecipe {
    std::string name;       // frame name or file path under res
    int width = 0;
    int height = 0;
    std::string paint;      // brush name
    Color color;            // main colour
    Color color2{1, 1, 1, 1};
    Color color3;           // third colour of the brushes that take one (flags); `color` unless given
    std::string mark;       // symbol drawn by brushes that carry one
    std::string label;      // text drawn by brushes that carry one
    std::string style;      // brush variant
    double alpha = 1;       // overall opacity for shades and glows
    int index = 0;          // frame number within a sequence, from 0
    int count = 1;          // frames in the sequence
    bool rotated = false;   // store the frame turned a quarter turn clockwise in the sheet
    // Atlas images: one cell per character of `chars`.
    int cellWidth = 0;
    int cellHeight = 0;
    std::string chars;

    double phase() const { return count > 1 ? static_cast<double>(index) / count : 0.0; }
};
