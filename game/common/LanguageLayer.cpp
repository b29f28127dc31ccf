/*
 * Runs the language popup as one shared layer that is built hidden, opened by show and closed
 * after a timed animation. Picking an entry stores the language at once and refreshes the visible
 * texts; closing is a separate step that ends by telling the host scene. The timeline for opening
 * and closing is made in InitActAction, and without it both still work but are not animated.
 * Entries, ticks and the stored list position share one index.
 */
#include "game/common/LanguageLayer.h"

#include "engine/core/actions/Actions.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/Localization.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/PopupHost.h"
#include "game/common/SettingLayer.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/level/GameScene.h"
#include "game/map/MapGlobals.h"
#include "game/map/MapLevelLayer.h"

namespace {

constexpr int kLayout = 66;
constexpr const char* kClick = "dh_sax_worse";

template <typename T = eng::Widget>
T* child(eng::Node* root, int entry) {
    // The result is null for a missing name and also for a node of another type. A null root
    // passes through, so a missing panel leaves its widgets null as well.
    return dynamic_cast<T*>(findLayoutChild(root, getUiName(entry)));
}

// The title's own box (its only text).
void fitText(eng::Text* text, int id, float width, float height) {
    setLocalizedText(text, id, 0, 0);  // text ids 32
    if (text) {
        // Measured after the new text is set, so the fit is for that text. When fitScale returns
        // nothing, the old scale stays.
        if (std::optional<float> scale = fitScale(text->getContentSize(), width, height)) {
            text->setScale(*scale);
        }
    }
}

}  // namespace

namespace {
LanguageLayer* instance = nullptr;
}

LanguageLayer* LanguageLayer::getInstance() {
    if (!instance) {
        instance = eng::makeRef<LanguageLayer>();
        // This reference keeps the popup alive while it has no parent; destroyInstance gives it
        // back.
        instance->retain();
    }
    return instance;
}

void LanguageLayer::destroyInstance() {
    if (instance) {
        // Detached first, while the reference held here still keeps the object valid.
        instance->removeFromParent();
        instance->release();
        instance = nullptr;
    }
}

bool LanguageLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    root_ = createLayoutNode(getUiName(kLayout));
    if (root_) {
        addChild(root_);
    }
    // The widgets have to be found before the wiring below, because onWidgetTouch silently skips a
    // null button.
    findWidgets();
    onWidgetTouch(closeButton_, this, &LanguageLayer::onBtnCloseTouch);
    onWidgetTouch(okButton_, this, &LanguageLayer::onBtnOkTouch);
    setVisible(false);
    return true;
}

void LanguageLayer::findWidgets() {
    eng::Node* panel = child<eng::Node>(root_, 68);
    closeButton_ = child(panel, 61);
    okButton_ = child(panel, 70);
    list_ = child<eng::ScrollView>(panel, 71);
    title_ = child<eng::Text>(panel, 63);
    okText_ = child<eng::Text>(okButton_, 74);
    if (list_) {
        list_->setScrollBarWidth(0);
    }
    for (int i = 0; i < kEntryCount; ++i) {
        // Names count from 1 and indexes from 0, so language_1 is entry 0.
        auto* entry = dynamic_cast<eng::Widget*>(findLayoutChild(list_, "language_" + std::to_string(i + 1)));
        if (!entry) {
            continue;
        }
        // The tag carries the index to onLanguageItemTouch, which learns from it which entry was
        // picked.
        entry->setTag(i);
        onWidgetTouch(entry, this, &LanguageLayer::onLanguageItemTouch);
        ticks_[std::size_t(i)] = child<eng::Node>(entry, 72);
        if (ticks_[std::size_t(i)]) {
            ticks_[std::size_t(i)]->setTag(i);
        }
    }
}

eng::Node* LanguageLayer::getTick(int entry) const {
    return entry >= 0 && entry < kEntryCount ? ticks_[std::size_t(entry)] : nullptr;
}

void LanguageLayer::InitActAction() {
    if (root_) {
        // Stopping the old actions keeps a repeated call from leaving two timelines at work on the
        // same root.
        root_->stopAllActions();
        timeline_ = createLayoutTimeline(getUiName(kLayout));
        if (timeline_) {
            root_->runAction(timeline_);
            timeline_->gotoFrameAndPause(0);
        }
    }
    open_ = false;
}

void LanguageLayer::show() {
    playPopupOpenSound(this);
    // Closing by a button disables that button, so both are enabled again for the new opening.
    for (eng::Widget* button : {closeButton_, okButton_}) {
        if (button) {
            button->setEnabled(true);
        }
    }
    open_ = true;
    setVisible(true);
    if (timeline_) {
        timeline_->gotoFrameAndPlay(0, 40, false);
    }
    int position = UserData::getInstance()->getLanguageItemPos();
    // No entry has index -1, so this clears every tick. A stored position outside the list then
    // leaves none shown and the scroll where it was.
    showTick(-1);
    if (position >= 0 && position < kEntryCount) {
        scrollTo(position);
        showTick(position);
    }
    updateLanguageTexts();
}

void LanguageLayer::scrollTo(int entry) {
    if (list_) {
        // Entry 0 gives -1690 and each later one adds 110, up to -40 for entry 15. From entry 16
        // on the offset stays at -20.
        float y = entry < 16 ? static_cast<float>((entry - 16) * 110 + 70) : -20.0f;
        list_->setInnerContainerPosition(eng::Vec2(0, y));
    }
}

void LanguageLayer::showTick(int entry) {
    for (int i = 0; i < kEntryCount; ++i) {
        if (ticks_[std::size_t(i)]) {
            ticks_[std::size_t(i)]->setVisible(i == entry);
        }
    }
}

void LanguageLayer::updateLanguageTexts() {
    fitText(title_, 32, 320, 50);
    setLocalizedText(okText_, 84, 0, 0);
}

// The scene that shows the popup is its parent.
PopupHost* LanguageLayer::runningHost() const {
    // The casts give null when the parent is absent or of another class, so callers have to test
    // the host before using it.
    if (gameSceneType == 1) {
        return dynamic_cast<MapLevelLayer*>(getParent());
    }
    if (gameSceneType == 2) {
        return dynamic_cast<GameScene*>(getParent());
    }
    return nullptr;
}

void LanguageLayer::onLanguageItemTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    auto* entry = dynamic_cast<eng::Node*>(sender);
    if (type != eng::Widget::TouchEventType::ENDED || !entry) {
        return;
    }
    playEffect(kClick);
    int t = entry->getTag();
    if (t < 0 || t >= kEntryCount) {
        return;
    }
    // The table turns the row into a language id. The row is stored as well, so that show can
    // scroll to it and tick it without a search.
    UserData::getInstance()->setLanguageType(languageItemLanguages[std::size_t(t)]);
    UserData::getInstance()->setLanguageItemPos(t);
    showTick(t);
    if (PopupHost* host = runningHost()) {
        host->updateLanguageTexts();
    }
    // The settings panel the popup is opened from stays on screen beneath it: its labels change
    // with the rest rather than keeping the old language until it is opened again.
    if (SettingLayer* settings = SettingLayer::existingInstance(); settings && settings->getParent()) {
        settings->updateLanguageTexts();
    }
    updateLanguageTexts();
}

void LanguageLayer::onBtnCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { closeByButton(sender, type); }

void LanguageLayer::onBtnOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type) { closeByButton(sender, type); }

void LanguageLayer::closeByButton(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    playPopupCloseSound(this);
    if (auto* button = dynamic_cast<eng::Widget*>(sender)) {
        // Keeps a second tap on this button from starting another close while the animation runs.
        button->setEnabled(false);
    }
    playClose();
    sendJavaMessage(21);
}

// Closes without the click, the closing sound and the host message that a button press brings.
void LanguageLayer::close() { playClose(); }

void LanguageLayer::playClose() {
    if (timeline_) {
        timeline_->gotoFrameAndPlay(182, 204, false);
    }
    // The end comes from a fixed delay, not from the timeline, so the host is told even when there
    // is no timeline to play.
    runAction(eng::Sequence::create(eng::DelayTime::create(kCloseDelay), eng::CallFunc::create([this] { closeEnd(); })));
}

void LanguageLayer::closeEnd() {
    // Cleared only after the closing delay and before the host is told, so the popup already
    // counts as closed during that callback.
    open_ = false;
    if (PopupHost* host = runningHost()) {
        host->onLanguageLayerClosed();
    }
}
