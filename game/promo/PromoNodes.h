#pragma once
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Timeline.h"

namespace eng {
class ClippingNode;
class Node;
class SkeletonAnimation;
class Sprite;
class SpriteFrame;
class Widget;
}  // namespace eng

struct GameInfo;

// Pieces the promotion panels share: a picture cut to the shape of a frame picture, the
// "new game" badge, the touch feel, and a downloaded picture fitted to a size.
namespace promo {

inline constexpr const char* kBadgeSkeleton = "thi_hardly/ad_free/free.skel";
inline constexpr const char* kBadgeAtlas = "thi_hardly/ad_free/free.atlas";
inline constexpr const char* kClick = "dh_sax_worse";
inline constexpr int kAdsRemoved = 100;

// A clipping node at `position` in parent (alpha threshold 0.5), its stencil a sprite of
// `picture`; `shown` receives the sprite inside it that shows the game.
eng::ClippingNode* addClippedPicture(eng::Node* parent, const std::string& picture, const eng::Vec2& position, int z,
                                     eng::Sprite*& shown);
// The badge: anchor in the middle, hidden, playing at 0.9 speed.
eng::SkeletonAnimation* makeBadge(const eng::Vec2& position, float scale);
void playBadge(eng::SkeletonAnimation* badge, const char* animation);
// The frame on the node's sprite, scaled per axis to width x height. Nothing for a node
// that is not a sprite or a frame without size.
void setFittedFrame(eng::Node* node, eng::SpriteFrame* frame, float width, float height);
// The cached picture of the game, fitted as above; false when it is not in the cache.
bool showCachedPicture(eng::Sprite* sprite, const GameInfo& game, float width, float height);
// A fresh timeline of the layout of name-table entry `layoutEntry` on node, in place of the
// one held (stopped first), shown at frame 0. Held, because a scene left behind stops the
// actions of its children and so drops their last reference.
void restartTimeline(eng::Node* node, eng::RefPtr<eng::Timeline>& held, int layoutEntry);
// The player bought the removal of ads.
bool adsRemoved();
// Opens the link through the host when it is an http or https one; anything else is
// dropped with a log line that names it as an argument.
void openLink(const std::string& link);

}  // namespace promo
