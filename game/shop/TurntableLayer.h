#pragma once
#include <array>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {
class Text;
class Timeline;
}  // namespace eng

class TurntableHost;

// The prize wheel of a level: a spin costs 70 coins, or nothing while a free spin is pending.
// Odd sectors give a board booster and leave the wheel open; even ones give nothing and close
// it, and the level then plays on. Made anew for each opening; the host removes it.
class TurntableLayer : public eng::Layer {
public:
    static constexpr int kLayoutEntry = 816;

    // Null when the layout cannot be read.
    static TurntableLayer* create(TurntableHost* host);
    using eng::Layer::init;
    bool init(TurntableHost* host);

    void onBtnSpin(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnStore(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type);

    void onSpinStopped();
    void grantSectorPrize(int sector);
    void finishSpin();
    void removeLayer();
    void playSpinSound();

    int getSector() const { return sector_; }
    bool getCloseFlag() const { return closeFlag_; }
    eng::Node* getWheel() const { return wheel_; }
    eng::Widget* getSpinButton() const { return spinButton_; }
    eng::Widget* getPriceButton() const { return priceButton_; }
    eng::Widget* getCloseButton() const { return closeButton_; }
    eng::Node* getFreeSpinText() const { return freeSpinText_; }
    eng::Node* getPriceGroup() const { return priceGroup_; }
    eng::Node* getPrizePanel() const { return prizePanel_; }

private:
    void findNodes();
    void setTexts();
    void showSpinCost();
    void setSpinEnabled(bool enabled);
    void startIdleTurn();
    void popIn(eng::Node* node, float delay);
    void playClose();
    void burst(eng::Node* parent, const char* plist, float x, float y, float scale);

    TurntableHost* host_ = nullptr;
    eng::Node* root_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Node* wheel_ = nullptr;
    eng::Widget* spinButton_ = nullptr;
    eng::Widget* priceButton_ = nullptr;
    eng::Widget* closeButton_ = nullptr;
    eng::Widget* storeButton_ = nullptr;
    eng::Node* freeSpinText_ = nullptr;
    eng::Node* priceGroup_ = nullptr;
    eng::Text* coinsLabel_ = nullptr;
    eng::Node* prizePanel_ = nullptr;
    std::array<eng::Node*, 18> prizeImages_{};
    eng::Node* rays_ = nullptr;
    eng::Node* glow_ = nullptr;
    eng::Node* caption_ = nullptr;
    int sector_ = 1;
    int target_ = 0;
    bool closeFlag_ = false;
    bool closing_ = false;
};
