#include "game/promo/BigAdLayer.h"

#include "engine/net/NotificationCenter.h"

std::array<GameInfo, 100> BigAdLayer::displayInfoLast;
std::array<GameInfo, 100> BigAdLayer::displayInfoLast2;

// Kept for the whole run and never released: its observer must outlive any notification.
BigAdLayer* BigAdLayer::getInstance() {
    static BigAdLayer* instance = nullptr;
    if (!instance) {
        instance = eng::makeRef<BigAdLayer>();
        instance->retain();
    }
    return instance;
}

bool BigAdLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    eng::NotificationCenter::getInstance().addObserver(
        this, "bigMoresGamesInfoRefresh", [this](void* object) { onBigMoresGamesInfoRefresh(object); });
    return true;
}

// Nothing is shown until the promotion's list and pictures are fetched, which is not wired up
// yet: the layer stays not ready.
void BigAdLayer::onBigMoresGamesInfoRefresh(void* object) { (void)object; }

void BigAdLayer::show(int mode) { (void)mode; }

void BigAdLayer::showBottomButtom() {}
