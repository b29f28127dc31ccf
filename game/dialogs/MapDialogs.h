#pragma once
#include "engine/core/Layer.h"
#include "game/dialogs/BoostersBuyHost.h"
#include "game/dialogs/BuyLivesHost.h"
#include "game/dialogs/LevelStartHost.h"

class BoostersBuyLayer;
class BoostersBuyOkLayer;
class BuyLivesLayer;
class GamePlayLayer;
class MapLevelLayer;

// The level-start and lives dialogs on the map. A layer of the map that takes the dialogs in,
// answers what they ask of their host with the map's own operations, and hands the frames to
// the level-start dialog while it is open (before the map's own update, so a video asked for
// here is paid here).
class MapDialogs : public eng::Layer, public LevelStartHost, public BuyLivesHost, public BoostersBuyHost {
public:
    static constexpr int kOrder = 3;
    static constexpr const char* kName = "map_dialogs";
    // Below this highest level the map builds a fresh level-start dialog each time.
    static constexpr int kKeptDialogFrom = 12;

    // The map's dialog layer, made on first use.
    static MapDialogs* of(MapLevelLayer* map);
    bool init() override;
    void update(float dt) override;

    void openLevelStart(bool afterReplay);

    void showBuyLivesLayer() override;
    void showLimitAdsLayer(int kind) override;
    void showSmallAdNode() override;
    void hideSmallAdNode() override;
    void stopSchedule() override;

    void btnBuyLive(BuyLivesType type) override;
    void updateLivesState() override;
    void showFreeCoinsAndMoreLayer() override;
    void onBuyLivesClosed() override;

    // The booster purchase popup and its confirmation, held while shown.
    void showBoostersBuyLayer(ShowBuyToolType kind) override;
    void showBoostersBuyOkLayer(ShowBuyToolType kind);
    void bookBoosterPurchase(ShowBuyToolType kind, int price, int packTag) override;
    void showStoreCoinsLayer() override;
    void onBoosterBought(ShowBuyToolType kind, int packTag) override;
    void onBoostersBuyClosed() override;
    void onBoostersBuyOkClosed(ShowBuyToolType kind, int packTag) override;
    bool isLevelStartOpen() const override;
    // After the coin store closed: a free-booster period bought there shows in the dialog.
    void updatePlayToolFreeState();

    GamePlayLayer* getLevelStart() const { return levelStart_; }
    BuyLivesLayer* getLives() const { return lives_; }
    BoostersBuyLayer* getBoostersBuy() const { return boostersBuy_; }
    BoostersBuyOkLayer* getBoostersBuyOk() const { return boostersBuyOk_; }

private:
    MapLevelLayer* map() const;

    GamePlayLayer* levelStart_ = nullptr;
    BuyLivesLayer* lives_ = nullptr;
    BoostersBuyLayer* boostersBuy_ = nullptr;
    BoostersBuyOkLayer* boostersBuyOk_ = nullptr;
};
