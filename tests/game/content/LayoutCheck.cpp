/*
 * Walks a built layout from its root and gathers one text line per visible fault. The recursive
 * walk carries the area that clipping ancestors leave visible, and each sized widget is measured
 * in world coordinates and cut to that area before it is judged. Buttons that survive are
 * collected on the way down and compared pairwise only after the walk, since two overlapping
 * buttons may sit in different branches. Nothing in the tree is changed, so positions and
 * visibility must be settled before the call.
 */
#include "game/content/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "engine/core/Node.h"
#include "engine/core/Rect.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kCanvasWidth = 720, kCanvasHeight = 1280;
// Anti-aliased edges and outlines may spill this far without anyone seeing it.
constexpr float kSlack = 2;

struct Box {
    float left, bottom, right, top;
};

// Takes the extremes of all four transformed corners, so the box also holds for a rotated or
// mirrored node. The start values are inside out, so the first corner replaces each of them.
Box worldBox(const eng::Node* node) {
    const eng::Size& s = node->getContentSize();
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (eng::Vec2 corner : {eng::Vec2(0, 0), eng::Vec2(s.width, 0), eng::Vec2(0, s.height), eng::Vec2(s.width, s.height)}) {
        eng::Vec2 p = node->convertToWorldSpace(corner);
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
    }
    return box;
}

// A hidden or zero-scaled ancestor hides the node too, hence the climb to the top.
bool shown(const eng::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return false;
    return true;
}

std::string pathOf(const eng::Node* node) {
    std::string path;
    for (; node && node->getParent(); node = node->getParent()) {  // up to the layout's root, not the scene
        std::string name = node->getName().empty() ? "?" : node->getName();
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

std::string describe(const Box& b) {
    std::ostringstream out;
    out << "(" << std::lround(b.left) << ", " << std::lround(b.bottom) << ")-(" << std::lround(b.right) << ", "
        << std::lround(b.top) << ")";
    return out.str();
}

// Boxes that don't meet give an inverted result, with right <= left or top <= bottom; the walk
// tests for that.
Box clipped(const Box& b, const Box& clip) {
    return {std::max(b.left, clip.left), std::max(b.bottom, clip.bottom), std::min(b.right, clip.right),
            std::min(b.top, clip.top)};
}

bool offCanvas(const Box& b) {
    return b.left < -kSlack || b.bottom < -kSlack || b.right > kCanvasWidth + kSlack || b.top > kCanvasHeight + kSlack;
}

// The shared strip must exceed the slack in both directions: buttons that share 2 units of width
// pass, 3 units by 3 are a fault.
bool overlap(const Box& a, const Box& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > kSlack &&
           std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > kSlack;
}

// The text wrapped at its box's width with the label's own font: it must stay inside the box.
std::string labelFault(const eng::Text* text) {
    const eng::Size& area = text->getTextAreaSize();
    if (area.width <= 0 || area.height <= 0 || text->getString().empty()) return "";
    eng::Label* wrapped = eng::Label::createWithTTF(text->getString(), text->getFontName(), text->getFontSize(),
                                                    eng::Size(area.width, 0));
    eng::Size need = wrapped ? wrapped->getContentSize() : eng::Size();
    float widest = 0;
    // Wrapping cannot narrow a single long word, so each word is also measured alone and the
    // widest must fit the box.
    std::istringstream words(text->getString());
    for (std::string word; words >> word;) {
        eng::Label* one = eng::Label::createWithTTF(word, text->getFontName(), text->getFontSize());
        if (one) widest = std::max(widest, one->getContentSize().width);
    }
    // Half a unit is allowed for rounding: a height of 40.4 fits a box of 40, 41 does not.
    if (need.height <= area.height + 0.5f && widest <= area.width + 0.5f) return "";
    std::ostringstream out;
    out << pathOf(text) << ": \"" << text->getString() << "\" needs " << std::lround(std::max(widest, need.width))
        << " x " << std::lround(need.height) << " but its box is " << std::lround(area.width) << " x "
        << std::lround(area.height);
    return out.str();
}

}  // namespace

std::vector<std::string> LayoutCheck::faults(eng::Node* root, const Options& options) {
    std::vector<std::string> out;
    std::vector<std::pair<const eng::Node*, Box>> buttons;
    // What a clipping panel (a scroll view) holds is seen only inside it.
    std::function<void(eng::Node*, const Box&)> walk = [&](eng::Node* node, const Box& clip) {
        if (!shown(node)) return;
        const auto* widget = dynamic_cast<const eng::Widget*>(node);
        const eng::Size& size = node->getContentSize();
        Box inner = clip;
        // Plain nodes and widgets without a size skip the box checks, but their children are still
        // walked under the same clip.
        if (widget && size.width > 0 && size.height > 0) {
            Box box = clipped(worldBox(node), clip);
            // Returning here drops the whole subtree, children and texts included.
            if (box.right <= box.left || box.top <= box.bottom) return;  // wholly clipped away
            if (options.onCanvas && offCanvas(box))
                out.push_back(pathOf(node) + ": lies off the canvas at " + describe(box));
            if (dynamic_cast<const eng::Button*>(node)) buttons.emplace_back(node, box);
            // The box is already cut to the outer clip, so nested clipping panels narrow the area
            // step by step.
            if (widget->isClippingEnabled()) inner = box;
        }
        if (const auto* text = dynamic_cast<const eng::Text*>(node)) {
            if (std::string fault = labelFault(text); !fault.empty()) out.push_back(fault);
        }
        for (eng::Node* child : node->getChildren()) walk(child, inner);
    };
    walk(root, Box{-1e9f, -1e9f, 1e9f, 1e9f});
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a button with itself.
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            if (overlap(buttons[i].second, buttons[j].second))
                out.push_back(pathOf(buttons[i].first) + " and " + pathOf(buttons[j].first) + " overlap at " +
                              describe(buttons[i].second) + " and " + describe(buttons[j].second));
        }
    }
    return out;
}
