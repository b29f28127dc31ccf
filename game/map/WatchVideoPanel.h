#pragma once
#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {
class Text;
class Timeline;
}  // namespace eng

class MapLevelLayer;

// The map's watch-video panel: what the last rewarded video earned (coins, or the colour
// bubble of the day's fifth video), a button that collects it or asks for the next video,
// and its close. It opens after a watched video (or in its daily-limit state from the lives
// dialog); the map removes it once it has closed.
class WatchVideoPanel : public eng::Layer {
public:
    static constexpr int kLayoutEntry = 207;
    static constexpr int kOrder = 12;
    // The day's fifth video of the chain gives the colour bubble; after it the button only closes.
    static constexpr int kColourBubbleVideo = 5;

    static WatchVideoPanel* create(MapLevelLayer* map);
    using eng::Layer::init;
    bool init(MapLevelLayer* map);

    void showLimitState();
    void onBtnWatchVideo(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnWatchVideoClose(eng::Ref* sender, eng::Widget::TouchEventType type);

    void setCaption(int textId);
    void setAmount(const char* format, int amount);
    // Coins shown (the coin icon), or the colour bubble, or neither (a special item).
    void showCoinIcon(bool shown);
    void showColourIcon(bool shown);
    void showLifeIcon(bool shown);
    void showLimitNote(bool shown);
    void setButtonsUsable(bool usable);

    bool isClosing() const { return closing_; }
    bool isLimitState() const { return limitState_; }
    eng::Widget* getWatchButton() const { return watchButton_; }
    eng::Widget* getCloseButton() const { return closeButton_; }
    eng::Text* getAmountLabel() const { return amount_; }
    eng::Text* getCaption() const { return caption_; }
    eng::Node* getColourIcon() const { return colourIcon_; }
    eng::Node* getCoinIcon() const { return coinIcon_; }

private:
    void close();

    MapLevelLayer* map_ = nullptr;
    eng::Node* layout_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Widget* watchButton_ = nullptr;
    eng::Widget* closeButton_ = nullptr;
    eng::Text* caption_ = nullptr;
    eng::Text* amount_ = nullptr;
    eng::Node* coinIcon_ = nullptr;
    eng::Node* lifeIcon_ = nullptr;
    eng::Node* colourIcon_ = nullptr;
    eng::Node* limitNote_ = nullptr;
    bool limitState_ = false;
    bool closing_ = false;
};
