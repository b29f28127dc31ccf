// The HUD's elements, taken from its layout in the order of set-up.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Director.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/NumberFormat.h"
#include "game/level/BoosterKinds.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/shop/PurchaseMailbox.h"

namespace {

// Layout numbers go through getUiName, which turns them into the names that the layout calls take.
// The smaller numbers further down are entries, each looked up under a parent node, so the same
// number can recur under different parents, as 263 and 994 do in the two popups.
constexpr int kHudLayout = 964;
constexpr int kAddBubbleGroupLayout = 1013;
constexpr int kLanternIdleName = 768;

using Handler = void (PropLayer::*)(eng::Ref*, eng::Widget::TouchEventType);

// One row per booster button. The handler is a member pointer, so the set-up loop can wire a
// different method for each button without a switch.
struct BoosterEntry {
    int entry;
    Handler handler;
    bool unlockable;  // highlight and unlimited marks
    bool timedFree;   // free badge with its countdown
};

// The row number is the booster's index: takeBoosterButtons fills boosters[i] from row i, and
// other code picks slots by constants such as kSuperSwap and kParrot, so rows must stay in the
// order of those constants. A missing row would still compile and leave entry 0 with a null
// handler. Each row sets exactly one of the two flags.
constexpr BoosterEntry kBoosterEntries[PropLayer::kBoosterCount] = {
    {1020, &PropLayer::onBtnColorBubbleTouch, true, false},
    {384, &PropLayer::onBtnSuperSightTouch, false, true},
    {386, &PropLayer::onBtnSuperSwapTouch, false, true},
    {1044, &PropLayer::onBtnParrotTouch, true, false},
    {1051, &PropLayer::onBtnBadBoonTouch, false, true},
    {1056, &PropLayer::onBtnDeathTouch, false, true},
    {1061, &PropLayer::onBtnDarkPowersTouch, false, true},
    {1066, &PropLayer::onBtnDeleteFiveTouch, true, false},
    {1072, &PropLayer::onBtnSparklingBlastTouch, true, false},
    {1078, &PropLayer::onBtnFireballTouch, true, false},
};

// The entry number serves twice: it finds the lantern's holder in the group, and then the button
// inside that holder.
struct LanternEntry {
    int entry;
    int timeline;
    Handler handler;
    const char* skeleton;
    const char* atlas;
};

// Rows are in lantern index order, red, green, yellow, blue, and must match the constants that
// index lanterns elsewhere. In each row the timeline's layout number is the entry plus one, for
// example 1098 and 1099.
constexpr LanternEntry kLanternEntries[PropLayer::kLanterns] = {
    {1098, 1099, &PropLayer::onBtnRedLanternTouch, "thi_hardly/thi_left/panda_red.skel",
     "thi_hardly/thi_left/panda_red.atlas"},
    {1106, 1107, &PropLayer::onBtnGreenLanternTouch, "thi_hardly/thi_canon/panda_green.skel",
     "thi_hardly/thi_canon/panda_green.atlas"},
    {1114, 1115, &PropLayer::onBtnYellowLanternTouch, "thi_hardly/thi_decide/panda_yellow.skel",
     "thi_hardly/thi_decide/panda_yellow.atlas"},
    {1122, 1123, &PropLayer::onBtnBlueLanternTouch, "thi_hardly/thi_suggest/panda_blue.skel",
     "thi_hardly/thi_suggest/panda_blue.atlas"},
};

// Runs a layout's timeline on a node and holds it at its first frame; null when either is absent.
eng::Timeline* holdTimeline(eng::Node* node, int layoutEntry) {
    if (!node) {
        return nullptr;
    }
    eng::Timeline* timeline = createLayoutTimeline(getUiName(layoutEntry));
    if (timeline) {
        // The timeline is run on the node as an action first and only then frozen at frame 0, so
        // the caller gets one that is already attached and can simply be told which frames to
        // play.
        node->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    return timeline;
}

// A skeleton centred in its holder, playing one animation for ever.
eng::SkeletonAnimation* addHeldSkeleton(eng::Node* holder, const char* skeletonFile, const char* atlasFile,
                                        const std::string& animation, const eng::Vec2& offset) {
    eng::SkeletonAnimation* skeleton = LevelNodes::skeleton(skeletonFile, atlasFile);
    skeleton->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    if (holder) {
        // The centre is half the holder's content size plus the offset: a holder of 100 by 80 with
        // offset (0, -3) puts the skeleton at (50, 37). Without a holder the skeleton gets no
        // parent here, which is why both callers test the holder first.
        eng::Size size = holder->getContentSize();
        skeleton->setPosition(size.width / 2 + offset.x, size.height / 2 + offset.y);
        holder->addChild(skeleton);
    }
    LevelNodes::setAnimation(skeleton, animation, true);
    return skeleton;
}

}  // namespace

// Runs once the layer needs its elements, and its order matters because later steps search inside
// nodes taken by earlier ones. The bar comes before everything under it, takeTopBar finds the
// topGroup that takeStarBar searches, and takeBoosterButtons fills the swap and parrot slots that
// takeSwapAndParrotExtras reads.
void PropLayer::buildLayout() {
    hudRoot = createLayoutNode(getUiName(kHudLayout));
    if (!hudRoot) {
        // Every element below stays null and each use of one is skipped.
        return;
    }
    hudRoot->setContentSize(eng::Director::getInstance()->getVisibleSize());
    addChild(hudRoot);
    hudTimeline = holdTimeline(hudRoot, kHudLayout);
    // Taken here rather than in takeBoosterBar because three later steps look inside it: the bar
    // itself, the booster buttons and the first-use marker.
    boosterBar = LevelNodes::child(hudRoot, 966);
    takeTopBar();
    takeStarBar();
    takePopupsAndShots();
    takeBoosterBar();
    takeBoosterButtons();
    takeSwapAndParrotExtras();
    toolIntroPanel = LevelNodes::child(hudRoot, 1084);
    LevelNodes::show(toolIntroPanel, false);
    for (int i = 0; i < 4; ++i) {
        // Entries 1087 to 1090 in order; updateLanguageTexts gives them texts 119 to 122 by the
        // same index, so the two loops must keep the same order.
        toolIntroTexts[static_cast<size_t>(i)] = LevelNodes::child<eng::Text>(toolIntroPanel, 1087 + i);
    }
    toolIntroExtra = LevelNodes::child(toolIntroPanel, 1091);
    firstUseMarker = LevelNodes::child(boosterBar, 590);
    LevelNodes::show(firstUseMarker, false);
    takeLanterns();
}

void PropLayer::takeTopBar() {
    topGroup = LevelNodes::child(hudRoot, 518);
    topPanel = LevelNodes::child(topGroup, 968);
    targetTotalText = LevelNodes::child<eng::Text>(topPanel, 970);
    targetCountText = LevelNodes::child<eng::Text>(topPanel, 971);
    scoreLabel = LevelNodes::child<eng::TextAtlas>(topPanel, 972);
    targetIcon = LevelNodes::child(topPanel, 973);
    lanternGlow = LevelNodes::child(topGroup, 974);
    LevelNodes::show(lanternGlow, false);
    // The coins group is needed only to reach its button and label, so it stays a local and is not
    // kept as a field.
    eng::Node* coins = LevelNodes::childNamed(topPanel, "coins");
    storeButton = LevelNodes::child<eng::Widget>(coins, 25);
    onWidgetTouch(storeButton, this, &PropLayer::onBtnStoreTouch);
    coinsText = LevelNodes::child<eng::Text>(coins, 27);
    levelTimeText = LevelNodes::child<eng::Text>(LevelNodes::childNamed(topPanel, "time"), 253);
    seedsText = LevelNodes::child<eng::Text>(LevelNodes::child(topPanel, 978), 979);
}

// Needs topGroup from takeTopBar. The three star positions each get a tick, a burst and an icon
// under one shared index.
void PropLayer::takeStarBar() {
    starBar = LevelNodes::child(topGroup, 758);
    starProgress = LevelNodes::child<eng::LoadingBar>(starBar, 159);
    // Keeps the bar's full width in whole units, with any fraction cut off: 310.6 becomes 310. It
    // is 0 when the bar is absent.
    starBarWidth = starProgress ? static_cast<int>(starProgress->getContentSize().width) : 0;
    for (int i = 0; i < 3; ++i) {
        // Ticks sit on every second entry, 170, 172 and 174, while bursts run 985 to 987 and icons
        // 988 to 990.
        starTicks[static_cast<size_t>(i)] = LevelNodes::child(starBar, 170 + 2 * i);
        starBursts[static_cast<size_t>(i)] = LevelNodes::child(starBar, 985 + i);
        starIcons[static_cast<size_t>(i)] = LevelNodes::child(starBar, 988 + i);
    }
    starBarGlow = LevelNodes::child(starBar, 991);
    starBarParticle = LevelNodes::particle("alone/eh_res_local.plist");
    if (starBarParticle && starBar) {
        starBarParticle->setPosition(1, 18);
        starBarParticle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        starBar->addChild(starBarParticle);
    }
}

// Takes elements that stay hidden until an event shows them, along with the shots panel. Both shot
// labels belong to one counter: the warning one starts hidden, and updateRemainingBubbleCount
// swaps them.
void PropLayer::takePopupsAndShots() {
    scorePopup = LevelNodes::child(hudRoot, 992);
    scorePopupText = LevelNodes::child<eng::Text>(scorePopup, 263);
    scorePopupNumber = LevelNodes::child<eng::Text>(scorePopup, 994);
    LevelNodes::show(scorePopup, false);
    bonusPopup = LevelNodes::child(hudRoot, 995);
    bonusPopupText = LevelNodes::child<eng::Text>(bonusPopup, 263);
    bonusPopupNumber = LevelNodes::child<eng::Text>(bonusPopup, 994);
    LevelNodes::show(bonusPopup, false);
    pandaSavedLabel = LevelNodes::child<eng::Text>(hudRoot, 998);
    if (pandaSavedLabel) {
        pandaSavedLabel->setVisible(false);
        pandaSavedLabel->setPosition(360, 600);
    }
    shotsPanel = LevelNodes::child(hudRoot, 999);
    shotsLabel = LevelNodes::child<eng::TextAtlas>(shotsPanel, 1001);
    shotsWarnLabel = LevelNodes::child<eng::TextAtlas>(shotsPanel, 1002);
    addedShotsLabel = LevelNodes::child<eng::Text>(shotsPanel, 1003);
    LevelNodes::show(shotsWarnLabel, false);
    LevelNodes::show(addedShotsLabel, false);
    slideBanner = LevelNodes::child(hudRoot, 1004);
    bannerIntroText = LevelNodes::child<eng::Text>(slideBanner, 1005);
    bannerMovesText = LevelNodes::child<eng::Text>(slideBanner, 1006);
    bannerWinText = LevelNodes::child<eng::Text>(slideBanner, 1007);
    bannerGoodLuckText = LevelNodes::child<eng::Text>(slideBanner, 1008);
    // The casts give the braced list a single element type, since slideBanner is a Node and the
    // others are Texts. Banner and texts are hidden separately: a show method turns on one text,
    // and the slide action then reveals the banner.
    for (eng::Node* hidden : {slideBanner, static_cast<eng::Node*>(bannerIntroText),
                              static_cast<eng::Node*>(bannerMovesText), static_cast<eng::Node*>(bannerWinText),
                              static_cast<eng::Node*>(bannerGoodLuckText)}) {
        LevelNodes::show(hidden, false);
    }
}

void PropLayer::takeBoosterBar() {
    settingButton = LevelNodes::child<eng::Widget>(boosterBar, 600);
    LevelNodes::show(settingButton, false);
    onWidgetTouch(settingButton, this, &PropLayer::onBtnSettingTouch);
    redDot = LevelNodes::child(settingButton, 601);
    redDotNumber = LevelNodes::child<eng::TextAtlas>(redDot, 602);
    LevelNodes::show(redDot, false);
    addBubbleGroup = LevelNodes::child(boosterBar, 371);
    addBubbleTimeline = holdTimeline(addBubbleGroup, kAddBubbleGroupLayout);
    if (addBubbleTimeline) {
        // Replaces the hold at frame 0 with an endless loop over frames 0 to 135.
        addBubbleTimeline->gotoFrameAndPlay(0, 135, true);
    }
    eng::Widget* plain = LevelNodes::child<eng::Widget>(addBubbleGroup, 371);
    eng::Widget* fresh = LevelNodes::child<eng::Widget>(addBubbleGroup, 1014);
    // The group holds two variants of the first button. newBubble picks one for good at set-up,
    // the other is hidden, and later code sees only slot 0. The group and the plain button share
    // entry 371 but are found under different parents.
    addBubbleButtons[0] = newBubble ? fresh : plain;
    LevelNodes::show(newBubble ? plain : fresh, false);
    addBubbleButtons[1] = LevelNodes::child<eng::Widget>(addBubbleGroup, 36);
    // Both buttons start hidden yet already wired to the same handler; showAddBubbleEffect brings
    // them in later.
    for (eng::Widget* button : addBubbleButtons) {
        LevelNodes::show(button, false);
        onWidgetTouch(button, this, &PropLayer::onBtnAddTenBubblesTouch);
    }
    addBubbleCount = LevelNodes::child<eng::Text>(addBubbleButtons[0], 1018);
    // The label reads "+10" for versions below 4 and "+5" from 4 on. It is looked up inside the
    // chosen variant, so slot 0 must be set first.
    setLabelText(addBubbleCount, formatInt("+%d", versions < 4 ? 10 : 5));
}

// Fills one BoosterButton per table row. Fields tied to a flag are assigned only when that row
// sets it, so the highlight and marks of a timed booster, or the free badge of an unlockable one,
// are not taken here.
void PropLayer::takeBoosterButtons() {
    for (int i = 0; i < kBoosterCount; ++i) {
        const BoosterEntry& entry = kBoosterEntries[i];
        BoosterButton& b = boosters[static_cast<size_t>(i)];
        b.button = LevelNodes::child<eng::Widget>(boosterBar, entry.entry);
        onWidgetTouch(b.button, this, entry.handler);
        b.countBadge = LevelNodes::childNamed(b.button, "mub");
        b.plusBadge = LevelNodes::childNamed(b.button, "add");
        LevelNodes::show(b.plusBadge, false);
        b.badge = LevelNodes::child(b.button, 478);
        b.priceBadge = LevelNodes::child(b.button, 1025);
        // The swap's badge there is its video badge; it shows no price.
        b.priceText = i == kSuperSwap ? nullptr : LevelNodes::childNamed<eng::Text>(b.priceBadge, "num");
        if (entry.unlockable) {
            b.highlight = LevelNodes::child(b.button, 1022);
            b.unlimitedMarks = {LevelNodes::child(b.button, 1023), LevelNodes::child(b.button, 1024)};
            LevelNodes::show(b.unlimitedMarks[0], false);
            LevelNodes::show(b.unlimitedMarks[1], false);
        }
        if (entry.timedFree) {
            b.freeBadge = LevelNodes::child(b.button, 1030);
            b.freeTime = LevelNodes::child<eng::Text>(b.freeBadge, 253);
        }
    }
    // Tag 1 starts the numbering of the four widgets that share onBtnSuperSwapTouch;
    // takeSwapAndParrotExtras gives out 2 to 4.
    if (eng::Widget* swap = boosters[kSuperSwap].button) {
        swap->setTag(1);
    }
    // Order 10 draws this mark above siblings of a lower order within the same button.
    if (eng::Node* mark = boosters[kDeleteFive].unlimitedMarks[0]) {
        mark->setLocalZOrder(10);
    }
}

// The swap and the parrot carry a skeleton; the swap has its video, coin and hint badges.
void PropLayer::takeSwapAndParrotExtras() {
    eng::Widget* swap = boosters[kSuperSwap].button;
    swapSkeletonHolder = LevelNodes::child(swap, 330);
    if (swapSkeletonHolder) {
        // The holder's 0.5 and the skeleton's 1.5 multiply, so the skeleton shows at 0.75 of its
        // own size. The offset is scaled by the holder alone: -3 there is -1.5 in the button. The
        // parrot below uses the same pair.
        swapSkeletonHolder->setScale(0.5f);
        swapSkeleton = addHeldSkeleton(swapSkeletonHolder, "thi_hardly/thi_winter/props_bubble.skel",
                                       "thi_hardly/thi_winter/props_bubble.atlas", "animation", eng::Vec2(0, -3));
        swapSkeleton->setScale(1.5f);
    }
    // This is the same node as the swap slot's priceBadge, viewed as a widget so that it can be
    // touched; takeBoosterButtons must have run.
    swapVideoBadge = dynamic_cast<eng::Widget*>(boosters[kSuperSwap].priceBadge);
    swapVideoLabel = LevelNodes::child<eng::Text>(swapVideoBadge, 265);
    swapCoinBadge = LevelNodes::child(swap, 1040);
    // The swap shows either its video badge or its coin badge, never both from here. The choice is
    // made at set-up from a video being reported ready and ads being allowed.
    bool video = isVideoReportedReady() && canShowAds(0);
    LevelNodes::show(swapVideoBadge, video);
    LevelNodes::show(swapCoinBadge, !video);
    boosterHintPanel = LevelNodes::child(swap, 1039);
    hintVideoButton = LevelNodes::child<eng::Widget>(boosterHintPanel, 246);
    hintVideoLabel = LevelNodes::child<eng::Text>(hintVideoButton, 265);
    hintSecondButton = LevelNodes::child<eng::Widget>(boosterHintPanel, 36);
    int tag = 2;
    for (eng::Widget* button : {swapVideoBadge, hintVideoButton, hintSecondButton}) {
        if (button) {
            button->setTag(tag);
            onWidgetTouch(button, this, &PropLayer::onBtnSuperSwapTouch);
        }
        // The tag advances even for an absent widget, so the numbers stay fixed: 2 for the video
        // badge, 3 for the hint's video button, 4 for its second button.
        ++tag;
    }
    parrotSkeletonHolder = LevelNodes::child(boosters[kParrot].button, 1045);
    if (parrotSkeletonHolder) {
        parrotSkeletonHolder->setScale(0.5f);
        parrotSkeleton = addHeldSkeleton(parrotSkeletonHolder, "thi_hardly/thi_operation/props_bird.skel",
                                         "thi_hardly/thi_operation/props_bird.atlas", "animation", eng::Vec2(2, 0));
        parrotSkeleton->setScale(1.5f);
    }
}

// Builds all lanterns alike from their table rows. Each starts with its full mark hidden, its
// charge bar at 0 and its timeline held at the first frame.
void PropLayer::takeLanterns() {
    lanternGroup = LevelNodes::child(hudRoot, 1093);
    for (int i = 0; i < kLanterns; ++i) {
        const LanternEntry& entry = kLanternEntries[i];
        Lantern& l = lanterns[static_cast<size_t>(i)];
        l.slot = LevelNodes::child(lanternGroup, 1094 + i);
        l.holder = LevelNodes::child(lanternGroup, entry.entry);
        l.timeline = holdTimeline(l.holder, entry.timeline);
        l.button = LevelNodes::child<eng::Widget>(l.holder, entry.entry);
        onWidgetTouch(l.button, this, entry.handler);
        l.coinBadge = LevelNodes::childNamed(l.button, "coins");
        l.priceText = LevelNodes::child<eng::Text>(l.button, 213);
        l.fullMark = LevelNodes::child(l.button, 1102);
        LevelNodes::show(l.fullMark, false);
        l.skeletonHolder = LevelNodes::child(l.button, 1103);
        l.chargeBar = LevelNodes::child<eng::LoadingBar>(l.button, 1104);
        if (l.chargeBar) {
            l.chargeBar->setPercent(0);
        }
        l.extra = LevelNodes::child(l.button, 1105);
        l.skeleton = LevelNodes::skeleton(entry.skeleton, entry.atlas);
        l.skeleton->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        if (l.skeletonHolder) {
            l.skeletonHolder->addChild(l.skeleton);
        }
        // The idle animation's name comes from the name table, while the swap and parrot skeletons
        // pass theirs as a literal.
        LevelNodes::setAnimation(l.skeleton, getUiName(kLanternIdleName), true);
    }
}

// Prices follow the installed version: later versions charge more.
void PropLayer::writePrices() {
    for (int i = 0; i < kLanterns; ++i) {
        setLabelText(lanterns[static_cast<size_t>(i)].priceText, formatDecimal(lanternPrice(i, versions)));
    }
    for (int i = 0; i < kBoosterCount; ++i) {
        // The colour bubble is the one booster here whose price depends on versions; the others
        // read the fixed price at the same index in kBoosterKinds.
        int price = i == kColourBubble ? colourBubblePrice(versions) : kBoosterKinds[i].price;
        // The sight is never sold in the bar; its hidden badge keeps the pre-level price.
        if (i == kSuperSight) {
            price = 50;
        }
        if (i != kSuperSwap) {
            setLabelText(boosters[static_cast<size_t>(i)].priceText, formatDecimal(price));
        }
    }
}
