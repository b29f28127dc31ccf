#pragma once
#include <string>

namespace eng {
class FiniteTimeAction;
class Sprite;
}  // namespace eng

// Small action pieces the lantern effects share.
namespace LanternActions {

// The numbered frame animation "<name>1.png" .. "<name>N.png", or a wait of its length when
// the frames are missing, so that an effect's timing never depends on its art.
eng::FiniteTimeAction* frames(const std::string& name, int count, float frameDelay);

// A hidden "bubble_empty.png" sprite anchored at its centre, for effects and carriers.
eng::Sprite* emptySprite();

}  // namespace LanternActions
