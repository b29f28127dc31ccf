/*
 * Builds the settings panel from a layout, keeps its switches in step with the stored settings and
 * turns button presses into calls on the host scene or messages to the Java side. The single
 * instance moves between hosts: init finds the widgets and wires them once, while onEnter and
 * onExit attach and detach the touch listener. InitActAction has to run before openSetting for the
 * slide to play, since it makes the timeline that openSetting and closeSetting move. Handlers
 * mostly ask the host to close the panel instead of calling closeSetting themselves. Two globals,
 * gameSceneType and gameType, decide which host is addressed.
 */
#include "game/common/SettingLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/Localization.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/PopupHost.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimelineSegment.h"
#include "game/common/UserData.h"
#include "game/level/GameScene.h"
#include "game/map/MapGlobals.h"
#include "game/map/MapLevelLayer.h"
#include "game/promo/BigAdLayer.h"

namespace {

constexpr int kLayout = 854;
constexpr const char* kClick = "dh_sax_worse";

template <typename T = eng::Widget>
T* child(eng::Node* root, int entry) {
    // The cast gives null for a child of another type, so fields filled through here are tested
    // before they are dereferenced.
    return dynamic_cast<T*>(findLayoutChild(root, getUiName(entry)));
}

void setShown(eng::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
    }
}

}  // namespace

// destroyInstance leaves this flag alone, so a panel made afresh carries on with the same
// countdown state.
bool SettingLayer::moreGamesDotShown = true;

namespace {
SettingLayer* instance = nullptr;
}

// The extra retain keeps the panel alive while it has no parent, between one host letting it go
// and the next adopting it. destroyInstance gives that reference back.
SettingLayer* SettingLayer::getInstance() {
    if (!instance) {
        instance = eng::makeRef<SettingLayer>();
        instance->retain();
    }
    return instance;
}

void SettingLayer::forgetLevelScene(GameScene* scene) {
    // The comparison matters when a new level has already recorded itself before the old one goes
    // away: the old scene's call must not wipe the new pointer.
    if (instance && instance->levelScene == scene) {
        instance->levelScene = nullptr;
    }
}

SettingLayer* SettingLayer::existingInstance() { return instance; }

void SettingLayer::destroyInstance() {
    if (instance) {
        // Detached first, so that the parent drops its own reference before the instance's is
        // released.
        instance->removeFromParent();
        instance->release();
        instance = nullptr;
    }
}

// Builds the panel in a fixed order: the layout first, then the widget lookups, then the handlers,
// which need the widgets found. The stored switches are read before showOffMarks draws them.
bool SettingLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    soundOn_ = musicOn_ = closed_ = true;
    root_ = createLayoutNode(getUiName(kLayout));
    if (root_) {
        addChild(root_);
    }
    findWidgets();
    wireHandlers();
    setShown(rateGroup_, false);
    setShown(mask_, false);
    if (redDotNumber_) {
        // The store holds one less than the dot shows: the default 3 appears as 4.
        redDotNumber_->setString(std::to_string(getIntSetting("red_dotNum1", 3) + 1));
    }
    soundOn_ = getBoolSetting("sound", 1);
    musicOn_ = getBoolSetting("music", 1);
    showOffMarks();
    touchListener_ = eng::EventListenerTouchOneByOne::create();
    // The panel starts closed, so touches must pass through to the scene below; openSetting turns
    // swallowing on.
    touchListener_->setSwallowTouches(false);
    // Claiming the touch at its start is what gets its end delivered to onTouchEnded.
    touchListener_->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    // The callback holds a bare pointer to the panel; onExit takes the listener off the dispatcher
    // when the panel leaves the stage.
    touchListener_->onTouchEnded = [this](eng::Touch* touch, eng::Event*) { onTouchEnded(touch); };
    return true;
}

// Looks each widget up inside its own group and not from the root, going by name table entries or,
// for a few, by literal names. The fields are plain pointers into the layout tree under root_ and
// own nothing.
void SettingLayer::findWidgets() {
    panel_ = findLayoutChild(root_, getUiName(856));
    eng::Node* soundGroup = child<eng::Node>(panel_, 858);
    soundOff_ = child(soundGroup, 859);
    soundButton_ = child(soundGroup, 860);
    eng::Node* musicGroup = child<eng::Node>(panel_, 861);
    musicOff_ = child(musicGroup, 862);
    musicButton_ = child(musicGroup, 863);
    soundText_ = dynamic_cast<eng::Text*>(findLayoutChild(soundGroup, "txt_sound"));
    musicText_ = dynamic_cast<eng::Text*>(findLayoutChild(musicGroup, "txt_music"));
    eng::Node* languageBox = child<eng::Node>(panel_, 864);
    for (int i = 0; i < kFlagCount; ++i) {
        // Names count from 1 and indexes from 0: language_1 is flags_[0] with tag 0, language_20
        // is flags_[19]. All stay hidden until openSetting picks one.
        flags_[i] = dynamic_cast<eng::Widget*>(findLayoutChild(languageBox, "language_" + std::to_string(i + 1)));
        if (flags_[i]) {
            flags_[i]->setTag(i);
            flags_[i]->setVisible(false);
        }
    }
    languageButton_ = child(languageBox, 865);
    languageText_ = child<eng::Text>(languageBox, 880);
    quitButton_ = child(panel_, 866);
    closeButton_ = child(panel_, 867);
    moreGamesGroup_ = child<eng::Node>(panel_, 868);
    moreGamesButton_ = child(moreGamesGroup_, 869);
    redDot_ = child<eng::Node>(moreGamesButton_, 601);
    redDotNumber_ = child<eng::TextAtlas>(moreGamesButton_, 602);
    moreGamesText_ = child<eng::Text>(moreGamesButton_, 878);
    rateGroup_ = child<eng::Node>(panel_, 870);
    rateButton_ = child(rateGroup_, 871);
    rateText_ = child<eng::Text>(rateButton_, 872);
    shareGroup_ = child<eng::Node>(panel_, 873);
    shareButton_ = child(shareGroup_, 874);
    shareText_ = child<eng::Text>(shareButton_, 879);
    mask_ = findLayoutChild(panel_, "mask");
}

void SettingLayer::wireHandlers() {
    onWidgetTouch(soundButton_, this, &SettingLayer::onBtnSoundTouch);
    onWidgetTouch(musicButton_, this, &SettingLayer::onBtnMusicTouch);
    // The flags share the language button's handler, so tapping the flag on show also leads to the
    // language choice.
    for (eng::Widget* flag : flags_) {
        onWidgetTouch(flag, this, &SettingLayer::onBtnLanguageTouch);
    }
    onWidgetTouch(languageButton_, this, &SettingLayer::onBtnLanguageTouch);
    onWidgetTouch(quitButton_, this, &SettingLayer::onBtnQuitTouch);
    onWidgetTouch(closeButton_, this, &SettingLayer::onBtnCloseTouch);
    onWidgetTouch(moreGamesButton_, this, &SettingLayer::onBtnMoreGamesTouch);
    onWidgetTouch(rateButton_, this, &SettingLayer::onBtnRateTouch);
    onWidgetTouch(shareButton_, this, &SettingLayer::onBtnShareTouch);
}

// A cleanup by an old host scene drops the listener; the next host's onEnter brings it back.
void SettingLayer::onEnter() {
    Layer::onEnter();
    registerTouch();
}

void SettingLayer::onExit() {
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_.get());
    Layer::onExit();
}

void SettingLayer::registerTouch() {
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    // Removed before it is added, so that registering again cannot leave the listener in the
    // dispatcher twice. Scene graph priority ties its turn to the panel's place in the drawing
    // order.
    dispatcher->removeEventListener(touchListener_.get());
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
}

void SettingLayer::setSwallowing(bool swallow) { touchListener_->setSwallowTouches(swallow); }

void SettingLayer::InitActAction() {
    if (!root_) {
        return;
    }
    // Stopping the root's actions also ends the previous timeline, so timeline_ is replaced
    // straight away and must not be used in between. If no timeline can be made it becomes null,
    // and opening and closing then go on without the slide.
    root_->stopAllActions();
    timeline_ = createLayoutTimeline(getUiName(kLayout));
    if (timeline_) {
        root_->runAction(timeline_);
        timeline_->gotoFrameAndPause(0);
    }
    setShown(mask_, false);
}

// Plays frames 0 to 55 once to bring the panel in, and hands frames 55 to 115 to a separate
// segment on the quit button. The texts are set again at each opening, so a language changed since
// the last one shows up here.
void SettingLayer::openSetting() {
    if (timeline_) {
        timeline_->gotoFrameAndPlay(0, 55, false);
        playTimelineSegment(quitButton_, timeline_, 55, 115, 0);
    }
    playPopupOpenSound(this);
    updateLanguageTexts();
    for (eng::Node* node : {mask_, moreGamesGroup_, shareGroup_, rateGroup_, static_cast<eng::Node*>(quitButton_)}) {
        setShown(node, true);
    }
    // Has to follow the loop above, which has just shown the quit button.
    if (gameType == 0) {
        setShown(quitButton_, false);
    }
    // A position outside 0 to 19 matches no flag and leaves them all hidden.
    showOnlyFlag(UserData::getInstance()->getLanguageItemPos());
    // closed_ and swallowing change together: an open panel keeps touches from the scene beneath,
    // a closed one lets them by.
    closed_ = false;
    setSwallowing(true);
}

// Ends the quit button's segment before frames 160 to 180 take the panel out. The host is not
// told; this is only the panel's own side of closing.
void SettingLayer::closeSetting() {
    stopNodeActions(quitButton_);
    if (timeline_) {
        timeline_->gotoFrameAndPlay(160, 180, false);
    }
    setShown(mask_, false);
    closed_ = true;
    setSwallowing(false);
}

void SettingLayer::updateRedDotNum(int n) {
    if (redDotNumber_) {
        redDotNumber_->setString(std::to_string(n + 1));
    }
    setShown(redDot_, n != 0);
}

void SettingLayer::updateLanguageTexts() {
    setLocalizedText(languageText_, 293, 0, 0);
    setLocalizedText(moreGamesText_, 1, 0, 0);
    setLocalizedText(shareText_, 56, 0, 0);
    // Measured after the new text is set, because the scale depends on its size. It is fitted to a
    // box of 330 by 45; with no scale returned, the present one stays.
    if (shareText_) {
        if (std::optional<float> scale = fitScale(shareText_->getContentSize(), 330, 45)) {
            shareText_->setScale(*scale);
        }
    }
    setLocalizedText(rateText_, 260, 0, 0);
    setLocalizedText(soundText_, kSoundTextId, 0, 0);
    setLocalizedText(musicText_, kMusicTextId, 0, 0);
    showOffMarks();
}

// A mark stands for "off", so it is visible and enabled exactly while its switch is not on.
void SettingLayer::showOffMarks() {
    for (auto [mark, on] : {std::pair{soundOff_, soundOn_}, std::pair{musicOff_, musicOn_}}) {
        if (mark) {
            mark->setEnabled(!on);
            mark->setVisible(!on);
        }
    }
}

void SettingLayer::showOnlyFlag(int index) {
    for (int i = 0; i < kFlagCount; ++i) {
        setShown(flags_[i], i == index);
    }
}

// Null while the panel has no parent or its parent is not a map, so callers test the result.
MapLevelLayer* SettingLayer::parentMap() const { return dynamic_cast<MapLevelLayer*>(getParent()); }

// Picks the host by gameSceneType; any value but 1 and 2 gives null. It can differ from
// hostByGame, which reads another global and takes every gameType other than 0 and 1 as the level.
PopupHost* SettingLayer::hostByScene() const {
    if (gameSceneType == 2) {
        return levelScene;
    }
    if (gameSceneType == 1) {
        return parentMap();
    }
    return nullptr;
}

PopupHost* SettingLayer::hostByGame() const {
    if (gameType == 1) {
        return parentMap();
    }
    return gameType != 0 ? levelScene : nullptr;
}

// Closes the panel on a tap to the right of kOutsideTapX: one ending at x = 582 is ignored, one at
// 583 counts. While the host is still sliding the panel the tap is dropped, so a slide is not
// interrupted.
void SettingLayer::onTouchEnded(eng::Touch* touch) {
    if (touch->getLocation().x <= kOutsideTapX || closed_) {
        return;
    }
    PopupHost* host = hostByScene();
    if (!host || host->isSettingPanelMoving()) {
        return;
    }
    // Set before the host is called, so another touch ending meanwhile stops at the first test.
    closed_ = true;
    playEffect(kClick);
    playPopupCloseSound(this);
    setSwallowing(false);
    host->closeSettingLayer();
}

// --- buttons ------------------------------------------------------------------------

void SettingLayer::onBtnSoundTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    // playEffect goes by the stored setting, which is written last: switching sound off still
    // clicks, switching it on from a stored "off" does not.
    playEffect(kClick);
    soundOn_ = !soundOn_;
    showOffMarks();
    setBoolSetting("sound", soundOn_);
}

void SettingLayer::onBtnMusicTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    musicOn_ = !musicOn_;
    // Starts or stops the track directly, since playBackgroundMusic() would read the "music"
    // setting, which still holds the old value here.
    if (musicOn_) {
        eng::AudioEngine::getInstance().playBackgroundMusic(soundPath("ai_shelf.mp3"), true);
    } else {
        stopBackgroundMusic();
    }
    showOffMarks();
    setBoolSetting("music", musicOn_);
}

void SettingLayer::onBtnLanguageTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    // The panel is closed before the language layer opens. The two messages below go out even when
    // there is no host.
    if (PopupHost* host = hostByGame()) {
        host->closeSettingLayer();
        host->showLanguageLayer();
    }
    sendJavaMessage(21);
    sendJavaMessage(20);
}

// What quitting means depends on gameType: on the map (1) it may lead to an ad or end the game, in
// a level it only brings up the level's own quit panel.
void SettingLayer::onBtnQuitTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    setSwallowing(false);
    sendJavaMessage(23);
    if (gameType == 1) {
        BigAdLayer* bigAd = BigAdLayer::getInstance();
        // Three outcomes: an ad that is allowed and ready is shown here, one allowed but not ready
        // is left to message 2, and with ads not allowed the music stops and the game ends.
        if (canShowAds(0) && bigAd->moresGameActualReady()) {
            bigAd->show(1);
            bigAd->showBottomButtom();
        } else if (canShowAds(0)) {
            sendJavaMessage(2);
        } else {
            stopBackgroundMusic();
            eng::Director::getInstance()->end();
        }
        if (MapLevelLayer* map = parentMap()) {
            map->closeSettingLayer();
        }
        closed_ = true;
    } else if (gameType != 0) {
        if (levelScene) {
            levelScene->showQuitLevelPanel();
        }
    } else if (!canShowAds(0)) {
        stopBackgroundMusic();
        eng::Director::getInstance()->end();
    }
}

void SettingLayer::onBtnCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    playPopupCloseSound(this);
    setSwallowing(false);
    PopupHost* host = hostByGame();
    if (host && !host->isSettingPanelMoving()) {
        host->closeSettingLayer();
    }
}

void SettingLayer::onBtnMoreGamesTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    PopupHost* host = hostByScene();
    // The in-game layer needs a host, ready content and permission for ads; failing any of these,
    // the request goes out as message 7 and the red dot counts down.
    if (host && host->moresGameActualReady() && canShowAds(0)) {
        sendJavaMessage(23);
        host->showMoresGameLayer();
    } else {
        iosMoreGamesStub();
        sendJavaMessage(7);
        // Shows the stored count, then stores one less, which keeps the dot one above the store.
        // From 3 (dot at 4), three taps show 3, 2 and 1; the third hides the dot, ends the
        // countdown and puts 3 back in the store.
        int count = getIntSetting("red_dotNum1", 3);
        if (redDotNumber_) {
            redDotNumber_->setString(std::to_string(count));
        }
        if (moreGamesDotShown) {
            if (count == 1) {
                moreGamesDotShown = false;
                setShown(redDot_, false);
                setIntSetting("red_dotNum1", 3);
            } else {
                setIntSetting("red_dotNum1", count - 1);
            }
        }
    }
    // Reached from both branches, so the panel closes whichever way the request went.
    if (PopupHost* closer = hostByGame()) {
        closer->closeSettingLayer();
    }
}

void SettingLayer::onBtnRateTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    // Here gameSceneType decides, and the evaluation layer is opened before the panel closes.
    // Without a matching host the tap only clicks.
    if (gameSceneType == 2 && levelScene) {
        levelScene->showEvaluationLayer();
        levelScene->closeSettingLayer();
    } else if (gameSceneType == 1) {
        if (MapLevelLayer* map = parentMap()) {
            map->setRateFlag(true);
            map->showEvaluationLayer();
            map->closeSettingLayer();
        }
    }
}

void SettingLayer::onBtnShareTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    // No host is involved, so the panel stays open while sharing is under way.
    iosShareStub();
    sendJavaMessage(1);
}

void SettingLayer::onBtnAchievementTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    // On the map this only closes the panel; in a level the achievements follow once the panel is
    // told to close.
    if (gameType == 1) {
        if (MapLevelLayer* map = parentMap()) {
            map->closeSettingLayer();
        }
    } else if (gameType != 0 && levelScene) {
        levelScene->closeSettingLayer();
        levelScene->showAchievements();
    }
}

void SettingLayer::onBtnRemoveAdsTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    if (gameType == 1) {
        if (MapLevelLayer* map = parentMap()) {
            map->closeSettingLayer();
        }
    } else if (gameType != 0 && levelScene) {
        levelScene->showRemoveAdsLayer();
        levelScene->closeSettingLayer();
    }
}

void SettingLayer::onBtnSpareTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    iosButtonStub();
    sendJavaMessage(0);
}

void SettingLayer::onBtnClickOnlyTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (buttonTouchEnded(sender, type)) {
        playEffect(kClick);
    }
}
