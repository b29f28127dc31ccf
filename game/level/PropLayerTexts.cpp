// The HUD's fixed texts, its coin and red-dot labels, and its store and settings buttons.
#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/common/ButtonTouch.h"
#include "game/common/LocalizedText.h"
#include "game/common/NumberFormat.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/level/GameScene.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/level/PropLayerListener.h"

namespace {

constexpr const char* kClick = "dh_sax_worse";

// Scales the labels alike so that the reference label fits the box.
void fitTogether(eng::Text* reference, float width, float height, std::initializer_list<eng::Node*> labels) {
    if (!reference) {
        return;
    }
    // The smaller ratio wins so that both sides fit: a 220 by 40 label in a 110 by 50 box gives
    // 0.5 and 1.25, hence 0.5. A small label is enlarged in the same way. An empty size leaves the
    // scales alone and avoids dividing by zero.
    eng::Size size = reference->getContentSize();
    if (size.width <= 0 || size.height <= 0) {
        return;
    }
    float scale = std::min(width / size.width, height / size.height);
    for (eng::Node* label : labels) {
        if (label) {
            label->setScale(scale);
        }
    }
}

}  // namespace

// Writes the texts into elements that must already have been taken. Labels are measured for
// fitting only after their new text is in, so each fitTogether has to follow the setLocalizedText
// calls it depends on.
void PropLayer::updateLanguageTexts() {
    auto oom = [this](int entry) { return LevelNodes::child<eng::Text>(outOfMovesPanel, entry); };
    setLocalizedText(scorePopupText, 201);
    setLocalizedText(bonusPopupText, 201);
    setLocalizedText(pandaSavedLabel, 115);
    setLocalizedText(bannerIntroText, 116);
    setLocalizedText(bannerMovesText, 117);
    setLocalizedText(bannerWinText, 118);
    setLocalizedText(oom(1153), 123);
    setLocalizedText(readyGoText, 116);
    setLocalizedText(oom(1165), versions < 4 ? 124 : 316);
    for (int i = 0; i < 4; ++i) {
        // text ids 119 to 122
        setLocalizedText(toolIntroTexts[static_cast<size_t>(i)], 119 + i);
    }
    setLocalizedText(oom(1154), 199);
    for (int lantern : {kGreen, kYellow, kBlue, kRed}) {
        setLocalizedText(dynamic_cast<eng::Text*>(lanterns[static_cast<size_t>(lantern)].fullMark), 61);
    }
    // The red mark is measured for all four, which works because they were all given the same text
    // 61 just above.
    fitTogether(dynamic_cast<eng::Text*>(lanterns[kRed].fullMark), 60, 28,
                {lanterns[kGreen].fullMark, lanterns[kYellow].fullMark, lanterns[kBlue].fullMark, lanterns[kRed].fullMark});
    // One missing target has its own wording: 5 reached of 6 picks 224, 4 of 6 picks 200. The
    // choice is made when this method runs, not when the count changes.
    setLocalizedText(oom(1155), targetTotal - targetsReached == 1 ? 224 : 200);
    for (int i = 0; i < 3; ++i) {
        // text ids 213 to 215
        setLocalizedText(oom(1168 + i), 213 + i);
    }
    setLocalizedText(oom(1166), 217);
    setLocalizedText(oom(1171), 218);
    setLocalizedText(LevelNodes::childNamed<eng::Text>(outOfMovesPanel, "txt_give_up"), 71);
    setLocalizedText(LevelNodes::child<eng::Text>(wheelButton, 1145), 384);
    setLocalizedText(LevelNodes::child<eng::Text>(freeSpinBadge, 1148), 383);
    setLocalizedText(LevelNodes::child<eng::Text>(videoPlayOnButton, 1176), 61);
    setLocalizedText(swapVideoLabel, 61);
    setLocalizedText(hintVideoLabel, 61);
    fitTogether(hintVideoLabel, 110, 50, {swapVideoLabel, hintVideoLabel});
    setLocalizedText(bannerGoodLuckText, 458);
}

void PropLayer::updateGoldNum() {
    // Formatted once so that the top bar and the out-of-moves panel show the same amount.
    std::string coins = formatDecimal(UserData::getInstance()->getGoldCount());
    setLabelText(coinsText, coins);
    setLabelText(outOfMovesCoinsText, coins);
}

void PropLayer::updateRedDotNum(int n, bool unused) {
    (void)unused;
    LevelNodes::show(redDot, n != 0);
    if (n != 0) {
        setLabelText(redDotNumber, formatDecimal(n + 1));
    }
}

void PropLayer::onBtnStoreTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || isTips17Showing()) {
        return;
    }
    playEffect(kClick);
    // The store belongs to the scene, so it opens only while this layer's direct parent is a
    // GameScene.
    if (auto* scene = dynamic_cast<GameScene*>(getParent())) {
        scene->showStoreCoinsLayer();
    }
}

// Opens the settings only when the level is idle. A finished press closes the booster hint first,
// even if the press is then refused.
void PropLayer::onBtnSettingTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !listener) {
        return;
    }
    hideBoosterHintPanel();
    // Any one of these states refuses the press: an open guide or intro, a visible banner, a
    // running start or added-bubbles animation, an armed booster, a disabled board or the tips.
    bool busy = isToolIntroPanelVisible() || isPlayGuideOpen() || isTipsGuideAtTouchStep() ||
                (slideBanner && slideBanner->isVisible()) || isReadyGoRunning() || isAddBubblesAnimating() ||
                isBoosterModeArmed() || !listener->isBoardEnabled() || isTips17Showing();
    if (busy) {
        return;
    }
    playEffect(kClick);
    // Guides are closed before the listener is told, so its handler starts with them already dealt
    // with.
    closeGuidesForSettings();
    listener->onSettingButton();
}
