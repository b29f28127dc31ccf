/*
 * Sells lives in a few fixed offers and fills a fourth slot with either a banked jackpot life or a
 * way to free coins. Offers go through the host, which is the parent node and answers a successful
 * purchase with showBuyLivesOk; a banked life is spent here, directly in UserData and the
 * settings. InitActAction has to run before show, because it creates the two timelines and clears
 * isOpen_, which show sets. Whether the success panel is up is not stored but read from the frame
 * of its timeline, and closing deals with that panel before the dialog itself.
 */
#include "game/dialogs/BuyLivesLayer.h"

#include "game/common/SharedInstance.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/Localization.h"
#include "game/common/LocalizedText.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimeStamp.h"
#include "game/common/TimelineSegment.h"
#include "game/common/UserData.h"
#include "game/dialogs/BuyLivesHost.h"
#include "game/dialogs/DialogSheets.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/dialogs/LivesPurchase.h"
#include "game/map/LivesClock.h"
#include "game/map/MapGlobals.h"
#include "game/map/UnlimitedLives.h"

using dialog::child;
using dialog::named;
using dialog::setEnabled;
using dialog::setShown;

namespace {

constexpr const char* kClick = "dh_sax_worse";
constexpr int kLayout = 921;
constexpr int kSuccessTimeline = 922;

namespace entry {
constexpr int closeButton = 61;
constexpr int title = 63;
constexpr int container = 85;
constexpr int okButton = 121;
constexpr int okLabel = 124;
constexpr int itemLabel = 141;
constexpr int successBox = 218;
constexpr int successText = 221;
constexpr int successVariants = 222;
constexpr int slotFourNote = 522;
constexpr int freeCoinsButton = 621;
constexpr int panel = 924;
constexpr int buyButton = 927;
constexpr int unavailablePrice = 929;
constexpr int availableLabel = 930;
constexpr int unavailableLabel = 931;
constexpr int jackpotBadge = 936;
constexpr int jackpotCount = 937;
constexpr int jackpotLabelOn = 938;
constexpr int jackpotLabelOff = 939;
constexpr int freeCoinsLabelOn = 940;
constexpr int freeCoinsLabelOff = 941;
constexpr int fullNote = 943;
constexpr int livesIcon = 944;
constexpr int decorationTwo = 945;
constexpr int decorationThree = 946;
constexpr int successPanel = 947;
constexpr int successDecorationTwo = 960;
constexpr int successDecorationThree = 963;
}  // namespace entry

constexpr int kTitleText = 15;
// Indexed by BuyLivesType, so the order must follow the enum.
constexpr std::array<int, kBuyLivesTypeCount> kItemTexts = {234, 235, 236};
// The success panel is up between its opening and its closing frames.
constexpr int kSuccessUpFirst = 1;
// InitActAction parks the timeline at frame 0 and the closing segment runs from 182 to 204, so the
// panel counts as down both at rest and as soon as its closing starts. Moving either segment means
// moving these bounds too.
constexpr int kSuccessUpLast = 181;

// Counts from 1, while the types count from 0: type 1 belongs to "lives_2". The offers and the
// success variants share these names under different parents.
std::string holderName(int n) { return "lives_" + std::to_string(n); }

}  // namespace

BuyLivesLayer* BuyLivesLayer::getInstance() { return SharedInstance<BuyLivesLayer>::get(); }

void BuyLivesLayer::destroyInstance() { SharedInstance<BuyLivesLayer>::destroy(); }

bool BuyLivesLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    loadDialogSheets();
    root_ = createLayoutNode(getUiName(kLayout));
    if (!root_) {
        return false;
    }
    addChild(root_);
    // The lookups must come before the wiring, which hands the found pointers to onWidgetTouch.
    findWidgets();
    wireHandlers();
    for (eng::Node* variant : successVariants_) {
        setShown(variant, false);
    }
    setVisible(false);
    return true;
}

// Goes from the outside in, as each lookup needs the parent found before it. Entry numbers such as
// itemLabel and buyButton recur in several holders, so the node a search starts from decides which
// widget is found.
void BuyLivesLayer::findWidgets() {
    panel_ = child<eng::Node>(root_, entry::panel);
    title_ = child<eng::Text>(panel_, entry::title);
    closeButton_ = child(panel_, entry::closeButton);
    eng::Node* container = child<eng::Node>(panel_, entry::container);
    findBuyButtons(container);
    findSlotFour(named<eng::Node>(container, holderName(4)));
    livesIcon_ = child<eng::Node>(container, entry::livesIcon);
    livesIconDecorations_ = {named<eng::Node>(livesIcon_, "light"), child<eng::Node>(livesIcon_, entry::decorationTwo),
                             child<eng::Node>(livesIcon_, entry::decorationThree)};
    fullNote_ = child<eng::Node>(container, entry::fullNote);
    // The same node twice: fullNote_ is shown and hidden, fullNoteText_ is translated. The cast
    // gives null if the layout has something other than a text there.
    fullNoteText_ = dynamic_cast<eng::Text*>(fullNote_);
    findSuccessPanel();
}

void BuyLivesLayer::findBuyButtons(eng::Node* container) {
    for (int i = 0; i < kBuyLivesTypeCount; ++i) {
        eng::Node* holder = named<eng::Node>(container, holderName(i + 1));
        BuyButton& b = buyButtons_[std::size_t(i)];
        b.title = child<eng::Text>(holder, entry::itemLabel);
        b.button = child(holder, entry::buyButton);
        b.availablePrice = named<eng::Node>(b.button, "mub_1");
        b.availableLabel = child<eng::Node>(b.button, entry::availableLabel);
        b.unavailablePrice = child<eng::Node>(b.button, entry::unavailablePrice);
        b.unavailableLabel = child<eng::Node>(b.button, entry::unavailableLabel);
        if (b.button) {
            // The tag is the offer's BuyLivesType; onBtnBuyLivesTouch casts it back to learn what
            // was pressed.
            b.button->setTag(i);
        }
        const std::string price = std::to_string(buyLivesPrice(static_cast<BuyLivesType>(i)));
        // Prices are written once here. Only the refill's unavailable label changes later, when
        // showRefillPeriod puts a time in it.
        for (eng::Node* label : {b.availablePrice, b.unavailablePrice}) {
            if (auto* text = dynamic_cast<eng::Text*>(label)) {
                text->setString(price);
            }
        }
    }
}

void BuyLivesLayer::findSlotFour(eng::Node* holder) {
    jackpotButton_ = child(holder, entry::buyButton);
    jackpotLabelOn_ = child<eng::Text>(jackpotButton_, entry::jackpotLabelOn);
    jackpotLabelOff_ = child<eng::Text>(jackpotButton_, entry::jackpotLabelOff);
    freeCoinsButton_ = child(holder, entry::freeCoinsButton);
    freeCoinsLabelOn_ = child<eng::Text>(freeCoinsButton_, entry::freeCoinsLabelOn);
    freeCoinsLabelOff_ = child<eng::Text>(freeCoinsButton_, entry::freeCoinsLabelOff);
    jackpotBadge_ = child<eng::Node>(holder, entry::jackpotBadge);
    jackpotCount_ = child<eng::Text>(jackpotBadge_, entry::jackpotCount);
    slotFourLabel_ = child<eng::Text>(holder, entry::itemLabel);
    slotFourNote_ = child<eng::Text>(holder, entry::slotFourNote);
    // Both buttons share the offers' touch handler, which tests these two tags before the offer
    // range. They must therefore differ from the offer indices, or that offer could not be bought.
    if (jackpotButton_) {
        jackpotButton_->setTag(kJackpotLifeTag);
    }
    if (freeCoinsButton_) {
        freeCoinsButton_->setTag(kFreeCoinsTag);
    }
}

void BuyLivesLayer::findSuccessPanel() {
    successPanel_ = child<eng::Node>(root_, entry::successPanel);
    eng::Node* box = child<eng::Node>(successPanel_, entry::successBox);
    okButton_ = child(box, entry::okButton);
    okLabel_ = child<eng::Text>(okButton_, entry::okLabel);
    successText_ = child<eng::Text>(successPanel_, entry::successText);
    eng::Node* variants = child<eng::Node>(successPanel_, entry::successVariants);
    // Holder n goes to index n - 1, the value of the BuyLivesType that showBuyLivesOk compares
    // with.
    for (int n = 1; n <= 3; ++n) {
        successVariants_[std::size_t(n - 1)] = named<eng::Node>(variants, holderName(n));
    }
    successDecorations_ = {child<eng::Node>(variants, entry::decorationThree),
                           child<eng::Node>(variants, entry::successDecorationTwo),
                           child<eng::Node>(variants, entry::successDecorationThree)};
}

// The offers and both buttons of slot four share one handler and are told apart by tag alone.
void BuyLivesLayer::wireHandlers() {
    for (BuyButton& b : buyButtons_) {
        onWidgetTouch(b.button, this, &BuyLivesLayer::onBtnBuyLivesTouch);
    }
    onWidgetTouch(jackpotButton_, this, &BuyLivesLayer::onBtnBuyLivesTouch);
    onWidgetTouch(freeCoinsButton_, this, &BuyLivesLayer::onBtnBuyLivesTouch);
    onWidgetTouch(okButton_, this, &BuyLivesLayer::onBtnBuyLivesOkTouch);
    onWidgetTouch(closeButton_, this, &BuyLivesLayer::onBtnClose);
}

// Looked up at each use, so it follows a change of parent. Null while the layer is detached or its
// parent is no host, which callers have to check.
BuyLivesHost* BuyLivesLayer::host() const { return dynamic_cast<BuyLivesHost*>(getParent()); }

// False as long as InitActAction has made no success timeline, so a true result also guarantees
// that successTimeline_ is not null.
bool BuyLivesLayer::isSuccessPanelUp() const {
    if (!successTimeline_) {
        return false;
    }
    const int frame = successTimeline_->getCurrentFrame();
    return frame >= kSuccessUpFirst && frame <= kSuccessUpLast;
}

// Reads back what setBuyAvailable last showed, not the current state of the purchase; a missing
// label counts as unavailable.
bool BuyLivesLayer::showsAvailableLabels(BuyLivesType type) const {
    const BuyButton& b = buyButtons_[std::size_t(type)];
    return b.availablePrice && b.availablePrice->isVisible();
}

// --- opening and refresh -----------------------------------------------------------------

void BuyLivesLayer::InitActAction() {
    // Pairs each node with the address of the member that holds its timeline, so dialog and
    // success panel are prepared alike. The member is cleared first: if the node or the timeline
    // is missing it stays null, which the playing code tests for.
    for (auto [node, timeline, layout] : {std::tuple{root_, &timeline_, kLayout},
                                          std::tuple{successPanel_, &successTimeline_, kSuccessTimeline}}) {
        *timeline = nullptr;
        if (!node) {
            continue;
        }
        // Ends the timeline of an earlier call, so the node does not run two at once.
        node->stopAllActions();
        *timeline = createLayoutTimeline(getUiName(layout));
        if (*timeline) {
            node->runAction(*timeline);
            (*timeline)->gotoFrameAndPause(0);
        }
    }
    // The offer and close handlers ignore presses until show sets this again.
    isOpen_ = false;
}

void BuyLivesLayer::show() {
    sendStatistics("buy_lives_dialog_open");
    playPopupOpenSound(this);
    updateLanguageTexts();
    // Lets presses through from here on; finishClose takes it back.
    isOpen_ = true;
    sendJavaMessage(21);
    setEnabled(closeButton_, true);
    setVisible(true);
    if (timeline_) {
        timeline_->gotoFrameAndPlay(0, 40, false);
    }
    stopNodeActions(closeButton_);
    // The dialog opens over frames 0 to 40 and the button's idle segment continues from 40 to 100.
    // Actions from an earlier show are stopped first.
    playTimelineSegment(closeButton_, timeline_, 40, 100, 0);
    spinDecorations(livesIconDecorations_[0], livesIconDecorations_[1], livesIconDecorations_[2]);
    // Lives, prices and banked lives may have changed since the last show, so both refreshes run
    // at every opening.
    updateLivesState();
    updateFreeLivesButtons();
}

// RotateBy is relative, so the endless repeat goes on from the angle reached, without a jump. In 6
// seconds the first node turns -300 degrees, or 50 a second, the second 105 a second the same way
// and the third 60 a second the other way. Old actions are stopped so that spins do not pile up
// when the panel is shown again.
void BuyLivesLayer::spinDecorations(eng::Node* first, eng::Node* second, eng::Node* third) {
    for (auto [node, angle] : {std::pair{first, -300.0f}, std::pair{second, -630.0f}, std::pair{third, 360.0f}}) {
        if (node) {
            node->stopAllActions();
            node->runAction(eng::RepeatForever::create(eng::RotateBy::create(6, angle)));
        }
    }
}

// Neither argument has an effect; the state is read afresh from UserData and the settings.
void BuyLivesLayer::updateLivesPanel(int unused1, int unused2) {
    (void)unused1;
    (void)unused2;
    updateFreeLivesButtons();
    updateLivesState();
}

// Each button carries two sets of price and caption, and exactly one set is shown. The disabled
// set is a separate pair of nodes, which lets showRefillPeriod change its text without touching
// the normal price.
void BuyLivesLayer::setBuyAvailable(BuyLivesType type, bool available) {
    BuyButton& b = buyButtons_[std::size_t(type)];
    setEnabled(b.button, available);
    setShown(b.availablePrice, available);
    setShown(b.availableLabel, available);
    setShown(b.unavailablePrice, !available);
    setShown(b.unavailableLabel, !available);
}

void BuyLivesLayer::updateLivesState() {
    UserData* user = UserData::getInstance();
    const int max = user->getMaxLivesNum();
    const int lives = user->getLivesNum();
    setShown(fullNote_, lives == max);
    if (livesIcon_) {
        // The icon sits 23 units higher when the lives are full, the same condition that shows the
        // note.
        livesIcon_->setPosition(eng::Vec2(293.29f, lives == max ? 953 : 930));
    }
    for (int i = 0; i < kBuyLivesTypeCount; ++i) {
        const auto type = static_cast<BuyLivesType>(i);
        setBuyAvailable(type, LivesPurchase::isAvailable(type));
    }
    // Must follow the loop: setBuyAvailable shows the caption of an unavailable refill, and
    // showRefillPeriod hides it again while a period runs.
    showRefillPeriod();
}

// During an unlimited-lives period the refill has nothing to give: its button shows how long
// the period still runs instead of a price.
void BuyLivesLayer::showRefillPeriod() {
    BuyButton& refill = buyButtons_[std::size_t(BuyLivesType::RefillLives)];
    auto* label = dynamic_cast<eng::Text*>(refill.unavailablePrice);
    if (!label) {
        return;
    }
    const long long left = unlimitedSecondsLeft(storedUnlimitedPeriod(), getTimeStampSeconds());
    if (left > 0) {
        // The formatter takes an int, so a longer remainder is capped at the largest int instead
        // of wrapping to a negative time.
        label->setString(formatUnlimitedTimer(static_cast<int>(std::min<long long>(left, 0x7FFFFFFF))));
        setShown(refill.unavailableLabel, false);  // a time, not a price in coins
    } else {
        // The label may still hold the time of a period that has ended, so the price is written
        // back. Its caption needs nothing here, since setBuyAvailable has just set it.
        label->setString(std::to_string(buyLivesPrice(BuyLivesType::RefillLives)));
    }
}

// Leaves one of the two buttons of slot four visible. With 4 of 5 lives and 2 banked, the jackpot
// button is enabled and the method returns early. With 5 of 5 the free coins button takes its
// place, though the badge still shows 2, because the badge depends on the banked count alone.
void BuyLivesLayer::updateFreeLivesButtons() {
    const int banked = getIntSetting("jackpotLives", 0);
    UserData* user = UserData::getInstance();
    setShown(jackpotBadge_, banked >= 1);
    if (jackpotCount_) {
        jackpotCount_->setString(std::to_string(banked));
    }
    // Starts from a disabled jackpot button and a hidden free coins button, so the branches below
    // only change what differs and nothing is left over from an earlier refresh.
    setShown(jackpotButton_, true);
    setEnabled(jackpotButton_, false);
    setShown(jackpotLabelOff_, true);
    setShown(jackpotLabelOn_, false);
    setShown(freeCoinsButton_, false);
    if (user->getLivesNum() < user->getMaxLivesNum() && banked > 0) {
        setEnabled(jackpotButton_, true);
        setShown(jackpotLabelOff_, false);
        setShown(jackpotLabelOn_, true);
        return;
    }
    setShown(jackpotButton_, false);
    setShown(freeCoinsButton_, true);
    setEnabled(freeCoinsButton_, false);
    setShown(freeCoinsLabelOff_, true);
    setShown(freeCoinsLabelOn_, false);
    // Otherwise the button stays visible but disabled, with its off label.
    if (canShowAds(0) && user->getMaxLevelId() >= 6) {
        setEnabled(freeCoinsButton_, true);
        setShown(freeCoinsLabelOff_, false);
        setShown(freeCoinsLabelOn_, true);
    }
}

void BuyLivesLayer::updateLanguageTexts() {
    setLocalizedText(title_, kTitleText, 0, 0);
    for (int i = 0; i < kBuyLivesTypeCount; ++i) {
        setLocalizedText(buyButtons_[std::size_t(i)].title, kItemTexts[std::size_t(i)], 0, 0);
    }
    // The on and off labels carry the same text and differ only as nodes, so both need translating
    // whichever is visible.
    setLocalizedText(jackpotLabelOn_, 363, 0, 0);
    setLocalizedText(jackpotLabelOff_, 363, 0, 0);
    setLocalizedText(freeCoinsLabelOn_, 441, 0, 0);
    setLocalizedText(freeCoinsLabelOff_, 441, 0, 0);
    setLocalizedText(slotFourLabel_, 365, 0, 0);
    setLocalizedText(slotFourNote_, 364, 0, 0);
    setLocalizedText(fullNoteText_, 233, 0, 0);
    setLocalizedText(successText_, 212, 0, 0);
    setLocalizedText(okLabel_, 11, 0, 0);
    if (okLabel_) {
        // The scale is reset so that a shorter text in a new language is not kept at the shrink of
        // the former one; without a result from fitScale it stays 1.
        okLabel_->setScale(1);
        if (std::optional<float> scale = fitScale(okLabel_->getContentSize(), 180, 53)) {
            okLabel_->setScale(*scale);
        }
    }
}

// --- buttons -----------------------------------------------------------------------------

void BuyLivesLayer::onBtnBuyLivesTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    if (!buttonTouchEnded(sender, type) || !button || !isOpen_) {
        return;
    }
    playEffect(kClick);
    const int tag = button->getTag();
    BuyLivesHost* map = host();
    if (tag == kFreeCoinsTag) {
        if (map) {
            map->showFreeCoinsAndMoreLayer();
        }
    } else if (tag == kJackpotLifeTag) {
        useJackpotLife();
    } else if (tag >= 0 && tag < kBuyLivesTypeCount && !isSuccessPanelUp()) {
        // One purchase per success panel: a second tap before it shows buys nothing more.
        if (map) {
            // On success the host calls showBuyLivesOk on this dialog.
            map->btnBuyLive(static_cast<BuyLivesType>(tag));
        }
        // Runs whatever came of the purchase, as a changed number of lives can change which offers
        // are available.
        updateLivesState();
    }
}

// A banked life tops the lives up by one, never past the maximum.
void BuyLivesLayer::useJackpotLife() {
    UserData* user = UserData::getInstance();
    const int banked = getIntSetting("jackpotLives", 0);
    // Tested again at the press, since the button shows the state of the last refresh. With 4 of 5
    // lives and 2 banked, the result is 5 lives and 1 banked, and the refresh below then swaps in
    // the free coins button.
    if (banked > 0 && user->getLivesNum() < user->getMaxLivesNum()) {
        user->setLivesNum(user->getLivesNum() + 1);
        setIntSetting("jackpotLives", banked - 1);
    }
    updateFreeLivesButtons();
    updateLivesState();
    if (BuyLivesHost* map = host()) {
        // The host keeps its own lives counter, which has to follow the change made here.
        map->updateLivesState();
    }
}

void BuyLivesLayer::showBuyLivesOk(BuyLivesType type) {
    playPopupOpenSound(this);
    // The OK press that closed the panel last time left the button disabled.
    setEnabled(okButton_, true);
    if (successTimeline_) {
        successTimeline_->gotoFrameAndPlay(0, 28, false);
    }
    spinDecorations(successDecorations_[0], successDecorations_[1], successDecorations_[2]);
    for (int n = 0; n < 3; ++n) {
        // Type 1, for example, shows successVariants_[1], the holder "lives_2", and hides the
        // others.
        setShown(successVariants_[std::size_t(n)], n == static_cast<int>(type));
    }
}

// The jump to frame 182 takes the timeline out of the range that counts as up, so a repeated press
// during the closing segment does nothing.
void BuyLivesLayer::onBtnBuyLivesOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !isSuccessPanelUp()) {
        return;
    }
    playEffect(kClick);
    playPopupCloseSound(this);
    setEnabled(okButton_, false);
    if (successTimeline_) {
        successTimeline_->gotoFrameAndPlay(182, 204, false);
    }
}

// The close button gives way to the success panel: while it is up, the press closes only the
// panel and the button stays usable for the dialog itself.
void BuyLivesLayer::onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !isOpen_) {
        return;
    }
    playEffect(kClick);
    playPopupCloseSound(this);
    // Has to be asked before closeLayerAni, which moves the success timeline to 182; afterwards
    // the panel would count as down and the button would be disabled with the dialog still open.
    if (!isSuccessPanelUp()) {
        setEnabled(closeButton_, false);
    }
    closeLayerAni();
}

// Closes one level per call: with the success panel up only the panel goes, and another call is
// needed for the dialog. The dialog itself is hidden later, by finishClose.
void BuyLivesLayer::closeLayerAni() {
    if (isSuccessPanelUp()) {
        setEnabled(okButton_, false);
        successTimeline_->gotoFrameAndPlay(182, 204, false);
        return;
    }
    // isOpen_ stays true until finishClose, so the pending action, found by its tag, is what stops
    // a second call from scheduling another close.
    if (!isOpen_ || getActionByTag(kCloseDelayTag)) {
        return;
    }
    stopNodeActions(closeButton_);
    if (timeline_) {
        timeline_->gotoFrameAndPlay(187, 204, false);
    }
    sendJavaMessage(21);
    eng::Action* finish = eng::Sequence::create(eng::DelayTime::create(kCloseDelay),
                                                eng::CallFunc::create([this] { finishClose(); }));
    // Without the tag the check above would not find the running close.
    finish->setTag(kCloseDelayTag);
    runAction(finish);
}

void BuyLivesLayer::finishClose() {
    setVisible(false);
    isOpen_ = false;
    // The value 3 is used up here: it goes back to 0, so the two messages are sent once for it and
    // not at the next close.
    if (gameBackType == 3) {
        gameBackType = 0;
        sendJavaMessage(21);
        sendJavaMessage(20);
    }
    // Comes last because the host detaches this layer in the call; the dialog's own state has to
    // be settled by then.
    if (BuyLivesHost* map = host()) {
        map->onBuyLivesClosed();
    }
}
