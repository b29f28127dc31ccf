/*
 * Fills five places with games from the downloaded list, fetches their pictures and shows them as
 * one button or a four-icon panel. init builds both groups hidden, registers for the list's notice
 * and sends the request. onGamesInfoRefresh makes a choice and resets loadCount; onImageOrderLoad
 * counts the pictures, and the fifth sets isReady and calls show, which picks the group by
 * showPlace. updateIcon, while scheduled, makes a fresh choice every 60 ticks and pulses the
 * button group. Taps reach onBtnNewGameTouch, whose stored counts decide which badges stay hidden.
 */
#include "game/promo/SmallAdNode.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/net/NotificationCenter.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/Utilities.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/promo/HttpHelper.h"
#include "game/promo/ImageDownloader.h"
#include "game/promo/PromoNodes.h"

namespace {
constexpr const char* kRefreshKey = "small_ad_refresh";
constexpr const char* kButtonPicture = "readonly/sub_moscow.png";
constexpr const char* kButtonIcon = "readonly/doo_season.png";
constexpr const char* kPanelIcon = "model/there/mini_composition.png";
// Our own game, which the list carries too (built, so it is not taken for an asset of ours).
const std::string kOwnGame = std::string("135") + ".png";
constexpr float kIconSide = 120;

namespace entry {
constexpr int panel = 1426;
constexpr int content = 3;
// Base of three consecutive entries, 1430 to 1432; buildPanel looks the text up inside 1431.
constexpr int firstBackground = 1430;
constexpr int text = 1433;
}  // namespace entry
constexpr int kPanelTextId = 457;

// The key comes from the picture's name, not the link, so two list entries with the same picture
// share one tap count.
std::string touchKey(const GameInfo& game) { return "newGameTouchTimes_" + pictureStem(pictureFileName(game)); }

bool tapped(const GameInfo& game) { return getIntSetting(touchKey(game), 0) != 0; }
}  // namespace

int SmallAdNode::showPlace = -1;
bool SmallAdNode::isReady = false;
int SmallAdNode::tickCount = 0;

// Built on first use; the extra retain keeps the node alive while no scene holds it.
SmallAdNode* SmallAdNode::getInstance() {
    static SmallAdNode* instance = nullptr;
    if (!instance) {
        instance = eng::makeRef<SmallAdNode>();
        instance->retain();
    }
    return instance;
}

// The observer's lambda holds this, so it must not outlive the node.
SmallAdNode::~SmallAdNode() { eng::NotificationCenter::getInstance().removeAllObservers(this); }

bool SmallAdNode::init() {
    if (!Node::init()) {
        return false;
    }
    // isReady is the class's (false at load); the one set-up runs at start-up.
    showCountRaised_ = false;
    setVisible(false);
    buildSingleButton();
    buildPanel();
    // Registered before the request goes out, so the notice cannot come while nobody listens.
    eng::NotificationCenter::getInstance().addObserver(this, "gamesInfoRefresh",
                                                       [this](void* object) { onGamesInfoRefresh(object); });
    HttpHelper::sendGamesInfoRequest();
    return true;
}

void SmallAdNode::buildSingleButton() {
    container_ = eng::Node::create();
    addChild(container_);
    container_->setVisible(false);
    button_ = eng::Button::create(kButtonPicture, kButtonPicture);
    // An empty button stands in when the picture gives none, because showSingleButton uses button_
    // without a null check.
    if (!button_) {
        button_ = eng::Button::create();
    }
    container_->addChild(button_, 1);
    // Tag 0 is the single button and 1 to 4 are the panel icons, so the touch handler finds the
    // slot as tag - 1.
    button_->setTag(0);
    onWidgetTouch(button_, this, &SmallAdNode::onBtnNewGameTouch);
    button_->setVisible(false);
    buttonBadge_ = promo::makeBadge(eng::Vec2(138, 138), 0.9f);
    button_->addChild(buttonBadge_);
    promo::addClippedPicture(container_, kButtonIcon, eng::Vec2(0, 11), 0, buttonIcon_);
}

void SmallAdNode::buildPanel() {
    panel_ = createLayoutNode(getUiName(entry::panel));
    if (!panel_) {
        panel_ = eng::Node::create();
    }
    addChild(panel_);
    panel_->setVisible(false);
    eng::Node* content = dialog::child<eng::Node>(panel_, entry::content);
    for (int k = 0; k < 4; ++k) {
        eng::Widget* icon = dialog::named(content, "btn_download_" + std::to_string(k + 1));
        iconButtons_[k] = icon;
        // An icon that the layout lacks leaves its button and badge null, which showPanel and the
        // touch handler check.
        if (!icon) {
            continue;
        }
        icon->setTag(k + 1);
        onWidgetTouch(icon, this, &SmallAdNode::onBtnNewGameTouch);
        iconBadges_[k] = promo::makeBadge(eng::Vec2(115, 105), 0.7f);
        icon->addChild(iconBadges_[k]);
        promo::addClippedPicture(icon, kPanelIcon, eng::Vec2(58.28f, 59.62f), -1, icons_[k]);
    }
    for (int b = 0; b < 3; ++b) {
        backgrounds_[b] = dialog::child<eng::Node>(content, entry::firstBackground + b);
        dialog::setShown(backgrounds_[b], false);
    }
    panelText_ = dialog::child<eng::Text>(backgrounds_[1], entry::text);
}

eng::Node* SmallAdNode::getIconBadge(int k) const { return iconBadges_[k]; }

bool SmallAdNode::isNewGameReady() {
    if (promo::adsRemoved()) {
        // Clearing the flag also stops show and the handling of taps until another five pictures
        // have loaded.
        isReady = false;
        return false;
    }
    return isReady;
}

void SmallAdNode::startRefresh() {
    refreshing_ = true;
    // The fixed key is what lets stopRefresh remove this tick.
    schedule([this](float dt) { updateIcon(dt); }, 1.0f, kRefreshKey);
}

void SmallAdNode::stopRefresh() {
    refreshing_ = false;
    unschedule(kRefreshKey);
}

// Runs on the list's notice and, with a null object, from updateIcon; the object is not read.
void SmallAdNode::onGamesInfoRefresh(void* object) {
    (void)object;
    const std::vector<GameInfo>& list = HttpHelper::GamesInfo;
    // These pointers into the shared list serve only within this call; the chosen games are copied
    // into members, so a later change of the list does not touch them.
    std::vector<const GameInfo*> candidates;
    for (const GameInfo& game : list) {
        const std::string name = pictureFileName(game);
        if (name != kOwnGame && isSafePictureName(name)) {
            candidates.push_back(&game);
        }
        if (int(candidates.size()) == kMaxCandidates) {
            break;
        }
    }
    // No game but our own (or none with a usable picture): the last choice stays.
    if (candidates.empty()) {
        return;
    }
    // Counting starts again for the five requests below, one for the button and four for the
    // panel.
    loadCount = 0;
    const int j = int(candidates.size());
    currentGame = *candidates[std::rand() % j];
    requestPicture(currentGame, buttonIcon_);
    std::array<int, kMaxOrder> order{};
    // One fewer than the candidates, at most 50. With three candidates, drawn is 2: slots 0 and 1
    // take drawn indices, slots 2 and 3 fall back to candidate 0. With one candidate nothing is
    // drawn and all four slots repeat it.
    const int drawn = std::min(j - 1, kMaxOrder);
    if (drawn > 0) {
        fillDistinctRandomValues(order.data(), drawn, std::min(j, kMaxOrder + 1));
    }
    for (int k = 0; k < 4; ++k) {
        slotGames[k] = *candidates[k < drawn ? order[k] : 0];
        requestPicture(slotGames[k], icons_[k]);
    }
}

void SmallAdNode::requestPicture(const GameInfo& game, eng::Sprite* sprite) {
    ImageDownloader::create()->downloadImage(this, &SmallAdNode::onImageOrderLoad, game.pictureUrl, sprite,
                                             pictureFileName(game));
}

void SmallAdNode::onImageOrderLoad(eng::Node* node, eng::SpriteFrame* frame) {
    // A missing picture is not counted, so isReady keeps the value it had.
    if (!node || !frame) {
        return;
    }
    promo::setFittedFrame(node, frame, kIconSide, kIconSide);
    if (++loadCount == 5) {
        isReady = true;
        show();
    }
}

void SmallAdNode::show() {
    if (showPlace == -1 || promo::adsRemoved() || !isReady || !canShowAds(7)) {
        return;
    }
    setLocalizedText(panelText_, kPanelTextId);
    setVisible(true);
    // All backgrounds go off first, since the single button uses none and showPanel turns on just
    // the middle one.
    for (eng::Node* background : backgrounds_) {
        dialog::setShown(background, false);
    }
    if (showPlace == 0) {
        showSingleButton();
    } else if (showPlace == 2 || showPlace == 3) {
        showPanel();
    }
}

void SmallAdNode::showSingleButton() {
    sendStatistics("mew_game_taped");
    container_->setVisible(true);
    button_->setVisible(true);
    panel_->setVisible(false);
    promo::playBadge(buttonBadge_, "free");
    // The stored count rises at most once in this node's life and stops at 4. With 2 stored, this
    // showing writes 3 and at once moves the icon to (0, -5).
    int shown = getIntSetting("bShowNewGameTimes", 0);
    if (shown <= 3 && !showCountRaised_) {
        showCountRaised_ = true;
        setIntSetting("bShowNewGameTimes", ++shown);
    }
    if (shown >= 3 && buttonIcon_) {
        buttonIcon_->setPosition(eng::Vec2(0, -5));
    }
    buttonBadge_->setVisible(!tapped(currentGame));
}

void SmallAdNode::showPanel() {
    panel_->setVisible(true);
    container_->setVisible(false);
    button_->setVisible(false);
    dialog::setShown(backgrounds_[1], true);
    // Badges are decided anew at each showing, from the games now in the slots and their stored
    // taps.
    for (int k = 0; k < 4; ++k) {
        if (iconButtons_[k]) {
            iconButtons_[k]->setScale(1);
        }
        if (iconBadges_[k]) {
            promo::playBadge(iconBadges_[k], "free");
            iconBadges_[k]->setVisible(!tapped(slotGames[k]));
        }
    }
}

// Turns off the single button alone; the panel and the node's own visibility stay as they are.
void SmallAdNode::hide() { dialog::setShown(button_, false); }

void SmallAdNode::updateIcon(float dt) {
    (void)dt;
    // The count is static and stopRefresh does not reset it, so the rhythm carries on from host to
    // host: a new choice at ticks 59 and 119, a pulse at 9, 19 and 29.
    const int n = ++tickCount;
    if (n % 60 == 59) {
        onGamesInfoRefresh(nullptr);
    }
    if (n % 10 == 9) {
        // A pulse still running is dropped so that two never scale the group together; the new one
        // ends at scale 1 after 1.4 s.
        container_->stopAllActions();
        container_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.4f, 1.05f), eng::ScaleTo::create(0.3f, 1.0f),
                                                    eng::ScaleTo::create(0.4f, 1.05f), eng::ScaleTo::create(0.3f, 1.0f)));
    }
}

void SmallAdNode::onBtnNewGameTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(promo::kClick);
    if (!isReady) {
        return;
    }
    auto* node = dynamic_cast<eng::Node*>(sender);
    const int tag = node ? node->getTag() : 0;
    // Keeps tag - 1 within the four slots.
    if (tag < 0 || tag > 4) {
        return;
    }
    const GameInfo& game = tag == 0 ? currentGame : slotGames[tag - 1];
    if (!isSafePictureName(pictureFileName(game))) {
        return;
    }
    if (tag == 0) {
        eng::log("click btn , to:%s", game.linkUrl.c_str());
        buttonBadge_->setVisible(false);
    } else if (iconBadges_[tag - 1]) {
        iconBadges_[tag - 1]->setVisible(false);
    }
    const std::string key = touchKey(game);
    // Counted before the link opens; a count above zero keeps this game's badge hidden at later
    // showings.
    setIntSetting(key, getIntSetting(key, 0) + 1);
    promo::openLink(game.linkUrl);
    sendStatistics("_ad_icon_taped");
}
