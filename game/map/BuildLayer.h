#pragma once
#include <array>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {
class ParticleSystem;
class ProgressTimer;
class ScrollView;
class SkeletonAnimation;
class Sprite;
class Text;
class Timeline;
}  // namespace eng

// The building game, the panel left of the map panel: experience won in levels fills one
// building after another, 24 of them in six rows of four on a scrolling ground; a full bar
// lets the player build, the next site takes what was left over, and every building unlocks
// a piece of clothing. One for the whole run: each map takes it from the map before.
class BuildLayer : public eng::Layer {
public:
    static constexpr int kLayoutEntry = 75;
    static constexpr int kWorkerTimelineEntry = 76;
    static constexpr int kFlyStarCount = 10;

    static BuildLayer* getInstance();
    static void destroyInstance();

    bool init() override;
    // Rebuilds its timelines and forgets the last showing's effects; hidden.
    void InitActAction();
    // Refreshes everything from the store and shows the panel (the arguments are not used).
    void show(int mode, float delay, int target);
    void onBtnOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnCoinsPlusTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    // The dress-up key of the n-th finished building becomes owned.
    static void unlockClothesItem(int n);

    // --- state, for the map and for tests ---
    int getShowCount() const { return showCount_; }
    int getStep() const { return step_; }
    bool isAllBuilt() const { return allBuilt_; }
    int getStepThreshold() const { return stepThreshold_; }
    float getPercent() const { return percent_; }
    int getPool() const { return pool_; }
    int getPoolLabelValue() const { return poolLabelValue_; }
    bool isShowing() const { return showing_; }
    bool isPoolCounting() const { return poolCounting_; }
    bool isBuilding() const { return building_; }
    bool hasReadyParticles() const { return readyParticles_[0] != nullptr; }
    eng::Node* getFingerHint() const;
    eng::Widget* getBuildButton() const { return buildButton_; }
    eng::Node* getWorkerPanel() const { return workerPanel_; }
    eng::Node* getCheckMark() const { return checkMark_; }
    eng::Text* getPercentLabel() const { return percentLabel_; }
    eng::Text* getPoolLabel() const { return poolLabel_; }
    eng::Text* getCounterLabel() const { return counterLabel_; }
    eng::ProgressTimer* getProgressRing() const { return progressRing_; }
    eng::ScrollView* getScrollView() const { return scrollView_; }
    eng::Node* getFinishedBuilding(int i) const { return finished_[static_cast<std::size_t>(i)]; }
    eng::Node* getSiteMarker(int i) const { return markers_[static_cast<std::size_t>(i)]; }
    eng::Node* getRowDecoration(int row, int which) const;
    eng::Sprite* getFlyStar(int i) const { return flyStars_[static_cast<std::size_t>(i)]; }

private:
    void initBuildArea();
    void layoutBuildSites();
    void showGroundForStep();
    void showReadyParticles();
    void showReadyState();
    void stepProgressRing();
    void playBuildWork();
    void playBuildParticles(eng::Vec2 pos);
    void completeBuildStep();
    void applyPoolToStep(int a);
    void pourPoolExperience();
    void stepPoolLabel();
    void refreshMap();
    void setPercentText(float percent);
    void setPoolLabelValue(int value);
    eng::Node* currentRow() const;
    eng::Vec2 sitePosition(int i) const { return slots_[static_cast<std::size_t>(i)]; }

    int showCount_ = 0;
    int step_ = 0;
    bool allBuilt_ = false;
    int stepThreshold_ = 0;
    float percent_ = 0;
    int pool_ = 0;
    int poolLabelValue_ = 0;
    bool showing_ = false;
    bool poolCounting_ = false;
    bool building_ = false;

    eng::Node* layout_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Widget* closeButton_ = nullptr;
    eng::Node* coinGroup_ = nullptr;
    eng::Widget* coinPlus_ = nullptr;
    eng::Text* coinLabel_ = nullptr;
    eng::Node* poolGroup_ = nullptr;
    eng::Text* poolLabel_ = nullptr;
    eng::Node* area_ = nullptr;
    eng::ScrollView* scrollView_ = nullptr;
    std::array<eng::Node*, 6> rows_{};
    std::array<eng::Node*, 12> decorations_{};  // icon8 and icon7 of each row
    std::array<eng::Node*, 24> sites_{};
    std::array<eng::Node*, 24> finished_{};
    std::array<eng::Node*, 24> markers_{};
    std::array<eng::Vec2, 24> slots_{};
    eng::Node* workerPanel_ = nullptr;
    eng::Timeline* workerTimeline_ = nullptr;
    eng::Widget* buildButton_ = nullptr;
    eng::Node* ringAnchor_ = nullptr;
    eng::Node* checkMark_ = nullptr;
    eng::Text* percentLabel_ = nullptr;
    eng::ProgressTimer* progressRing_ = nullptr;
    eng::Text* counterLabel_ = nullptr;
    eng::Text* caption_ = nullptr;
    std::array<eng::Sprite*, kFlyStarCount> flyStars_{};
    bool flyStarsMade_ = false;
    std::array<eng::ParticleSystem*, 3> readyParticles_{};
    eng::SkeletonAnimation* fingerHint_ = nullptr;
};
