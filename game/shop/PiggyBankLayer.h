#pragma once
#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {
class Text;
class Timeline;
}  // namespace eng

// The piggy bank: it fills as levels are won and can be bought through the host from 300
// coins (the purchase adds its coins). Made once and kept; the host scene attaches it.
class PiggyBankLayer : public eng::Layer {
public:
    static constexpr int kLayoutEntry = 794;
    static constexpr int kBuyableFrom = 300;
    static constexpr int kFull = 500;

    static PiggyBankLayer* getInstance();
    static void destroyInstance();
    bool init() override;

    void InitActAction();
    // The int is not used: the bank's own state decides what shows.
    void show(int unused = 0);
    void resetPiggyBankState();
    void updateLanguageTexts();

    void onBtnBuyPiggyBank(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type);
    void finishClose();

    bool isOpen() const { return isVisible(); }
    eng::Widget* getBuyButton() const { return buyButton_; }
    eng::Widget* getFirstBuyButton() const { return firstBuyButton_; }
    eng::Node* getBuyView() const { return buyView_; }
    eng::Node* getFirstView() const { return firstView_; }
    eng::Text* getMessage() const { return buyMessage_; }
    eng::Text* getFullText() const { return fullText_; }
    eng::Text* getTitle() const { return title_; }
    eng::Text* getLockedText() const { return lockedText_; }

private:
    void setBuyable(bool buyable);

    eng::Node* root_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Widget* closeButton_ = nullptr;
    eng::Text* title_ = nullptr;
    eng::Node* buyView_ = nullptr;
    eng::Node* firstView_ = nullptr;
    eng::Widget* buyButton_ = nullptr;
    eng::Text* priceText_ = nullptr;
    eng::Node* priceMark_ = nullptr;
    eng::Text* lockedText_ = nullptr;
    eng::Text* lockedNote_ = nullptr;
    eng::Text* coinsLabel_ = nullptr;
    eng::Text* fullText_ = nullptr;
    eng::Text* buyMessage_ = nullptr;
    eng::Widget* firstBuyButton_ = nullptr;
    eng::Text* firstText_ = nullptr;
    eng::Text* firstMessage_ = nullptr;
};
