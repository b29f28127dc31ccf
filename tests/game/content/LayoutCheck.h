#pragma once
#include <string>
#include <vector>

namespace eng {
class Node;
}

// What a player would see wrong in a built layout at the design size (720 x 1280): a shown
// widget lying partly off the canvas, a label whose text (measured with its real font) does
// not fit its box, and two shown buttons that overlap so that a tap could mean either.
class LayoutCheck {
public:
    struct Options {
        // Screens fill the canvas; pieces (a button group, a badge) are placed by their owner,
        // so only their labels and buttons are checked.
        bool onCanvas = true;
    };

    // One line per fault, naming the widgets by their path from the root.
    static std::vector<std::string> faults(eng::Node* root, const Options& options);
};
