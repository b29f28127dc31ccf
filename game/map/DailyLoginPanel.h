#pragma once
#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {
class Text;
class Timeline;
}

class MapLevelLayer;

// The seven-day login reward: the days so far, the one due, and a collect button that grants
// it with a short celebration. The day is booked when it is granted, so a run that ends with
// the panel open finds the same day still due.
class DailyLoginPanel : public eng::Layer {
public:
    static constexpr int kLayoutEntry = 764;
    static constexpr int kOrder = 10;
    static constexpr float kSuccessAfter = 1.0f;
    static constexpr float kCloseAfter = 3.3333333f;

    static DailyLoginPanel* create(MapLevelLayer* map);
    using eng::Layer::init;
    bool init(MapLevelLayer* map);

    void onBtnDailyCollect(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnDailyClose(eng::Ref* sender, eng::Widget::TouchEventType type);
    // Grants day index + 1, books it and plays the success animation.
    void showDailySuccess(int index);
    // The countdown to the next day (the map's tick).
    void updateCountdown();
    eng::Text* getCountdown() const { return countdown_; }

    int getNextDailyCount() const { return nextDailyCount_; }
    int getDailySelected() const { return dailySelected_; }
    bool isCollected() const { return collected_; }
    eng::Widget* getCollectButton() const { return collectButton_; }
    eng::Node* getDay(int day) const { return days_[day - 1]; }

private:
    void showDayStates();
    void showDayCaption(eng::Text* caption, int day);
    bool isClosing() const;

    MapLevelLayer* map_ = nullptr;
    eng::Node* layout_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    eng::Node* daysView_ = nullptr;
    eng::Node* successView_ = nullptr;
    eng::Node* days_[7] = {};
    eng::Widget* collectButton_ = nullptr;
    eng::Text* countdown_ = nullptr;
    int nextDailyCount_ = -1;
    int dailyCount_ = 0;
    int dailySelected_ = 0;
    bool collected_ = false;
};
