/*
 * Gives each item an x and y and works out the sheet size they need. It sorts a list of indices
 * and not the items, so results stay at the positions where the caller put them. The width is
 * limited but the height grows freely.
 */
#include "tools/painter/ShelfPacker.h"

#include <algorithm>
#include <numeric>

bool ShelfPacker::pack(std::vector<Item>& items, std::string& error) {
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so that equal heights keep the manifest's order and the sheet is reproducible.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return items[a].height > items[b].height;
    });
    int x = padding_, y = padding_, shelfHeight = 0;
    width_ = 0;
    for (std::size_t i : order) {
        Item& it = items[i];
        // Checked with padding on both sides, so an item that passes is sure to fit on a fresh
        // shelf.
        if (it.width + 2 * padding_ > maxWidth_) {
            error = "a frame of width " + std::to_string(it.width) + " does not fit a sheet " +
                    std::to_string(maxWidth_) + " wide";
            return false;
        }
        // With a limit of 100 and padding 2, widths 50 and 40 take x = 2 and 54, leaving x at 96.
        // A third of width 30 would need 128, so it starts a new shelf at x = 2, below the tallest
        // item of the first.
        if (x + it.width + padding_ > maxWidth_) {
            x = padding_;
            y += shelfHeight + padding_;
            shelfHeight = 0;
        }
        it.x = x;
        it.y = y;
        x += it.width + padding_;
        shelfHeight = std::max(shelfHeight, it.height);
        // Here x already includes the padding to the right of the item, so the width needs no
        // further margin.
        width_ = std::max(width_, x);
    }
    height_ = items.empty() ? 0 : y + shelfHeight + padding_;
    return true;
}
