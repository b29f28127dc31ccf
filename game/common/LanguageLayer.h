#pragma once
#include <array>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"
#include "game/common/LanguageFonts.h"

namespace eng {
class ScrollView;
class Text;
class Timeline;
}  // namespace eng

class PopupHost;

// The language chooser: a scrolling list of 20 languages with a tick on the current one.
// A tap switches the language at once (stored, and the running scene re-applies its texts);
// the popup stays open until its close or OK button, or the back key, closes it. Made once;
// the scenes adopt it when they show it and are told when it has closed.
class LanguageLayer : public eng::Layer {
public:
    static constexpr int kEntryCount = 20;
    // The language index of each list entry.
    static constexpr std::array<int, kEntryCount> languageItemLanguages = LanguageFonts::kOffered;
    static constexpr float kCloseDelay = 11.0f / 30;

    static LanguageLayer* getInstance();
    // Releases the panel; the next getInstance makes it afresh (tests).
    static void destroyInstance();
    bool init() override;

    // A fresh timeline held at frame 0; not open.
    void InitActAction();
    void show();
    // The back key's close: no sound, no host message.
    void close();
    void updateLanguageTexts();

    void onBtnCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onLanguageItemTouch(eng::Ref* sender, eng::Widget::TouchEventType type);

    bool isOpen() const { return open_; }
    eng::Node* getRoot() const { return root_; }
    eng::ScrollView* getList() const { return list_; }
    eng::Node* getTick(int entry) const;

private:
    void findWidgets();
    void showTick(int entry);
    void scrollTo(int entry);
    void closeByButton(eng::Ref* sender, eng::Widget::TouchEventType type);
    void playClose();
    void closeEnd();
    PopupHost* runningHost() const;

    eng::Node* root_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::ScrollView* list_ = nullptr;
    std::array<eng::Node*, kEntryCount> ticks_{};
    eng::Widget* closeButton_ = nullptr;
    eng::Widget* okButton_ = nullptr;
    eng::Text* title_ = nullptr;
    eng::Text* okText_ = nullptr;
    bool open_ = false;
};
