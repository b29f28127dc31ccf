#pragma once
#include <array>
#include <functional>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"
#include "game/dialogs/BoosterRow.h"
#include "game/dialogs/ShowBuyToolType.h"

namespace eng {
class SkeletonAnimation;
class Text;
class TextAtlas;
class Timeline;
}  // namespace eng

class LevelStartHost;

// The level-start dialog on the map: the level number (or the daily-challenge title), the
// stars already won on it, the hard-level mark, the row of pre-level boosters the level
// allows, the video offers beside the play button, the character button and close. Play
// enters the level scene through the loading scene, or opens the lives dialog when no life is
// left. The map is its host (LevelStartHost) and forwards its per-frame update while open.
class GamePlayLayer : public eng::Layer {
public:
    static constexpr int kOpenEnd = 65;
    static constexpr int kIdleEnd = 203;
    static constexpr int kCloseStart = 262;
    static constexpr int kCloseEnd = 284;
    static constexpr float kCloseDelay = 1.0f / 3;
    // The first-use step runs this long after the dialog opens.
    static constexpr float kFirstUseDelay = 1.0f / 3;
    // Below this current level index the dialog is built as the beginner panel.
    static constexpr int kBeginnerPanelBelow = 12;
    // Up to this current level index the boosters are not shown yet.
    static constexpr int kLastBeginnerLevel = 9;
    static constexpr int kVideoOfferFrom = 20;

    // The dialog kept for the life of the process (the map uses it from highest level 12 on).
    static GamePlayLayer* getInstance();
    // Releases the kept dialog; the next getInstance makes it afresh (tests).
    static void destroyInstance();
    bool init() override;

    // Re-arms the dialog each time a map takes it: fresh timelines at frame 0, hidden, closed.
    void InitActAction();
    void show(bool afterReplay, bool isDaily);
    // The last step of the opening (kFirstUseDelay after show).
    void showFirstUseGuides();
    // Per frame while open: pays out a rewarded video asked for here.
    void updateTime(float dt);
    void updateLanguageTexts();
    void disablePlayButtons();
    // The back key's close: no host message, no booster spent.
    void closeLayerAni();

    void onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnPlayTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnFreeBoosterVideoTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnAddBubblesVideoTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnCharacterTouch(eng::Ref* sender, eng::Widget::TouchEventType type);

    bool isOpen() const { return isOpen_; }
    bool isDaily() const { return isDaily_; }
    bool isBeginnerPanel() const { return beginnerPanel_; }
    bool isGiftBusy() const { return giftBusy_; }
    void setGiftBusy(bool busy) { giftBusy_ = busy; }
    bool isCharacterTapped() const { return characterTapped_; }
    bool isAddBubblesVideoPending() const { return addBubblesVideoPending_; }
    bool isFreeBoosterVideoPending() const { return freeBoosterVideoPending_; }
    const BoosterRow& getBoosterRow() const { return row_; }
    eng::Node* getRoot() const { return root_; }
    eng::Node* getPanel() const { return panel_; }
    eng::Widget* getBoosterButton(PreLevelBooster booster) const;
    eng::Node* getBoosterNode(PreLevelBooster booster) const;
    eng::Widget* getPlayButton() const { return playButton_; }
    eng::Widget* getCloseButton() const { return closeButton_; }
    eng::Timeline* getTimeline() const { return timeline_; }

    // --- first-use guides and hard-level skulls (GamePlayLayerGuides.cpp) ---
    // A booster's first-use guide: the current level id that shows it, the stored flag that
    // says it was shown, the free key that makes it unneeded (none for the swap), where the
    // finger points, the guide's text.
    struct FirstUseGuide {
        int levelId;
        PreLevelBooster booster;
        const char* shownKey;
        const char* freeKey;
        float fingerX, fingerY;
        int textId;
    };
    // The guide the dialog shows now: only for a booster the row offers, once per installation.
    static const FirstUseGuide* firstUseGuideFor(int levelId, const BoosterRow& row);
    void showGuideOverlay();
    void removeFeedbackLayerGuide();
    void onBtnHardSkullTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    // The toggle's guide step: a tap on the booster whose guide is up makes it free for the
    // next level and ends the guide; true when the tap was spent so.
    bool takeGuideStep(PreLevelBooster booster);
    bool isGuideArmed(PreLevelBooster booster) const { return guideBooster_[std::size_t(booster)]; }
    eng::Node* getGuideOverlay() const { return guideOverlay_; }
    eng::SkeletonAnimation* getGuideFinger() const { return guideFinger_; }
    eng::Text* getGuideText() const { return guideText_; }
    eng::SkeletonAnimation* getSkull(int tag) const { return skulls_[tag == 1 ? 0 : 1]; }
    eng::Node* getHardBadge() const { return hardBadge_; }
    // --- the booster row: toggles, free periods and the question mark
    // (GamePlayLayerBoosterRow.cpp) ---
    static constexpr int kQuestionMarkPeriod = 3600;
    static constexpr int kQuestionMarkRewardId = 21;
    void onBtnSightTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnSwapTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnBadBoonTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnDeathTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnDarkPowersTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnAddBubblesTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnLightningTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnQuestionMarkTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    // The toggle of one booster, as its button's touch end does.
    void toggleBooster(PreLevelBooster booster);
    void updateFreeToolPeriod();
    void updatePlayToolFreeState();
    void updateToolStateAfterBuy(ShowBuyToolType kind, int packTag);
    void setQuestionMarkState(bool active);
    bool checkBVideo() const;
    void showToolType();
    void updateFreeBoosterMarks();
    // The guide step: a first-use guide arms it and gets the next tap of its booster before the
    // toggle does (true: the tap was the guide's). grantFreeBooster is what such a tap gives.
    void setGuideStep(std::function<bool(PreLevelBooster)> step) { guideStep_ = std::move(step); }
    void grantFreeBooster(PreLevelBooster booster);
    bool isBoosterSelected(PreLevelBooster b) const { return boosterSelected_[std::size_t(b)]; }
    bool isFreePeriodRunning() const { return freePeriodRunning_; }
    bool isQuestionMarkActive() const { return questionMarkActive_; }
    bool isQuestionMarkVideoPending() const { return questionMarkVideoPending_; }
    eng::Text* getQuestionMarkCountdown() const { return questionMarkCountdown_; }
    eng::Node* getFreeBadge(PreLevelBooster b) const { return rowMarks_[std::size_t(b)].freeBadge; }
    eng::Node* getSelectedMark(PreLevelBooster b, int i) const { return rowMarks_[std::size_t(b)].selected[std::size_t(i)]; }
    eng::TextAtlas* getCountLabel(PreLevelBooster b) const { return rowMarks_[std::size_t(b)].count; }
    eng::Widget* getQuestionMarkButton() const { return questionMarkButton_; }

private:
    struct BoosterWidgets {
        eng::Node* node = nullptr;
        eng::Widget* button = nullptr;
        eng::Node* icon = nullptr;
        eng::Node* countHolder = nullptr;
    };

    void findWidgets();
    void findBoosterWidgets();
    void wireHandlers();
    void addCharacterFaces();
    void addVideoBadge(eng::Widget* button, float scale);
    void enableOpeningButtons();
    void playOpening();
    void showLevelAndStars(int currentLevel, int shownLevel);
    void clearPreLevelChoices();
    void layOutBoosterRow(int currentLevel);
    void showTitle(int currentLevel, int shownLevel);
    void showStars(int stars);
    void showCharacter(int currentLevel);
    void placeByLevel(int currentLevel);
    void showBeginnerCounter(int currentLevel);
    void showPlayOffer(int currentLevel);
    void placePlayHolder(int currentLevel);
    void showDailyTitle();
    void startClose();
    void finishClose();
    // The lives check of play and of the add-bubbles video: false (and the lives dialog opens)
    // when no life is left outside an unlimited-lives period.
    bool hasLifeToPlay();
    void leaveForLevel();
    void payAddBubblesVideo();
    void payFreeBoosterVideo();
    LevelStartHost* host() const;
    // The guides' and skulls' own steps (GamePlayLayerGuides.cpp).
    void setUpHardSkulls();
    void showHardSkulls(bool shown);
    void openHardSkulls();
    void placeHardSkulls(bool besideVideoOffer);
    bool showBoosterGuide(int currentLevel);

    // The booster row (GamePlayLayerBoosterRow.cpp).
    struct BoosterRowMarks {
        std::array<eng::Node*, 2> selected{};
        eng::Node* addBadge = nullptr;
        eng::TextAtlas* count = nullptr;
        eng::Node* freeBadge = nullptr;
    };
    void findBoosterRowWidgets();
    void wireBoosterRowHandlers();
    void showCountLabels();
    void showSelected(PreLevelBooster b, bool selected);
    void showQuestionMarkOnOpen();
    void runQuestionMarkFrame();
    void payQuestionMarkVideo();
    void writeQuestionMarkCountdown(int secs);
    int questionMarkSecondsLeft() const;
    bool isFreeKeySet(PreLevelBooster b) const;

    eng::Node* root_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Node* panel_ = nullptr;
    eng::Widget* closeButton_ = nullptr;
    eng::Node* playHolder_ = nullptr;
    eng::Widget* playButton_ = nullptr;
    eng::Text* playLabel_ = nullptr;
    eng::Node* videoPlayPanel_ = nullptr;
    eng::Timeline* videoPanelTimeline_ = nullptr;
    eng::Widget* secondPlayButton_ = nullptr;
    eng::Widget* freeBoosterVideoButton_ = nullptr;
    eng::Text* freeBoosterVideoLabel_ = nullptr;
    eng::Widget* addBubblesVideoButton_ = nullptr;
    eng::Text* addBubblesVideoLabel_ = nullptr;
    std::array<eng::Node*, 3> earnedStars_{};
    std::array<eng::Node*, 3> starHolders_{};
    eng::Text* levelLabel_ = nullptr;
    eng::TextAtlas* levelNumber_ = nullptr;
    eng::Node* dailyTitle_ = nullptr;
    eng::Node* titleBackground_ = nullptr;
    std::array<eng::Node*, 3> hardDecorations_{};
    std::array<BoosterWidgets, kPreLevelBoosterCount> boosters_{};
    std::array<eng::Text*, kPreLevelBoosterCount> freeBadgeLabels_{};
    eng::Node* questionMarkHolder_ = nullptr;
    eng::Widget* questionMarkButton_ = nullptr;
    eng::Widget* characterButton_ = nullptr;
    eng::Node* characterGroup_ = nullptr;
    eng::Node* characterLight_ = nullptr;
    eng::SkeletonAnimation* playFace_ = nullptr;
    eng::SkeletonAnimation* beginnerPlayFace_ = nullptr;
    eng::Node* beginnerFace_ = nullptr;
    eng::TextAtlas* sightCount_ = nullptr;
    eng::Node* beginnerCounter_ = nullptr;
    eng::Node* beginnerCounterInner_ = nullptr;
    eng::Node* beginnerCounterBox_ = nullptr;
    eng::TextAtlas* beginnerNumber_ = nullptr;
    eng::Node* noteBackground_ = nullptr;
    eng::Text* noteText_ = nullptr;
    eng::Text* hintText_ = nullptr;
    eng::Node* playDecoration_ = nullptr;
    eng::Node* giftPanel_ = nullptr;
    eng::Timeline* questionMarkIdle_ = nullptr;
    std::array<eng::Timeline*, kPreLevelBoosterCount> boosterIdle_{};

    BoosterRow row_;
    std::array<bool, kPreLevelBoosterCount> boosterSelected_{};
    bool beginnerPanel_ = false;
    bool isDaily_ = false;
    bool isOpen_ = false;
    bool giftBusy_ = false;
    bool characterTapped_ = false;
    bool addBubblesVideoPending_ = false;
    bool freeBoosterVideoPending_ = false;
    bool giftVideoPending_ = false;
    int questionMarkStart_ = 0;
    bool freePeriodRunning_ = false;
    int freePeriodLength_ = 0;

    // First-use guides and hard-level skulls.
    eng::Node* guideOverlay_ = nullptr;
    eng::Timeline* guideTimeline_ = nullptr;
    eng::Text* guideText_ = nullptr;
    eng::Node* guideFreeLabel_ = nullptr;
    eng::SkeletonAnimation* guideFinger_ = nullptr;
    std::array<bool, kPreLevelBoosterCount> guideBooster_{};
    eng::Node* hardBadge_ = nullptr;
    std::array<eng::Widget*, 2> skullButtons_{};
    std::array<eng::SkeletonAnimation*, 2> skulls_{};
    // The booster row's state.
    int freePeriodStart_ = 0;
    bool questionMarkActive_ = false;
    bool questionMarkVideoPending_ = false;
    std::array<BoosterRowMarks, kPreLevelBoosterCount> rowMarks_{};
    eng::Text* questionMarkCountdown_ = nullptr;
    eng::Widget* questionMarkInner_ = nullptr;
    eng::Node* questionMarkIcon_ = nullptr;
    std::array<eng::Node*, 3> questionMarkParts_{};  // entries 399, 401, 404
    eng::Timeline* questionMarkTimeline_ = nullptr;
    std::function<bool(PreLevelBooster)> guideStep_;
};
