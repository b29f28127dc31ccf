#pragma once
#include <functional>

#include "engine/core/Node.h"
#include "engine/ui/Widget.h"

namespace eng {
class Text;
class Timeline;
}  // namespace eng

// The notice a host scene shows when no rewarded video can be played: a title, a message and
// an OK button that closes it. The host adds it where it wants it and is told once it is gone
// from the screen (1/3 s after OK); the host then removes it.
class LimitAdsNotice : public eng::Node {
public:
    static constexpr int kLayoutEntry = 200;
    // Kind 0: no video is ready; kind 1: today's videos are used up.
    static constexpr int kNoVideo = 0;
    static constexpr int kDailyLimit = 1;

    // Null when the layout cannot be read.
    static LimitAdsNotice* create(std::function<void()> onClosed, int kind = kNoVideo);
    using eng::Node::init;
    bool init(std::function<void()> onClosed, int kind);

    void onBtnLimitAdsOk(eng::Ref* sender, eng::Widget::TouchEventType type);
    bool isOpen() const { return open_; }
    eng::Text* getMessage() const { return message_; }

private:
    eng::Node* layout_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Widget* okButton_ = nullptr;
    eng::Text* title_ = nullptr;
    eng::Text* okLabel_ = nullptr;
    eng::Text* message_ = nullptr;
    bool open_ = false;
    std::function<void()> onClosed_;
};
