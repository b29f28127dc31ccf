#pragma once
#include <string>

namespace eng {
class Node;
class Timeline;
}  // namespace eng

// The steps every popup built from one layout shares: its tree added to a host node with its
// timeline running on it, the common closing frames, and its removal.
namespace layout_popup {

constexpr int kCloseFrom = 182;
constexpr int kCloseTo = 204;
constexpr float kCloseSeconds = 1.0f / 3;

// Builds the layout of name-table entry `entry` into parent at z and runs its timeline on it,
// paused at frame 0. Null (nothing added, timeline null) when the layout cannot be read.
eng::Node* open(eng::Node* parent, int entry, int z, eng::Timeline*& timeline);
// A fresh timeline of the layout on root in place of whatever root ran, held at frame 0 (a
// create-once popup's re-arm). Null without root or when the layout cannot be read.
eng::Timeline* rearm(eng::Node* root, int entry);
// Plays from..to once; nothing without a timeline.
void play(eng::Timeline* timeline, int from, int to);
// Removes the tree with cleanup and forgets both pointers.
void remove(eng::Node*& root, eng::Timeline*& timeline);

// A popup's root named so that whoever looks at the scene (the state dump, the autoplay bot)
// finds it open while it is shown, without a list of every popup: "popup:" and its name.
constexpr char kNamePrefix[] = "popup:";
void nameAsPopup(eng::Node* root, const std::string& popup);
// The popup's name of a root named by nameAsPopup; "" for any other node.
std::string popupNameOf(const eng::Node* node);

}  // namespace layout_popup
