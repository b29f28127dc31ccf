// The level-start dialog's first-use guides, which point at a newly available pre-level booster
// and make it free for the level at its first tap, and the skulls of the hard levels.
#include <array>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/dialogs/GamePlayLayer.h"
#include "game/dialogs/HardLevels.h"
#include "game/dialogs/LevelStartHost.h"

using dialog::child;
using dialog::setShown;

namespace {

constexpr int kOverlayLayout = 480;
constexpr int kOverlayOrder = 10;
constexpr int kRaisedOrder = 100;
constexpr int kFingerOrder = 100;
constexpr float kRemoveDelay = 1.0f / 3;

namespace entry {
constexpr int maskHolder = 481, mask = 482, pointer = 484, freeLabel = 485, characterButton = 486, giftButton = 487;
constexpr int textBox = 136, text = 141, catPlace = 147;
constexpr int hardBadge = 378, leftSkullButton = 381, rightSkullButton = 382, leftSkullHolder = 383;
}  // namespace entry

constexpr const char* kSkullSkeleton = "thi_hardly/thi_nervous/skull.skel";
constexpr const char* kSkullAtlas = "thi_hardly/thi_nervous/skull.atlas";

// Each row holds the level, the booster, the key that records the guide as shown, the booster's
// free key or null, the finger's x and y, and the text id. A level appears once, so the search can
// stop at its first match.
constexpr std::array<GamePlayLayer::FirstUseGuide, 6> kGuides = {{
    {16, PreLevelBooster::Swap, "bShowSwapGuide", nullptr, 163, 486, 462},
    {19, PreLevelBooster::Lightning, "bShowLightningGuide", "btn_lightning_free", 300, 486, 463},
    {23, PreLevelBooster::ExtraBubbles, "BuyShowAdd3BubblesGuide", "btn_add_bubble_free", 433, 486, 398},
    {71, PreLevelBooster::BadBoon, "bShowBadBoonGuide", "btn_badboon_free", 300, 486, 464},
    {91, PreLevelBooster::Death, "bShowDeathGuide", "btn_death_free", 427, 486, 466},
    {161, PreLevelBooster::DarkPowers, "bShowDarkPowersGuide", "btn_dark_powers_free", 427, 486, 465},
}};

}  // namespace

// Finds the guide due at this level, or null. At level 19 that is Lightning's, unless it was shown
// before, the booster is already free or the row does not offer it; level 20 has none. It just
// reads settings, so asking does not use the guide up.
const GamePlayLayer::FirstUseGuide* GamePlayLayer::firstUseGuideFor(int levelId, const BoosterRow& row) {
    for (const FirstUseGuide& guide : kGuides) {
        if (guide.levelId != levelId) continue;
        const bool shown = getBoolSetting(guide.shownKey, 0);
        const bool alreadyFree = guide.freeKey && getBoolSetting(guide.freeKey, 0);
        // A booster the row leaves off is not on screen: no guide points at it.
        return row.isOffered(guide.booster) && !shown && !alreadyFree ? &guide : nullptr;
    }
    return nullptr;
}

// One third of a second after show: the booster guide of the level, the small promotion
// button when no guide is up, the skulls of a hard level and the idle loops of the buttons.
void GamePlayLayer::showFirstUseGuides() {
    // Forgets a guide from an earlier opening that was left untapped, so takeGuideStep cannot act
    // on it.
    guideBooster_.fill(false);
    // Puts the boosters back at order 1, which also lowers one that an earlier guide raised. Sight
    // keeps the order it has.
    for (int i = 0; i < kPreLevelBoosterCount; ++i) {
        if (static_cast<PreLevelBooster>(i) != PreLevelBooster::Sight && boosters_[std::size_t(i)].node) {
            boosters_[std::size_t(i)].node->setLocalZOrder(1);
        }
    }
    const int currentLevel = UserData::getInstance()->getLevelId();
    const bool guideUp = showBoosterGuide(currentLevel);
    const int openings = getIntSetting("play_show_double_seeds_times", 0);
    if (LevelStartHost* map = host()) {
        if (guideUp) {
            map->hideSmallAdNode();
        } else {
            map->showSmallAdNode();
        }
    }
    setIntSetting("play_show_double_seeds_times", openings + 1);
    // The daily level has no skulls, even when the current level is in the hard list.
    if (!isDaily_ && isHardLevel(currentLevel)) {
        openHardSkulls();
    }
    // Loops the idle part of a button's timeline. A disabled button stays still, so the question
    // mark's state must be set before this runs.
    auto loopWhenUsable = [](eng::Widget* button, eng::Timeline* idle) {
        if (button && button->isEnabled() && idle) {
            idle->gotoFrameAndPlay(kOpenEnd, kIdleEnd, true);
        }
    };
    loopWhenUsable(questionMarkButton_, questionMarkIdle_);
    for (int i = 0; i < kPreLevelBoosterCount; ++i) {
        loopWhenUsable(boosters_[std::size_t(i)].button, boosterIdle_[std::size_t(i)]);
    }
}

bool GamePlayLayer::showBoosterGuide(int currentLevel) {
    const FirstUseGuide* guide = firstUseGuideFor(currentLevel, row_);
    if (!guide) return false;
    // Stored as soon as the guide goes up, not at the tap: a player who closes the dialog without
    // tapping does not see it again.
    setBoolSetting(guide->shownKey, true);
    // Arms takeGuideStep for this booster alone; taps on the others are handled as usual.
    guideBooster_[std::size_t(guide->booster)] = true;
    // Creates the finger, the text and the free label, so it must come before the lines that place
    // and fill them.
    showGuideOverlay();
    if (guideFinger_) {
        guideFinger_->setPosition(guide->fingerX, guide->fingerY);
        guideFinger_->setScale(1.1f);
    }
    // text ids 398, 462 to 466
    setLocalizedText(guideText_, guide->textId, 0);
    BoosterWidgets& b = boosters_[std::size_t(guide->booster)];
    // Order 100 lifts it above the order 1 the other boosters were given.
    if (b.node) b.node->setLocalZOrder(kRaisedOrder);
    setShown(b.countHolder, false);
    if (guideFreeLabel_ && guideOverlay_ && b.node) {
        // The free label sits under the booster the guide points at.
        eng::Vec2 under = b.node->convertToWorldSpace(eng::Vec2(0, -52));
        // The booster and the overlay each have their own coordinate space, so the point 52 below
        // the booster's origin goes through world space.
        guideFreeLabel_->setPosition(guideOverlay_->convertToNodeSpace(under));
    }
    setShown(guideFreeLabel_, true);
    return true;
}

// Builds the overlay once; while one is up, or without a panel to hold it, nothing happens. Later
// steps test guideOverlay_ to know whether a guide is on screen.
void GamePlayLayer::showGuideOverlay() {
    if (guideOverlay_ || !panel_) return;
    guideOverlay_ = createLayoutNode(getUiName(kOverlayLayout));
    if (!guideOverlay_) return;
    guideOverlay_->setPosition(eng::Vec2(-350, -605));
    panel_->addChild(guideOverlay_, kOverlayOrder);
    guideOverlay_->setLocalZOrder(kOverlayOrder);
    eng::Node* mask = child<eng::Node>(child<eng::Node>(guideOverlay_, entry::maskHolder), entry::mask);
    setShown(mask, true);
    // The layout's own pointer is hidden because the animated finger made below takes its place.
    // The character and gift buttons are hidden too.
    setShown(child<eng::Node>(guideOverlay_, entry::pointer), false);
    guideFreeLabel_ = child<eng::Node>(guideOverlay_, entry::freeLabel);
    setShown(guideFreeLabel_, false);
    eng::Widget* characterButton = child(guideOverlay_, entry::characterButton);
    eng::Widget* giftButton = child(guideOverlay_, entry::giftButton);
    onWidgetTouch(characterButton, this, &GamePlayLayer::onBtnCharacterTouch);
    setShown(characterButton, false);
    setShown(giftButton, false);
    eng::Node* box = child<eng::Node>(mask, entry::textBox);
    guideText_ = child<eng::Text>(box, entry::text);
    // The layout node is a placeholder: it is hidden, and the animated cat goes under the same
    // parent, shifted by 10 left and 10 down.
    if (eng::Node* place = child<eng::Node>(mask, entry::catPlace)) {
        place->setVisible(false);
        eng::SkeletonAnimation* cat = makeDialogSkeleton("thi_hardly/game_cat.skel", "thi_hardly/game_cat.atlas");
        playSkeletonAnimation(cat, 0, "talk", true);
        cat->setScale(1.02f);
        cat->setPosition(place->getPosition() + eng::Vec2(-10, -10));
        place->getParent()->addChild(cat);
    }
    guideFinger_ = makeDialogSkeleton("thi_hardly/thi_table/finger.skel", "thi_hardly/thi_table/finger.atlas");
    playSkeletonAnimation(guideFinger_, 0, "animation", true);
    guideFinger_->setTimeScale(1);
    guideFinger_->setRotation(-30);
    // The finger belongs to this layer and not to the overlay, so removing the overlay does not
    // take it away; removeFeedbackLayerGuide removes it separately.
    addChild(guideFinger_, kFingerOrder);
    guideTimeline_ = createLayoutTimeline(getUiName(kOverlayLayout));
    if (guideTimeline_) {
        guideOverlay_->runAction(guideTimeline_);
        // Frames 0 to 65 bring the overlay in; takeGuideStep plays 180 to 200 on the same timeline
        // when the guide is done.
        guideTimeline_->gotoFrameAndPlay(0, 65, false);
    }
    // A default text; showBoosterGuide replaces it with the guide's own right after.
    setLocalizedText(guideText_, 398, 0);
}

// Spends a tap on the guided booster: grants it, plays the closing frames and returns true. False
// means no guide waits for this booster and the tap should be handled normally.
bool GamePlayLayer::takeGuideStep(PreLevelBooster booster) {
    const std::size_t i = std::size_t(booster);
    if (!guideOverlay_ || !guideBooster_[i]) return false;
    // Cleared at once because the overlay stays up for another third of a second; a second tap in
    // that time must not grant again.
    guideBooster_[i] = false;
    grantFreeBooster(booster);
    if (guideTimeline_) guideTimeline_->gotoFrameAndPlay(180, 200, false);
    // The delay leaves the closing frames time to play before the overlay is removed.
    runAction(eng::Sequence::create(eng::DelayTime::create(kRemoveDelay),
                                    eng::CallFunc::create([this] { removeFeedbackLayerGuide(); })));
    return true;
}

void GamePlayLayer::removeFeedbackLayerGuide() {
    // Makes a repeated call harmless, since the pointer is cleared below.
    if (!guideOverlay_) return;
    if (guideFinger_) guideFinger_->removeFromParentAndCleanup(true);
    guideOverlay_->removeFromParentAndCleanup(true);
    // The text, label and timeline belonged to the removed overlay, so their pointers are cleared
    // with it. A null guideOverlay_ also lets showGuideOverlay build a new one.
    guideOverlay_ = nullptr;
    guideFinger_ = nullptr;
    guideTimeline_ = nullptr;
    guideText_ = nullptr;
    guideFreeLabel_ = nullptr;
}

// --- the skulls of a hard level ------------------------------------------------------------------

void GamePlayLayer::setUpHardSkulls() {
    hardBadge_ = child<eng::Node>(panel_, entry::hardBadge);
    // Index 0 is the left skull and 1 the right, the same order as in skulls_; the placing and
    // touch code depend on it.
    skullButtons_ = {child(hardBadge_, entry::leftSkullButton), child(hardBadge_, entry::rightSkullButton)};
    for (eng::Widget* button : skullButtons_) {
        onWidgetTouch(button, this, &GamePlayLayer::onBtnHardSkullTouch);
    }
    eng::SkeletonAnimation* left = makeDialogSkeleton(kSkullSkeleton, kSkullAtlas);
    left->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    // Scale and position equal those placeHardSkulls uses without the video offer; change both
    // places together.
    left->setScale(1.34f);
    left->setPosition(eng::Vec2(35, -367));
    if (eng::Node* holder = child<eng::Node>(hardBadge_, entry::leftSkullHolder)) {
        // Order -1 draws the skull behind its holder.
        holder->addChild(left, -1);
    }
    eng::SkeletonAnimation* right = makeDialogSkeleton(kSkullSkeleton, kSkullAtlas);
    right->setPosition(eng::Vec2(100, 280));
    if (skullButtons_[1]) {
        skullButtons_[1]->addChild(right);
    }
    playSkeletonAnimation(right, 0, "open_r", false);
    skulls_ = {left, right};
}

void GamePlayLayer::showHardSkulls(bool shown) { setShown(hardBadge_, shown); }

// Beside the video offer the play buttons sit lower, and the left skull moves up out of their way.
void GamePlayLayer::placeHardSkulls(bool besideVideoOffer) {
    // The left button and its skull are moved separately, because the skull hangs under
    // leftSkullHolder. Beside the offer the button goes from -257.98 to 100.02, and the skull
    // rises from -367 to -150 and shrinks.
    dialog::placeAt(skullButtons_[0], -270, besideVideoOffer ? 100.02f : -257.98f);
    if (eng::SkeletonAnimation* left = skulls_[0]) {
        left->setPosition(besideVideoOffer ? eng::Vec2(35, -150) : eng::Vec2(35, -367));
        left->setScale(besideVideoOffer ? 0.85f : 1.34f);
    }
}

void GamePlayLayer::openHardSkulls() {
    playSkeletonAnimation(skulls_[1], 0, "open_r", false);
    playSkeletonAnimation(skulls_[0], 0, "open_l", false);
}

void GamePlayLayer::onBtnHardSkullTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    // Tag 1 marks the left button; any other sender counts as the right one.
    const bool left = button && button->getTag() == 1;
    eng::SkeletonAnimation* skull = skulls_[left ? 0 : 1];
    if (type == eng::Widget::TouchEventType::BEGAN) {
        if (skull) skull->setColor(eng::Color3B(213, 213, 213));
        return;
    }
    // A cancelled touch also has to pass here, or the skull would keep the grey tint from the
    // press. Moves are ignored.
    if (type != eng::Widget::TouchEventType::ENDED && type != eng::Widget::TouchEventType::CANCELED) return;
    if (skull) skull->setColor(eng::Color3B(255, 255, 255));
    // Only a completed tap plays the sound and the skull's reaction.
    if (type != eng::Widget::TouchEventType::ENDED) return;
    playEffect("dh_sax_worse");
    playSkeletonAnimation(skull, 0, left ? "touch_l" : "touch_r", false, true);
}
