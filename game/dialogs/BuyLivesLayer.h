#pragma once
#include <array>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"
#include "game/dialogs/BuyLivesType.h"

namespace eng {
class Text;
class Timeline;
}  // namespace eng

class BuyLivesHost;

// The lives dialog of the map: three coin purchases of lives (refill, one more maximum life,
// unlimited lives), a life banked from the jackpot scene, the way to the map's free-coins
// panel, and a success panel after a purchase. The map hosts it (BuyLivesHost), performs the
// purchases and refreshes it on its one-second tick. Made once.
class BuyLivesLayer : public eng::Layer {
public:
    static constexpr int kJackpotLifeTag = 4;
    static constexpr int kFreeCoinsTag = 5;
    static constexpr float kCloseDelay = 0.25f;
    static constexpr int kCloseDelayTag = 921;

    static BuyLivesLayer* getInstance();
    // Releases the kept dialog; the next getInstance makes it afresh (tests).
    static void destroyInstance();
    bool init() override;

    void InitActAction();
    void show();
    // The map's refresh when lives change; both arguments are ignored.
    void updateLivesPanel(int unused1, int unused2);
    void updateLivesState();
    void updateFreeLivesButtons();
    void showBuyLivesOk(BuyLivesType type);
    // The close button's and the back key's close; while the success panel is up it closes
    // only that panel.
    void closeLayerAni();
    // The map's coin hook; this dialog shows no coins.
    void updateGoldNum() {}
    void updateLanguageTexts();

    void onBtnBuyLivesTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnBuyLivesOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type);

    bool isOpen() const { return isOpen_; }
    bool isSuccessPanelUp() const;
    eng::Node* getRoot() const { return root_; }
    eng::Widget* getBuyButton(BuyLivesType type) const { return buyButtons_[std::size_t(type)].button; }
    eng::Widget* getJackpotButton() const { return jackpotButton_; }
    eng::Widget* getFreeCoinsButton() const { return freeCoinsButton_; }
    eng::Widget* getCloseButton() const { return closeButton_; }
    eng::Widget* getOkButton() const { return okButton_; }
    eng::Node* getFullNote() const { return fullNote_; }
    eng::Node* getLivesIcon() const { return livesIcon_; }
    eng::Node* getJackpotBadge() const { return jackpotBadge_; }
    eng::Text* getJackpotCount() const { return jackpotCount_; }
    eng::Node* getSuccessVariant(int n) const { return successVariants_[std::size_t(n)]; }
    eng::Timeline* getSuccessTimeline() const { return successTimeline_; }
    // The labels a buy button shows: the available pair, or the unavailable pair.
    bool showsAvailableLabels(BuyLivesType type) const;

private:
    struct BuyButton {
        eng::Widget* button = nullptr;
        eng::Node* availablePrice = nullptr;
        eng::Node* availableLabel = nullptr;
        eng::Node* unavailablePrice = nullptr;
        eng::Node* unavailableLabel = nullptr;
        eng::Text* title = nullptr;
    };

    void findWidgets();
    void findBuyButtons(eng::Node* container);
    void findSlotFour(eng::Node* holder);
    void findSuccessPanel();
    void wireHandlers();
    void setBuyAvailable(BuyLivesType type, bool available);
    void showRefillPeriod();
    void spinDecorations(eng::Node* first, eng::Node* second, eng::Node* third);
    void useJackpotLife();
    void finishClose();
    BuyLivesHost* host() const;

    eng::Node* root_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Node* panel_ = nullptr;
    eng::Text* title_ = nullptr;
    eng::Widget* closeButton_ = nullptr;
    std::array<BuyButton, kBuyLivesTypeCount> buyButtons_{};
    eng::Widget* jackpotButton_ = nullptr;
    eng::Text* jackpotLabelOn_ = nullptr;
    eng::Text* jackpotLabelOff_ = nullptr;
    eng::Widget* freeCoinsButton_ = nullptr;
    eng::Text* freeCoinsLabelOn_ = nullptr;
    eng::Text* freeCoinsLabelOff_ = nullptr;
    eng::Node* jackpotBadge_ = nullptr;
    eng::Text* jackpotCount_ = nullptr;
    eng::Text* slotFourLabel_ = nullptr;
    eng::Text* slotFourNote_ = nullptr;
    eng::Node* livesIcon_ = nullptr;
    std::array<eng::Node*, 3> livesIconDecorations_{};
    eng::Node* fullNote_ = nullptr;
    eng::Text* fullNoteText_ = nullptr;
    eng::Node* successPanel_ = nullptr;
    eng::Timeline* successTimeline_ = nullptr;
    eng::Widget* okButton_ = nullptr;
    eng::Text* okLabel_ = nullptr;
    eng::Text* successText_ = nullptr;
    std::array<eng::Node*, 3> successVariants_{};
    std::array<eng::Node*, 3> successDecorations_{};
    bool isOpen_ = false;
};
