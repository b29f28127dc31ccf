#pragma once
#include <array>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"
#include "game/dialogs/BoosterPrices.h"

namespace eng {
class Text;
class Timeline;
}  // namespace eng

class BoostersBuyHost;

// The confirmation of a booster purchase: the bought kind's icon and OK. Its close hands the
// kind to the host: the level applies it; on the map the level-start dialog has counted it
// already. Host as for BoostersBuyLayer. Made once.
class BoostersBuyOkLayer : public eng::Layer {
public:
    static constexpr int kLayoutEntry = 1350;
    static constexpr int kOpenEnd = 35;
    static constexpr int kIdleFrom = 40;
    static constexpr int kIdleEnd = 105;

    static BoostersBuyOkLayer* getInstance();
    static void destroyInstance();
    bool init() override;
    void onExit() override;

    void setHostScene(BoostersBuyHost* host) { hostScene_ = host; }
    BoostersBuyHost* getHostScene() const { return hostScene_; }
    void InitActAction();
    void show(ShowBuyToolType kind, int packTag);
    void updateLanguageTexts();
    void onBtnOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void finishClose();

    ShowBuyToolType getKind() const { return kind_; }
    int getPackTag() const { return packTag_; }
    eng::Widget* getOkButton() const { return okButton_; }
    eng::Node* getIcon(ShowBuyToolType kind) const;
    bool isClosing() const { return closing_; }

private:
    eng::Node* root_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Widget* okButton_ = nullptr;
    eng::Text* okLabel_ = nullptr;
    eng::Text* title_ = nullptr;
    eng::Text* text_ = nullptr;
    std::array<eng::Node*, boosterPriceTable.size()> icons_{};
    std::array<eng::Text*, boosterPriceTable.size()> iconLabels_{};
    eng::Node* swapVariantOld_ = nullptr;
    eng::Node* swapVariantNew_ = nullptr;
    BoostersBuyHost* hostScene_ = nullptr;
    ShowBuyToolType kind_ = ShowBuyToolType::ColorBubble;
    int packTag_ = 3;
    bool closing_ = false;
};
