#pragma once
#include <array>

#include "engine/core/Node.h"
#include "engine/ui/Widget.h"
#include "game/promo/GameInfo.h"

namespace eng {
class Button;
class SkeletonAnimation;
class Sprite;
class SpriteFrame;
class Text;
}  // namespace eng

// The small promotion of the maker's other games that the map, the level and the jackpot
// scene host: one button with one game's icon in the level HUD, a panel of four icons
// elsewhere. Made once at start-up and moved into whichever scene shows it; hidden until the
// five pictures of a choice have arrived. Games the player never tapped wear a badge.
class SmallAdNode : public eng::Node {
public:
    static SmallAdNode* getInstance();
    bool init() override;
    ~SmallAdNode() override;

    // Shows it where showPlace says, when it is ready and ads may be shown.
    void show();
    void hide();
    // The one-second tick runs only between these, while a host holds it.
    void startRefresh();
    void stopRefresh();
    bool isRefreshing() const { return refreshing_; }
    // Ready, and the player has not bought the removal of ads (which forgets the readiness).
    static bool isNewGameReady();

    void updateIcon(float dt);
    // Picks the games of the button and of the four icons from the server's list.
    void onGamesInfoRefresh(void* object);
    void onImageOrderLoad(eng::Node* node, eng::SpriteFrame* frame);
    void onBtnNewGameTouch(eng::Ref* sender, eng::Widget::TouchEventType type);

    const GameInfo& getCurrentGame() const { return currentGame; }
    const std::array<GameInfo, 4>& getSlotGames() const { return slotGames; }
    eng::Node* getSingleButtonGroup() const { return container_; }
    eng::Node* getPanel() const { return panel_; }
    eng::Widget* getIconButton(int k) const { return iconButtons_[k]; }
    eng::Node* getIconBadge(int k) const;
    eng::Button* getSingleButton() const { return button_; }

    // Where it is hosted: -1 nowhere, 0 level HUD, 2 map or jackpot scene, 3 level scene.
    static int showPlace;
    static bool isReady;
    // One-second ticks received, from every host.
    static int tickCount;

    // The choice takes at most this many games, and the panel's order this many.
    static constexpr int kMaxCandidates = 200;
    static constexpr int kMaxOrder = 50;

private:
    void buildSingleButton();
    void buildPanel();
    void requestPicture(const GameInfo& game, eng::Sprite* sprite);
    void showSingleButton();
    void showPanel();

    GameInfo currentGame;
    std::array<GameInfo, 4> slotGames;
    int loadCount = 0;
    bool showCountRaised_ = false;
    bool refreshing_ = false;

    eng::Node* container_ = nullptr;
    eng::Button* button_ = nullptr;
    eng::SkeletonAnimation* buttonBadge_ = nullptr;
    eng::Sprite* buttonIcon_ = nullptr;
    eng::Node* panel_ = nullptr;
    std::array<eng::Widget*, 4> iconButtons_{};
    std::array<eng::SkeletonAnimation*, 4> iconBadges_{};
    std::array<eng::Sprite*, 4> icons_{};
    std::array<eng::Node*, 3> backgrounds_{};
    eng::Text* panelText_ = nullptr;
};
