/*
 * Runs a prize wheel from its opening frames to its removal by the host. The wheel turns idly
 * until a spin is paid for; the sector is then fixed by a draw before the wheel moves, and the
 * turn is computed to end there. When it stops, the prize goes straight into the player's stock
 * and a timed prize panel plays, after which the buttons come back or, on a blank sector, the
 * wheel closes. Steps are chained as node actions, so stopping a node's actions also cancels what
 * was to follow. Nodes are looked up once in init and may be null, hence the many pointer tests.
 */
#include "game/shop/TurntableLayer.h"

#include <cmath>
#include <string>

#include "engine/core/actions/Actions.h"
#include "engine/core/actions/EaseCurveAction.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimelineSegment.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSheets.h"
#include "game/shop/BonusDraw.h"
#include "game/shop/TurntableHost.h"
#include "game/shop/WheelSectors.h"

namespace {
// Despite its name, true means that the next spin is free; a missing setting counts as false.
constexpr const char* kFreeSpinKey = "bLoseFreeSpin";
constexpr int kDecorationLayout = 846;
// 720 degrees in 3 seconds is 240 a second, the same speed as the fast part of a spin.
constexpr float kIdleTurnSeconds = 3;
constexpr float kIdleTurnDegrees = 720;
// Marks the idle turn so that it can be stopped without touching other actions on the wheel.
constexpr int kIdleTag = 0x7a11;
constexpr float kCloseSeconds = 1.0f / 3;
// The caption's way, in the prize place (its origin at the middle of the canvas).
const eng::Vec2 kCaptionStart(29.45f, 646.82f - 640);
// From 6.82 down to -173.18, a drop of 180.
const eng::Vec2 kCaptionEnd(29.45f, 466.82f - 640);

namespace entry {
constexpr int main = 58;
constexpr int wheel = 820;
constexpr int title = 63;
constexpr int bigSpin = 824;
constexpr int priceButton = 825;
constexpr int decoration = 845;
constexpr int freeSpinText = 828;
constexpr int priceGroup = 829;
constexpr int priceLabel = 515;
constexpr int closeButton = 61;
constexpr int storeButton = 25;
constexpr int coinsLabel = 27;
constexpr int prizePanel = 539;
constexpr int prizePlace = 540;
constexpr int rays = 572;
constexpr int glow = 264;
constexpr int caption = 108;
}  // namespace entry

// A null root, an unknown name or a node of another type all give null, so lookups can be chained
// without a test between them.
template <typename T = eng::Node>
T* child(eng::Node* root, int entry) {
    return root ? dynamic_cast<T*>(findLayoutChild(root, getUiName(entry))) : nullptr;
}

void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setTint(eng::Node* node, int grey) {
    if (node) node->setColor(eng::Color3B(uint8_t(grey), uint8_t(grey), uint8_t(grey)));
}

void play(eng::Timeline* timeline, int from, int to) {
    if (timeline) timeline->gotoFrameAndPlay(from, to, false);
}

// The step is an action of the node: stopping all actions on that node before the time is up drops
// it. Callers here use the layer itself, which keeps these steps clear of the stops made on the
// wheel and the prize nodes.
void after(eng::Node* node, float seconds, std::function<void()> step) {
    node->runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(step))));
}

// Adds one to the stored stock of the prize; a blank sector changes nothing.
void addToCounter(WheelPrize prize) {
    UserData* user = UserData::getInstance();
    switch (prize) {
        case WheelPrize::ColourBubble: user->setColorBubble(user->getColorBubble() + 1); break;
        case WheelPrize::SparklingBlast: user->setWoodBlastBubbleCount(user->getWoodBlastBubbleCount() + 1); break;
        case WheelPrize::Fireball: user->setFireballBubbleCount(user->getFireballBubbleCount() + 1); break;
        case WheelPrize::DeleteFive: user->setLinearFiveBubbleCount(user->getLinearFiveBubbleCount() + 1); break;
        case WheelPrize::None: break;
    }
}
}  // namespace

TurntableLayer* TurntableLayer::create(TurntableHost* host) { return eng::makeRef<TurntableLayer>(host); }

bool TurntableLayer::init(TurntableHost* host) {
    if (!Layer::init()) return false;
    host_ = host;
    loadDialogSheets();
    root_ = createLayoutNode(getUiName(kLayoutEntry));
    if (!root_) return false;
    addChild(root_);
    timeline_ = createLayoutTimeline(getUiName(kLayoutEntry));
    if (timeline_) {
        root_->runAction(timeline_);
        play(timeline_, 0, 60);
    }
    // Must come before the lines below, which use the node pointers it fills in.
    findNodes();
    // Picks up at frame 60, where the opening frames end.
    playTimelineSegment(spinButton_, timeline_, 60, 189, 0);
    setTexts();
    showSpinCost();
    if (coinsLabel_) coinsLabel_->setString(std::to_string(UserData::getInstance()->getGoldCount()));
    setSpinEnabled(false);
    if (eng::Node* main = child(root_, entry::main)) {
        // Of the main group, just the wheel and the two spin buttons start visible. They are
        // matched by pointer, so this too relies on findNodes.
        for (eng::Node* part : main->getChildren()) {
            part->setVisible(part == wheel_ || part == spinButton_ || part == priceButton_);
        }
    }
    // The buttons stay locked for the first second, so no spin can start before the idle turn
    // does.
    after(this, 1.0f, [this] {
        setSpinEnabled(true);
        startIdleTurn();
    });
    return true;
}

// Parents are looked up before their children: the free-spin text and the price group hang under
// the price button, the prize images under the panel's place.
void TurntableLayer::findNodes() {
    eng::Node* main = child(root_, entry::main);
    wheel_ = child(main, entry::wheel);
    spinButton_ = child<eng::Widget>(main, entry::bigSpin);
    priceButton_ = child<eng::Widget>(main, entry::priceButton);
    freeSpinText_ = child(priceButton_, entry::freeSpinText);
    priceGroup_ = child(priceButton_, entry::priceGroup);
    closeButton_ = child<eng::Widget>(root_, entry::closeButton);
    eng::Node* coins = findLayoutChild(root_, "coins");
    storeButton_ = child<eng::Widget>(coins, entry::storeButton);
    coinsLabel_ = child<eng::Text>(coins, entry::coinsLabel);
    prizePanel_ = child(root_, entry::prizePanel);
    // Kept out of sight until a spin has stopped; grantSectorPrize brings it up.
    setShown(prizePanel_, false);
    eng::Node* place = child(prizePanel_, entry::prizePlace);
    for (int i = 0; i < 18; ++i) {
        // Names count from 1 and slots from 0: "success_1" goes into slot 0, "success_18" into
        // slot 17.
        prizeImages_[size_t(i)] = findLayoutChild(place, "success_" + std::to_string(i + 1));
    }
    rays_ = child(place, entry::rays);
    glow_ = child(place, entry::glow);
    caption_ = child(place, entry::caption);
    onWidgetTouch(spinButton_, this, &TurntableLayer::onBtnSpin);
    onWidgetTouch(priceButton_, this, &TurntableLayer::onBtnSpin);
    onWidgetTouch(closeButton_, this, &TurntableLayer::onBtnClose);
    onWidgetTouch(storeButton_, this, &TurntableLayer::onBtnStore);
    // The lights are a layout of their own with a looping timeline, so jumps in the main timeline
    // leave them running.
    if (eng::Node* decoration = child(root_, entry::decoration)) {
        if (eng::Node* lights = createLayoutNode(getUiName(kDecorationLayout))) {
            decoration->addChild(lights);
            if (eng::Timeline* loop = createLayoutTimeline(getUiName(kDecorationLayout))) {
                lights->runAction(loop);
                loop->gotoFrameAndPlay(0, 96, true);
            }
        }
    }
}

// Needs findNodes first. The free-spin text and the caption are kept as plain nodes, so they are
// cast back to text here.
void TurntableLayer::setTexts() {
    setLocalizedText(child<eng::Text>(root_, entry::title), 385);
    setLocalizedText(dynamic_cast<eng::Text*>(freeSpinText_), 397);
    if (auto* price = child<eng::Text>(priceGroup_, entry::priceLabel)) price->setString(std::to_string(wheel::kSpinPrice));
    setLocalizedText(dynamic_cast<eng::Text*>(caption_), 60);
}

// Shows either the free-spin text or the price, never both. A spin clears the setting at its
// start, but the button keeps its old face until finishSpin calls this again.
void TurntableLayer::showSpinCost() {
    const bool free = getBoolSetting(kFreeSpinKey, 0);
    setShown(freeSpinText_, free);
    setShown(priceGroup_, !free);
}

void TurntableLayer::setSpinEnabled(bool enabled) {
    for (eng::Widget* button : {spinButton_, priceButton_}) {
        if (button) button->setEnabled(enabled);
    }
}

void TurntableLayer::startIdleTurn() {
    if (!wheel_) return;
    // Clears an earlier idle turn, so a repeated call never leaves two running on the wheel.
    wheel_->stopActionByTag(kIdleTag);
    eng::Action* turn = eng::RepeatForever::create(eng::RotateBy::create(kIdleTurnSeconds, kIdleTurnDegrees));
    turn->setTag(kIdleTag);
    wheel_->runAction(turn);
}

void TurntableLayer::burst(eng::Node* parent, const char* plist, float x, float y, float scale) {
    if (parent) addParticle(parent, plist, eng::Vec2(x, y), eng::Vec2(0.5f, 0.5f), scale);
}

// Serves both the spin button and the price button. The order matters: lock the buttons, settle
// the cost, choose the sector, then start the turn whose last step leads to the prize.
void TurntableLayer::onBtnSpin(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !wheel_) return;
    UserData* user = UserData::getInstance();
    int coins = user->getGoldCount();
    stopNodeActions(spinButton_);
    play(timeline_, 200, 264);
    burst(priceButton_, "alone/eh_ben_suitable.plist", 103.38f, 101.45f, 2);
    burst(priceButton_, "alone/eh_tak_interview.plist", 103.38f, 101.45f, 2);
    burst(priceButton_, "alone/eh_clo_yoyo.plist", 150, 157, 1);
    burst(priceButton_, "alone/eh_fir_action.plist", 150, 157, 1);
    if (coins < wheel::kSpinPrice) {
        if (host_) host_->showStoreCoinsLayer();
        return;
    }
    setSpinEnabled(false);
    // The wheel can't be closed while it spins. finishSpin unlocks this button again, except after
    // a blank sector, when the layer closes by itself.
    if (closeButton_) closeButton_->setEnabled(false);
    setTint(closeButton_, 200);
    // Even with a draw of 0 eighths the wheel takes 2.25 + 5 + 0.5 = 7.75 seconds, so this
    // darkening comes long before finishSpin restores the colour.
    after(this, 1.0f, [this] {
        playOggEffect("dh_qua_pod");
        setTint(priceButton_, 150);
    });
    // A free spin uses up the setting and leaves the coins as they are; otherwise the price is
    // taken and stored before the host refreshes its counters.
    if (getBoolSetting(kFreeSpinKey, 0)) {
        setBoolSetting(kFreeSpinKey, false);
        if (host_) host_->resetFreeSpinTime();
    } else {
        coins -= wheel::kSpinPrice;
        user->setGoldCount(coins);
    }
    if (coinsLabel_) coinsLabel_->setString(std::to_string(coins));
    if (host_) host_->updateCoinsLabels();

    // The idle turn repeats forever and would fight the spin over the rotation.
    wheel_->stopAllActions();
    // The angle is cut to whole degrees and set back on the wheel below, so the turn starts from
    // exactly the angle that target_ was computed from.
    const int start = static_cast<int>(wheel_->getRotation());
    const int eighths = wheel::eighthsFromDraw(bonus_draw::next());
    target_ = start + 45 * eighths;
    sector_ = wheel::sectorAt(target_);
    wheel_->setRotation(static_cast<float>(start));
    // The fast 540 and the slow 180 degrees add up to two full turns, so the wheel rests at
    // target_ plus 720. With 3 eighths from 10 degrees, target_ is 145, the fast part is 675
    // degrees in about 2.8 seconds, and the wheel ends at 865, which is 145 again.
    const float fast = static_cast<float>(45 * eighths + 540);
    wheel_->runAction(eng::Sequence::create(
        eng::CallFunc::create([this] { playSpinSound(); }), eng::RotateBy::create(fast / 240, fast),
        eng::EaseExponentialOut::create(eng::RotateBy::create(5, 180)), eng::DelayTime::create(0.5f),
        eng::CallFunc::create([this] { onSpinStopped(); })));
}

void TurntableLayer::playSpinSound() { playEffect("wheel"); }

void TurntableLayer::onSpinStopped() { grantSectorPrize(sector_); }

// Hidden and tiny, then after the delay it pops up past its size and settles.
void TurntableLayer::popIn(eng::Node* node, float delay) {
    // Earlier actions are stopped and the scale reset, because the same node may be shown again by
    // a later spin.
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
    node->setScale(0.1f);
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::Show::create(),
                                          eng::ScaleTo::create(0.18f, 1.3f), eng::ScaleTo::create(0.18f, 1.0f)));
}

// The stock is credited before any animation, so the prize doesn't depend on the panel playing to
// its end. The delays below all count from this moment.
void TurntableLayer::grantSectorPrize(int sector) {
    // Clears the image left by the previous spin, as the panel shares one place for all of them.
    for (eng::Node* image : prizeImages_) setShown(image, false);
    const WheelSector& won = wheel::sector(sector);
    addToCounter(won.prize);
    // Image numbers count from 1 and must stay within 1 to 18, for the blank sector too. The 1.62
    // seconds let the panel, shown at 1.5, come first.
    popIn(prizeImages_[size_t(won.image - 1)], 1.2f + 0.42f);
    if (rays_) {
        rays_->stopAllActions();
        rays_->setVisible(false);
        rays_->setScale(0.1f);
        rays_->runAction(eng::Sequence::create(eng::DelayTime::create(1.73f), eng::Show::create(),
                                               eng::ScaleTo::create(0.1f, 1.0f), eng::RotateBy::create(4, 720)));
    }
    if (glow_) {
        glow_->stopAllActions();
        glow_->setVisible(false);
        glow_->setScale(0.1f);
        glow_->runAction(eng::Sequence::create(eng::DelayTime::create(1.62f), eng::Show::create(),
                                               eng::ScaleTo::create(0.18f, 1.55f), eng::ScaleTo::create(0.18f, 1.25f)));
    }
    // Starts large, clear and high, then shrinks while it slides down. Opacity, scale and position
    // are all reset because the previous run left them at their end values.
    if (caption_) {
        caption_->stopAllActions();
        caption_->setVisible(false);
        caption_->setScale(6);
        caption_->setOpacity(0);
        caption_->setPosition(kCaptionStart);
        caption_->runAction(eng::Sequence::create(
            eng::DelayTime::create(1.62f), eng::Show::create(),
            eng::Spawn::create(eng::FadeIn::create(0.25f), eng::ScaleTo::create(0.42f, 1.6f),
                               eng::MoveTo::create(0.42f, kCaptionEnd)),
            eng::ScaleTo::create(0.17f, 2), eng::DelayTime::create(5), eng::FadeTo::create(0, 0)));
    }
    playOggEffect("dh_blo_bookkeeping");
    // finishSpin normally hangs on the panel's sequence, so without a panel it has to be called
    // here or the buttons would stay locked.
    if (!prizePanel_) {
        finishSpin();
        return;
    }
    prizePanel_->stopAllActions();
    prizePanel_->setVisible(false);
    prizePanel_->setOpacity(0);
    // The panel appears at 1.5 seconds, is fully visible at 2.5, starts to fade at 4.5 and is gone
    // at 5.5, when finishSpin runs.
    prizePanel_->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5f), eng::CallFunc::create([this] {
            burst(this, "alone/eh_dbm_stick.plist", 180, 360, 3.2f);
            burst(this, "alone/eh_dbm_stick.plist", 540, 360, 3.2f);
            burst(this, "alone/eh_tra_definition.plist", 180, 60, 1);
            burst(this, "alone/eh_tra_definition.plist", 540, 60, 1);
        }),
        eng::DelayTime::create(1.0f), eng::Show::create(), eng::CallFunc::create([this] {
            playOggEffect("dh_job_protocol");
            burst(prizePanel_, "eh_ima_six.plist", -31.65f, 920, 1);
            burst(prizePanel_, "eh_whe_back.plist", 751.17f, 920, 1);
        }),
        eng::FadeIn::create(1.0f), eng::DelayTime::create(2.0f), eng::FadeOut::create(1.0f),
        eng::CallFunc::create([this] { finishSpin(); }), eng::Hide::create()));
}

void TurntableLayer::finishSpin() {
    closeFlag_ = false;
    // A blank sector skips the unlocking below and closes the wheel, with the flag set so that the
    // host is told to continue play.
    if (wheel::sector(sector_).prize == WheelPrize::None) {
        closeFlag_ = true;
        playClose();
        return;
    }
    // The stock changed when the wheel stopped; the host's display follows only now, once the
    // panel has faded.
    if (host_) host_->updateToolCounts();
    setSpinEnabled(true);
    if (closeButton_) closeButton_->setEnabled(true);
    for (eng::Node* button : {static_cast<eng::Node*>(spinButton_), static_cast<eng::Node*>(priceButton_),
                              static_cast<eng::Node*>(closeButton_)}) {
        setTint(button, 255);
    }
    showSpinCost();
    playTimelineSegment(spinButton_, timeline_, 60, 189, 0);
    startIdleTurn();
}

// The closing frames, then the host takes the wheel away; once only.
void TurntableLayer::playClose() {
    // Both a blank sector and the close button lead here; the guard keeps the host from being told
    // twice.
    if (closing_) return;
    closing_ = true;
    setSpinEnabled(false);
    if (closeButton_) closeButton_->setEnabled(false);
    stopNodeActions(spinButton_);
    play(timeline_, 330, 350);
    // A third of a second matches the 20 closing frames at 60 a second; changing the frame range
    // means changing kCloseSeconds with it.
    after(this, kCloseSeconds, [this] { removeLayer(); });
}

void TurntableLayer::onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) return;
    // Closing by hand must not report a blank sector, so the flag is cleared before playClose
    // hands over to removeLayer.
    closeFlag_ = false;
    playClose();
}

void TurntableLayer::onBtnStore(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) return;
    if (host_) host_->showStoreCoinsLayer();
}

void TurntableLayer::removeLayer() {
    if (host_) host_->onTurntableClosed(closeFlag_);
}
