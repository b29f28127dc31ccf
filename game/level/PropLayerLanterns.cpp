// The four lanterns: charge particles, bars, firing, purchases and idle animations.
#include <algorithm>
#include <cstdlib>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/HostMessages.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/level/PropLayerListener.h"

namespace {

// Bars work in percent and move by a fixed amount per updateLanternBars call. A rise from 20 to 60
// takes 40 calls, and the fall from 100 to 0 after a free firing takes 50.
constexpr float kFull = 100;
constexpr float kRisePerStep = 1;
constexpr float kFallPerStep = 2;
constexpr float kParticleSpeed = 1000;  // points per second
// Share of a normal charge that a partial one brings: a fill of 0.2 adds 20 points, or 15 when
// partial.
constexpr float kPartialShare = 0.75f;
// Seconds from firing to the listener call that loads the lantern. It ends just before the board
// takes touches again at 1.5 seconds.
constexpr float kLoadDelay = 1.4f;
constexpr int kLanternIdleName = 768;
constexpr int kHudParticleZ = 100;
const eng::Vec2 kCannon(363, 332);

enum Sequence { kFullSequence = 3, kReleaseSequence = 4, kChargingSequence = 5 };

// chargingColour is the bubble colour that fills the bar, while kind is the value the listener
// knows the lantern by; the two must not be mixed up. The first two boughtEvents belong to a
// purchase and the third to use, so a free tutorial firing sends only the third.
struct LanternFacts {
    BubbleType chargingColour;
    BubbleType kind;
    eng::Vec2 buttonPosition;
    ShowBuyToolType buyType;
    const char* fireParticle;
    const char* firstParticle;
    const char* secondParticle;
    const char* boughtEvents[3];
};

// Rows are read by lantern number, so their order has to agree with kRed, kGreen, kYellow and
// kBlue. The arrays lanterns, bombFill, particleDefs and pendingLanternTutorial use the same
// index.
const LanternFacts kFacts[PropLayer::kLanterns] = {
    {2, 106, {64, 280}, ShowBuyToolType::RedLantern, "eh_may_woman.plist",
     "eh_def_array.plist", "eh_woo_hyperlink.plist",
     {"booster_lantern_red_buy", "buy_booster_17", "booster_lantern_red_used"}},
    {4, 107, {64, 462}, ShowBuyToolType::GreenLantern,
     "eh_con_datagram.plist", "eh_sub_travel.plist", "eh_lin_argument.plist",
     {"booster_lantern_green_buy", "buy_booster_16", "booster_lantern_green_used"}},
    {3, 108, {661, 280}, ShowBuyToolType::YellowLantern,
     "eh_int_worker.plist", "eh_mec_finalization.plist", "eh_pol_yourself.plist",
     {"booster_lantern_yellow_buy", "buy_booster_19", "booster_lantern_yellow_used"}},
    {1, 109, {661, 462}, ShowBuyToolType::BlueLantern, "eh_cli_work.plist",
     "eh_sig_lose.plist", "eh_tra_adverb.plist",
     {"booster_lantern_blue_buy", "buy_booster_18", "booster_lantern_blue_used"}},
};

// The lantern a bubble colour charges; -1 for any other colour.
int lanternOfColour(BubbleType colour) {
    for (int i = 0; i < PropLayer::kLanterns; ++i) {
        if (kFacts[i].chargingColour == colour) {
            return i;
        }
    }
    return -1;
}

// An empty hidden node on the HUD that runs its steps and then removes itself.
void runOnCarrier(eng::Node* parent, std::vector<eng::FiniteTimeAction*> steps) {
    eng::Node* carrier = eng::Node::create();
    parent->addChild(carrier);
    steps.insert(steps.begin(), eng::Hide::create());
    steps.push_back(eng::RemoveSelf::create());
    carrier->runAction(eng::Sequence::create(steps));
}

void addHudParticle(eng::Node* parent, const std::string& file, const eng::Vec2& at) {
    if (eng::ParticleSystem* particle = LevelNodes::particle(file)) {
        particle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        particle->setPosition(at);
        particle->setAutoRemoveOnFinish(true);
        parent->addChild(particle, kHudParticleZ);
    }
}

}  // namespace

// Resets the bar and the state flags, including the firing in progress, which emptyLantern leaves
// alone. The coin badge, price, full mark and skeleton are not touched.
void PropLayer::Lantern::resetCharge() {
    if (chargeBar) {
        chargeBar->setPercent(0);
    }
    lanternTarget = 0;
    lanternRising = lanternFalling = false;
    lanternBarDelay = 0;
    lanternReady = lanternFullShown = lanternRiseAnimPlayed = lanternTutorialCharged = false;
    lanternIdleSeconds = lanternFullSeconds = 0;
    lanternOnItsWay = false;
}

// The price grows with versions: 2 costs 39, 4 costs 50, 8 costs 80 and 11 costs 100. Yellow
// follows the same first two steps but stays at 60 from 5 on.
int PropLayer::lanternPrice(int lantern, int versions) {
    if (lantern == kYellow) {
        return versions < 3 ? 39 : versions <= 4 ? 50 : 60;
    }
    return versions < 3 ? 39 : versions <= 4 ? 50 : versions <= 10 ? 80 : 100;
}

// The lantern number is not checked, so it must be a valid row of kFacts.
BubbleType PropLayer::lanternKind(int lantern) { return kFacts[lantern].kind; }

// --- presses ---------------------------------------------------------------------------------

void PropLayer::onBtnRedLanternTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    (void)sender;
    onLanternTouch(kRed, type);
}
void PropLayer::onBtnGreenLanternTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    (void)sender;
    onLanternTouch(kGreen, type);
}
void PropLayer::onBtnYellowLanternTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    (void)sender;
    onLanternTouch(kYellow, type);
}
void PropLayer::onBtnBlueLanternTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    (void)sender;
    onLanternTouch(kBlue, type);
}

// The lantern buttons are not tinted and act on touch end only.
void PropLayer::onLanternTouch(int lantern, eng::Widget::TouchEventType type) {
    if (type == eng::Widget::TouchEventType::ENDED) {
        pressLantern(lantern);
    }
}

// One press either fires a full lantern or offers a purchase, depending on lanternReady alone. The
// guard comes first, so a refused press makes no sound and leaves the guide arrow in place.
void PropLayer::pressLantern(int lantern) {
    if (!passesBarGuard(false, true) || (lantern == kRed && colourGuideActive())) {
        return;
    }
    playEffect("dh_sax_worse");
    hideLanternGuideArrow(lantern);
    if (lanterns[static_cast<size_t>(lantern)].lanternReady) {
        pressReadyLantern(lantern);
    } else {
        buyLantern(lantern);
    }
    // A full blue lantern has already lost this flag in pressReadyLantern. This branch is
    // therefore for a press while the tutorial charge is still filling the bar.
    if (lantern == kBlue && lanterns[kBlue].lanternTutorialCharged) {
        clearBlueTutorialCharge();
        if (tipsGuideRoot && tipsArrows[2]) {
            tipsArrows[2]->setVisible(false);
            tipsArrows[2]->stopAllActions();
        }
        // The guide stays open as long as another lantern still holds its tutorial charge.
        if (!anyLanternTutorialCharged()) {
            closeTipsGuide();
            hideTipsArrows();
        }
    }
}

// A full lantern fires for free: through the purchase popup at price 0, or at once on the
// tutorial's press.
void PropLayer::pressReadyLantern(int lantern) {
    Lantern& l = lanterns[static_cast<size_t>(lantern)];
    const LanternFacts& facts = kFacts[lantern];
    if (l.lanternTutorialCharged) {
        // Cleared first, so the direct firing happens once and a later press on a full lantern
        // goes through the popup.
        l.lanternTutorialCharged = false;
        if (lantern != kRed) {
            endLanternTutorialTips(lantern);
            sendStatistics(facts.boughtEvents[2]);
            setBoolSetting("bUseTool", true);
            listener->applyBoughtBooster(facts.buyType, 3);
            return;
        }
        // The red tutorial fires at once only beside its tips guide; otherwise the popup offers it.
        const bool besideTip = tipsGuideRoot && (levelIndex == 9 || levelIndex == 16);
        // The condition is held in a local because it is tested on both sides of
        // endLanternTutorialTips; both tests must agree even if that call changes the guide.
        if (besideTip) {
            hideLanternGuideArrow(kRed);
            sendStatistics(facts.boughtEvents[2]);
            setBoolSetting("bUseTool", true);
            listener->applyBoughtBooster(facts.buyType, 3);
        }
        endLanternTutorialTips(kRed);
        if (!besideTip) {
            listener->showBoostersBuyLayer(facts.buyType, 0);
        }
        return;
    }
    sendJavaMessage(3);
    listener->showBoostersBuyLayer(facts.buyType, 0);
}

// A lantern that is not full is bought; none while its colour is loaded or on its way.
void PropLayer::buyLantern(int lantern) {
    Lantern& l = lanterns[static_cast<size_t>(lantern)];
    const LanternFacts& facts = kFacts[lantern];
    // Two checks are needed because they cover different times: lanternOnItsWay holds for the 1.4
    // seconds after firing, and the listener answers for a lantern already loaded.
    if (l.lanternOnItsWay || listener->isLanternLoaded(facts.kind)) {
        return;
    }
    if (lantern == kRed && tipsGuideShowing) {
        closeTipsGuide();
        hideTipsArrows();
    }
    int price = lanternPrice(lantern, versions);
    // The free red offer applies outside the daily challenge on levels up to 8, except 4. It is
    // used up when the popup opens, not when the lantern is taken.
    if (lantern == kRed && !dailyChallenge && getBoolSetting("bFirstUseRed", 1) && levelIndex != 4 &&
        levelIndex <= 8) {
        setBoolSetting("bFirstUseRed", false);
        price = 0;
    }
    listener->showBoostersBuyLayer(facts.buyType, price);
}

void PropLayer::clearBlueTutorialCharge() {
    lanterns[kBlue].lanternTutorialCharged = false;
}

// --- firing ----------------------------------------------------------------------------------

void PropLayer::useRedLantern() { useLantern(kRed); }
void PropLayer::useGreenLantern() { useLantern(kGreen); }
void PropLayer::useYellowLantern() { useLantern(kYellow); }
void PropLayer::useBlueLantern() {
    useLantern(kBlue);
    clearBlueTutorialCharge();
}

// Fires a lantern in one of two ways. A full one spends its charge and sends no statistics here;
// one that is not full counts as bought, keeps its bar and reports all three events. Both then
// share the same animation and the same delayed load.
void PropLayer::useLantern(int lantern) {
    Lantern& l = lanterns[static_cast<size_t>(lantern)];
    const LanternFacts& facts = kFacts[lantern];
    if (l.lanternReady) {
        playOggEffect("dh_ime_feedback");
        // stepLanternBar lowers the bar from here, 2 points per call. Rising is switched off
        // because the bar must not be driven both ways at once.
        l.lanternFalling = true;
        l.lanternRising = false;
        lanternInUse = true;
        // Readiness ends at once, while the bar is still falling. A press in that time goes to
        // buyLantern, which refuses it because the lantern is on its way.
        l.lanternReady = false;
        l.lanternTarget = 0;
        setLanternButtonAnimation(lantern, kReleaseSequence);
        // Charges are ignored while this flag is set, so clearing it lets the colour's bubbles
        // fill the bar again.
        l.lanternFullShown = false;
        runLanternFireAnimation(lantern);
    } else {
        // A bought lantern keeps the bar's charge. One already loaded or on its way is not
        // fired twice.
        if (!listener || l.lanternOnItsWay || listener->isLanternLoaded(facts.kind)) {
            return;
        }
        showLanternGlow();
        playOggEffect("dh_ime_feedback");
        for (const char* event : facts.boughtEvents) {
            sendStatistics(event);
        }
        setBoolSetting("bUseTool", true);
        runLanternFireAnimation(lantern);
    }
    // Stays set until finishLanternFiring and keeps a second purchase out in the meantime.
    l.lanternOnItsWay = true;
    std::vector<eng::FiniteTimeAction*> steps;
    // Red has an extra sound half a second in. The remaining wait is shortened by the same 0.5, so
    // all four lanterns load after 1.4 seconds.
    if (lantern == kRed) {
        steps = {eng::DelayTime::create(0.5f), eng::CallFunc::create([] { playOggEffect("dh_eve_expensive"); }),
                 eng::DelayTime::create(kLoadDelay - 0.5f)};
    } else {
        steps = {eng::DelayTime::create(kLoadDelay)};
    }
    steps.push_back(eng::CallFunc::create([this, lantern] { finishLanternFiring(lantern); }));
    runOnCarrier(this, steps);
}

// Ends both ways of firing. The price display comes back even after a purchase, and the flag is
// cleared before the listener is called, so from then on only isLanternLoaded tells that the
// lantern is taken.
void PropLayer::finishLanternFiring(int lantern) {
    Lantern& l = lanterns[static_cast<size_t>(lantern)];
    l.lanternOnItsWay = false;
    LevelNodes::show(l.coinBadge, true);
    LevelNodes::show(l.priceText, true);
    LevelNodes::show(l.fullMark, false);
    tickCount = 0;
    if (!listener) {
        return;
    }
    switch (lantern) {
        case kRed: listener->onRedLanternButton(); break;
        case kGreen: listener->onGreenLanternButton(); break;
        case kYellow: listener->onYellowLanternButton(); break;
        default: listener->onBlueLanternButton(); break;
    }
}

// Timed against kLoadDelay: the particle leaves the button at 0.5 seconds and reaches the cannon
// at 0.9, where the tool effect shows, then again at 1.25. The load follows at 1.4 and board
// touches return at 1.5.
void PropLayer::runLanternFireAnimation(int lantern) {
    Lantern& l = lanterns[static_cast<size_t>(lantern)];
    const LanternFacts& facts = kFacts[lantern];
    if (l.button) {
        // Stopping an action halfway can leave the button tilted, hence the rotation back to 0.
        l.button->stopAllActions();
        l.button->setRotation(0);
    }
    // Both cannon effects are steps of this particle's sequence, so a missing particle drops them
    // too. The touch lock and the load do not depend on it.
    if (eng::ParticleSystem* fire = LevelNodes::particle(facts.fireParticle)) {
        fire->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        fire->setPosition(facts.buttonPosition);
        fire->setAutoRemoveOnFinish(true);
        addChild(fire, kHudParticleZ);
        BubbleType kind = facts.kind;
        auto atCannon = [this, kind] {
            if (listener) listener->showLanternToolEffect(kind);
        };
        fire->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::MoveTo::create(0.4f, kCannon),
                                              eng::CallFunc::create(atCannon), eng::DelayTime::create(0.35f),
                                              eng::CallFunc::create(atCannon), eng::Hide::create()));
    }
    if (listener) {
        listener->setBoardTouchEnabled(false);
    }
    // The unlock runs on the layer itself, so it works without a button or particle. Stopping all
    // of the layer's actions in these 1.5 seconds would leave the board locked.
    runAction(eng::Sequence::create(eng::DelayTime::create(1.5f), eng::CallFunc::create([this] {
                                        if (listener) listener->setBoardTouchEnabled(true);
                                    })));
    if (l.button) {
        // These run on the button, so filling or emptying the lantern, which stops the button's
        // actions, drops any particle still due.
        l.button->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.1f), eng::CallFunc::create([this, lantern] { showLanternButtonParticle(lantern, true); }),
            eng::DelayTime::create(0.3f),
            eng::CallFunc::create([this, lantern] { showLanternButtonParticle(lantern, false); })));
    }
}

void PropLayer::runLanternFullAnimation(int lantern) {
    eng::Widget* button = lanterns[static_cast<size_t>(lantern)].button;
    playOggEffect("dh_bin_present");
    if (!button) {
        return;
    }
    // Also ends a firing's remaining button particles, so the two effects do not mix.
    button->stopAllActions();
    showLanternButtonParticle(lantern, true);
    button->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.2f),
        eng::CallFunc::create([this, lantern] { showLanternButtonParticle(lantern, false); })));
}

void PropLayer::showLanternButtonParticle(int lantern, bool first) {
    eng::Widget* button = lanterns[static_cast<size_t>(lantern)].button;
    const LanternFacts& facts = kFacts[lantern];
    eng::ParticleSystem* particle = LevelNodes::particle(first ? facts.firstParticle : facts.secondParticle);
    if (!button || !particle) {
        return;
    }
    particle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The position is in the button's own space, which is why one pair of numbers serves all four
    // lanterns. The z order of -1 puts the particle behind the button.
    particle->setPosition(66, 61);
    particle->setScale(1.8f);
    particle->setAutoRemoveOnFinish(true);
    button->addChild(particle, -1);
}

void PropLayer::setToolLanternUse(bool inUse) { lanternInUse = inUse; }

bool PropLayer::isLanternOnItsWay() const {
    return std::any_of(lanterns.begin(), lanterns.end(), [](const Lantern& l) { return l.lanternOnItsWay; });
}

// --- charging --------------------------------------------------------------------------------

void PropLayer::moveParticleToLanternBar(BubbleType colour, const eng::Vec2& from) {
    int lantern = lanternOfColour(colour);
    // Colours without a lantern are ignored, and so is a lantern that is already full.
    if (lantern < 0 || lanterns[static_cast<size_t>(lantern)].lanternFullShown) {
        return;
    }
    Lantern& l = lanterns[static_cast<size_t>(lantern)];
    const eng::Vec2 to = kFacts[lantern].buttonPosition;
    float flight = from.distance(to) / kParticleSpeed;
    // Keeps the longest flight: particles of 0.3 and 0.5 seconds leave 0.5. It is stored before
    // the particle is loaded, so the bar waits the same time when there is no particle to show.
    l.lanternBarDelay = std::max(l.lanternBarDelay, flight);
    eng::ParticleSystem* particle = LevelNodes::particleFrom(particleDefs[static_cast<size_t>(lantern)]);
    if (!particle) {
        return;
    }
    particle->setPosition(from);
    // The particle lasts 0.3 seconds longer than its flight, so it does not vanish on the way.
    particle->setDuration(flight + 0.3f);
    addChild(particle, kHudParticleZ);
    particle->runAction(eng::MoveTo::create(flight, to));
}

// The bar moves once the slowest particle of the event has arrived.
void PropLayer::ToolLanternLoadingBar(BubbleType colour, bool partial) {
    int lantern = lanternOfColour(colour);
    if (lantern < 0 || lanterns[static_cast<size_t>(lantern)].lanternFullShown) {
        return;
    }
    // Copied now, because chargeLantern sets the shared delay back to 0 when the first waiting
    // charge arrives.
    float wait = lanterns[static_cast<size_t>(lantern)].lanternBarDelay;
    runOnCarrier(this, {eng::DelayTime::create(wait),
                        eng::CallFunc::create([this, lantern, partial] { chargeLantern(lantern, partial); }),
                        eng::DelayTime::create(0.1f)});
}

// Only sets the target; stepLanternBar does the moving and decides when the lantern is full. With
// a fill of 0.3 and the bar at 50, a normal charge aims for 80 and a partial one for 72.5.
void PropLayer::chargeLantern(int lantern, bool partial) {
    Lantern& l = lanterns[static_cast<size_t>(lantern)];
    l.lanternBarDelay = 0;
    float percent = l.chargeBar ? l.chargeBar->getPercent() : 0;
    float step = bombFill[static_cast<size_t>(lantern)] * 100 * (partial ? kPartialShare : 1);
    // Counted from what the bar shows now, not from the former target. A bar at 30 on its way to
    // 50 that gets 20 more points aims for 50.
    l.lanternTarget = percent + step;
    // Caps overshoot: 95 + 20 = 115 becomes 100, whereas 99.6 is cut to 99 in the test and stays
    // as it is.
    if (static_cast<int>(l.lanternTarget) >= 100) {
        l.lanternTarget = kFull;
    }
    l.lanternRising = true;
    // A charge arriving while the bar falls after a firing ends the fall and rises from there.
    l.lanternFalling = false;
    if (!pendingLanternTutorial[static_cast<size_t>(lantern)]) {
        return;
    }
    // Red on levels 9 and 16 and green on 16 take their tutorial only from dropped bubbles.
    bool onlyPartial = (lantern == kRed && (levelIndex == 9 || levelIndex == 16)) ||
                       (lantern == kGreen && levelIndex == 16);
    // The tutorial stays pending here, so a later partial charge can still trigger it.
    if (onlyPartial && !partial) {
        return;
    }
    // Used up by the first charge that qualifies. That charge fills the whole bar, whatever its
    // normal step would be.
    pendingLanternTutorial[static_cast<size_t>(lantern)] = false;
    l.lanternTutorialCharged = true;
    l.lanternTarget = onlyPartial ? kFull : 101;
}

// Lets the charging animation play again on the next rise; charge and readiness stay as they are.
void PropLayer::initCollectManLantern() {
    for (Lantern& l : lanterns) {
        l.lanternRiseAnimPlayed = false;
    }
}

// The lantern bars move first, then the star bar.
void PropLayer::updateLanternBars(float dt) {
    (void)dt;
    // The time step is not used, so bar speed depends on how often this is called.
    for (int lantern : {kRed, kGreen, kYellow, kBlue}) {
        stepLanternBar(lantern);
    }
    stepStarBar();
}

// Rising and falling are never both set, because each place that sets one clears the other. A
// lantern without a bar is skipped and so does not become full here.
void PropLayer::stepLanternBar(int lantern) {
    Lantern& l = lanterns[static_cast<size_t>(lantern)];
    if (!l.chargeBar) {
        return;
    }
    if (l.lanternRising) {
        float next = l.chargeBar->getPercent() + kRisePerStep;
        if (next < l.lanternTarget) {
            l.chargeBar->setPercent(next);
            // Plays once until the flag is reset, and not for a rise that ends full, which has its
            // own animation. Restarting the idle count keeps an idle animation from cutting in
            // right away.
            if (!l.lanternRiseAnimPlayed && l.lanternTarget < kFull) {
                l.lanternRiseAnimPlayed = true;
                l.lanternIdleSeconds = 0;
                setLanternButtonAnimation(lantern, kChargingSequence);
            }
        } else {
            // The last step lands exactly on the target instead of passing it: from 72 towards
            // 72.5 the next value would be 73, so the bar is set to 72.5.
            l.lanternRising = false;
            l.chargeBar->setPercent(l.lanternTarget);
            // Judged by the next value, not by the target. A bar at 99 with a target of 99.5 gives
            // 100 and counts as full.
            if (next >= kFull) {
                makeLanternFull(lantern);
            }
        }
    }
    if (l.lanternFalling) {
        float next = l.chargeBar->getPercent() - kFallPerStep;
        if (next > l.lanternTarget) {
            l.chargeBar->setPercent(next);
        } else {
            l.chargeBar->setPercent(l.lanternTarget);
            l.lanternFalling = false;
        }
    }
}

// From here a press fires for free, so the price gives way to the full mark.
void PropLayer::makeLanternFull(int lantern) {
    Lantern& l = lanterns[static_cast<size_t>(lantern)];
    LevelNodes::show(l.coinBadge, false);
    LevelNodes::show(l.priceText, false);
    LevelNodes::show(l.fullMark, true);
    showLanternGlow();
    l.lanternFullSeconds = 0;
    l.lanternReady = true;
    // The flag holds until the lantern is fired, emptied or reset. It keeps the animations to one
    // showing per fill and also turns further charges away.
    if (!l.lanternFullShown) {
        l.lanternFullShown = true;
        runLanternFullAnimation(lantern);
        setLanternButtonAnimation(lantern, kFullSequence);
    }
}

// A glow still fading out is kept on.
void PropLayer::showLanternGlow() {
    if (lanternGlow) {
        // Cancels the delayed Hide that hideLanternLight may have started, which would otherwise
        // switch the glow off under a full lantern.
        lanternGlow->stopAllActions();
    }
    if (lanternGlow && !lanternGlow->isVisible()) {
        if (hudTimeline) {
            hudTimeline->gotoFrameAndPlay(0, 435, true);
        }
        lanternGlow->setVisible(true);
    }
}

// Setting an animation replaces what plays on track 0, and adding queues behind it. Each sequence
// ends in a looping animation, so the lantern keeps moving until the next change.
void PropLayer::setLanternButtonAnimation(int lantern, int sequence) {
    eng::SkeletonAnimation* skeleton = lanterns[static_cast<size_t>(lantern)].skeleton;
    if (!skeleton) {
        return;
    }
    const std::string idle = getUiName(kLanternIdleName);
    switch (sequence) {
        case kFullSequence:
            skeleton->setAnimation(0, "switch", false);
            skeleton->addAnimation(0, "complete", true);
            break;
        case kReleaseSequence:
            skeleton->setAnimation(0, "release", false);
            skeleton->addAnimation(0, "normal3", false);
            skeleton->addAnimation(0, "normal4", false);
            skeleton->addAnimation(0, idle, true);
            break;
        case kChargingSequence:
            skeleton->setAnimation(0, "normal3", false);
            skeleton->addAnimation(0, idle, true);
            break;
        default: break;
    }
}

// --- dark powers, glow and idle ticks ---------------------------------------------------------

void PropLayer::clearLanternCharges() {
    // This pass has to come before the emptying, which clears lanternReady. Reversed, no lantern
    // would play its release or get its price back.
    for (int lantern : {kRed, kGreen, kBlue, kYellow}) {
        Lantern& l = lanterns[static_cast<size_t>(lantern)];
        if (l.lanternReady) {
            setLanternButtonAnimation(lantern, kReleaseSequence);
            LevelNodes::show(l.coinBadge, true);
            LevelNodes::show(l.priceText, true);
            LevelNodes::show(l.fullMark, false);
        }
    }
    for (int lantern : {kRed, kGreen, kYellow, kBlue}) {
        emptyLantern(lantern);
    }
    // Comes last because the glow stays on while any lantern is ready.
    hideLanternLight();
}

// Waiting charge steps are left as they are: one still to come charges the emptied bar again.
void PropLayer::emptyLantern(int lantern) {
    Lantern& l = lanterns[static_cast<size_t>(lantern)];
    l.lanternTarget = 0;
    l.lanternFullShown = l.lanternReady = false;
    l.lanternRising = l.lanternFalling = false;
    if (l.chargeBar) {
        l.chargeBar->setPercent(0);
    }
    if (l.button) {
        l.button->stopAllActions();
        l.button->setRotation(0);
    }
    // A lantern with a fill of 0 gains nothing from charges, so it shows no burst when emptied.
    if (bombFill[static_cast<size_t>(lantern)] != 0) {
        addHudParticle(this, "eh_pro_fat.plist", kFacts[lantern].buttonPosition);
    }
}

void PropLayer::hideLanternLight() {
    if (!lanternGlow || !lanternGlow->isVisible()) {
        return;
    }
    // All lanterns share one glow, so a single ready one keeps it lit.
    for (const Lantern& l : lanterns) {
        if (l.lanternReady) {
            return;
        }
    }
    if (hudTimeline) {
        hudTimeline->gotoFrameAndPlay(435, 455, false);
    }
    eng::Node* glow = lanternGlow;
    // The node is hidden only after the fade: 20 frames take a third of a second at 60 frames per
    // second. showLanternGlow can still cancel this in the meantime.
    glow->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f / 3), eng::Hide::create()));
}

void PropLayer::tickLanternFullAnimations() {
    for (Lantern& l : lanterns) {
        if (!l.lanternReady) {
            continue;
        }
        l.lanternFullSeconds += 1;
        // Reached on every fifth tick of a ready lantern. One time in three the animation plays;
        // otherwise the count simply starts over, so the lanterns do not all move in step.
        if (l.lanternFullSeconds > 4) {
            l.lanternFullSeconds = 0;
            if (std::rand() % 3 == 0 && l.skeleton) {
                l.skeleton->setAnimation(0, "release", false);
                l.skeleton->addAnimation(0, "complete", true);
            }
        }
    }
}

void PropLayer::tickLanternIdleAnimations() {
    const std::string idle = getUiName(kLanternIdleName);
    for (Lantern& l : lanterns) {
        // Ready lanterns belong to tickLanternFullAnimations, so the two ticks never animate the
        // same lantern in the same state.
        if (l.lanternReady) {
            continue;
        }
        l.lanternIdleSeconds += 1;
        // Reached on the sixth tick since the count was last cleared, again with a one in three
        // chance. The looping idle is queued behind, or the skeleton would stop after the single
        // run.
        if (l.lanternIdleSeconds > 5) {
            l.lanternIdleSeconds = 0;
            if (std::rand() % 3 == 0 && l.skeleton) {
                l.skeleton->setAnimation(0, "normal4", false);
                l.skeleton->addAnimation(0, idle, true);
            }
        }
    }
}
