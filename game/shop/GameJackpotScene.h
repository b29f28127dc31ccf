#pragma once
#include <array>

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/Widget.h"
#include "game/common/PopupHost.h"

namespace eng {
class EventListenerTouchOneByOne;
class PhysicsWorld;
class Scene;
class SkeletonAnimation;
class Sprite;
class Text;
class Timeline;
}  // namespace eng

class CoinsData;
class PiggyBankSuccessLayer;
class StoreCoinsLayer;

// The peg-board bonus scene: a ball dropped from the top bounces through 42 pegs and moving
// obstacles into one of nine prize slots. Drops are free while free drops last, then cost 35
// coins. While it runs it is the host purchases are delivered to.
class GameJackpotScene : public eng::Layer, public PopupHost {
public:
    static constexpr float kGravity = -500;
    static constexpr int kLayoutEntry = 503;
    static constexpr int kPegs = 42;
    // A drop that has given no prize after this long ends and is given back.
    static constexpr float kDropTimeOut = 20;

    static eng::Scene* createScene();
    using eng::Layer::init;
    bool init(eng::PhysicsWorld* world);
    ~GameJackpotScene() override;

    // --- the board (GameJackpotScene.cpp) ---
    void onBtnDrop(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnBack(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnPrizeClose(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnStore(eng::Ref* sender, eng::Widget::TouchEventType type);
    void showStoreCoinsLayer();
    bool handleContact(eng::Node* a, eng::Node* b);
    void grantSlotPrize(int slot);
    void resetBall();
    void playPrizeParticles();
    void update(float dt) override;

    // --- the purchase host (GameJackpotSceneHost.cpp) ---
    void addGoldNum(int coins, bool silent, bool starterPack, bool firstPurchaseBonus, bool piggyBank) override;
    void grantPurchaseReward(int product) override;
    void updateGoldNum() override;
    void updateLanguageTexts() override;
    StoreCoinsLayer* getStoreCoinsLayer() const override { return storeLayer_; }
    void showCoinsBonusLayer();
    void closeCoinsBonusLayer();
    void onCoinsBonusClosed(CoinsBonusPopup* popup) override;
    // Nothing here opens the settings, language, rate or more-games popups.
    void closeSettingLayer() override {}
    bool isSettingPanelMoving() const override { return false; }
    void showLanguageLayer() override {}
    void onLanguageLayerClosed() override {}
    void showEvaluationLayer() override {}
    void showMoresGameLayer() override {}
    bool moresGameActualReady() const override { return false; }
    void updateRedDotNum(int n) override { (void)n; }

    // What tests and the dump look at.
    eng::PhysicsWorld* getPhysicsWorld() const { return world_; }
    eng::Node* getBall() const { return ball_; }
    eng::Node* getBoard() const { return board_; }
    eng::Node* getCup() const { return cup_; }
    eng::Widget* getDropButton() const { return dropButton_; }
    eng::Widget* getBackButton() const { return backButton_; }
    eng::Node* getPrizePanel() const { return prizePanel_; }
    eng::Node* getPaidGroup() const { return paidGroup_; }
    eng::Node* getFreeGroup() const { return freeGroup_; }
    eng::Node* getLitPeg(int i) const { return litPegs_[size_t(i - 1)]; }
    eng::Node* getPeg(int i) const { return pegs_[size_t(i - 1)]; }
    eng::Node* getPrizeImage(int n) const { return prizeImages_[size_t(n - 1)]; }
    eng::Node* getRewardNotice() const { return rewardNotice_; }
    CoinsBonusPopup* getCoinsBonusPopup() const { return bonusPopup_; }
    bool isPrizeGiven() const { return prizeGiven_; }
    bool isHoleLatched() const { return holeLatched_; }
    bool isDropRunning() const { return dropRunning_; }
    int getLastSlot() const { return lastSlot_; }
    int getBoosterRoll() const { return boosterRoll_; }

private:
    // Set-up, one step each.
    void findBoard();
    void showDropLabels();
    void addBodies();
    void startMovingParts();
    void findPrizePanel();
    void addAnimations();
    void listen();
    void adoptServices();
    void setUpRewardNotice();

    void releaseBall();
    void chargeDrop();
    void giveDropBack();
    void setPlayButtonsEnabled(bool enabled);
    void popIn(eng::Node* node);
    void checkHole();
    void runPurchaseSteps(float dt);
    void pulse(eng::Node* node);

    eng::PhysicsWorld* world_ = nullptr;
    eng::Node* root_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Node* top_ = nullptr;
    eng::Node* board_ = nullptr;
    eng::Widget* backButton_ = nullptr;
    eng::Widget* dropButton_ = nullptr;
    eng::Text* dropText_ = nullptr;
    eng::Node* paidGroup_ = nullptr;
    eng::Node* freeGroup_ = nullptr;
    eng::Text* freeCountLabel_ = nullptr;
    eng::Text* paidText_ = nullptr;
    eng::Text* freeText_ = nullptr;
    eng::Node* ball_ = nullptr;
    std::array<eng::Node*, kPegs> pegs_{};
    std::array<eng::Node*, kPegs> litPegs_{};
    eng::Node* cup_ = nullptr;
    eng::Node* prizePanel_ = nullptr;
    std::array<eng::Node*, 17> prizeImages_{};
    eng::Node* rays_ = nullptr;
    eng::Node* popImage_ = nullptr;
    eng::Text* panelTitle_ = nullptr;
    eng::Widget* prizeCloseButton_ = nullptr;
    eng::Text* coinsLabel_ = nullptr;
    eng::SkeletonAnimation* light_ = nullptr;
    StoreCoinsLayer* storeLayer_ = nullptr;
    CoinsData* coinsData_ = nullptr;
    PiggyBankSuccessLayer* piggyBankSuccessLayer_ = nullptr;
    eng::RefPtr<eng::EventListenerTouchOneByOne> touchSwallower_;

    bool prizeGiven_ = false;
    bool holeLatched_ = false;
    int lastSlot_ = -1;
    int boosterRoll_ = -1;
    float lastCupX_ = 0;
    int versions_ = 0;
    // The drop under way: released and not yet ended by a prize or the time-out, and what it
    // cost (a free drop, or coins).
    bool releasePending_ = false;
    bool dropRunning_ = false;
    bool dropWasFree_ = false;
    float dropSeconds_ = 0;

    // The purchase side: the reward notice, its mask, the coins bonus popup.
    eng::Node* rewardNotice_ = nullptr;
    eng::Node* noticeGroup_ = nullptr;
    eng::Node* noticeBackdrop_ = nullptr;
    eng::Sprite* mask_ = nullptr;
    CoinsBonusPopup* bonusPopup_ = nullptr;
};
