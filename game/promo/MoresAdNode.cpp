/*
 * Shows a panel of five promoted games: one large head entry and four icons. init builds the nodes
 * and requests the list; the refresh notification then fills entryInfo and starts the picture
 * downloads, whose callbacks fill the frames. Entry 0 is always the head, and entry i from 1 to 4
 * uses iconPictures[i - 1]. Opened games are remembered in the settings by picture file name,
 * which decides their order, their dots and the unopened count. startRefresh passes that count to
 * the parent once a second.
 */
#include "game/promo/MoresAdNode.h"

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/net/NotificationCenter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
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
#include "game/dialogs/DialogWidgets.h"
#include "game/promo/HttpHelper.h"
#include "game/promo/ImageDownloader.h"
#include "game/promo/ImageNotificationCenter.h"
#include "game/promo/PromoNodes.h"

namespace {
constexpr const char* kRefreshKey = "mores_ad_refresh";
constexpr const char* kHeadPicture = "model/there/mini_nurse.png";
constexpr const char* kIconPicture = "model/there/mini_scenery.png";
constexpr float kIconPictureWidth = 312;

namespace entry {
constexpr int layout = 899;
constexpr int entryLayout = 900;
constexpr int content = 3;
constexpr int button = 4;
constexpr int label = 5;
constexpr int close = 61;
constexpr int dot = 601;
constexpr int list = 903;
constexpr int redDot = 904;
constexpr int redDotNumber = 906;
constexpr int title = 907;
constexpr int headFrame = 912;
// The four icon frames have consecutive numbers, 913 to 916, and init adds the icon's index to
// this one.
constexpr int firstIconFrame = 913;
}  // namespace entry

namespace text {
constexpr int download = 241;
constexpr int title = 1;
}  // namespace text

void play(eng::Timeline* timeline, int from, int to, bool loop) {
    if (timeline) {
        timeline->gotoFrameAndPlay(from, to, loop);
    }
}
}  // namespace

MoresAdNode* MoresAdNode::getInstance() {
    static MoresAdNode* instance = nullptr;
    if (!instance) {
        instance = eng::makeRef<MoresAdNode>();
        // This reference is never released, so the panel outlives its removal from a parent.
        instance->retain();
    }
    return instance;
}

// The observer added in init captures this, so it must not outlast the object.
MoresAdNode::~MoresAdNode() { eng::NotificationCenter::getInstance().removeAllObservers(this); }

// The setting is keyed by the picture's file name, so a game whose picture is renamed counts as
// unopened again. A record without a usable name is never opened.
bool MoresAdNode::isOpened(const GameInfo& game) {
    const std::string name = pictureFileName(game);
    return isSafePictureName(name) && getBoolSetting("moreGameOpened_" + name, 0);
}

bool MoresAdNode::init() {
    if (!Layer::init()) {
        return false;
    }
    unopenedCount = 0;
    listLoaded = false;
    rootNode = createLayoutNode(getUiName(entry::layout));
    // An empty node replaces a layout that can't be built, so the later addChild calls still have
    // a parent.
    if (!rootNode) {
        rootNode = eng::Node::create();
    }
    addChild(rootNode);
    eng::Node* content = dialog::child<eng::Node>(rootNode, entry::content);
    listNode = dialog::child<eng::Node>(content, entry::list);
    if (!listNode) {
        listNode = eng::Node::create();
        rootNode->addChild(listNode);
    }
    redDot = dialog::child<eng::Node>(content, entry::redDot);
    redDotNumber = dialog::child<eng::Text>(redDot, entry::redDotNumber);
    titleText = dialog::child<eng::Text>(content, entry::title);
    for (int i = 0; i < 5; ++i) {
        entryNodes[i] = dialog::named<eng::Node>(listNode, "btn_download_" + std::to_string(i + 1));
        if (entryNodes[i]) {
            entryNodes[i]->setLocalZOrder(100);
        }
        entryButtons[i] = dialog::child(entryNodes[i], entry::button);
        if (entryButtons[i]) {
            // The tag carries the entry's index to onBtnDownload, which uses it to pick the game.
            entryButtons[i]->setTag(i);
            onWidgetTouch(entryButtons[i], this, &MoresAdNode::onBtnDownload);
        }
        entryDots[i] = dialog::child<eng::Node>(entryButtons[i], entry::dot);
        entryLabels[i] = dialog::child<eng::Text>(entryButtons[i], entry::label);
    }
    closeButton = dialog::child(content, entry::close);
    onWidgetTouch(closeButton, this, &MoresAdNode::onBtnClose);
    eng::Node* headFrame = dialog::child<eng::Node>(listNode, entry::headFrame);
    promo::addClippedPicture(listNode, kHeadPicture, headFrame ? headFrame->getPosition() : eng::Vec2::ZERO, 1,
                             headPicture);
    newBadge = promo::makeBadge(eng::Vec2(-230, 320), 0.9f);
    listNode->addChild(newBadge, 10);
    for (int j = 0; j < 4; ++j) {
        eng::Node* frame = dialog::child<eng::Node>(listNode, entry::firstIconFrame + j);
        promo::addClippedPicture(listNode, kIconPicture, frame ? frame->getPosition() : eng::Vec2::ZERO, 1,
                                 iconPictures[j]);
    }
    // Fallback sizes for a layout without these frames. All four icons are fitted to the size of
    // the first icon frame.
    headFrameSize = headFrame ? headFrame->getContentSize() : eng::Size(600, 300);
    eng::Node* iconFrame = dialog::child<eng::Node>(listNode, entry::firstIconFrame);
    iconFrameSize = iconFrame ? iconFrame->getContentSize() : eng::Size(130, 130);
    // Observe before sending, so that no reply can arrive unheard.
    eng::NotificationCenter::getInstance().addObserver(this, "moresGamesInfoRefresh",
                                                       [this](void* object) { onGamesInfoRefresh(object); });
    HttpHelper::sendMoresGamesInfoRequest();
    return true;
}

eng::Node* MoresAdNode::getNewBadge() const { return newBadge; }

int MoresAdNode::getPanelFrame() const { return panelTimeline ? panelTimeline->getCurrentFrame() : 0; }

void MoresAdNode::intActAction() {
    promo::restartTimeline(rootNode, panelTimeline, entry::layout);
    for (int i = 0; i < 5; ++i) {
        promo::restartTimeline(entryNodes[i], entryTimelines[i], entry::entryLayout);
    }
}

void MoresAdNode::startRefresh() { schedule([this](float dt) { updateIcon(dt); }, 1.0f, kRefreshKey); }

void MoresAdNode::stopRefresh() { unschedule(kRefreshKey); }

// Rebuilds the five entries from the new list. The first record becomes the head; the icons come
// from the records after the large pictures, unopened games first. An empty list changes nothing,
// so the previous entries stay.
void MoresAdNode::onGamesInfoRefresh(void* object) {
    (void)object;
    const std::vector<GameInfo>& list = HttpHelper::MoresGamesInfo;
    if (list.empty()) {
        return;
    }
    // Must be reset before the downloads start: a cached picture calls onImageOrderLoad before
    // downloadImage returns, and that call already counts.
    loadedIconCount = 0;
    listLoaded = true;
    entryInfo[0] = list[0];
    const std::string headName = pictureFileName(list[0]);
    // A head picture is named like its icon with a 'b' before the extension: "12b.jpg" gives the
    // stem "12" and the icon name "12.jpg". A name of another form leaves headIconName empty, and
    // no icon is skipped for it.
    const std::string headStem = headName.substr(0, headName.find('b'));
    if (isSafePictureName(headName)) {
        ImageDownloader::create()->downloadImage(this, &MoresAdNode::onImageOrderLoad, list[0].pictureUrl, headPicture,
                                                 headName);
    }
    const std::string headIconName = headName == headStem + "b" + ".jpg" ? headStem + ".jpg" : "";
    size_t bigCount = 0;
    for (const GameInfo& game : list) {
        // The number of names containing a 'b' is used as the index of the first icon, so the
        // server has to list the large pictures first. With two such names the icons start at
        // index 2.
        bigCount += pictureFileName(game).find('b') != std::string::npos ? 1 : 0;
    }
    std::vector<GameInfo> unopened, opened;
    for (size_t i = bigCount; i < list.size() && unopened.size() + opened.size() < kMaxWorkList; ++i) {
        (isOpened(list[i]) ? opened : unopened).push_back(list[i]);
    }
    // Within each group the server's order is kept.
    std::vector<GameInfo> order = unopened;
    order.insert(order.end(), opened.begin(), opened.end());
    size_t p = 0;
    // Past the end this gives an empty record. Its name fails the check below, so that entry has
    // no download.
    auto at = [&order](size_t k) { return k < order.size() ? order[k] : GameInfo(); };
    for (int e = 1; e < 5; ++e) {
        entryInfo[e] = at(p);
        // Leaves out the icon of the game already shown as head. With icons 11 to 15 and head
        // "12b.jpg", the entries become 11, 13, 14 and 15. The test for an empty headIconName
        // keeps a record without a picture name from matching.
        if (!headIconName.empty() && pictureFileName(entryInfo[e]) == headIconName) {
            entryInfo[e] = at(++p);
        }
        const std::string name = pictureFileName(entryInfo[e]);
        if (isSafePictureName(name)) {
            ImageDownloader::create()->downloadImage(this, &MoresAdNode::onImageOrderLoad, entryInfo[e].pictureUrl,
                                                     iconPictures[e - 1], name);
        }
        ++p;
    }
}

// Called for each picture, from the cache or after a download. A null frame is not counted, so one
// missing picture keeps loadedIconCount below 5 and updateIcon goes on counting cached pictures.
void MoresAdNode::onImageOrderLoad(eng::Node* node, eng::SpriteFrame* frame) {
    if (!node || !frame) {
        return;
    }
    // Icons are 312 pixels wide; whatever the node, the picture's width says which frame it fills.
    const eng::Size& fit = frame->getOriginalSize().width == kIconPictureWidth ? iconFrameSize : headFrameSize;
    promo::setFittedFrame(node, frame, fit.width, fit.height);
    // Equality makes the full count run once per refresh, when the fifth picture is in place; all
    // entries are set by then.
    if (++loadedIconCount == 5) {
        countUnopened(false);
    }
}

// Counts the entries, head included, that have a usable picture name and were never opened. With
// onlyCached, games whose picture hasn't arrived are left out, as they can't be tapped yet.
void MoresAdNode::countUnopened(bool onlyCached) {
    unopenedCount = 0;
    for (const GameInfo& game : entryInfo) {
        const std::string name = pictureFileName(game);
        if (!isSafePictureName(name) || isOpened(game)) {
            continue;
        }
        if (!onlyCached || ImageNotificationCenter::isCached(name)) {
            ++unopenedCount;
        }
    }
}

void MoresAdNode::updateIcon(float dt) {
    (void)dt;
    if (!listLoaded) {
        return;
    }
    // Until all five pictures are in, the count is redone each second. After that it is left
    // alone, and onBtnDownload lowers it.
    if (loadedIconCount != 5) {
        countUnopened(true);
    }
    if (auto* host = dynamic_cast<PopupHost*>(getParent())) {
        host->updateRedDotNum(unopenedCount);
    }
}

void MoresAdNode::show(int unused) {
    (void)unused;
    playPopupOpenSound(this);
    sendJavaMessage(20);
    listNode->setVisible(true);
    for (eng::Text* label : entryLabels) {
        setLocalizedText(label, text::download);
    }
    setLocalizedText(titleText, text::title);
    dialog::setEnabled(closeButton, true);
    const int frame = panelTimeline ? panelTimeline->getCurrentFrame() : 0;
    // Frames 1 to 181 mean that the panel is opening or open, so the opening is not replayed.
    // Frame 0 is the start, and from 182 on the closing animation runs.
    if (frame < 1 || frame >= 182) {
        play(panelTimeline.get(), 0, 40, false);
    }
    promo::playBadge(newBadge, "new");
    newBadge->setVisible(true);
    bool marked = false;
    for (int i = 0; i < 5; ++i) {
        // Puts the entry back to frame 0, which ends a loop left from an earlier show; only the
        // first unopened entry loops again. If that is the head, no icon moves.
        play(entryTimelines[i].get(), 0, 0, false);
        if (isOpened(entryInfo[i])) {
            dialog::setShown(entryDots[i], false);
            if (i == 0) {
                newBadge->setVisible(false);
            }
        } else {
            dialog::setShown(entryDots[i], true);
            if (!marked) {
                marked = true;
                play(entryTimelines[i].get(), 0, 60, true);
            }
        }
    }
    // Overrides the loop above: the head is marked by newBadge instead of a dot.
    dialog::setShown(entryDots[0], false);
    dialog::setShown(redDot, unopenedCount != 0);
    if (redDotNumber) {
        redDotNumber->setString(std::to_string(unopenedCount));
    }
    promo::showCachedPicture(headPicture, entryInfo[0], headFrameSize.width, headFrameSize.height);
    for (int i = 1; i < 5; ++i) {
        promo::showCachedPicture(iconPictures[i - 1], entryInfo[i], iconFrameSize.width, iconFrameSize.height);
    }
}

void MoresAdNode::onBtnDownload(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(promo::kClick, 0);
    auto* node = dynamic_cast<eng::Node*>(sender);
    // A sender that is not a node gives -1, which the range check rejects together with foreign
    // tags.
    const int i = node ? node->getTag() : -1;
    if (i < 0 || i > 4) {
        return;
    }
    const GameInfo& game = entryInfo[i];
    const std::string name = pictureFileName(game);
    // A game whose picture is not there cannot be opened.
    if (!ImageNotificationCenter::isCached(name) || HttpHelper::MoresGamesInfo.empty()) {
        return;
    }
    sendStatistics("_ad_more_taped");
    promo::openLink(game.linkUrl);
    if (i == 0) {
        newBadge->setVisible(false);
    } else {
        dialog::setShown(entryDots[i], false);
    }
    // This has to be asked before the setting is written below, or the count would never drop. A
    // second tap on the same game opens the link again but leaves the count as it is.
    if (!isOpened(game)) {
        // The clamp covers a tap made before the count was taken, when it is still 0.
        unopenedCount = std::max(0, unopenedCount - 1);
        if (unopenedCount == 0) {
            dialog::setShown(redDot, false);
        }
        if (redDotNumber) {
            redDotNumber->setString(std::to_string(unopenedCount));
        }
    }
    setBoolSetting("moreGameOpened_" + name, true);
}

void MoresAdNode::onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(promo::kClick, 0);
    playPopupCloseSound(this);
    // Blocks a second tap while the panel closes; show enables the button again.
    dialog::setEnabled(closeButton, false);
    // Starts at the frame show tests for, so a panel reopened during the closing animation plays
    // its opening from frame 0.
    play(panelTimeline.get(), 182, 204, false);
    if (titleText) {
        titleText->stopAllActions();
    }
    sendJavaMessage(23);
    sendJavaMessage(21);
}
