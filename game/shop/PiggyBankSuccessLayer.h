#pragma once
#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {
class Text;
class Timeline;
}  // namespace eng

// Follows a bought piggy bank: it shows the coins the purchase paid and closes 3 s after the
// player collects them. Made once and kept; the host scene attaches it.
class PiggyBankSuccessLayer : public eng::Layer {
public:
    static constexpr int kLayoutEntry = 784;
    static constexpr int kCollectView = 1;

    static PiggyBankSuccessLayer* getInstance();
    static void destroyInstance();
    bool init() override;

    void InitActAction();
    // 1: the collect view; any other mode: the collected view. `paid` is the coins the purchase
    // brought, which the bank held before it was emptied.
    void show(int mode, int paid);
    void onBtnCollect(eng::Ref* sender, eng::Widget::TouchEventType type);
    void closeLayerAni();

    bool isOpen() const { return isVisible(); }
    eng::Widget* getCollectButton() const { return collectButton_; }
    eng::Text* getAmountLabel() const { return amountLabel_; }
    eng::Node* getCollectView() const { return collectView_; }
    eng::Node* getCollectedView() const { return collectedView_; }

private:
    eng::Node* root_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Node* collectView_ = nullptr;
    eng::Node* collectedView_ = nullptr;
    eng::Widget* collectButton_ = nullptr;
    eng::Text* collectTitle_ = nullptr;
    eng::Text* collectNote_ = nullptr;
    eng::Text* collectedNote_ = nullptr;
    eng::Text* amountLabel_ = nullptr;
    int paid_ = 0;
    bool collecting_ = false;
};
