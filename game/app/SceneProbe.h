#pragma once
#include <string>
#include <vector>

namespace eng {
class Node;
}
class BubbleLayer;

// Looks at the running scene the way a person or a script sees it: which screen it is, which
// popups are open, where a widget is, and the board when a level runs.
class SceneProbe {
public:
    // The class of the running screen: the scene's own class, or for a plain scene the class
    // of its first child ("MapLevelLayer", "GameScene", "LoadingLayer", "eng::TransitionFade");
    // "" with no scene.
    static std::string screenName();
    // The screen a fade leads to; "" when no fade runs.
    static std::string fadingTo();
    // The game's popups that are open in the running scene, outermost first.
    static std::vector<std::string> openPopups();
    // The board in the running scene (also inside a fade's new scene); null when none.
    static BubbleLayer* runningBoard();
    // The node of that name a person could tap: shown (it and every parent visible) with its
    // middle on the canvas, a widget taking touches only where a tap at its middle gets to it
    // (not under a popup that takes the touch, not scrolled out of its view), and of those the
    // one drawn last (on top); "a/b" is such a b below such an a. Null when none.
    static eng::Node* findShownNode(const std::string& path);
    // No node of that name can be tapped, but one is shown: covered or scrolled out of view.
    static bool isShownButCovered(const std::string& path);
    // A widget a tap can reach: shown, enabled, taking touches, and getting a tap at its middle.
    struct Touchable {
        std::string name;
        float x = 0, y = 0;
    };
    // The running scene's named touchable widgets on the canvas, in drawing order.
    static std::vector<Touchable> touchables();
    // A named text widget with a non-empty string; shown when it and every parent are visible.
    struct ShownText {
        std::string name, text, font;
        bool shown = false;
    };
    // The running scene's texts, in drawing order.
    static std::vector<ShownText> shownTexts();
    // The middle of a node's box in design coordinates.
    static void middleOf(const eng::Node* node, float& x, float& y);
    // The demangled class name of a node.
    static std::string classOf(const eng::Node* node);
};
