/*
 * Builds a texture atlas with its frame list, and separately a contact sheet for viewing. For the
 * atlas, the frames are painted on surfaces of their own, ShelfPacker gives each a place, blit
 * copies them there and framePlist records the same places. Pictures, items and manifest frames
 * are parallel arrays joined by index, so their order must not change between these steps. No file
 * is written until painting and packing have succeeded.
 */
#include "tools/painter/SheetWriter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "tools/common/ToolFiles.h"
#include "tools/painter/Canvas.h"
#include "tools/painter/Picture.h"
#include "tools/painter/PlistWriter.h"
#include "tools/painter/ShelfPacker.h"

namespace {

std::string rect(int x, int y, int w, int h) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "{{%d,%d},{%d,%d}}", x, y, w, h);
    return buf;
}

std::string size(int w, int h) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "{%d,%d}", w, h);
    return buf;
}

// Copies a picture to its packed place. The save and restore pair keeps the transform of one frame
// from carrying over to the next.
void blit(cairo_t* cr, const Picture& picture, const PaintRecipe& recipe, const ShelfPacker::Item& at) {
    cairo_save(cr);
    if (recipe.rotated) {
        // Quarter turn clockwise: source (u, v) lands on (x + height - v, y + u).
        cairo_translate(cr, at.x + recipe.height, at.y);
        cairo_rotate(cr, M_PI / 2);
    } else {
        cairo_translate(cr, at.x, at.y);
    }
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

std::string framePlist(const ArtManifest& m, const std::vector<ShelfPacker::Item>& items,
                       const ShelfPacker& packer, const std::string& textureName) {
    PlistWriter plist;
    plist.beginDict("");
    plist.beginDict("frames");
    for (std::size_t i = 0; i < m.frames.size(); ++i) {
        const PaintRecipe& f = m.frames[i];
        plist.beginDict(f.name);
        // The size is the frame's own, unswapped even when rotated, while x and y come from
        // packing the swapped size. A reader has to combine this with "rotated" to find the pixels
        // covered.
        plist.string("frame", rect(items[i].x, items[i].y, f.width, f.height));
        plist.string("offset", "{0,0}");
        plist.boolean("rotated", f.rotated);
        plist.string("sourceColorRect", rect(0, 0, f.width, f.height));
        plist.string("sourceSize", size(f.width, f.height));
        plist.endDict();
    }
    plist.endDict();
    plist.beginDict("metadata");
    plist.integer("format", 2);
    plist.string("textureFileName", textureName);
    plist.string("size", size(packer.width(), packer.height()));
    plist.endDict();
    plist.endDict();
    return plist.finish();
}

}  // namespace

bool SheetWriter::write(const ArtManifest& m, const std::string& resDir, std::string& error) {
    // Seven characters is the shortest valid name: the six of ".plist" and at least one before
    // them. The comparison is case sensitive.
    if (m.sheet.size() < 7 || m.sheet.compare(m.sheet.size() - 6, 6, ".plist") != 0) {
        error = "\"sheet\" must name a .plist file";
        return false;
    }
    std::vector<Picture> pictures(m.frames.size());
    std::vector<ShelfPacker::Item> items(m.frames.size());
    for (std::size_t i = 0; i < m.frames.size(); ++i) {
        if (!pictures[i].paint(m.frames[i], error)) {
            return false;
        }
        // The packer knows nothing of rotation, so a rotated frame is handed over with its sides
        // swapped, matching what blit will cover.
        items[i].width = m.frames[i].rotated ? m.frames[i].height : m.frames[i].width;
        items[i].height = m.frames[i].rotated ? m.frames[i].width : m.frames[i].height;
    }
    ShelfPacker packer(m.maxWidth, m.padding);
    if (!packer.pack(items, error)) {
        return false;
    }
    // The lower bound of 1 gives a manifest without frames a 1 x 1 picture instead of an empty
    // surface.
    cairo_surface_t* atlas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(packer.width(), 1),
                                                        std::max(packer.height(), 1));
    cairo_t* cr = cairo_create(atlas);
    for (std::size_t i = 0; i < m.frames.size(); ++i) {
        blit(cr, pictures[i], m.frames[i], items[i]);
    }
    cairo_destroy(cr);
    std::string base = m.sheet.substr(0, m.sheet.size() - 6);
    // Only the file name is recorded, because the PNG lies beside the plist. For "ui/popup.plist"
    // the picture goes to resDir/ui/popup.png and the list names "popup.png".
    std::string textureName = std::filesystem::path(base + ".png").filename().string();
    bool ok = Picture::writeSurface(atlas, resDir + "/" + base + ".png", error);
    cairo_surface_destroy(atlas);
    return ok && ToolFiles::write(resDir + "/" + m.sheet, framePlist(m, items, packer, textureName));
}

bool SheetWriter::writeContactSheet(const std::vector<PaintRecipe>& frames, const std::string& path,
                                    std::string& error) {
    const int cell = 120, columns = 8;
    // Rounds up, so nine frames need (9 + 7) / 8 = 2 rows.
    const int rows = static_cast<int>((frames.size() + columns - 1) / columns);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cell * columns, std::max(rows, 1) * cell);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.22, 0.24, 0.3);
    cairo_paint(cr);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Picture picture;
        // A frame that cannot be painted ends the whole sheet. The context and surface are plain
        // cairo handles, so this early return has to release them itself.
        if (!picture.paint(frames[i], error)) {
            cairo_destroy(cr);
            cairo_surface_destroy(sheet);
            return false;
        }
        double x = static_cast<double>(i % columns) * cell, y = static_cast<double>(i / columns) * cell;
        // The longer side is brought to at most 90 pixels and small frames grow by no more than
        // half: 180 x 90 is drawn at 0.5, and 45 x 30 at 1.5 rather than 2.
        double scale = std::min(1.5, 90.0 / std::max(frames[i].width, frames[i].height));
        cairo_save(cr);
        // Centres the scaled picture across the cell and in a band 94 pixels high, leaving the
        // bottom for the name. Moving before scaling keeps these offsets in sheet pixels.
        cairo_translate(cr, x + (cell - frames[i].width * scale) / 2, y + 4 + (94 - frames[i].height * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // Drawn after the restore, so the name's size does not follow the picture's scale.
        Canvas::centredText(cr, frames[i].name, x + cell / 2.0, y + cell - 10, cell - 6, 11, Color{1, 1, 1, 1});
    }
    cairo_destroy(cr);
    bool ok = Picture::writeSurface(sheet, path, error);
    cairo_surface_destroy(sheet);
    return ok;
}
