#pragma once
#include <array>

#include "engine/core/Layer.h"
#include "game/promo/GameInfo.h"

// The full-screen promotion of the maker's other games; made once at start-up and kept.
class BigAdLayer : public eng::Layer {
public:
    static BigAdLayer* getInstance();
    bool init() override;

    // True once the promotion has its games and pictures.
    bool moresGameActualReady() const { return ready_; }
    void show(int mode);
    void showBottomButtom();

    static std::array<GameInfo, 100> displayInfoLast;
    static std::array<GameInfo, 100> displayInfoLast2;

private:
    void onBigMoresGamesInfoRefresh(void* object);

    bool ready_ = false;
};
