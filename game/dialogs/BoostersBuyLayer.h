#pragma once
#include <array>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"
#include "game/dialogs/BoosterPrices.h"

namespace eng {
class SkeletonAnimation;
class Text;
class Timeline;
}  // namespace eng

class BoostersBuyHost;

// The booster purchase popup: one booster kind in packs of ten, three and one (a lantern: one,
// at the price its caller names), the player's coins and the way to the coin store. A sale
// takes the coins through the host scene and puts the confirmation on top; too few coins open
// the coin store. On the map its host is its parent (the map's dialog layer); in the level
// the level scene links itself as the host scene. Made once.
class BoostersBuyLayer : public eng::Layer {
public:
    static constexpr int kLayoutEntry = 1275;
    static constexpr int kOpenEnd = 40;
    static constexpr int kIdleEnd = 105;

    static BoostersBuyLayer* getInstance();
    // Releases the kept popup; the next getInstance makes it afresh (tests).
    static void destroyInstance();
    bool init() override;
    // The scene that goes takes its link with it: nothing reaches a scene that is gone.
    void onExit() override;

    void setHostScene(BoostersBuyHost* host) { hostScene_ = host; }
    BoostersBuyHost* getHostScene() const { return hostScene_; }
    void InitActAction();
    // price: what a lantern costs the caller (0: free); other kinds take their packs' prices.
    void show(ShowBuyToolType kind, int price);
    void updateGoldNum();
    // The close without the button (the back keys).
    void closeLayerAni();
    void updateLanguageTexts();

    void onBtnBuyTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnCoinsTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBuySucceeded(int packTag);
    void finishClose();

    // Shown and not on its way out: what the back keys ask.
    bool isShowing() const { return isVisible() && !closing_; }
    ShowBuyToolType getKind() const { return kind_; }
    int getCallerPrice() const { return callerPrice_; }
    int getPackPrice(int tag) const;
    // The button of a pack tag (1 ten, 2 three, 3 one; 0 the lantern's).
    eng::Widget* getBuyButton(int tag) const;
    eng::Widget* getCloseButton() const { return closeButton_; }
    eng::Widget* getCoinsButton() const { return coinsButton_; }
    eng::Node* getCoinGroup() const { return coinGroup_; }
    eng::Node* getKindNode(ShowBuyToolType kind) const;
    eng::Node* getBackground() const { return background_; }
    eng::Node* getPanel() const { return panel_; }
    eng::Text* getLanternPrice(ShowBuyToolType kind) const;
    eng::Text* getLanternFree(ShowBuyToolType kind) const;
    eng::Text* getPackPriceLabel(int tag) const;
    eng::Node* getPackBadge(int tag) const;
    eng::SkeletonAnimation* getLanternPanda(ShowBuyToolType kind) const;
    eng::Node* getLight() const { return light_; }

private:
    struct KindWidgets {
        eng::Node* node = nullptr;
        eng::Text* name = nullptr;
        eng::Text* description = nullptr;
        eng::Text* lanternPrice = nullptr;
        eng::Text* lanternFree = nullptr;
    };

    void findWidgets();
    void showKind(ShowBuyToolType kind);
    void showLantern(ShowBuyToolType kind);
    void addLanternPanda(ShowBuyToolType kind);
    void layOut(bool lantern);
    void showPrices();
    void buy(int packTag);
    int priceOfPress(int packTag);
    // Where each kind's sale goes: the host that books it and the store shown when short.
    BoostersBuyHost* levelHost() const { return hostScene_; }
    BoostersBuyHost* mapHost() const;
    BoostersBuyHost* runningHost() const;

    eng::Node* root_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Node* panel_ = nullptr;
    eng::Node* background_ = nullptr;
    eng::Widget* closeButton_ = nullptr;
    eng::Node* light_ = nullptr;
    eng::Text* title_ = nullptr;
    eng::Widget* lanternBuyButton_ = nullptr;
    std::array<eng::Widget*, 3> packButtons_{};
    std::array<eng::Text*, 3> packPrices_{};
    std::array<eng::Node*, 3> packBadges_{};
    eng::Node* coinGroup_ = nullptr;
    eng::Text* coinLabel_ = nullptr;
    eng::Widget* coinsButton_ = nullptr;
    std::array<KindWidgets, boosterPriceTable.size()> kinds_{};
    eng::Node* swapVariantOld_ = nullptr;
    eng::Node* swapVariantNew_ = nullptr;
    std::array<eng::SkeletonAnimation*, 4> lanternPandas_{};
    BoostersBuyHost* hostScene_ = nullptr;

    ShowBuyToolType kind_ = ShowBuyToolType::ColorBubble;
    int callerPrice_ = 0;
    int tenPrice_ = 0;
    int threePrice_ = 0;
    int singlePrice_ = 0;
    bool closing_ = false;
};
