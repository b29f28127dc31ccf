/*
 * Picks one game from the downloaded list, fetches its picture and shows it with a download
 * button. The list's arrival triggers the pick, the pick starts the download, and the arriving
 * picture sets the ready flag that showing and tapping depend on. Taps are counted in the
 * settings, which steers later picks towards games tapped less. The once-a-second tick repeats the
 * pick from the list already held.
 */
#include "game/promo/SettingAdNode.h"

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/net/NotificationCenter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/promo/HttpHelper.h"
#include "game/promo/ImageDownloader.h"
#include "game/promo/PromoNodes.h"

int SettingAdNode::refreshTickCount = 0;

namespace {
constexpr const char* kIconPicture = "readonly/lon_boss.png";
constexpr float kIconWidth = 425;
constexpr float kIconHeight = 442;
constexpr int kDownloadText = 270;

namespace entry {
constexpr int layout = 0;
constexpr int content = 3;
constexpr int download = 4;
constexpr int downloadLabel = 5;
}  // namespace entry
}  // namespace

// The retain is never given back, so leaving a parent cannot free the node while the static
// pointer still refers to it.
SettingAdNode* SettingAdNode::getInstance() {
    static SettingAdNode* instance = nullptr;
    if (!instance) {
        instance = eng::makeRef<SettingAdNode>();
        instance->retain();
    }
    return instance;
}

// The observer's callback captures this object, so it must not outlive it.
SettingAdNode::~SettingAdNode() { eng::NotificationCenter::getInstance().removeAllObservers(this); }

// The count is stored under the picture's stem, so games sharing a stem share a count. The key
// must match the one written in onBtnDownload.
int SettingAdNode::tapCount(const GameInfo& game) {
    const std::string name = pictureFileName(game);
    return isSafePictureName(name) ? getIntSetting(pictureStem(name) + "_touch_times", 0) : 0;
}

bool SettingAdNode::init() {
    if (!Layer::init()) {
        return false;
    }
    iconReady = false;
    rootNode = createLayoutNode(getUiName(entry::layout));
    if (!rootNode) {
        rootNode = eng::Node::create();
    }
    addChild(rootNode);
    // Needs rootNode, which the timeline runs on.
    intActAction();
    eng::Node* content = dialog::child<eng::Node>(rootNode, entry::content);
    if (!content) {
        content = rootNode;
    }
    downloadButton = dialog::child(content, entry::download);
    onWidgetTouch(downloadButton, this, &SettingAdNode::onBtnDownload);
    downloadLabel = dialog::child<eng::Text>(downloadButton, entry::downloadLabel);
    promo::addClippedPicture(content, kIconPicture, eng::Vec2(8, 0), -1, iconSprite);
    // A fully transparent button in the same clipper makes the picture itself tappable, with the
    // same handler as the download button.
    iconHotspot = eng::Button::create(kIconPicture, kIconPicture, kIconPicture);
    if (iconHotspot && iconSprite && iconSprite->getParent()) {
        iconSprite->getParent()->addChild(iconHotspot);
        iconHotspot->setOpacity(0);
        onWidgetTouch(iconHotspot, this, &SettingAdNode::onBtnDownload);
    }
    newBadge = promo::makeBadge(eng::Vec2(-150, 165), 0.9f);
    content->addChild(newBadge);
    // Registered before the request goes out, so the answer finds its listener.
    eng::NotificationCenter::getInstance().addObserver(this, "settingMoresGamesInfoRefresh",
                                                       [this](void* object) { onGamesInfoRefresh(object); });
    HttpHelper::sendSettingMoresGamesInfoRequest();
    setVisible(false);
    return true;
}

eng::Node* SettingAdNode::getNewBadge() const { return newBadge; }

void SettingAdNode::intActAction() {
    promo::restartTimeline(rootNode, timeline, entry::layout);
}

void SettingAdNode::onGamesInfoRefresh(void* object) {
    (void)object;
    const std::vector<GameInfo>& list = HttpHelper::SettingMoresGamesInfo;
    const GameInfo* best = nullptr;
    int fewest = 0;
    for (const GameInfo& game : list) {
        if (!isSafePictureName(pictureFileName(game))) {
            continue;  // no picture: nothing to show or tap
        }
        const int taps = tapCount(game);
        // Strictly fewer, so the earliest game wins a tie: taps of 2, 1, 1 pick the second game.
        if (!best || taps < fewest) {
            best = &game;
            fewest = taps;
        }
    }
    if (!best) {
        return;
    }
    // A copy, so the promoted game and its link stay intact when the list is replaced.
    promotedInfo = *best;
    ImageDownloader::create()->downloadImage(this, &SettingAdNode::onImageOrderLoad, promotedInfo.pictureUrl,
                                             iconSprite, pictureFileName(promotedInfo));
}

void SettingAdNode::onImageOrderLoad(eng::Node* node, eng::SpriteFrame* frame) {
    // Without a frame the ready flag stays as it was, so after a new pick the promotion remains
    // unready.
    if (!node || !frame) {
        return;
    }
    promo::setFittedFrame(node, frame, kIconWidth, kIconHeight);
    iconReady = true;
}

void SettingAdNode::updateIcon(float dt) {
    (void)dt;
    // Fires on ticks 59, 119, 179 and so on. The flag drops first, so the panel counts as not
    // ready until the new pick's picture arrives.
    if (++refreshTickCount % 60 == 59) {
        iconReady = false;
        onGamesInfoRefresh(nullptr);
    }
}

void SettingAdNode::show() {
    if (!iconReady || promo::adsRemoved()) {
        return;
    }
    setLocalizedText(downloadLabel, kDownloadText);
    setVisible(true);
    if (timeline) {
        // Loops over frames 0 to 60 while the panel is up.
        timeline->gotoFrameAndPlay(0, 60, true);
    }
    // The badge is touched only when the cached picture could be loaded, and marks a game with no
    // taps here yet.
    if (promo::showCachedPicture(iconSprite, promotedInfo, kIconWidth, kIconHeight)) {
        promo::playBadge(newBadge, "free");
        newBadge->setVisible(tapCount(promotedInfo) == 0);
    }
}

void SettingAdNode::onBtnDownload(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(promo::kClick, 0);
    // Between a new pick and its picture a tap makes its sound but is neither counted nor
    // followed.
    if (!iconReady || HttpHelper::SettingMoresGamesInfo.empty()) {
        return;
    }
    sendStatistics("_ad_left_taped");
    newBadge->setVisible(false);
    const std::string name = pictureFileName(promotedInfo);
    if (isSafePictureName(name)) {
        const std::string key = pictureStem(name) + "_touch_times";
        // The first tap takes the count from 0 to 1, so the badge stays off at the next show and
        // the next pick prefers a game still at 0.
        setIntSetting(key, getIntSetting(key, 0) + 1);
    }
    promo::openLink(promotedInfo.linkUrl);
}
