#pragma once
#include <cairo.h>

#include <functional>
#include <map>
#include <string>

#include "tools/painter/PaintRecipe.h"

// The brushes by name; each source file of the painter adds its own group.
using BrushFn = std::function<void(cairo_t*, const PaintRecipe&)>;
using BrushMap = std::map<std::string, BrushFn>;

void addBubbleBrushes(BrushMap& brushes);
void addEffectBrushes(BrushMap& brushes);
void addUiBrushes(BrushMap& brushes);
void addPartBrushes(BrushMap& brushes);
void addTownBrushes(BrushMap& brushes);

// The patterns the flag brush paints (its `style`); a misspelt one would paint a plain tile.
bool knownFlagStyle(const std::string& style);
