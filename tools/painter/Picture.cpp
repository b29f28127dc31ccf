/*
 * Owns one cairo image surface, lets Brushes draw a recipe on it and saves it as a PNG. A picture
 * has to be painted before its surface is written or used as a source. The static writeSurface
 * does the saving and also serves surfaces that belong to other code.
 */
#include "tools/painter/Picture.h"

#include <filesystem>

#include "tools/painter/Brushes.h"

Picture::~Picture() {
    // The pointer is null for a picture that was never painted or has been moved from.
    if (surface_) {
        cairo_surface_destroy(surface_);
    }
}

bool Picture::paint(const PaintRecipe& recipe, std::string& error) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, recipe.width, recipe.height);
    cairo_t* cr = cairo_create(surface_);
    bool ok = Brushes::paint(cr, recipe, error);
    // The context goes on success and failure alike; the surface outlives it because surface_
    // holds its own reference.
    cairo_destroy(cr);
    if (!ok) {
        error = recipe.name + ": " + error;
    }
    return ok;
}

bool Picture::writePng(const std::string& path, std::string& error) const {
    return writeSurface(surface_, path, error);
}

bool Picture::writeSurface(cairo_surface_t* surface, const std::string& path, std::string& error) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        // The error code overload does not throw. Its result is not read here: if the folder is
        // still missing, the PNG write below fails and reports the path.
        std::filesystem::create_directories(parent, ec);
    }
    // Finishes any pending drawing before the pixels are read.
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
