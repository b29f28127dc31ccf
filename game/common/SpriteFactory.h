#pragma once
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrame;
}  // namespace eng

// Sprites from the sprite-frame cache (or image files), added to a parent. A missing frame
// gives what the engine gives (no sprite, with a log line); a null parent adds nothing.

// Anchor (0.5, 0.5) at the position.
eng::Sprite* addSpriteByCenter(eng::Node* parent, const std::string& frameName, const eng::Vec2& position);
eng::Sprite* addSpriteByCenter2(eng::Node* parent, const std::string& frameName, const eng::Vec2& position);
eng::Sprite* addSpriteWithAnchor(eng::Node* parent, const std::string& frameName, const eng::Vec2& position,
                                 const eng::Vec2& anchor);
eng::Sprite* addSpriteFromFile(eng::Node* parent, const std::string& imageFile, const eng::Vec2& position,
                               const eng::Vec2& anchor);
// A centred sprite that turns once every 4 s (anticlockwise when asked) and, after `delay`,
// fades to 10 and back to full over 4 s, for ever.
eng::Sprite* addTwinklingStar(eng::Node* parent, const eng::Vec2& position, bool counterClockwise, float delay,
                              const std::string& frameName);

eng::SpriteFrame* getSpriteFrame(const std::string& name);
eng::SpriteFrame* getSpriteFrameByName(const std::string& name);
eng::SpriteFrame* findSpriteFrame(const std::string& name);
// The frame "<prefix><n>.png".
eng::SpriteFrame* getNumberedSpriteFrame(const std::string& prefix, int n);
// out[i] = the frame numbered i + 1, for i below n.
void getNumberedSpriteFrames(const std::string& prefix, int n, std::vector<eng::SpriteFrame*>& out);
std::string numberedFrameName(const std::string& prefix, int n);

// Stops every action of the node, delayed calls and timeline segments started on it included.
void stopNodeActions(eng::Node* node);
