#pragma once
#include <array>

#include "engine/core/Vec2.h"

// One puff of a smoke cover: its place and turn in the cover and the drift of its idle motion.
struct SmokePuff {
    int tag;
    eng::Vec2 position;
    float rotation;
    eng::Vec2 drift;
};

namespace SmokePuffs {

// The large cover of smoke kinds 73 and 74.
inline const std::array<SmokePuff, 19> kLarge{{
    {0, {-8.25f, 88.72f}, -179.72f, {1, -1}},
    {1, {-31.75f, 134.19f}, 0, {2, -2}},
    {2, {89.8f, 137.6f}, 42.41f, {-2, -2}},
    {3, {125.87f, 93.54f}, -2.37f, {-2, -2}},
    {4, {121.58f, -24.68f}, -2.64f, {-2, 2}},
    {5, {146.41f, 30.2f}, -78.84f, {-2, 0}},
    {6, {21.09f, 140.31f}, 135.83f, {0, -2}},
    {7, {-61.79f, -21.97f}, 49.45f, {2, 2}},
    {8, {-91.98f, 35.66f}, 94.03f, {2, 0}},
    {9, {-65.18f, 79.15f}, 22.82f, {1, -1}},
    {10, {-1.44f, -15.57f}, 72.93f, {1, -1}},
    {11, {-30.82f, 30.85f}, 109.5f, {1, -1}},
    {12, {92.53f, 41.91f}, 39.03f, {-1, 0}},
    {13, {50.01f, 93.31f}, 0, {-1, -1}},
    {14, {-30.96f, -73.15f}, 28.07f, {2, 2}},
    {15, {94.86f, -72.96f}, -35.89f, {-2, 2}},
    {16, {31.88f, -74.92f}, -106.78f, {-1, 2}},
    {17, {62.81f, -17.87f}, -70.19f, {-1, 1}},
    {18, {32.4f, 38.39f}, 61.77f, {1, 1}},
}};

// The small cover of smoke kinds 77 and 78.
inline const std::array<SmokePuff, 7> kSmall{{
    {0, {-2.72f, 87.93f}, 0, {3, -2}},
    {1, {52.33f, 89.94f}, -162.98f, {-3, -2}},
    {2, {-30, 31.21f}, 0, {2, 0}},
    {3, {85.55f, 38.25f}, 205.64f, {-2, 0}},
    {4, {-2.64f, -16.16f}, -12.93f, {3, -2}},
    {5, {31.1f, 32.94f}, 0, {-1, -1}},
    {6, {55.97f, -18.33f}, 11.51f, {-3, -2}},
}};

}  // namespace SmokePuffs
