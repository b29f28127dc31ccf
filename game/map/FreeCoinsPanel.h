#pragma once
#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {
class LoadingBar;
class SkeletonAnimation;
class Text;
class Timeline;
}  // namespace eng

class MapLevelLayer;

// The map's "free coins and more" panel: a free gift of 10 coins every two hours, the drop
// game with its free drops, and two rewarded-video items. The map opens it, refreshes it from
// its tick while it is open, and removes it once it has closed.
class FreeCoinsPanel : public eng::Layer {
public:
    static constexpr int kLayoutEntry = 676;
    static constexpr int kOrder = 3;
    static constexpr int kGiftCoins = 10;
    static constexpr int kVideosPerDay = 20;
    // The box fills by one every 120 s of the gift's two hours; 10 is full.
    static constexpr int kFullBox = 10;
    static constexpr int kNothingShown = -1000;

    // Null when the layout cannot be read.
    static FreeCoinsPanel* create(MapLevelLayer* map);
    using eng::Layer::init;
    bool init(MapLevelLayer* map);

    void onBtnFreeCoinsAndMoreItem(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnCloseFreeCoinsAndMore(eng::Ref* sender, eng::Widget::TouchEventType type);

    // The gift's countdown with `left` seconds to go (0 or less: ready), from the map's tick.
    void showGiftState(int left);
    void setCoins(int coins);
    void setDropCount(int drops);
    // The progress chain's videos of today, 0 to 5, as a fifth each.
    void setVideoProgress(int videos);
    void hideProgressExtra();

    bool isClosing() const { return closing_; }
    bool isGiftReady() const;
    int getFillLevel() const { return fillLevel_; }
    eng::Widget* getItemButton(int tag) const { return itemButtons_[tag]; }
    eng::Widget* getCloseButton() const { return closeButton_; }
    eng::Text* getGiftCountdown() const { return giftCountdown_; }
    eng::Text* getCoinLabel() const { return coinLabel_; }
    eng::Text* getBoxCount() const { return boxCount_; }
    eng::Text* getDropCount() const { return dropCount_; }
    eng::LoadingBar* getProgressBar() const { return progressBar_; }

private:
    void findWidgets();
    void setUpItems();
    void setTexts();
    void takeGift();
    void requestVideo(int tag);
    void showBox(bool full);

    MapLevelLayer* map_ = nullptr;
    eng::Node* layout_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Widget* closeButton_ = nullptr;
    eng::Node* items_[4] = {};
    eng::Widget* itemButtons_[4] = {};
    eng::Text* captions_[4] = {};
    eng::Text* giftCountdown_ = nullptr;
    eng::SkeletonAnimation* giftRedDot_ = nullptr;
    eng::SkeletonAnimation* boxFilling_ = nullptr;
    eng::SkeletonAnimation* boxFull_ = nullptr;
    eng::Node* boxGlow_ = nullptr;
    eng::Text* boxCount_ = nullptr;
    eng::Node* dropBadge_ = nullptr;
    eng::Text* dropCount_ = nullptr;
    eng::LoadingBar* progressBar_ = nullptr;
    eng::Node* progressExtra_ = nullptr;
    eng::Text* coinLabel_ = nullptr;
    int fillLevel_ = -1;
    int fillLevelShown_ = kNothingShown;
    bool closing_ = false;
};
