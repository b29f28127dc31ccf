#pragma once
#include <array>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {
class Text;
class Timeline;
}  // namespace eng

class LevelEndHost;

// The last screen of a lost level, over the level scene: the characters in their losing
// poses, five hearts with the life just lost breaking, retry (a replay through the level
// scene, 0.5 s after the press) and back to the map. Made once; each loss re-arms it in the
// new level scene, its host (LevelEndHost).
class GameLoseLayer : public eng::Layer {
public:
    static constexpr int kHeartCount = 5;
    static constexpr float kReplayDelay = 0.5f;
    static constexpr int kReplayTag = 575;

    static GameLoseLayer* getInstance();
    // Releases the kept screen; the next getInstance makes it afresh (tests).
    static void destroyInstance();
    bool init() override;
    // Leaving the scene cancels a replay still waiting: it must not reach a scene that is gone.
    void onExit() override;

    void InitActAction();
    void show(int unused);
    void requestReplay();

    void onBtnRetryTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnBackToMapTouch(eng::Ref* sender, eng::Widget::TouchEventType type);

    eng::Node* getRoot() const { return root_; }
    eng::Node* getPanel() const { return panel_; }
    eng::Widget* getRetryButton() const { return retryButton_; }
    eng::Widget* getBackButton() const { return backButton_; }
    eng::Node* getFullHeart(int k) const { return fullHearts_[std::size_t(k - 1)]; }
    eng::Node* getLosingHeart(int k) const { return losingHearts_[std::size_t(k - 1)]; }
    bool isReplayPending() const;

private:
    void addCharacters(eng::Node* group);
    void showHearts(int lives);
    void cancelReplay();
    LevelEndHost* host() const;

    eng::Node* root_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Node* panel_ = nullptr;
    eng::Widget* backButton_ = nullptr;
    eng::Widget* retryButton_ = nullptr;
    eng::Text* titleText_ = nullptr;
    eng::Text* messageText_ = nullptr;
    eng::Text* retryLabel_ = nullptr;
    std::array<eng::Node*, kHeartCount> fullHearts_{};
    std::array<eng::Node*, kHeartCount> losingHearts_{};
};
