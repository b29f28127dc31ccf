#pragma once
#include <array>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {
class SkeletonAnimation;
class Sprite3D;
class Text;
class TextAtlas;
class Timeline;
}  // namespace eng

class LevelEndHost;

// The level-won screen over the level scene: one to three stars with their sounds and
// sparks, the score, seeds and feathers of the level counted up on their labels, a rewarded
// video that pays the seeds and feathers a second time (the x2 bonus), and next (to the map
// with gameBackType 1, through the level scene) or close (to the map with gameBackType 7).
// Made once; each win re-arms it in the new level scene, which calls runTime while it shows.
class GamePassLayer : public eng::Layer {
public:
    static constexpr float kCountUpInterval = 0.03f;
    static constexpr float kCountUpStart = 0.7f;
    static constexpr float kTickInterval = 0.06f;
    // From this level number on the close button and the x2 video are offered.
    static constexpr int kCloseFromLevel = 11;
    static constexpr int kX2RewardId = 25;

    static GamePassLayer* getInstance();
    // Releases the kept screen; the next getInstance makes it afresh (tests).
    static void destroyInstance();
    bool init() override;
    // A scene that goes away is no longer the host.
    void onExit() override;

    void setHostScene(LevelEndHost* host) { hostScene_ = host; }
    void InitActAction();
    // wonLevelIndex: the 0-based index of the level just won, as the level scene played it
    // (a negative value reads it back from the stored level id, which the board has moved on).
    void show(int wonLevelIndex, int stars, int seeds, bool passedBefore, int feathers);
    void updateCountUpLabels(float dt);
    void runTime();
    void restorePassPanel();
    void updateLanguageTexts();
    void showBonusPanel();

    void onBtnNextTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnBonusX2Touch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnCollectBonusTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void playStarSound();
    void showStarParticle();

    int getWonLevelIndex() const { return levelIndex_; }
    int getStars() const { return stars_; }
    int getSeedsTarget() const { return seedsTarget_; }
    int getFeathersTarget() const { return feathersTarget_; }
    float getRevealDelay() const { return revealDelay_; }
    bool isX2Pending() const { return x2Pending_; }
    bool isCounting() const { return scoreCounting_ || seedsCounting_ || feathersCounting_; }
    bool usesX2Panel() const;
    eng::Node* getRoot() const { return root_; }
    eng::Widget* getNextButton() const { return nextButton_; }
    eng::Widget* getX2NextButton() const { return x2NextButton_; }
    eng::Widget* getX2Button() const { return x2Button_; }
    eng::Widget* getCloseButton() const { return closeButton_; }
    eng::Widget* getCollectButton() const { return collectButton_; }
    eng::Node* getBonusPanel() const { return bonusPanel_; }
    eng::Node* getStarGroup(int k) const { return starGroups_[std::size_t(k - 1)]; }
    eng::Node* getHand() const { return hand_; }
    eng::TextAtlas* getScoreValue() const { return scoreValue_; }
    eng::TextAtlas* getSeedsValue() const { return seedsValue_; }
    eng::TextAtlas* getFeathersValue() const { return feathersValue_; }
    eng::Timeline* getTimeline() const { return timeline_; }

    // --- the booster-unlock popup (GamePassLayerUnlock.cpp) ---
    static constexpr int kUnlockLayout = 317;
    // The boosters a win may unlock, in the order they are decided.
    enum NewUnlock { kNewDeleteFive, kNewSparklingBlast, kNewFireball, kNewLightning, kNewAddBubbles, kNewUnlockCount };
    // The popup's thirteen booster icons, in the layout's order.
    enum UnlockIcon {
        kIconSuperSight, kIconSuperSwap, kIconParrot, kIconColorBubble, kIconDeath, kIconDarkPowers, kIconBadBoon,
        kIconSpare, kIconDeleteFive, kIconSparklingBlast, kIconFireball, kIconLightning, kIconAddBubbles, kIconCount
    };
    static constexpr int kNoIcon = -1;
    void showBoostersUnlockedLayer();
    void onBtnUnlockOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnUnlockVideoTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnUnlockCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void closeBoostersUnlockedLayer();
    void removeBoostersUnlockedLayer();
    bool isUnlockPending() const { return unlockPending_; }
    bool isNewUnlock(NewUnlock u) const { return newUnlocks_[std::size_t(u)]; }
    bool isUnlockVideoPending() const { return unlockVideoPending_; }
    eng::Node* getUnlockPopup() const { return unlockPopup_; }
    eng::Node* getUnlockIcon(UnlockIcon icon) const { return unlockIcons_[std::size_t(icon)]; }
    // The icon the popup shows (kNoIcon for none).
    int getShownUnlockIcon() const;
    eng::Widget* getUnlockOkButton() const { return unlockOk_; }
    eng::Widget* getUnlockVideoButton() const { return unlockVideo_; }
    eng::Widget* getUnlockCloseButton() const { return unlockClose_; }
    eng::Node* getUnlockVideoGroup() const { return unlockVideoGroup_; }

    // --- star gold for the piggy bank (GamePassLayerPiggyBank.cpp) ---
    static constexpr int kBankCapacity = 500;
    static constexpr int kBankFirstNotice = 300;
    // Flies one coin into the bank and books its gold as it lands.
    void runGoldAni(eng::Sprite3D* coin, float delay, int gold, int coinIndex);
    void runPiggyBankAni(float delay, int coins);
    int getBankCoins() const { return bankShown_; }
    int getStarGold(int k) const { return starGold_[std::size_t(k - 1)]; }
    eng::Sprite3D* getCoin(int k) const { return coins_[std::size_t(k - 1)]; }
    eng::Node* getCoinContainer() const { return coinContainer_; }
    eng::SkeletonAnimation* getPiggy() const { return piggy_; }
    eng::Node* getPiggyAnchor() const { return piggyAnchor_; }

private:
    void findWidgets();
    void findCounters();
    void addCharacters();
    void addX2Badge();
    void choosePanel();
    void sendOpeningStatistics();
    void playStarResult();
    void startReveal();
    void startCountUps();
    void addHand();
    void stopStarsAndCoins();
    void stepCounter(eng::TextAtlas* label, bool& counting, int target, int kind);
    void payX2Bonus();
    void removeBonusPanel();
    // Next and close each leave the level once; the first one pressed wins.
    bool beginLeaving();
    LevelEndHost* host() const;

    // The booster-unlock popup (GamePassLayerUnlock.cpp).
    void decideUnlocks();
    void findUnlockWidgets();
    void chooseUnlockIcon();
    void payUnlockVideo();
    // Star gold for the piggy bank (GamePassLayerPiggyBank.cpp).
    void addCoins();
    void addPiggy();
    void prepareStarGold();
    // The coins fly on the first win of a level with the bank open; they add their time to
    // the reveal.
    void flyStarGold(float revealDelayWithGold);
    void bookPiggyBank();
    void stopPiggyAndCoins();

    eng::Node* root_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Node* mainPanel_ = nullptr;
    eng::Node* plainPanel_ = nullptr;
    eng::Timeline* plainTimeline_ = nullptr;
    eng::Widget* nextButton_ = nullptr;
    eng::Text* nextLabel_ = nullptr;
    eng::Node* x2Panel_ = nullptr;
    eng::Timeline* x2Timeline_ = nullptr;
    eng::Widget* x2Button_ = nullptr;
    eng::Text* x2Label_ = nullptr;
    eng::Widget* x2NextButton_ = nullptr;
    eng::Text* x2NextLabel_ = nullptr;
    eng::Widget* closeButton_ = nullptr;
    std::array<eng::Node*, 3> starGroups_{};
    std::array<eng::Node*, 3> innerStars_{};
    eng::Node* starParticles_ = nullptr;
    eng::Node* characters_ = nullptr;
    eng::Text* scoreTitle_ = nullptr;
    eng::TextAtlas* scoreValue_ = nullptr;
    eng::TextAtlas* seedsValue_ = nullptr;
    eng::Node* feathersTitle_ = nullptr;
    eng::TextAtlas* feathersValue_ = nullptr;
    eng::Text* furtherLabel_ = nullptr;
    eng::Node* piggyGroup_ = nullptr;
    eng::TextAtlas* bankCoins_ = nullptr;
    eng::Node* bonusPanel_ = nullptr;
    eng::Timeline* bonusTimeline_ = nullptr;
    eng::Node* bonusShownPart_ = nullptr;
    eng::Widget* collectButton_ = nullptr;
    eng::Node* hand_ = nullptr;
    LevelEndHost* hostScene_ = nullptr;

    int levelIndex_ = 0;
    int stars_ = 0;
    int scoreTarget_ = 0;
    int seedsTarget_ = 0;
    int feathersTarget_ = 0;
    int starSoundIndex_ = 0;
    int starParticleIndex_ = 0;
    float revealDelay_ = 1;
    float tickTime_ = 0;
    bool scoreCounting_ = false;
    bool seedsCounting_ = false;
    bool feathersCounting_ = false;
    bool tickOn_ = false;
    bool x2Pending_ = false;
    bool daily_ = false;
    bool leaving_ = false;

    // The booster-unlock popup.
    std::array<bool, kNewUnlockCount> newUnlocks_{};
    bool unlockPending_ = false;
    bool unlockVideoPending_ = false;
    eng::Node* unlockPopup_ = nullptr;
    eng::Timeline* unlockTimeline_ = nullptr;
    eng::Widget* unlockOk_ = nullptr;
    eng::Text* unlockOkLabel_ = nullptr;
    eng::Widget* unlockClose_ = nullptr;
    eng::Node* unlockVideoGroup_ = nullptr;
    eng::Widget* unlockVideo_ = nullptr;
    std::array<eng::Node*, 3> unlockMarks_{};
    std::array<eng::Node*, kIconCount> unlockIcons_{};

    // Star gold and the piggy bank.
    std::array<int, 3> starGold_{};
    int bankShown_ = 0;
    eng::Node* coinContainer_ = nullptr;
    std::array<eng::Sprite3D*, 3> coins_{};
    eng::Node* piggyAnchor_ = nullptr;
    eng::SkeletonAnimation* piggy_ = nullptr;
};
