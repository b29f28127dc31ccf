#pragma once
#include <cairo.h>

#include <string>

#include "tools/painter/PaintRecipe.h"

// One painted picture on its own surface.
class Picture {
public:
    // Paints the recipe; false with `error` set when its brush or mark is unknown.
    bool paint(const PaintRecipe& recipe, std::string& error);
    // Writes a PNG, making its folders.
    bool writePng(const std::string& path, std::string& error) const;
    cairo_surface_t* surface() const { return surface_; }

    Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    Picture(Picture&& other) noexcept : surface_(other.surface_) { other.surface_ = nullptr; }
    ~Picture();

    static bool writeSurface(cairo_surface_t* surface, const std::string& path, std::string& error);

private:
    cairo_surface_t* surface_ = nullptr;
};
