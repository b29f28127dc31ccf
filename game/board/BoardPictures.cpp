/*
 * Computes the points of three tables into one array on first use and hands out that same array
 * from then on. Coordinates are rounded to hundredths.
 */
#include "game/board/BoardPictures.h"

#include <cmath>

namespace {
using Points = std::array<eng::Vec2, BoardPaths::kPointsA + BoardPaths::kPointsB + BoardPaths::kPointsC>;

// A path that winds left and right while it climbs from `from` by `step` a point.
void windingPath(eng::Vec2* out, int count, const eng::Vec2& from, float step, float phase) {
    for (int i = 0; i < count; ++i) {
        // The sine swings 230 either side of 360, so x stays between 130 and 590.
        float x = 360.0f + 230.0f * std::sin(phase + 0.55f * static_cast<float>(i));
        out[i] = {std::round(x * 100) / 100, std::round((from.y + step * static_cast<float>(i)) * 100) / 100};
    }
}

Points makePoints() {
    // Zeroing matters: entries 46 to 49 and the last 40 of the second table are not written below.
    Points p{};
    eng::Vec2* a = p.data();
    const eng::Vec2 start[4] = {{83.81f, 417.84f}, {586.5f, 442.43f}, {685.22f, 485.66f}, {411.95f, 733.19f}};
    for (int i = 0; i < 4; ++i) a[i] = start[i];
    const eng::Vec2 last{457.76f, 10072.62f};
    for (int i = 4; i < 45; ++i) {
        // Runs from 1/42 to 41/42, which spaces the heights evenly between the fourth start point
        // and the last point.
        float t = static_cast<float>(i - 3) / 42.0f;
        float x = 360.0f + 250.0f * std::sin(0.9f * static_cast<float>(i));
        a[i] = {std::round(x * 100) / 100, std::round((start[3].y + (last.y - start[3].y) * t) * 100) / 100};
    }
    a[45] = last;
    windingPath(p.data() + BoardPaths::kPointsA, 800, {0, 300}, 160, 0.3f);
    windingPath(p.data() + BoardPaths::kPointsA + BoardPaths::kPointsB, BoardPaths::kPointsC, {0, 260}, 150, 1.1f);
    return p;
}
}  // namespace

const Points& BoardPaths::all() {
    static const Points points = makePoints();
    return points;
}
