/*
 * Finds a recipe's brush by name in one shared table and runs it once the mark and, for flags, the
 * style are known. The table is built on first use from the five brush groups and is constant
 * afterwards.
 */
#include "tools/painter/Brushes.h"

#include "tools/painter/BrushTable.h"
#include "tools/painter/Marks.h"

namespace {
const BrushMap& brushes() {
    static const BrushMap table = [] {
        BrushMap m;
        addBubbleBrushes(m);
        addEffectBrushes(m);
        addUiBrushes(m);
        addPartBrushes(m);
        addTownBrushes(m);
        return m;
    }();
    return table;
}
}  // namespace

bool Brushes::known(const std::string& paint) {
    return brushes().count(paint) > 0;
}

bool Brushes::paint(cairo_t* cr, const PaintRecipe& recipe, std::string& error) {
    auto it = brushes().find(recipe.paint);
    if (it == brushes().end()) {
        error = "unknown paint \"" + recipe.paint + "\"";
        return false;
    }
    if (!Marks::known(recipe.mark)) {
        error = "unknown mark \"" + recipe.mark + "\"";
        return false;
    }
    if (recipe.paint == "flag" && !knownFlagStyle(recipe.style)) {
        error = "unknown flag style \"" + recipe.style + "\"";
        return false;
    }
    // Undoes the transforms, dashes, colours and line widths a brush leaves set. Cairo does not
    // save the path, so a brush must use up its own.
    cairo_save(cr);
    it->second(cr, recipe);
    cairo_restore(cr);
    return true;
}
