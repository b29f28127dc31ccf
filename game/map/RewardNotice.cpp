/*
 * Shows a reward banner that slides in, stays and hides itself. build() finds the widgets and
 * hides them; without the group it finds, show() does nothing. show() runs the banner and its coin
 * row, and the two bonus methods then rearrange that row and add further widgets. They belong
 * after show(), which puts the coins back at their plain places.
 */
#include "game/map/RewardNotice.h"

#include <string>

#include "engine/core/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "game/common/GameLayout.h"
#include "game/common/NameTable.h"
#include "game/dialogs/DialogWidgets.h"

namespace {

constexpr int kMaskOrder = 99;

// Lasts 0.7 + 1.8 + 0.5 = 3 seconds, like the group's own sequence in show(); a change to one
// alone would let them drift apart.
eng::FiniteTimeAction* pulse() {
    return eng::Sequence::create(eng::Show::create(), eng::FadeIn::create(0.7f), eng::DelayTime::create(1.8f),
                                 eng::FadeOut::create(0.5f), eng::Hide::create());
}

void pulseAt(eng::Node* node, float x, float y) {
    if (node) {
        node->setPosition(eng::Vec2(x, y));
        // A notice that follows quickly starts afresh, and no older sequence hides it halfway.
        node->stopAllActions();
        node->runAction(pulse());
    }
}

void hideLater(eng::Node* node, float seconds) {
    if (node) {
        node->setVisible(true);
        node->stopAllActions();
        node->runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::Hide::create()));
    }
}

}  // namespace

bool RewardNotice::build(eng::Node* overlay, eng::Node* map) {
    if (!overlay || !map) {
        return false;
    }
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("level_hud.plist");
    eng::Node* root = createLayoutNode(getUiName(kLayoutEntry));
    if (!root) {
        return false;
    }
    overlay->addChild(root);
    group_ = dialog::child<eng::Node>(root, 104);
    backdrop_ = dialog::child<eng::Node>(root, 105);
    // The header and the reward widgets are looked up inside the group, so the group must be found
    // first. The backdrop lies outside it and needs its own timed hiding.
    header_ = dialog::child<eng::Node>(group_, 108);
    coinIcon_ = dialog::child<eng::Node>(group_, 106);
    coinAmount_ = dialog::child<eng::Text>(group_, 109);
    colourIcon_ = dialog::child<eng::Node>(group_, 110);
    colourAmount_ = dialog::child<eng::Text>(group_, 111);
    livesIcon_ = dialog::child<eng::Node>(group_, 112);
    livesAmount_ = dialog::child<eng::Text>(group_, 113);
    unlimitedIcon_ = dialog::child<eng::Node>(group_, 114);
    unlimitedLabel_ = dialog::child<eng::Node>(group_, 115);
    for (eng::Node* node : {group_, backdrop_, header_, coinIcon_, static_cast<eng::Node*>(coinAmount_), colourIcon_,
                            static_cast<eng::Node*>(colourAmount_), livesIcon_, static_cast<eng::Node*>(livesAmount_),
                            unlimitedIcon_, unlimitedLabel_}) {
        dialog::setShown(node, false);
    }
    mask_ = eng::Sprite::createWithSpriteFrameName("mask.png");
    // The notice also works without the mask, which hangs on the map and not on the overlay.
    if (mask_) {
        mask_->setPosition(eng::Vec2(360, 640));
        mask_->setScale(10.0f, 17.777779f);
        mask_->setVisible(false);
        map->addChild(mask_, kMaskOrder);
    }
    return true;
}

eng::Node* RewardNotice::mask() const { return mask_; }

// Only places the widgets and starts nothing. The colour amount stands at 624.22 here but at
// 656.81 in the first-purchase row.
void RewardNotice::placeBase() {
    dialog::placeAt(colourIcon_, 710.05f, 99.38f);
    dialog::placeAt(colourAmount_, 624.22f, 94);
    dialog::placeAt(livesIcon_, 603.66f, 99.38f);
    dialog::placeAt(livesAmount_, 550.51f, 94);
}

void RewardNotice::show(int coins) {
    if (!group_) {
        return;
    }
    hideLater(backdrop_, kShowSeconds);
    hideLater(mask_, kShowSeconds);
    // Reset each time, because an earlier run leaves the group at 1190 or on its way there.
    group_->setPosition(eng::Vec2(360, 1370));
    group_->stopAllActions();
    group_->setVisible(true);
    group_->setOpacity(0);
    group_->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeIn::create(0.7f), eng::MoveTo::create(0.7f, eng::Vec2(360, 1190))),
        eng::DelayTime::create(1.8f), eng::FadeOut::create(0.5f), eng::Hide::create()));
    if (header_) {
        header_->stopAllActions();
        header_->runAction(pulse());
    }
    if (coinAmount_) {
        coinAmount_->setString(std::to_string(coins));
    }
    pulseAt(coinIcon_, 652.56f, 99.38f);
    pulseAt(coinAmount_, 465.08f, 94);
}

void RewardNotice::showTwoHourBonus() {
    // The coins are only moved, so the pulse begun by show() runs on.
    dialog::placeAt(coinIcon_, 525.55f, 99.38f);
    dialog::placeAt(coinAmount_, 399.08f, 94);
    pulseAt(unlimitedIcon_, 710.05f, 99.38f);
    pulseAt(unlimitedLabel_, 614.22f, 94);
}

void RewardNotice::showFirstPurchaseBonus() {
    // Here the coin widgets restart their pulse, so all six begin together.
    pulseAt(coinAmount_, 390.08f, 94);
    pulseAt(coinIcon_, 498.55f, 99.38f);
    pulseAt(livesAmount_, 550.51f, 94);
    pulseAt(livesIcon_, 603.66f, 99.38f);
    pulseAt(colourAmount_, 656.81f, 94);
    pulseAt(colourIcon_, 710.05f, 99.38f);
    if (colourAmount_) {
        // Text only, like the 5 below: nothing is granted here.
        colourAmount_->setString("2");
    }
    if (livesAmount_) {
        livesAmount_->setString("5");
    }
}
