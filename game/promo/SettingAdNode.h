#pragma once
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"
#include "game/promo/GameInfo.h"

namespace eng {
class SkeletonAnimation;
class Sprite;
class SpriteFrame;
class Text;
class Timeline;
}  // namespace eng

// The one promoted game beside the settings panel: the game the player tapped least here,
// picked again once a minute. One instance for the whole run; the map and the level scene
// show it when their settings panel opens and hide it when it closes.
class SettingAdNode : public eng::Layer {
public:
    static SettingAdNode* getInstance();
    bool init() override;
    ~SettingAdNode() override;

    void intActAction();
    void show();
    bool moresGameActualReady() const { return iconReady; }
    // The one-second tick of the map and the level scene together.
    void updateIcon(float dt);
    void onGamesInfoRefresh(void* object);
    void onImageOrderLoad(eng::Node* node, eng::SpriteFrame* frame);
    void onBtnDownload(eng::Ref* sender, eng::Widget::TouchEventType type);

    const GameInfo& getPromotedInfo() const { return promotedInfo; }
    eng::Node* getNewBadge() const;
    eng::Widget* getDownloadButton() const { return downloadButton; }
    // Taps of a game in this panel: stem + "_touch_times".
    static int tapCount(const GameInfo& game);

    static int refreshTickCount;

private:
    GameInfo promotedInfo;
    bool iconReady = false;
    // Held: a scene left behind stops its actions, and so the timeline's last reference.
    eng::RefPtr<eng::Timeline> timeline;
    eng::Node* rootNode = nullptr;
    eng::Widget* downloadButton = nullptr;
    eng::Text* downloadLabel = nullptr;
    eng::Sprite* iconSprite = nullptr;
    eng::Widget* iconHotspot = nullptr;
    eng::SkeletonAnimation* newBadge = nullptr;
};
