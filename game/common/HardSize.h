#pragma once

// Label box (design pixels) that a localised text is scaled to fit, one per text id.
struct HardSizeBox {
    float width;
    float height;
};

inline constexpr int kHardSizeCount = 480;

// Generated from content/texts/hard_size.tsv by tools/texttable.
extern const HardSizeBox HardSize[kHardSizeCount];
