#pragma once
#include <array>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {
class Text;
class Timeline;
}  // namespace eng

class PopupHost;

// What a bought pack shows in the popup: the gift packs their coins and six boosters, the
// planet gift its lives and six boosters, the delete-five gift its own row; every other pack
// only the title, the pack picture and OK.
enum class CoinsBonusRows { Plain, GiftPack, PlanetGift, DeleteFiveGift };
CoinsBonusRows coinsBonusRowsFor(int product);

// Where the host scenes differ in showing the popup.
struct CoinsBonusStyle {
    int zOrder = 12;
    int openTo = 40;                 // the last frame of the opening
    const char* amountForm = "/%d";  // how the gift packs' rows write an amount
    float okTextScale = 1.2f;
    float offerDelay = 1.0f / 3;  // from OK to the store's extra-coins offer
    bool offerAfterEveryPack = false;
};

// The popup that shows what a bought pack brought, shared by the map, the level and the
// jackpot scene. It lives from the first delivery to 1/3 s after its OK; a delivery meanwhile
// re-fills it. The host refreshes its own counters on OK (PopupHost::onCoinsBonusOk) and
// forgets the popup when it is removed (PopupHost::onCoinsBonusClosed).
class CoinsBonusPopup : public eng::Layer {
public:
    static constexpr int kLayoutEntry = 216;
    static constexpr int kAmountLabels = 7;

    // The popup built into `scene` (which is `host`) at the style's z-order; null when the
    // layout cannot be read.
    static CoinsBonusPopup* open(eng::Node* scene, PopupHost* host, const CoinsBonusStyle& style);
    using eng::Layer::init;
    bool init(PopupHost* host, const CoinsBonusStyle& style);

    // Shows the rows of the product and plays the opening; a popup that was closing stays.
    void showProduct(int product);
    void onBtnOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    // The closing frames, then the removal 1/3 s later.
    void close();
    // Removed at once (the host forgets it).
    void removeNow();

    bool isClosing() const { return closing_; }
    // Opened and waiting for its OK (the level's Back key waits for it).
    bool isWaitingForOk() const;
    CoinsBonusRows getRows() const { return rows_; }
    eng::Widget* getOkButton() const { return okButton_; }
    eng::Text* getTitle() const { return title_; }
    eng::Node* getItems() const { return items_; }
    eng::Node* getCoinRow() const { return coinRow_; }
    eng::Node* getSecondRow() const { return secondRow_; }
    eng::Node* getGiftNode() const { return giftNode_; }
    eng::Node* getPackPicture() const { return packPicture_; }
    eng::Text* getAmountLabel(int i) const { return amounts_[size_t(i)]; }
    eng::Text* getGiftAmountLabel() const { return giftAmount_; }

private:
    void findNodes();
    void showRows(int product);
    bool offersExtraCoins() const;

    PopupHost* host_ = nullptr;
    CoinsBonusStyle style_;
    eng::Node* root_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Widget* okButton_ = nullptr;
    eng::Text* okText_ = nullptr;
    eng::Text* title_ = nullptr;
    eng::Node* items_ = nullptr;
    eng::Node* coinRow_ = nullptr;
    eng::Node* secondRow_ = nullptr;
    eng::Node* giftNode_ = nullptr;
    eng::Node* packPicture_ = nullptr;
    std::array<eng::Text*, kAmountLabels> amounts_{};
    eng::Text* giftAmount_ = nullptr;
    CoinsBonusRows rows_ = CoinsBonusRows::Plain;
    bool coinsGranted_ = false;
    bool closing_ = false;
};
