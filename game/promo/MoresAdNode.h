#pragma once
#include <array>

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"
#include "game/promo/GameInfo.h"

namespace eng {
class SkeletonAnimation;
class Sprite;
class SpriteFrame;
class Text;
class Timeline;
}  // namespace eng

// The more-games panel: one large head game and four icons from the server's list, games not
// yet opened first and marked, and the count of unopened ones that the host shows on its
// more-games button. One instance for the whole run, hosted by the map and the level scene.
class MoresAdNode : public eng::Layer {
public:
    static MoresAdNode* getInstance();
    bool init() override;
    ~MoresAdNode() override;

    void intActAction();
    void show(int unused);
    void startRefresh();
    void stopRefresh();
    // The list is in and at least two pictures have arrived.
    bool moresGameActualReady() const { return listLoaded && loadedIconCount > 1; }

    void onGamesInfoRefresh(void* object);
    void onImageOrderLoad(eng::Node* node, eng::SpriteFrame* frame);
    void updateIcon(float dt);
    void onBtnDownload(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type);

    const std::array<GameInfo, 5>& getEntries() const { return entryInfo; }
    int getUnopenedCount() const { return unopenedCount; }
    eng::Widget* getEntryButton(int i) const { return entryButtons[i]; }
    eng::Node* getEntryDot(int i) const { return entryDots[i]; }
    eng::Node* getNewBadge() const;
    eng::Node* getRedDot() const { return redDot; }
    eng::Widget* getCloseButton() const { return closeButton; }

    // The opened flag of a game: "moreGameOpened_" + its picture file name.
    static bool isOpened(const GameInfo& game);
    // The panel timeline's frame (0 closed, 1 to 40 opening, 182 to 204 closing).
    int getPanelFrame() const;
    // Open: from the first opening frame until the closing frames end.
    bool isShowing() const { return getPanelFrame() >= 1 && getPanelFrame() < 204; }
    // Opening or showing: the back keys wait.
    bool isPanelMoving() const { return getPanelFrame() >= 1 && getPanelFrame() < 110; }
    static constexpr int kMaxWorkList = 100;

private:
    void countUnopened(bool onlyCached);

    std::array<GameInfo, 5> entryInfo;
    bool listLoaded = false;
    int loadedIconCount = 0;
    int unopenedCount = 0;
    eng::Size headFrameSize;
    eng::Size iconFrameSize;
    // Held: a scene left behind stops its actions, and so the timelines' last references.
    eng::RefPtr<eng::Timeline> panelTimeline;
    std::array<eng::RefPtr<eng::Timeline>, 5> entryTimelines{};

    eng::Node* rootNode = nullptr;
    eng::Node* listNode = nullptr;
    eng::Node* redDot = nullptr;
    eng::Text* redDotNumber = nullptr;
    eng::Text* titleText = nullptr;
    std::array<eng::Node*, 5> entryNodes{};
    std::array<eng::Widget*, 5> entryButtons{};
    std::array<eng::Node*, 5> entryDots{};
    std::array<eng::Text*, 5> entryLabels{};
    eng::Widget* closeButton = nullptr;
    eng::Sprite* headPicture = nullptr;
    eng::SkeletonAnimation* newBadge = nullptr;
    std::array<eng::Sprite*, 4> iconPictures{};
};
