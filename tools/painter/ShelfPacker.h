#pragma once
#include <string>
#include <vector>

// Packs rectangles onto shelves: tallest first, left to right, a new shelf when the row is full.
// Every rectangle keeps `padding` pixels from its neighbours and from the sheet's edges.
class ShelfPacker {
public:
    struct Item {
        int width = 0;   // as placed (already swapped for rotated frames)
        int height = 0;
        int x = 0;       // result
        int y = 0;
    };

    ShelfPacker(int maxWidth, int padding) : maxWidth_(maxWidth), padding_(padding) {}
    // Places all items; false when one is wider than the sheet allows.
    bool pack(std::vector<Item>& items, std::string& error);
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int maxWidth_;
    int padding_;
    int width_ = 0;
    int height_ = 0;
};
