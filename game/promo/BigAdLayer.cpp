/*
 * Shows the promotion in two forms built on one layout, a popup and a full-screen panel, and picks
 * at random which games they carry. The controls are built first; then a notification about the
 * game list starts the picture downloads, whose callbacks set the ready flags that show() requires
 * before it displays anything. The popup opens and closes by playing parts of one timeline, which
 * intActAction() sets up. The stored slot index moves on after a picture is shown in the popup or
 * in mode 3, so the slots take turns. Both forms share their tap handlers, which tell the controls
 * apart by tag.
 */
#include "game/promo/BigAdLayer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Director.h"
#include "engine/net/NotificationCenter.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/PopupHost.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/TimelineSegment.h"
#include "game/common/Utilities.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/promo/HttpHelper.h"
#include "game/promo/ImageDownloader.h"
#include "game/promo/PromoNodes.h"

std::array<GameInfo, 100> BigAdLayer::displayInfoLast;
std::array<GameInfo, 100> BigAdLayer::displayInfoLast2;

namespace {
// Stands in wherever a picture has not arrived yet, and also gives the invisible or covered
// buttons their shape.
constexpr const char* kFramePicture = "model/there/mini_mother.png";
// Our own game, which the list carries too (built, so it is not taken for an asset of ours).
const std::string kOwnGame = std::string("v135") + ".jpg";
constexpr const char* kSlotKey = "download_img_index";
// Must equal the size of slotInfo; it is also the smallest number of usable games with which
// anything is downloaded.
constexpr int kSlots = 5;
// Bounds both the pick table and the part of displayInfoLast that gets filled, which has room for
// 100.
constexpr int kMaxPicks = 50;
const eng::Size kDesignScreen(720, 1280);

namespace entry {
constexpr int layout = 881;
constexpr int content = 3;
constexpr int download = 4;
constexpr int downloadLabel = 5;
constexpr int close = 61;
constexpr int exitOk = 886;
constexpr int exitCancel = 887;
constexpr int exitCancelLabel = 889;
constexpr int pictureFrame = 890;
constexpr int startAdPanel = 891;
}  // namespace entry

namespace text {
constexpr int download = 241;
constexpr int cancel = 130;
constexpr int ok = 11;
}  // namespace text

// Tells the shared handlers which control was tapped. The popup's cancel button also carries 2;
// that does not clash with the hotspot, because the hotspot reports to onBtnDownload and the
// cancel button to onBtnClose.
enum Tag { kPopupTag = 1, kHotspotTag = 2, kStartTag = 3 };

// The tap count is kept per picture name, so a game whose picture gets another name counts as new
// again.
std::string startTapKey(const GameInfo& game) { return "enterGameTouchTimes_" + pictureStem(pictureFileName(game)); }

void fetch(BigAdLayer* layer, void (BigAdLayer::*callback)(eng::Node*, eng::SpriteFrame*), const GameInfo& game,
           eng::Node* node) {
    ImageDownloader::create()->downloadImage(layer, callback, game.pictureUrl, node, pictureFileName(game));
}

int tagOf(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    // A sender that is no node gives 0, which matches no tag, so the handlers take none of their
    // tagged branches.
    return node ? node->getTag() : 0;
}
}  // namespace

// Kept for the whole run and never released: its observer must outlive any notification.
BigAdLayer* BigAdLayer::getInstance() {
    static BigAdLayer* instance = nullptr;
    if (!instance) {
        instance = eng::makeRef<BigAdLayer>();
        instance->retain();
    }
    return instance;
}

BigAdLayer::~BigAdLayer() { eng::NotificationCenter::getInstance().removeAllObservers(this); }

bool BigAdLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    picturesReady = startPictureReady = isStartAdShowing = false;
    buildPopup();
    buildStartAd();
    // The holder is never made visible, so pictures loaded into its sprite do not appear on
    // screen.
    cacheHolder = eng::Node::create();
    addChild(cacheHolder);
    cacheHolder->setVisible(false);
    cacheSprite = eng::Sprite::create(kFramePicture);
    if (!cacheSprite) {
        cacheSprite = eng::Sprite::create();
    }
    cacheHolder->addChild(cacheSprite);
    // The observer is in place before the request goes out, so an answer cannot come too early to
    // be noticed.
    eng::NotificationCenter::getInstance().addObserver(
        this, "bigMoresGamesInfoRefresh", [this](void* object) { onBigGamesInfoRefresh(object); });
    HttpHelper::sendBigMoresGamesInfoRequest();
    return true;
}

void BigAdLayer::buildPopup() {
    rootNode = createLayoutNode(getUiName(entry::layout));
    if (!rootNode) {
        // An empty node replaces a layout that fails to load, since the code below adds children
        // to rootNode without testing it.
        rootNode = eng::Node::create();
    }
    addChild(rootNode);
    eng::Node* content = dialog::child<eng::Node>(rootNode, entry::content);
    downloadButton = dialog::child(content, entry::download);
    closeButton = dialog::child(content, entry::close);
    exitOkButton = dialog::child(content, entry::exitOk);
    exitCancelButton = dialog::child(content, entry::exitCancel);
    onWidgetTouch(downloadButton, this, &BigAdLayer::onBtnDownload);
    onWidgetTouch(closeButton, this, &BigAdLayer::onBtnClose);
    onWidgetTouch(exitOkButton, this, &BigAdLayer::onBtnExitOkTouch);
    onWidgetTouch(exitCancelButton, this, &BigAdLayer::onBtnClose);
    // The OK button gets no tag because its handler does not read one.
    const std::pair<eng::Widget*, int> tags[] = {{downloadButton, kPopupTag}, {closeButton, kPopupTag}, {exitCancelButton, 2}};
    for (const auto& [widget, tag] : tags) {
        if (widget) {
            widget->setTag(tag);
        }
    }
    downloadLabel = dialog::child<eng::Text>(downloadButton, entry::downloadLabel);
    exitOkLabel = dialog::named<eng::Text>(exitOkButton, "tx_ok");
    exitCancelLabel = dialog::child<eng::Text>(exitCancelButton, entry::exitCancelLabel);
    pictureFrame = dialog::child<eng::Node>(content, entry::pictureFrame);
    const eng::Vec2 at = pictureFrame ? pictureFrame->getPosition() : eng::Vec2::ZERO;
    promo::addClippedPicture(content, kFramePicture, at, -1, popupPicture);
    pictureHotspot = eng::Button::create(kFramePicture, kFramePicture, kFramePicture);
    // The hotspot is a fully transparent button laid in the picture's own parent, so a tap on the
    // picture acts like a tap on the download button.
    if (pictureHotspot && popupPicture && popupPicture->getParent()) {
        popupPicture->getParent()->addChild(pictureHotspot);
        pictureHotspot->setOpacity(0);
        pictureHotspot->setTag(kHotspotTag);
        onWidgetTouch(pictureHotspot, this, &BigAdLayer::onBtnDownload);
    }
}

void BigAdLayer::buildStartAd() {
    startAdPanel = dialog::child<eng::Node>(rootNode, entry::startAdPanel);
    if (!startAdPanel) {
        // The panel must exist even without its layout part: isShowing() and the show functions
        // use it untested.
        startAdPanel = eng::Node::create();
        rootNode->addChild(startAdPanel);
    }
    startAdPanel->setVisible(false);
    startAdButton = eng::Button::create(kFramePicture, kFramePicture, kFramePicture);
    if (startAdButton) {
        startAdPanel->addChild(startAdButton);
        startAdButton->setScale(1.5f);
        startAdButton->setTag(kStartTag);
        onWidgetTouch(startAdButton, this, &BigAdLayer::onBtnDownload);
    }
    startAdCloseButton = dialog::child(startAdPanel, entry::close);
    if (startAdCloseButton) {
        // The picture is added later at the default order; 10 keeps the close button and the ad
        // mark above it, and the badge goes over them at 11.
        startAdCloseButton->setLocalZOrder(10);
        startAdCloseButton->setTag(kStartTag);
        onWidgetTouch(startAdCloseButton, this, &BigAdLayer::onBtnClose);
    }
    if (eng::Node* mark = dialog::named<eng::Node>(startAdPanel, "ad")) {
        mark->setLocalZOrder(10);
    }
    startPicture = eng::Sprite::create(kFramePicture);
    if (!startPicture) {
        startPicture = eng::Sprite::create();
    }
    startAdPanel->addChild(startPicture);
    newBadge = promo::makeBadge(eng::Vec2(-300, 590), 1.0f);
    startAdPanel->addChild(newBadge, 11);
}

eng::Node* BigAdLayer::getNewBadge() const { return newBadge; }

bool BigAdLayer::isShowing() const {
    const int frame = timeline ? timeline->getCurrentFrame() : 0;
    // Frame 0 is the closed look before an opening and 204 the end of the closing, so a popup
    // resting on either does not count as shown. The full-screen form leaves the timeline at 0 and
    // is recognised by its panel.
    return isVisible() && (startAdPanel->isVisible() || (frame >= 1 && frame < 204));
}

bool BigAdLayer::isPopupMoving() const {
    const int frame = timeline ? timeline->getCurrentFrame() : 0;
    // Covers the opening, frames 0 to 55, and most of the download button's segment from 55 to
    // 115.
    return frame >= 1 && frame < 110;
}

void BigAdLayer::intActAction() {
    promo::restartTimeline(rootNode, timeline, entry::layout);
    isStartAdShowing = false;
    showMode = 0;
}

void BigAdLayer::showBottomButtom() {
    dialog::setShown(exitOkButton, true);
    dialog::setShown(exitCancelButton, true);
}

void BigAdLayer::hideBottomButtom() {
    dialog::setShown(exitOkButton, false);
    dialog::setShown(exitCancelButton, false);
}

int BigAdLayer::GetAdIndex() const {
    int v = std::max(0, getIntSetting(kSlotKey, 0));
    // The index wraps at the number of pictures in: with five loaded, a stored 5 becomes 0, and
    // with two loaded, so does a stored 3. With none loaded the result is 0 too.
    if (v >= loadedPictureCount) {
        v = 0;
    }
    // Keeps the index inside slotInfo even if the count of loaded pictures should pass five.
    return std::min(v, kSlots - 1);
}

void BigAdLayer::onBigGamesInfoRefresh(void* object) {
    (void)object;
    const std::vector<GameInfo>& list = HttpHelper::BigMoresGamesInfo;
    // A short list changes nothing; earlier choices and pictures stay in use.
    if (list.size() < kSlots) {
        return;
    }
    // The count starts again for the new set of slot pictures; until some arrive, GetAdIndex()
    // returns 0.
    loadedPictureCount = 0;
    int j = 0;
    for (const GameInfo& game : list) {
        const std::string name = pictureFileName(game);
        // A link ending in '/', one whose picture name is unusable, and our own game are passed over.
        if (game.pictureUrl.rfind('/') == 0 || name == kOwnGame || !isSafePictureName(name)) {
            continue;
        }
        displayInfoLast[j++] = game;
        if (j == kMaxPicks) {
            break;  // the pick table holds no more
        }
    }
    // The list was long enough before the filter, but the slots need five games that passed it.
    if (j < kSlots) {
        return;
    }
    std::srand(static_cast<unsigned>(eng::Clock::now().tv_sec));
    // The start-up game is drawn apart from the slots, so it may also turn up in one of them.
    startInfo = displayInfoLast[std::rand() % j];
    fetch(this, &BigAdLayer::onImageOrderLoad2, startInfo, startPicture);
    std::array<int, kMaxPicks> pick{};
    fillDistinctRandomValues(pick.data(), j, j + 1);
    for (int k = 0; k < kSlots; ++k) {
        // The picks count from 1: a pick of 3 takes displayInfoLast[2]. As they are distinct, no
        // list entry fills two slots.
        displayInfoLast2[k] = displayInfoLast[pick[k] - 1];
    }
    for (int k = 0; k < kSlots; ++k) {
        slotInfo[k] = displayInfoLast2[k];
        // All five downloads target the same sprite, so the last to arrive stays on it until
        // showPopup() sets the picture of the current slot.
        fetch(this, &BigAdLayer::onImageOrderLoad, slotInfo[k], popupPicture);
    }
    for (int l = 0; l < j; ++l) {
        // The remaining pictures, and the chosen ones again, go to the hidden sprite; their
        // arrival sets no flag.
        fetch(this, &BigAdLayer::onImageOrderLoad3, displayInfoLast[l], cacheSprite);
    }
}

void BigAdLayer::fitToFrame(eng::Node* node, eng::SpriteFrame* frame) {
    // Without a frame in the layout, a square of 560 takes its place.
    const eng::Size target = pictureFrame ? pictureFrame->getContentSize() : eng::Size(560, 560);
    promo::setFittedFrame(node, frame, target.width, target.height);
}

void BigAdLayer::onImageOrderLoad(eng::Node* node, eng::SpriteFrame* frame) {
    if (!node || !frame) {
        return;
    }
    fitToFrame(node, frame);
    // A failed download returned above and is not counted, so with four of five pictures in,
    // picturesReady is not set by this round.
    if (++loadedPictureCount == kSlots) {
        picturesReady = true;
    }
}

void BigAdLayer::onImageOrderLoad2(eng::Node* node, eng::SpriteFrame* frame) {
    if (!node || !frame) {
        return;
    }
    fitToFrame(node, frame);
    startPictureReady = true;
}

void BigAdLayer::onImageOrderLoad3(eng::Node* node, eng::SpriteFrame* frame) {
    if (node && frame) {
        fitToFrame(node, frame);
    }
}

void BigAdLayer::show(int mode) {
    if (promo::adsRemoved()) {
        return;
    }
    isStartAdShowing = false;
    // The mode is stored even if its pictures are not in yet; onBtnDownload therefore checks the
    // ready flags again.
    showMode = mode;
    if (mode == 1 && picturesReady) {
        showPopup();
    } else if (mode == 2 && startPictureReady) {
        // The start-up ad has its own game, so it leaves the slot index alone.
        showFullScreen(startInfo, false);
        isStartAdShowing = true;
    } else if (mode == 3 && picturesReady) {
        showFullScreen(slotInfo[GetAdIndex()], true);
    }
}

void BigAdLayer::showPopup() {
    playEffect("dh_unm_ai", 1);
    setLocalizedText(downloadLabel, text::download);
    setLocalizedText(exitCancelLabel, text::cancel);
    setLocalizedText(exitOkLabel, text::ok);
    // Both forms live under one root, so a full-screen panel left open would cover the popup.
    startAdPanel->setVisible(false);
    setVisible(true);
    if (timeline) {
        timeline->gotoFrameAndPlay(0, 55, false);
    }
    // A previous closing disabled these buttons, and a tap on OK disables that one.
    dialog::setEnabled(closeButton, true);
    dialog::setEnabled(exitOkButton, true);
    dialog::setEnabled(exitCancelButton, true);
    if (downloadButton) {
        // Stops a segment still running from an earlier opening before a new one is started.
        downloadButton->stopAllActions();
        playTimelineSegment(downloadButton, timeline.get(), 55, 115, 0);
    }
    const int c = GetAdIndex();
    if (promo::showCachedPicture(popupPicture, slotInfo[c], pictureFrame ? pictureFrame->getContentSize().width : 560,
                                 pictureFrame ? pictureFrame->getContentSize().height : 560)) {
        // The turn passes on only if the picture could be shown. After slot 4 the stored value is
        // 5, which GetAdIndex() reads as 0 once five pictures are in.
        setIntSetting(kSlotKey, GetAdIndex() + 1);
    }
}

void BigAdLayer::showFullScreen(const GameInfo& game, bool advanceSlot) {
    if (timeline) {
        // Playing from 0 to 0 holds the popup part in its closed look behind the full-screen
        // panel.
        timeline->gotoFrameAndPlay(0, 0, false);
    }
    setVisible(true);
    startAdPanel->setVisible(true);
    if (!promo::showCachedPicture(startPicture, game, kDesignScreen.width, kDesignScreen.height)) {
        return;
    }
    promo::playBadge(newBadge, "new");
    // The badge shows until the game has been tapped once in this form; the count is kept in the
    // settings, so it lasts beyond this run.
    newBadge->setVisible(getIntSetting(startTapKey(game), 0) == 0);
    if (advanceSlot) {
        setIntSetting(kSlotKey, GetAdIndex() + 1);
    }
}

void BigAdLayer::onBtnDownload(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(promo::kClick, 0);
    const int tag = tagOf(sender);
    const int c = GetAdIndex();
    const bool listed = !HttpHelper::BigMoresGamesInfo.empty();
    if (tag == kPopupTag || tag == kHotspotTag) {
        // A popup tap counts only while mode 1 is on. Closing sets the mode to 0, so taps during
        // the closing frames open nothing.
        if (picturesReady && showMode == 1 && listed) {
            sendStatistics("_ad_big_taped");
            promo::openLink(slotInfo[c].linkUrl);
        }
        return;
    }
    if (tag != kStartTag) {
        return;
    }
    // Stays null when neither full-screen mode is on and ready, and the tap then has no effect
    // beyond its click sound.
    const GameInfo* game = nullptr;
    if (startPictureReady && showMode == 2 && listed) {
        sendStatistics("_ad_start_taped");
        game = &startInfo;
    } else if (picturesReady && showMode == 3 && listed) {
        sendStatistics("_ad_big_taped_2");
        game = &slotInfo[c];
    }
    if (game) {
        newBadge->setVisible(false);
        const std::string key = startTapKey(*game);
        // Counting the tap makes showFullScreen() leave the badge out the next time this game
        // comes up.
        setIntSetting(key, getIntSetting(key, 0) + 1);
        promo::openLink(game->linkUrl);
    }
}

void BigAdLayer::onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    const int tag = tagOf(sender);
    playEffect(promo::kClick, 0);
    if (tag == kPopupTag || tag == 2) {
        playPopupCloseSound(this);
        sendJavaMessage(23);
        sendJavaMessage(21);
        if (downloadButton) {
            downloadButton->stopAllActions();
        }
        if (timeline) {
            // Plays the closing frames. The layer itself stays visible, and isShowing() turns
            // false when frame 204 is reached.
            timeline->gotoFrameAndPlay(182, 204, false);
        }
        // Prevents a second tap from restarting the closing and telling the host twice;
        // showPopup() enables both again.
        dialog::setEnabled(closeButton, false);
        dialog::setEnabled(exitCancelButton, false);
        // The map opens a level-start dialog that waited for the popup; the level scene has none.
        if (auto* host = dynamic_cast<PopupHost*>(getParent())) {
            // Reached only when the parent is a PopupHost; under any other parent, or none, the
            // cast gives null and the call is skipped.
            host->onBigAdClosed();
        }
    } else if (tag == kStartTag) {
        // The full-screen form has no closing frames, so the panel and the whole layer vanish at
        // once and the host is not told.
        startAdPanel->setVisible(false);
        setVisible(false);
        isStartAdShowing = false;
    }
    showMode = 0;
}

void BigAdLayer::onBtnExitOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(promo::kClick, 0);
    playPopupCloseSound(this);
    // Disabled so that a second tap cannot ask for the end again while the first request is being
    // carried out.
    dialog::setEnabled(exitOkButton, false);
    stopBackgroundMusic();
    eng::Director::getInstance()->end();
}
