/*
 * Puts the level-start, lives and booster dialogs under one layer of the map and relays their
 * requests to it. The pointer to a dialog is both the handle and the guard against opening it
 * twice: openers set it and close callbacks clear it. Level start is the exception; once taken in,
 * it stays held and is only shown again. Purchases from the lives dialog go through LivesPurchase,
 * whose result decides between the coin store and the success panel. The relays look up the map on
 * each call and drop the request when there is none.
 */
#include "game/dialogs/MapDialogs.h"

#include "engine/platform/Log.h"
#include "game/common/UserData.h"
#include "game/dialogs/BoostersBuyLayer.h"
#include "game/dialogs/BoostersBuyOkLayer.h"
#include "game/dialogs/BuyLivesLayer.h"
#include "game/dialogs/GamePlayLayer.h"
#include "game/dialogs/LivesPurchase.h"
#include "game/map/MapLevelLayer.h"

MapDialogs* MapDialogs::of(MapLevelLayer* map) {
    if (!map) {
        return nullptr;
    }
    // The layer is found again by its name, so later calls with the same map return the first one
    // with the dialogs it holds. A child of that name but another type fails the cast, and a new
    // layer is made.
    if (auto* existing = dynamic_cast<MapDialogs*>(map->getChildByName(kName))) {
        return existing;
    }
    MapDialogs* dialogs = eng::makeRef<MapDialogs>();
    if (dialogs) {
        dialogs->setName(kName);
        map->addChild(dialogs, kOrder);
    }
    return dialogs;
}

bool MapDialogs::init() {
    if (!Layer::init()) {
        return false;
    }
    scheduleUpdate(-1);
    return true;
}

// Null while the layer has no parent or hangs under something other than a level map, so callers
// test the result.
MapLevelLayer* MapDialogs::map() const { return dynamic_cast<MapLevelLayer*>(getParent()); }

void MapDialogs::update(float dt) {
    // A video the free-coins panel asked for is the map's, even under an open dialog.
    MapLevelLayer* m = map();
    if (levelStart_ && levelStart_->isOpen() && !(m && m->isFreeCoinsVideoRequested())) {
        levelStart_->updateTime(dt);
    }
}

void MapDialogs::openLevelStart(bool afterReplay) {
    if (!levelStart_) {
        // A highest level of 11 gets a new dialog, 12 and up the shared one. The choice is made
        // only while levelStart_ is null, so reaching level 12 later does not swap a dialog
        // already held.
        if (UserData::getInstance()->getMaxLevelId() < kKeptDialogFrom) {
            levelStart_ = eng::makeRef<GamePlayLayer>();
        } else {
            levelStart_ = GamePlayLayer::getInstance();
        }
        if (!levelStart_) {
            return;
        }
        // The shared dialog may still hang under an earlier parent, and a node can have only one;
        // passing false detaches it without the cleanup.
        levelStart_->removeFromParentAndCleanup(false);
        addChild(levelStart_, kOrder);
        levelStart_->setVisible(false);
        levelStart_->InitActAction();
    }
    levelStart_->show(afterReplay, false);
}

void MapDialogs::showBuyLivesLayer() {
    if (lives_) {
        return;
    }
    lives_ = BuyLivesLayer::getInstance();
    if (!lives_) {
        return;
    }
    lives_->removeFromParentAndCleanup(false);
    addChild(lives_, kOrder);
    lives_->InitActAction();
    lives_->show();
}

// Detaches the lives dialog as well as forgetting it, unlike the booster popups. Leaving lives_
// set would make the next showBuyLivesLayer() return at once.
void MapDialogs::onBuyLivesClosed() {
    if (lives_) {
        lives_->removeFromParentAndCleanup(false);
        lives_ = nullptr;
    }
}

void MapDialogs::showLimitAdsLayer(int kind) {
    if (MapLevelLayer* m = map()) {
        m->showLimitAdsLayer(kind);
    }
}

void MapDialogs::showSmallAdNode() {
    if (MapLevelLayer* m = map()) {
        m->showSmallAdNode();
    }
}

void MapDialogs::hideSmallAdNode() {
    if (MapLevelLayer* m = map()) {
        m->hideSmallAdNode();
    }
}

void MapDialogs::showFreeCoinsAndMoreLayer() {
    if (MapLevelLayer* m = map()) {
        m->showFreeCoinsAndMoreLayer();
    }
}

void MapDialogs::stopSchedule() {
    if (MapLevelLayer* m = map()) {
        m->stopSchedule();
    }
}

void MapDialogs::updateLivesState() {
    if (MapLevelLayer* m = map()) {
        m->updateLivesState();
    }
}

// Too few coins send the player to the coin store; a purchase refreshes the map's counters
// and shows the dialog's success panel.
void MapDialogs::btnBuyLive(BuyLivesType type) {
    MapLevelLayer* m = map();
    switch (LivesPurchase::buy(type)) {
        case LivesPurchase::Result::NotEnoughCoins:
            if (m) {
                m->showStoreCoinsLayer();
            }
            break;
        case LivesPurchase::Result::Bought:
            if (m) {
                m->updateLivesState();
                m->updateGoldNum();
            }
            // With no lives dialog held there is no success panel, but the purchase and the
            // refreshed counters stand.
            if (lives_) {
                lives_->showBuyLivesOk(type);
            }
            break;
        case LivesPurchase::Result::NotAvailable:
            break;
    }
}

// --- booster purchases -------------------------------------------------------------------

// The map names no lantern price: the popup sells from its own table. A level scene the popup
// served before is no longer its host.
void MapDialogs::showBoostersBuyLayer(ShowBuyToolType kind) {
    if (boostersBuy_) {
        return;
    }
    BoostersBuyLayer* popup = BoostersBuyLayer::getInstance();
    if (!popup) {
        return;
    }
    popup->removeFromParentAndCleanup(false);
    popup->setHostScene(nullptr);
    popup->InitActAction();
    addChild(popup, kOrder);
    // Held before show(), so the popup is already known here if show() calls back into its host.
    boostersBuy_ = popup;
    popup->show(kind, 0);
}

void MapDialogs::showBoostersBuyOkLayer(ShowBuyToolType kind) {
    if (boostersBuyOk_) {
        return;
    }
    BoostersBuyOkLayer* ok = BoostersBuyOkLayer::getInstance();
    if (!ok) {
        return;
    }
    ok->removeFromParentAndCleanup(false);
    ok->setHostScene(nullptr);
    ok->InitActAction();
    addChild(ok, kOrder);
    boostersBuyOk_ = ok;
    ok->show(kind, 3);
}

void MapDialogs::bookBoosterPurchase(ShowBuyToolType kind, int price, int packTag) {
    if (MapLevelLayer* m = map()) {
        m->updateToolStateAfterBuy(kind, price, packTag);
    }
}

void MapDialogs::showStoreCoinsLayer() {
    if (MapLevelLayer* m = map()) {
        m->showStoreCoinsLayer();
    }
}

// The level-start dialog has counted the pack already; the confirmation only says so.
void MapDialogs::onBoosterBought(ShowBuyToolType kind, int packTag) {
    (void)packTag;
    showBoostersBuyOkLayer(kind);
}

// The popups hide themselves and stay here until an opener takes them again.
void MapDialogs::onBoostersBuyClosed() { boostersBuy_ = nullptr; }

void MapDialogs::onBoostersBuyOkClosed(ShowBuyToolType kind, int packTag) {
    (void)kind;
    (void)packTag;
    boostersBuyOk_ = nullptr;
}

// A held dialog is not proof of an open one: levelStart_ stays set after closing, so visibility
// and the dialog's own flag decide.
bool MapDialogs::isLevelStartOpen() const { return levelStart_ && levelStart_->isVisible() && levelStart_->isOpen(); }

// The level-start dialog is refreshed even while hidden; the map's small ad node is asked for only
// with the purchase popup on screen.
void MapDialogs::updatePlayToolFreeState() {
    if (levelStart_) {
        levelStart_->updatePlayToolFreeState();
    }
    if (boostersBuy_ && boostersBuy_->isVisible()) {
        if (MapLevelLayer* m = map()) {
            m->showSmallAdNode();
        }
    }
}
