#pragma once
#include "engine/core/Layer.h"

class PopupHost;

// The mailbox's other end: an invisible layer that each host scene (map, level, jackpot)
// adopts at set-up and polls on its tick. The poll delivers what the host reported, product by
// product, to the scene it is the child of. A scene that is no purchase host (or a gameType
// that names none) leaves the reports pending for the next one, so nothing is lost.
class CoinsData : public eng::Layer {
public:
    static constexpr int kHostZOrder = 11;
    // Purchases one poll delivers at most; the rest wait for the next polls.
    static constexpr int kMaxDeliveriesPerPoll = 500;

    static CoinsData* getInstance();
    // Releases the layer; the next getInstance makes it afresh (tests).
    static void destroyInstance();
    bool init() override;

    // Moves the layer under the scene (detached from the previous one, its actions kept).
    void attachTo(eng::Node* scene);

    // Delivers the pending purchases (up to kMaxDeliveriesPerPoll), the offer-wall coins and
    // the big-promotion request, all in one store commit.
    void pollPendingEvents(float unused);
    void fulfilPurchase(int item);
    // False when there is no scene to credit them.
    bool grantOfferwallCoins(int coins);
    void showRequestedBigAd();
    // Gift pack i (1 to 5): its coins (capped) and six boosters, written at once; no effects.
    static void grantGiftPack(int i);

    // The scene that deliveries go to: the parent, when gameType names a host scene and the
    // parent is one.
    PopupHost* deliveryHost() const;

private:
    void deliverPendingItems();
    void deliverCoins(PopupHost* host, int item);
    void deliverGiftPack(PopupHost* host, int gift);
    static void raiseFlag(int item);
};
