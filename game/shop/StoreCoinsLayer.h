#pragma once
#include <array>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"
#include "game/shop/StoreItems.h"

namespace eng {
class ScrollView;
class Text;
class Timeline;
}  // namespace eng

class PopupHost;

// The coin store: a scrolling list of coin packs whose purchase runs through the host (the
// store only sends the request; the coins come back through CoinsData), a counter that counts
// towards the player's coins, the first-purchase, piggy-bank and gift items that show by
// rules, and a 20-minute extra-coins offer with a panel of its own. Made once; the map, the
// level scene and the jackpot scene add it to themselves when they first open it.
class StoreCoinsLayer : public eng::Layer {
public:
    static constexpr int kMapZOrder = 11;
    static constexpr int kLevelZOrder = 21;
    static constexpr int kExtraCoinsSeconds = 1200;
    static constexpr float kCounterInterval = 0.08f;

    static StoreCoinsLayer* getInstance();
    // Releases the store; the next getInstance makes it afresh (tests).
    static void destroyInstance();
    // Forgets how often the store was closed in this process (tests).
    static void resetCloseCount();
    bool init() override;

    // A fresh timeline held at frame 0; hidden.
    void InitActAction();
    void show();
    // The counter counts to the player's coins.
    void updateGoldNum();
    // The extra-coins countdown; ends the offer once its 20 minutes have passed.
    void updateTime(float unused = 0);
    void showExtraCoinsLayer();
    // Lays the list out again (and counts one layout pass).
    void updateStoreItems();
    void updatePiggyBankItem();
    // The first-purchase pack was delivered: its item shrinks away.
    void updateCoinsNode();
    // Grants gift pack i when it is the gift on offer; false (nothing granted) otherwise.
    bool buyGiftAndRefreshStore(int gift);
    void updateLanguageTexts();

    void onBtnBuyTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnBuyExtraCoins(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnExtraCoinsClose(eng::Ref* sender, eng::Widget::TouchEventType type);

    // Sends the request of a buy button's tag (the store's items and the requests no button
    // carries); a tag no case knows does nothing.
    void requestPurchase(int tag);

    bool isExtraCoinsRunning() const { return extraCoinsRunning_; }
    eng::Node* getExtraCoinsPanel() const { return extraPanel_; }
    eng::Text* getExtraCoinsCountdown() const { return extraCountdown_; }
    eng::Node* getItem(int index) const { return items_[index].node; }
    eng::Widget* getBuyButton(int index) const { return items_[index].button; }
    eng::Text* getCounterLabel() const { return counterLabel_; }
    eng::ScrollView* getList() const { return list_; }
    eng::Widget* getCloseButton() const { return closeButton_; }
    eng::Node* getRoot() const { return root_; }
    eng::Timeline* getTimeline() const { return timeline_; }
    int getCounterTarget() const { return counterTarget_; }

private:
    struct ItemNodes {
        eng::Node* node = nullptr;
        eng::Widget* button = nullptr;
        eng::Text* label = nullptr;
    };

    void findWidgets();
    void setUpItems();
    void setUpItem(int index);
    void placeItems(const StoreLayout& layout);
    void stepGoldCounter(float dt);
    void finishClose();
    void initExtraCoinsOffer();
    void buildExtraCoinsPanel();
    void closeExtraCoinsPanel();
    void grantOfferedGift(int gift);
    PopupHost* host() const;

    eng::Node* root_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Widget* closeButton_ = nullptr;
    eng::Node* counter_ = nullptr;
    eng::Text* counterLabel_ = nullptr;
    eng::Widget* counterButton_ = nullptr;
    eng::Text* coinsText_ = nullptr;
    eng::Text* title_ = nullptr;
    eng::ScrollView* list_ = nullptr;
    eng::Text* popularText_ = nullptr;
    eng::Text* bestText_ = nullptr;
    eng::Text* firstPurchaseText_ = nullptr;
    eng::Text* giftText_ = nullptr;
    eng::Node* piggyBuyable_ = nullptr;
    eng::Node* piggyLocked_ = nullptr;
    std::array<ItemNodes, kStoreItemCount> items_{};
    int counterTarget_ = 0;

    bool extraCoinsRunning_ = false;
    int extraCoinsStart_ = 0;
    eng::Node* extraPanel_ = nullptr;
    eng::Timeline* extraTimeline_ = nullptr;
    eng::Widget* extraThirdButton_ = nullptr;
    eng::Text* extraCountdown_ = nullptr;
};
