#pragma once

namespace eng {
class Node;
class Sprite;
class Text;
}  // namespace eng

// The notice that drops in over the map after a purchase delivery: the coins bought, and the
// two-hour unlimited lives or the first-purchase lives and colour bubbles they carried; with
// a dimming mask behind it for three seconds.
class RewardNotice {
public:
    static constexpr int kLayoutEntry = 103;
    static constexpr float kShowSeconds = 3.0f;

    // Builds the notice into the overlay and its mask onto the map; false without the layout.
    bool build(eng::Node* overlay, eng::Node* map);
    // The children back at their places before a delivery arranges them.
    void placeBase();
    void show(int coins);
    void showTwoHourBonus();
    void showFirstPurchaseBonus();

    eng::Node* group() const { return group_; }
    eng::Node* mask() const;
    eng::Text* coinAmount() const { return coinAmount_; }

private:
    eng::Node* group_ = nullptr;
    eng::Node* backdrop_ = nullptr;
    eng::Sprite* mask_ = nullptr;
    eng::Node* header_ = nullptr;
    eng::Node* coinIcon_ = nullptr;
    eng::Text* coinAmount_ = nullptr;
    eng::Node* colourIcon_ = nullptr;
    eng::Text* colourAmount_ = nullptr;
    eng::Node* livesIcon_ = nullptr;
    eng::Text* livesAmount_ = nullptr;
    eng::Node* unlimitedIcon_ = nullptr;
    eng::Node* unlimitedLabel_ = nullptr;
};
