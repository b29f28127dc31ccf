/*
 * Shows the purchase popup for one booster kind at a time and sells it through the scene that
 * hosts it. init builds the widgets once and hides them; show then picks the kind, lays out the
 * panel and works out the prices; a press on a buy button goes through buy, which finds the
 * seller, checks the coins, has the host book the sale and hands over to onBuySucceeded. Closing
 * plays an animation first and tells the host at its end. The kind, the caller's price and the
 * pack prices set by show stay in members, so a press is meaningful only after show. gameType
 * selects the map or the level as the host.
 */
#include "game/dialogs/BoostersBuyLayer.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/LayoutPopup.h"
#include "game/common/Localization.h"
#include "game/common/LocalizedText.h"
#include "game/common/Settings.h"
#include "game/common/SharedInstance.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimelineSegment.h"
#include "game/common/UserData.h"
#include "game/dialogs/BoostersBuyHost.h"
#include "game/dialogs/DialogSheets.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/map/MapGlobals.h"

using dialog::child;
using dialog::setEnabled;
using dialog::setShown;

namespace {

constexpr const char* kClick = "dh_sax_worse";
constexpr int kKindCount = int(boosterPriceTable.size());
constexpr int kMap = 1;
constexpr int kLevel = 2;

namespace entry {
// Ids under which findWidgets looks up the parts of the layout. They have to match the layout's
// own numbering.
constexpr int closeButton = 61;
constexpr int panel = 1276;
constexpr int background = 1277;
constexpr int light = 1278;
constexpr int title = 1279;
constexpr int lanternBuy = 1280;
// The buttons take 1281 to 1283 and the badges 1285 to 1287, in the order of the pack tags 1 to 3,
// so adding an index to the first id finds the matching part.
constexpr int packButton = 1281;  // three: ten, three, one
constexpr int packPrice = 1284;
constexpr int packBadge = 1285;  // three
constexpr int coinGroup = 1288;
constexpr int coinLabel = 1289;
constexpr int coinsButton = 1290;
constexpr int kindName = 1291;
constexpr int kindText = 1292;
constexpr int lanternPrice = 1293;
constexpr int lanternFree = 1294;
constexpr int swapVariantOld = 1295;
constexpr int swapVariantNew = 1296;
constexpr int kindNode = 1300;  // + kind; none for 13 and 14
}  // namespace entry

constexpr int kTitleText = 89;
constexpr int kFreeText = 61;

// The texts and open event of one kind's panel. A null openEvent marks a kind without a panel, and
// the loops below skip a kind by that test alone, so a new row with a panel needs an event.
struct KindTexts {
    int name;
    float fitW, fitH;
    int description;
    float descW, descH;  // 0: not fitted
    const char* openEvent;
};
// By kind; the sparkling blast and the fireball (13, 14) have no panel here.
constexpr std::array<KindTexts, kKindCount> kKindTexts = {{
    {96, 350, 45, 97, 0, 0, "bottom_color_dialog_open"},
    {90, 350, 50, 91, 0, 0, "bottom_super_sight_dialog_open"},
    {92, 350, 50, 93, 0, 0, "bottom_super_swap_dialog_open"},
    {108, 350, 45, 109, 0, 0, "bottom_badboon_dialog_open"},
    {106, 350, 50, 107, 0, 0, "bottom_death_dialog_open"},
    {94, 350, 45, 95, 0, 0, "bottom_parrot_dialog_open"},
    {98, 350, 44, 99, 0, 0, "bottom_red_lantern_dialog_open"},
    {100, 350, 44, 101, 0, 0, "bottom_green_lantern_dialog_open"},
    {104, 350, 44, 105, 0, 0, "bottom_yellow_lantern_dialog_open"},
    {102, 350, 40, 103, 0, 0, "bottom_blue_lantern_dialog_open"},
    {110, 350, 49, 111, 410, 34, "bottom_add_lantern_dialog_open"},
    {226, 380, 35, 227, 0, 0, "bottom_dark_powers_dialog_open"},
    {373, 350, 50, 374, 0, 0, "bottom_add_lantern_dialog_open"},
    {0, 0, 0, 0, 0, 0, nullptr},
    {0, 0, 0, 0, 0, 0, nullptr},
    {375, 350, 50, 376, 0, 0, "bottom_add_play_add_bubble_dialog_open"},
    {377, 350, 40, 378, 0, 0, "bottom_add_play_lightning_dialog_open"},
}};

struct LanternPanda {
    const char* file;  // ".skel" and ".atlas" share it
    float x, y;
    bool mirrored;
    float nodeScale;
};
// In the order of the lantern kinds, red first, because the index is the kind minus RedLantern.
constexpr std::array<LanternPanda, 4> kLanternPandas = {{
    {"thi_hardly/thi_left/panda_red", -385, -685, false, 1},
    {"thi_hardly/thi_canon/panda_green", -388, -685, false, 1},
    {"thi_hardly/thi_decide/panda_yellow", -383, -710, true, 1},
    {"thi_hardly/thi_suggest/panda_blue", -388, -693, true, 1.05f},
}};

// Where a sale goes, by kind: to the host of the running scene (the boosters both scenes
// sell), to the level scene only, or to the map only.
enum class Seller { Running, Level, Map, Nobody };

// Describes how one kind is sold, so that buy can stay a single path for them all. The order of
// statistics around the booking differs between kinds and is kept here as data.
struct BuyRule {
    Seller seller;
    std::array<const char*, 2> before;  // statistics before the booking
    const char* mapStatistic;           // sent on the map
    bool mapStatisticFirst;             // before the map's booking, else after it
    const char* levelStatistic;         // sent in the level after its booking
    bool useTool;                       // in the level: the attempt counts as played with a booster
    const char* after;                  // a statistic after everything else
};
// Indexed by kind, like the price and text tables; the three must keep the same order and length.
// Entries missing from `before` are null, and buy skips them.
constexpr std::array<BuyRule, kKindCount> kBuyRules = {{
    {Seller::Level, {}, nullptr, false, nullptr, true, "booster_color_bubble_buy"},
    {Seller::Running, {"booster_target_buy"}, "buy_booster_1", false, "buy_booster_2", false, nullptr},
    {Seller::Running, {"booster_extor_bubble_buy"}, "buy_booster_3", true, "buy_booster_4", false, nullptr},
    {Seller::Running, {"booster_fox_buy"}, "buy_booster_5", true, "buy_booster_6", true, nullptr},
    {Seller::Running, {"booster_death_buy"}, "buy_booster_7", true, "buy_booster_8", true, nullptr},
    {Seller::Level, {"booster_bird_buy"}, nullptr, false, nullptr, true, nullptr},
    {Seller::Level, {"booster_lantern_red_buy", "booster_lantern_red_used"}, nullptr, false, nullptr, true, nullptr},
    {Seller::Level, {"booster_lantern_green_buy", "booster_lantern_green_used"}, nullptr, false, nullptr, true, nullptr},
    {Seller::Level, {"booster_lantern_yellow_buy", "booster_lantern_yellow_used"}, nullptr, false, nullptr, true,
     nullptr},
    {Seller::Level, {"booster_lantern_blue_buy", "booster_lantern_blue_used"}, nullptr, false, nullptr, true, nullptr},
    {Seller::Level, {"booster_add_10_buy", "booster_add_10_used"}, nullptr, false, nullptr, false, nullptr},
    {Seller::Running, {"booster_dark_powers_buy"}, "buy_booster_9", true, "buy_booster_10", true, nullptr},
    {Seller::Level, {"booster_delect_five_bubble_buy", "booster_delect_five_bubble_used"}, nullptr, false, nullptr,
     false, nullptr},
    {Seller::Nobody, {}, nullptr, false, nullptr, false, nullptr},
    {Seller::Nobody, {}, nullptr, false, nullptr, false, nullptr},
    {Seller::Map, {"booster_play_add_bubble_buy"}, nullptr, false, nullptr, false, nullptr},
    {Seller::Map, {"booster_play_lightning_buy"}, nullptr, false, nullptr, false, nullptr},
}};

int kindIndex(ShowBuyToolType kind) { return static_cast<int>(kind); }

void fitTo(eng::Node* node, float width, float height) {
    if (!node || width <= 0) {
        return;
    }
    // Starts from scale 1 so that a text shrunk in an earlier opening does not stay small when the
    // new one fits. If no scale comes back, 1 remains. A width of 0 returns before this and leaves
    // the layout's own scale.
    node->setScale(1);
    if (std::optional<float> scale = fitScale(node->getContentSize(), width, height)) {
        node->setScale(*scale);
    }
}

// The very first red lantern is a gift, except on the fifth level, which teaches it.
bool firstRedIsFree() {
    // Level ids count from 0, so 4 is the fifth level. This only asks; the gift is used up in
    // priceOfPress, and until then the popup can be opened and closed without losing it.
    return getBoolSetting("bFirstUseRed", 1) && UserData::getInstance()->getLevelId() != 4;
}

}  // namespace

BoostersBuyLayer* BoostersBuyLayer::getInstance() { return SharedInstance<BoostersBuyLayer>::get(); }

void BoostersBuyLayer::destroyInstance() { SharedInstance<BoostersBuyLayer>::destroy(); }

// Builds the popup once and leaves it hidden until show. If the layout does not open, it fails
// before findWidgets, which therefore can count on a root.
bool BoostersBuyLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    loadDialogSheets();
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("level_hud.plist");  // the booster icons
    eng::Timeline* timeline = nullptr;
    root_ = layout_popup::open(this, kLayoutEntry, 0, timeline);
    if (!root_) {
        return false;
    }
    timeline_ = timeline;
    findWidgets();
    setVisible(false);
    return true;
}

// Stores the widgets that the other methods work on and connects the buttons. A part may be null,
// so later code tests a pointer before calling through it.
void BoostersBuyLayer::findWidgets() {
    panel_ = child<eng::Node>(root_, entry::panel);
    background_ = child<eng::Node>(panel_, entry::background);
    closeButton_ = child(panel_, entry::closeButton);
    light_ = child<eng::Node>(panel_, entry::light);
    title_ = child<eng::Text>(panel_, entry::title);
    lanternBuyButton_ = child(panel_, entry::lanternBuy);
    if (lanternBuyButton_) {
        // onBtnBuyTouch serves this button and the three pack buttons alike and learns from the
        // tag which one was pressed.
        lanternBuyButton_->setTag(int(BoosterPack::Lantern));
    }
    onWidgetTouch(lanternBuyButton_, this, &BoostersBuyLayer::onBtnBuyTouch);
    for (int i = 0; i < 3; ++i) {
        eng::Widget* button = child(panel_, entry::packButton + i);
        packButtons_[std::size_t(i)] = button;
        // Looked up inside its own button, so one id serves all three price labels. The badges sit
        // directly in the panel and need an id each.
        packPrices_[std::size_t(i)] = child<eng::Text>(button, entry::packPrice);
        packBadges_[std::size_t(i)] = child<eng::Node>(panel_, entry::packBadge + i);
        if (button) {
            // Turns the index into the BoosterPack value: 0, 1, 2 become ten, three and one.
            button->setTag(i + 1);
        }
        onWidgetTouch(button, this, &BoostersBuyLayer::onBtnBuyTouch);
    }
    onWidgetTouch(closeButton_, this, &BoostersBuyLayer::onBtnClose);
    coinGroup_ = child<eng::Node>(root_, entry::coinGroup);
    coinLabel_ = child<eng::Text>(coinGroup_, entry::coinLabel);
    coinsButton_ = child(coinGroup_, entry::coinsButton);
    onWidgetTouch(coinsButton_, this, &BoostersBuyLayer::onBtnCoinsTouch);
    for (int k = 0; k < kKindCount; ++k) {
        // Kinds without a panel keep empty widget records, so the look-ups below give nothing to
        // show for them.
        if (!kKindTexts[std::size_t(k)].openEvent) {
            continue;
        }
        KindWidgets& w = kinds_[std::size_t(k)];
        w.node = child<eng::Node>(panel_, entry::kindNode + k);
        w.name = child<eng::Text>(w.node, entry::kindName);
        w.description = child<eng::Text>(w.node, entry::kindText);
        if (isLanternKind(static_cast<ShowBuyToolType>(k))) {
            w.lanternPrice = child<eng::Text>(w.node, entry::lanternPrice);
            w.lanternFree = child<eng::Text>(w.node, entry::lanternFree);
            if (w.lanternPrice) {
                // Stands in until showLantern writes the price passed by the caller.
                w.lanternPrice->setString("39");
            }
        }
    }
    // The super swap panel holds two variants of its content; showKind shows one of them.
    eng::Node* swap = kinds_[std::size_t(kindIndex(ShowBuyToolType::SuperSwap))].node;
    swapVariantOld_ = child<eng::Node>(swap, entry::swapVariantOld);
    swapVariantNew_ = child<eng::Node>(swap, entry::swapVariantNew);
}

void BoostersBuyLayer::onExit() {
    // The popup is a shared instance that can outlive the scene it was shown in, so the link must
    // not stay behind when the popup leaves that scene.
    hostScene_ = nullptr;
    Layer::onExit();
}

void BoostersBuyLayer::InitActAction() { timeline_ = layout_popup::rearm(root_, kLayoutEntry); }

// Only the map sells through the popup's parent; in a level the parent is the level scene,
// which sells through its link.
BoostersBuyHost* BoostersBuyLayer::mapHost() const {
    // Null when the game is not on the map, when there is no parent, or when the parent is not a
    // host. Callers have to test it.
    return gameType == kMap ? dynamic_cast<BoostersBuyHost*>(getParent()) : nullptr;
}

BoostersBuyHost* BoostersBuyLayer::runningHost() const { return gameType == kMap ? mapHost() : levelHost(); }

// --- opening -----------------------------------------------------------------------------

void BoostersBuyLayer::show(ShowBuyToolType kind, int price) {
    // Runs on each opening, so a language changed since the last one shows up, with the texts
    // fitted again.
    updateLanguageTexts();
    // Used for lanterns only; the packs are priced from the table. It has to be set before
    // showLantern, which reads it.
    callerPrice_ = price;
    closing_ = false;
    setVisible(true);
    // Sent on opening; its counterpart 21 goes out when the popup is closed or left for the coin
    // store.
    sendJavaMessage(20);
    // onBtnClose disabled the button in the previous round, so it has to be enabled again here.
    setEnabled(closeButton_, true);
    setEnabled(lanternBuyButton_, true);
    playPopupOpenSound(this);
    layout_popup::play(timeline_, 0, kOpenEnd);
    // Clears what an earlier opening left running on the button before the idle segment is started
    // again.
    stopNodeActions(lanternBuyButton_);
    playTimelineSegment(lanternBuyButton_, timeline_, kOpenEnd, kIdleEnd, 0);
    if (light_) {
        // Without this, reopening would add a second endless rotation to the first and the light
        // would turn faster each time. One turn takes 6 seconds.
        light_->stopAllActions();
        light_->runAction(eng::RepeatForever::create(eng::RotateBy::create(6, 360)));
    }
    setShown(coinGroup_, gameType != kMap);
    updateGoldNum();
    // Sets kind_, which layOut and showPrices read, so it has to come before them.
    showKind(kind);
    const bool lantern = isLanternKind(kind);
    if (lantern) {
        showLantern(kind);
    }
    layOut(lantern);
    showPrices();
}

void BoostersBuyLayer::showKind(ShowBuyToolType kind) {
    // Hides the panels first, so the one from the previous opening does not stay under the new
    // one.
    for (KindWidgets& w : kinds_) {
        setShown(w.node, false);
    }
    // Stored before the check below, so an unknown kind also replaces the old one. buy then
    // refuses it instead of selling the booster shown last.
    kind_ = kind;
    const int k = kindIndex(kind);
    if (!isBoosterKind(k) || !kKindTexts[std::size_t(k)].openEvent) {
        return;
    }
    setShown(kinds_[std::size_t(k)].node, true);
    // Read on each opening, because the setting may change between two of them.
    const bool newSwap = getBoolSetting("bNewBubble", 0);
    setShown(swapVariantOld_, !newSwap);
    setShown(swapVariantNew_, newSwap);
    // A first red lantern that is a gift opens without its event.
    if (!(kind == ShowBuyToolType::RedLantern && firstRedIsFree())) {
        sendStatistics(kKindTexts[std::size_t(k)].openEvent);
    }
}

// Shows either the price or the free label, never both. A first red lantern passed in at 39 gets
// "39" written into its hidden price label and shows the free one. callerPrice_ is left alone
// here; the press settles what is really charged.
void BoostersBuyLayer::showLantern(ShowBuyToolType kind) {
    const KindWidgets& w = kinds_[std::size_t(kindIndex(kind))];
    bool free = callerPrice_ == 0;
    if (kind == ShowBuyToolType::RedLantern && firstRedIsFree()) {
        free = true;
    }
    if (w.lanternPrice) {
        w.lanternPrice->setString(std::to_string(callerPrice_));
    }
    setShown(w.lanternPrice, !free);
    setShown(w.lanternFree, free);
    addLanternPanda(kind);
}

// Adds the animated panda of a lantern kind the first time that kind is shown. The kind must be a
// lantern, since the index is taken from RedLantern without a check.
void BoostersBuyLayer::addLanternPanda(ShowBuyToolType kind) {
    const std::size_t i = std::size_t(kindIndex(kind) - kindIndex(ShowBuyToolType::RedLantern));
    eng::Node* node = kinds_[std::size_t(kindIndex(kind))].node;
    // A panda made earlier stays a child of its panel and is shown and hidden with it, so a second
    // one would only lie on top of it.
    if (lanternPandas_[i] || !node) {
        return;
    }
    const LanternPanda& p = kLanternPandas[i];
    const std::string base = p.file;
    eng::SkeletonAnimation* panda = makeDialogSkeleton(base + ".skel", base + ".atlas");
    panda->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    panda->setPosition(eng::Vec2(p.x, p.y));
    panda->setScale(p.nodeScale);
    if (p.mirrored) {
        // Comes after the uniform scale so that only x is flipped: the blue panda ends up with x
        // at -1.05 and y at 1.05.
        panda->setScaleX(-p.nodeScale);
    }
    playSkeletonAnimation(panda, 0, "complete", true);
    node->addChild(panda);
    lanternPandas_[i] = panda;
}

// Packs for the boosters, one buy button for a lantern; the kinds the level hands over one at
// a time are sold singly.
void BoostersBuyLayer::layOut(bool lantern) {
    // The lantern button and the packs exclude each other. A kind sold singly keeps just the last
    // pack button, whose tag is 3.
    setShown(lanternBuyButton_, lantern);
    const bool singly = isSoldSingly(kind_);
    for (int i = 0; i < 3; ++i) {
        const bool shown = !lantern && (!singly || i + 1 == int(BoosterPack::One));
        setShown(packButtons_[std::size_t(i)], shown);
        setShown(packBadges_[std::size_t(i)], shown);
    }
    if (background_) {
        // The background, the close button and the panel offset belong together: the lantern panel
        // is lower, so its cross moves in and the panel sits 70 further down.
        background_->setContentSize(lantern ? eng::Size(680, 650) : eng::Size(700, 885));
        background_->setScale(lantern ? 0.95f : 0.97f);
    }
    dialog::placeAt(closeButton_, lantern ? 302 : 316, lantern ? 368 : 366.27f);
    dialog::placeAt(panel_, 0, lantern ? -70 : 0);
}

// Fills the members that buy charges from as well as the labels, so the price shown and the price
// taken agree. Base 90 gives 720, 243 and 90; base 39 gives 312, 105 and 39, as 27 x 39 / 10 is
// cut from 105.3.
void BoostersBuyLayer::showPrices() {
    const int k = kindIndex(kind_);
    // A kind outside the table gets 0, which is never charged, because buy turns such a kind away
    // first.
    singlePrice_ = isBoosterKind(k) ? boosterPriceTable[std::size_t(k)] : 0;
    tenPrice_ = boosterPackPrice(singlePrice_, int(BoosterPack::Ten));
    threePrice_ = boosterPackPrice(singlePrice_, int(BoosterPack::Three));
    // In the order of the pack tags, to match the labels collected in findWidgets.
    const std::array<int, 3> prices = {tenPrice_, threePrice_, singlePrice_};
    for (std::size_t i = 0; i < 3; ++i) {
        if (packPrices_[i]) {
            packPrices_[i]->setString(std::to_string(prices[i]));
        }
    }
}

// A tag other than ten or three costs the single price.
int BoostersBuyLayer::getPackPrice(int tag) const {
    return tag == int(BoosterPack::Ten) ? tenPrice_ : tag == int(BoosterPack::Three) ? threePrice_ : singlePrice_;
}

void BoostersBuyLayer::updateGoldNum() {
    if (coinLabel_) {
        coinLabel_->setString(std::to_string(UserData::getInstance()->getGoldCount()));
    }
}

void BoostersBuyLayer::updateLanguageTexts() {
    setLocalizedText(title_, kTitleText);
    for (int k = 0; k < kKindCount; ++k) {
        const KindTexts& t = kKindTexts[std::size_t(k)];
        const KindWidgets& w = kinds_[std::size_t(k)];
        if (!t.openEvent) {
            continue;
        }
        // text ids 90 to 111, 226, 373, 375, 377
        setLocalizedText(w.name, t.name);
        // Fitted after the text is set, since the scale is worked out from the size of the new
        // text.
        fitTo(w.name, t.fitW, t.fitH);
        // text ids 91 to 111, 227, 374, 376, 378
        setLocalizedText(w.description, t.description);
        fitTo(w.description, t.descW, t.descH);
        // Null for kinds that are not lanterns, so they skip this step.
        if (w.lanternFree) {
            setLocalizedText(w.lanternFree, kFreeText);
            fitTo(w.lanternFree, 140, 50);
        }
    }
}

// --- buying ------------------------------------------------------------------------------

void BoostersBuyLayer::onBtnBuyTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    auto* button = dynamic_cast<eng::Node*>(sender);
    // A sender that is not a node counts as a press for one booster.
    buy(button ? button->getTag() : int(BoosterPack::One));
}

// Settles the price of a press and uses up the red lantern gift on the way, so it is not a plain
// getter: call it from buy only, and use getPackPrice for display.
int BoostersBuyLayer::priceOfPress(int packTag) {
    if (!isLanternKind(kind_)) {
        return getPackPrice(packTag);
    }
    if (kind_ == ShowBuyToolType::RedLantern && firstRedIsFree()) {
        callerPrice_ = 0;
        // From here on the red lantern is no longer a first use, so the next opening shows and
        // charges the caller's price.
        setBoolSetting("bFirstUseRed", false);
    }
    return callerPrice_;
}

// Too few coins open the coin store; a seller that is not there (a level kind on the map, the
// map's kinds in a level) sells nothing and takes nothing.
void BoostersBuyLayer::buy(int packTag) {
    const int k = kindIndex(kind_);
    if (!isBoosterKind(k)) {
        return;
    }
    // One row drives the whole sale. For dark powers on the map the order is
    // booster_dark_powers_buy, buy_booster_9, booking; in a level it is booster_dark_powers_buy,
    // booking, the bUseTool setting, buy_booster_10.
    const BuyRule& rule = kBuyRules[std::size_t(k)];
    const bool onMap = gameType == kMap;
    BoostersBuyHost* seller = nullptr;
    switch (rule.seller) {
        case Seller::Running: seller = runningHost(); break;
        case Seller::Level: seller = levelHost(); break;
        case Seller::Map: seller = mapHost(); break;
        case Seller::Nobody: return;
    }
    // Has to come before priceOfPress, or a press without a seller would use up the free red
    // lantern.
    if (!seller) {
        return;
    }
    const int coins = UserData::getInstance()->getGoldCount();
    const int price = priceOfPress(packTag);
    // Having exactly the price is enough: 243 coins buy the pack at 243. On the way to the store
    // nothing has been counted or taken yet, and the popup stays open.
    if (price > coins) {
        seller->showStoreCoinsLayer();
        return;
    }
    UserData* user = UserData::getInstance();
    if (kind_ == ShowBuyToolType::ColorBubble) {
        // The colour bubble and the parrot are added to the stock here, not by the host. Adding
        // one is right because both are sold singly.
        user->setColorBubble(user->getColorBubble() + 1);
    }
    for (const char* statistic : rule.before) {
        if (statistic) {
            sendStatistics(statistic);
        }
    }
    if (kind_ == ShowBuyToolType::Parrot) {
        user->setParrotCount(user->getParrotCount() + 1);
    }
    // True for kinds sold only in the level and for shared kinds sold off the map; the map's own
    // kinds never count as played with a booster.
    const bool levelSale = rule.seller == Seller::Level || (rule.seller == Seller::Running && !onMap);
    if (rule.seller == Seller::Running && onMap && rule.mapStatisticFirst) {
        sendStatistics(rule.mapStatistic);
    }
    // The host takes the coins here, so each check that can refuse the sale has to stand above
    // this line. A gift is booked with price 0.
    seller->bookBoosterPurchase(kind_, price, packTag);
    if (rule.seller == Seller::Running && onMap && !rule.mapStatisticFirst) {
        sendStatistics(rule.mapStatistic);
    }
    // Set after the booking, so an attempt is not marked as helped when the sale was refused.
    if (levelSale && rule.useTool) {
        setBoolSetting("bUseTool", true);
    }
    if (levelSale && rule.levelStatistic) {
        sendStatistics(rule.levelStatistic);
    }
    if (rule.after) {
        sendStatistics(rule.after);
    }
    onBuySucceeded(packTag);
}

// The map and a booster in the level put the confirmation on top; a lantern in the level is
// used at once and the popup goes.
void BoostersBuyLayer::onBuySucceeded(int packTag) {
    playEffect("dh_unk_procedure", 1);
    // On the map the popup stays open, and what follows is left to the map's onBoosterBought.
    if (gameType == kMap) {
        if (BoostersBuyHost* map = mapHost()) {
            map->onBoosterBought(kind_, packTag);
        }
        return;
    }
    const bool lantern = isLanternKind(kind_);
    BoostersBuyHost* level = levelHost();
    // Closing starts before the host is told, but it only begins the animation; the host's closed
    // call comes later, from finishClose.
    if (lantern) {
        closeLayerAni();
    }
    if (level) {
        level->onBoosterBought(kind_, packTag);
    }
    if (lantern) {
        sendJavaMessage(21);
    }
}

// --- closing -----------------------------------------------------------------------------

void BoostersBuyLayer::onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // closing_ also covers a close that a lantern sale has started, so a tap during the animation
    // does not send the messages a second time.
    if (!buttonTouchEnded(sender, type) || closing_) {
        return;
    }
    playEffect(kClick);
    setEnabled(closeButton_, false);
    closeLayerAni();
    sendJavaMessage(21);
    if (gameType == kMap) {
        // The level-start dialog is still open underneath and needs message 20 in force, so it is
        // sent again after the 21 of this popup.
        if (BoostersBuyHost* map = mapHost(); map && map->isLevelStartOpen()) {
            sendJavaMessage(20);
        }
    }
}

// Shared by the close button and the lantern sale. The flag keeps a second call from queueing
// another finishClose, which would tell the host twice.
void BoostersBuyLayer::closeLayerAni() {
    if (closing_) {
        return;
    }
    closing_ = true;
    playPopupCloseSound(this);
    // Ends the button's idle movement, so that it does not run against the closing animation.
    stopNodeActions(lanternBuyButton_);
    layout_popup::play(timeline_, layout_popup::kCloseFrom, layout_popup::kCloseTo);
    // Waits for the length of the closing animation, so the popup does not vanish in the middle of
    // it.
    runAction(eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds),
                                    eng::CallFunc::create([this] { finishClose(); })));
}

void BoostersBuyLayer::finishClose() {
    if (light_) {
        light_->stopAllActions();
    }
    // The popup is hidden and closing_ cleared before the host hears of it, so a host that calls
    // show again from its callback gets an open popup that is not hidden afterwards.
    setVisible(false);
    closing_ = false;
    // Looked up now rather than when closing began, because the link or the parent may have
    // changed during the animation. With any other gameType nobody is told.
    BoostersBuyHost* host = gameType == kLevel ? levelHost() : gameType == kMap ? mapHost() : nullptr;
    if (host) {
        host->onBoostersBuyClosed();
    }
}

// Asks the level host alone, since show hides the coin group on the map. The popup is not closed
// here; message 21 is sent all the same.
void BoostersBuyLayer::onBtnCoinsTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    sendJavaMessage(21);
    if (BoostersBuyHost* level = levelHost()) {
        level->showStoreCoinsLayer();
    }
}

// --- look-ups ------------------------------------------------------------------------------

eng::Widget* BoostersBuyLayer::getBuyButton(int tag) const {
    if (tag == int(BoosterPack::Lantern)) {
        return lanternBuyButton_;
    }
    // The range test guards the index: tags 1 to 3 map to 0 to 2, and any other tag gives null.
    return tag >= 1 && tag <= 3 ? packButtons_[std::size_t(tag - 1)] : nullptr;
}

eng::Node* BoostersBuyLayer::getKindNode(ShowBuyToolType kind) const {
    // The result can also be null for a valid kind, namely one without a panel.
    const int k = kindIndex(kind);
    return isBoosterKind(k) ? kinds_[std::size_t(k)].node : nullptr;
}

eng::Text* BoostersBuyLayer::getLanternPrice(ShowBuyToolType kind) const {
    // Testing for a lantern first also keeps the index inside the table.
    return isLanternKind(kind) ? kinds_[std::size_t(kindIndex(kind))].lanternPrice : nullptr;
}

eng::Text* BoostersBuyLayer::getLanternFree(ShowBuyToolType kind) const {
    return isLanternKind(kind) ? kinds_[std::size_t(kindIndex(kind))].lanternFree : nullptr;
}

eng::Text* BoostersBuyLayer::getPackPriceLabel(int tag) const {
    return tag >= 1 && tag <= 3 ? packPrices_[std::size_t(tag - 1)] : nullptr;
}

eng::Node* BoostersBuyLayer::getPackBadge(int tag) const {
    return tag >= 1 && tag <= 3 ? packBadges_[std::size_t(tag - 1)] : nullptr;
}

eng::SkeletonAnimation* BoostersBuyLayer::getLanternPanda(ShowBuyToolType kind) const {
    // Null until the lantern has been shown once, because its panda is made on first use.
    return isLanternKind(kind)
               ? lanternPandas_[std::size_t(kindIndex(kind) - kindIndex(ShowBuyToolType::RedLantern))]
               : nullptr;
}
