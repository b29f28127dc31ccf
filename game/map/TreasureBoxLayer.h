#pragma once
#include <array>
#include <string>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {
class SkeletonAnimation;
class Text;
class Timeline;
}  // namespace eng

class MapLevelLayer;

// What the box popup shows.
enum class TreasureBoxMode : int {
    Preview = 0,      // the star box is not full: what it holds and a play button
    StarBoxOpen = 1,  // a full star box to open and collect
    LevelBox = 2,     // the level box: countdown, coin and video buttons
};

// The map's box popup: it shows the star box or the level box, plays its opening, shows what
// it holds and hands the granting back to the map, its only host. Made once and kept.
class TreasureBoxLayer : public eng::Layer {
public:
    static constexpr int kLayoutEntry = 231;
    static constexpr int kLevelBoxCoins = 60;
    static constexpr int kOpenPrice = 30;
    static constexpr int kVideoReward = 13;

    static TreasureBoxLayer* getInstance();
    static void destroyInstance();

    bool init() override;
    void InitActAction();
    void show(int mode, eng::Vec2 unused);
    // The tick: a watched video for the level box, and the closed star box's idle turns.
    void runtime();
    // The countdown as the map reads it; `free`: it is over and the coin button opens free.
    void updateBoxTimeText(const std::string& text, bool free);
    void updateLanguageTexts();
    void onBtnCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnPlayTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnCoinOpenTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnVideoOpenTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnClaimTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBoxOpenTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void openLevelViewAni();
    void closeAni();
    void hidePopup();

    // --- state, for the map and for tests ---
    int getMode() const { return mode_; }
    int getShownMode() const { return shownMode_; }
    int getRowIndex() const { return rowIndex_; }
    bool isVideoPending() const { return videoPending_; }
    bool isOpenFree() const { return openFree_; }
    bool isBoxOpened() const { return boxOpened_; }
    bool isShowing() const { return showing_; }
    bool isIdleEnabled() const { return idleEnabled_; }
    float getIdleTimer() const { return idleTimer_; }
    int getLevelBoxCoins() const { return levelBoxCoins_; }
    eng::Node* getMainPanel() const { return mainPanel_; }
    eng::Node* getOpenPanel() const { return openPanel_; }
    eng::Node* getRewardRow() const { return rewardRow_; }
    eng::Node* getLevelView() const { return levelView_; }
    eng::Widget* getBoxButton() const { return boxButton_; }
    eng::Widget* getCoinButton() const { return coinButton_; }
    eng::Widget* getVideoButton() const { return videoButton_; }
    eng::Widget* getClaimButton() const { return claimButton_; }
    eng::Widget* getCloseButton() const { return openClose_; }
    eng::Widget* getPlayButton() const { return playButton_; }
    eng::Node* getTimerPanel() const { return timerPanel_; }
    eng::Text* getTimerText() const { return timerText_; }
    eng::Node* getFreeCaption() const { return freeCaption_; }
    eng::Text* getSlotAmount(int slot) const { return slotAmounts_[static_cast<std::size_t>(slot - 1)]; }
    // The icon of kind k (1 to 9) in slot s (1 to 3).
    eng::Node* getSlotIcon(int slot, int kind) const;
    eng::SkeletonAnimation* getIdleStarBox() const { return idleStarBox_; }

private:
    MapLevelLayer* host() const;
    void findWidgets();
    void makeBoxes();
    void showCoinFree(bool free);
    void playFrames(int from, int to);
    void openLevelBoxPaid();
    void burstAt(const std::string& file, eng::Vec2 at, float delay, bool sound);
    void fireworksOver(float x, float xl, float xr, float delay);
    void popClaimIn(float delay);

    int mode_ = 0;
    int shownMode_ = 0;
    int rowIndex_ = 0;
    bool videoPending_ = false;
    bool openFree_ = false;
    bool boxOpened_ = false;
    float idleTimer_ = 0;
    bool idleEnabled_ = false;
    bool showing_ = false;
    int levelBoxCoins_ = kLevelBoxCoins;

    eng::Node* layout_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Node* mainPanel_ = nullptr;
    eng::Widget* mainClose_ = nullptr;
    eng::Widget* playButton_ = nullptr;
    eng::Node* boxAnchor_ = nullptr;
    eng::Node* openPanel_ = nullptr;
    eng::Node* rewardRow_ = nullptr;
    std::array<eng::Node*, 3> slots_{};
    std::array<eng::Text*, 3> slotAmounts_{};
    std::array<eng::Node*, 3> slotLights_{};
    std::array<std::array<eng::Node*, 9>, 3> slotIcons_{};
    eng::Node* levelView_ = nullptr;
    eng::Text* levelCoinsLabel_ = nullptr;
    eng::Node* levelCoinsLight_ = nullptr;
    eng::Widget* boxButton_ = nullptr;
    eng::Widget* coinButton_ = nullptr;
    eng::Node* freeCaption_ = nullptr;
    eng::Node* coinCaption_ = nullptr;
    eng::Node* coinPrice_ = nullptr;
    eng::Widget* videoButton_ = nullptr;
    eng::Widget* openClose_ = nullptr;
    eng::Widget* claimButton_ = nullptr;
    eng::Text* claimCaption_ = nullptr;
    eng::Node* timerPanel_ = nullptr;
    eng::Text* timerText_ = nullptr;
    eng::SkeletonAnimation* idleStarBox_ = nullptr;
    eng::SkeletonAnimation* idleLevelBox_ = nullptr;
    eng::SkeletonAnimation* openStarBox_ = nullptr;
    eng::SkeletonAnimation* openLevelBox_ = nullptr;
    eng::SkeletonAnimation* previewBox_ = nullptr;
};
