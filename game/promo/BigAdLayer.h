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

// The large promotion of the maker's other games, made once at start-up and kept in the
// scene built last. Mode 1 is the popup (which, with its two bottom buttons, is also the quit
// dialog), mode 2 the start-up ad over the whole screen, mode 3 the same form when the host
// asks for our own big ad. The popup and mode 3 show the next of five chosen games in turn.
class BigAdLayer : public eng::Layer {
public:
    static BigAdLayer* getInstance();
    bool init() override;
    ~BigAdLayer() override;

    // The closed look: the timeline at frame 0, mode 0.
    void intActAction();
    void show(int mode);
    // The popup's five slot pictures are in.
    bool moresGameActualReady() const { return picturesReady; }
    bool isStartPictureReady() const { return startPictureReady; }
    bool isStartAdOpen() const { return isStartAdShowing; }
    int getShowMode() const { return showMode; }
    // The popup or a full-screen form is up (the closed popup stays visible on frame 204).
    bool isShowing() const;
    // Opening or showing the popup: the map's Back key waits.
    bool isPopupMoving() const;
    void showBottomButtom();
    void hideBottomButtom();
    // The slot the next popup or host's ad shows: the stored index, within the pictures in.
    int GetAdIndex() const;
    const std::array<GameInfo, 5>& getSlotInfo() const { return slotInfo; }
    const GameInfo& getStartInfo() const { return startInfo; }

    void onBigGamesInfoRefresh(void* object);
    void onImageOrderLoad(eng::Node* node, eng::SpriteFrame* frame);
    void onImageOrderLoad2(eng::Node* node, eng::SpriteFrame* frame);
    void onImageOrderLoad3(eng::Node* node, eng::SpriteFrame* frame);
    void onBtnDownload(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnExitOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type);

    eng::Widget* getDownloadButton() const { return downloadButton; }
    eng::Widget* getCloseButton() const { return closeButton; }
    eng::Widget* getExitOkButton() const { return exitOkButton; }
    eng::Widget* getExitCancelButton() const { return exitCancelButton; }
    eng::Widget* getStartAdButton() const { return startAdButton; }
    eng::Widget* getStartAdCloseButton() const { return startAdCloseButton; }
    eng::Node* getStartAdPanel() const { return startAdPanel; }
    eng::Node* getNewBadge() const;

    // The list without our own game, and the five chosen games.
    static std::array<GameInfo, 100> displayInfoLast;
    static std::array<GameInfo, 100> displayInfoLast2;

private:
    void buildPopup();
    void buildStartAd();
    void fitToFrame(eng::Node* node, eng::SpriteFrame* frame);
    void showPopup();
    void showFullScreen(const GameInfo& game, bool advanceSlot);

    bool picturesReady = false;
    bool startPictureReady = false;
    int showMode = 0;
    bool isStartAdShowing = false;
    int loadedPictureCount = 0;
    std::array<GameInfo, 5> slotInfo;
    GameInfo startInfo;
    // Held: a scene left behind stops its actions, and so the timeline's last reference.
    eng::RefPtr<eng::Timeline> timeline;

    eng::Node* rootNode = nullptr;
    eng::Widget* downloadButton = nullptr;
    eng::Widget* closeButton = nullptr;
    eng::Widget* exitOkButton = nullptr;
    eng::Widget* exitCancelButton = nullptr;
    eng::Text* downloadLabel = nullptr;
    eng::Text* exitOkLabel = nullptr;
    eng::Text* exitCancelLabel = nullptr;
    eng::Node* pictureFrame = nullptr;
    eng::Sprite* popupPicture = nullptr;
    eng::Widget* pictureHotspot = nullptr;
    eng::Node* startAdPanel = nullptr;
    eng::Widget* startAdButton = nullptr;
    eng::Widget* startAdCloseButton = nullptr;
    eng::Sprite* startPicture = nullptr;
    eng::SkeletonAnimation* newBadge = nullptr;
    eng::Node* cacheHolder = nullptr;
    eng::Sprite* cacheSprite = nullptr;
};
