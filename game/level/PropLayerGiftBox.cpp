// The gift box at the end of the level intro: a gift that a video earned (on the map or on the
// level-start dialog) waits in it; a tap opens it, the gift flies to the cannon and is granted.
#include <cstdlib>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/actions/EaseCurveAction.h"
#include "game/board/BubbleLayer.h"
#include "game/common/ButtonTouch.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/level/GameScene.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/level/PropLayerListener.h"

namespace {

// Stored in place of a gift kind to say that the gift is drawn only when the box is tapped.
constexpr int kRandomGift = -1;
const eng::Vec2 kCannon(363, 332);

struct GiftFlight {
    float startScale, endScale;
};

// Gives the icon's scale when it appears above the board and when it reaches the cannon. The icons
// differ in how far they shrink: kind 3 goes from 2 to 1, kind 6 from 1 to 0.5.
GiftFlight flightOf(int kind) {
    switch (kind) {
        case 0:
        case 3:
        case 4: return {2, 1};
        case 5:
        case 6:
        case 7: return {1, 0.5f};
        default: return {1, 0.45f};
    }
}

}  // namespace

// A fixed gift passes through unchanged, and only -1 is drawn. Extra shots are the last entry, so
// shortening the range to two removes them once they were bought: a draw of 5 gives 5 % 3 = 2,
// kind 4, but with the purchase 5 % 2 = 1, kind 3. The draw must not be negative, which std::rand
// guarantees.
int PropLayer::giftKindFor(int stored, bool addThreeBought, int draw) {
    if (stored != kRandomGift) {
        return stored;
    }
    static constexpr int kDrawn[] = {2, 3, 4};  // super swap, lightning, three extra shots
    return kDrawn[draw % (addThreeBought ? 2 : 3)];
}

void PropLayer::CallOpenGift() {
    const int stored = getIntSetting("bPlayWatchGetGift", 0);
    // Either setting is enough to bring the box. When only bWatchGetGift is set, giftKind keeps
    // the 0 that initData gave it, which is the colour bubble.
    if (!getBoolSetting("bWatchGetGift", 0) && stored == 0) {
        return;
    }
    if (stored != 0) {
        giftKind = stored;
    }
    if (giftBox) {
        giftBox->setVisible(true);
        giftBox->setEnabled(true);
    }
    // Both settings are cleared when the box appears, not when it is tapped, so the same video
    // does not bring a box again in the next level.
    setBoolSetting("bWatchGetGift", false);
    setIntSetting("bPlayWatchGetGift", 0);
    playEffect("dh_dum_linker", 1);
    if (!giftBox) {
        return;
    }
    // The closed and the opening box are two skeletons in the same place, one shown and one
    // hidden. The tap swaps their visibility and starts the opening animation.
    auto makeBox = [this](bool shown) {
        eng::SkeletonAnimation* box =
            LevelNodes::skeleton("thi_hardly/treasure_box_blue.skel", "thi_hardly/treasure_box_blue.atlas");
        box->setPosition(250, 400);
        box->setScale(0.5f);
        box->setVisible(shown);
        giftBox->addChild(box, 1);
        return box;
    };
    giftBoxClosed = makeBox(true);
    LevelNodes::setAnimation(giftBoxClosed, "whereabouts", false);
    giftBoxOpening = makeBox(false);
}

void PropLayer::onBtnOpenGiftTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // giftOpened is raised on the first finished tap and not lowered in flyGift, so more taps
    // while the box is still visible cannot grant a second gift.
    if (!buttonTouchEnded(sender, type) || giftOpened) {
        return;
    }
    giftOpened = giftShowing = true;
    playEffect("dh_fac_guess", 1);
    LevelNodes::show(giftBoxClosed, false);
    if (giftBoxOpening) {
        giftBoxOpening->setVisible(true);
        giftBoxOpening->clearTracks();
        LevelNodes::setAnimation(giftBoxOpening, "oppen1", false);
    }
    const int kind = giftKindFor(giftKind, getBoolSetting("bAdd3Bubble", 0), std::rand());
    // The colour bubble is added to the player's stock before the flight, so it is already there
    // when grantGift presses the colour bubble button on arrival.
    if (kind == 0) {
        UserData* user = UserData::getInstance();
        user->setColorBubble(user->getColorBubble() + 1);
    }
    flyGift(kind);
    eng::Widget* box = giftBox;
    // At 2.5 seconds the icon has risen and is still waiting above the board, so the box
    // disappears before the gift sets off for the cannon.
    runAction(eng::Sequence::create(eng::DelayTime::create(2.5f), eng::CallFunc::create([box] {
                                        if (box) {
                                            box->setEnabled(false);
                                            box->setVisible(false);
                                        }
                                    })));
}

void PropLayer::flyGift(int kind) {
    PropLayer* self = this;
    eng::Node* icon = kind >= 0 && kind < kGiftIcons ? giftIcons[static_cast<std::size_t>(kind)] : nullptr;
    eng::Node* glow = icon ? LevelNodes::child(icon, 1195) : nullptr;
    // The icons were moved out of the box at set-up, so hiding the box leaves the glow turning:
    // the arrival stops and hides it.
    auto arrive = [self, kind, glow] {
        LevelNodes::show(self->giftBox, false);
        self->giftShowing = false;
        // Looping over the addresses of the members lets each pointer be nulled right after its
        // skeleton is removed.
        for (eng::SkeletonAnimation** box : {&self->giftBoxClosed, &self->giftBoxOpening}) {
            if (*box) (*box)->removeFromParentAndCleanup(true);
            *box = nullptr;
        }
        if (glow) {
            glow->stopAllActions();
            glow->setVisible(false);
        }
        self->grantGift(kind);
    };
    if (!icon) {
        // A kind without an icon is still granted. The wait equals the length of the flight below:
        // 0.5 + 0.5 + 2 + 0.7 = 3.7 seconds.
        runAction(eng::Sequence::create(eng::DelayTime::create(3.7f), eng::CallFunc::create(arrive)));
        return;
    }
    if (glow) {
        glow->setVisible(true);
        glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(6, 360)));
    }
    const GiftFlight flight = flightOf(kind);
    // The icon starts at y 770, and the relative move lifts it to 970 before the absolute move
    // takes it to the cannon. Old actions are stopped first so that they cannot pull against this
    // sequence.
    icon->setPosition(360, 770);
    icon->setScale(flight.startScale);
    icon->stopAllActions();
    icon->runAction(eng::Sequence::create({
        eng::DelayTime::create(0.5f),
        eng::Show::create(),
        eng::MoveBy::create(0.5f, eng::Vec2(0, 200)),
        eng::DelayTime::create(2),
        eng::EaseSineOut::create(
            eng::Spawn::create(eng::MoveTo::create(0.7f, kCannon), eng::ScaleTo::create(0.7f, flight.endScale))),
        eng::Hide::create(),
        eng::CallFunc::create(arrive),
    }));
}

void PropLayer::grantGift(int kind) {
    switch (kind) {
        case 0:
            addParticle(this, "eh_ass_matrix.plist", kCannon, eng::Vec2(0.5f, 0.5f), 1);
            // A finished touch with no sender stands in for the player pressing the button.
            onBtnColorBubbleTouch(nullptr, eng::Widget::TouchEventType::ENDED);
            break;
        case 1:
            playToolUseSound();
            if (listener) listener->onSightBoosterButton();
            break;
        case 2:
            setBoolSetting("btn_super_swap_free", true);
            playToolUseSound();
            updateToolUseState(3);
            break;
        case 3:
            showToolParticle(4);
            // The particle plays in either case, but the strike needs a GameScene parent that has
            // a bubble layer.
            if (auto* scene = dynamic_cast<GameScene*>(getParent()); scene && scene->bubbleLayer) {
                scene->bubbleLayer->strikeRandomBubbles();
            }
            break;
        case 4:
            if (listener) listener->onAddBubblesBought(-2);
            showToolParticle(1);
            break;
        case 5:
        case 6:
        case 7: {
            // The keys follow the order of kinds 5 to 7, so kind 6 takes index 1,
            // btn_dark_powers_free.
            static constexpr const char* kFreeKeys[] = {"btn_badboon_free", "btn_dark_powers_free", "btn_death_free"};
            setBoolSetting(kFreeKeys[kind - 5], true);
            playToolUseSound();
            updateToolUseState(3);
            break;
        }
        default:
            break;
    }
}
