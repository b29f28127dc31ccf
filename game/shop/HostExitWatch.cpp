#include "game/shop/HostExitWatch.h"

#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "game/shop/PurchaseMailbox.h"

void watchForHostExit() {
    eng::Director::getInstance()->addFrameHook([] {
        eng::Director* director = eng::Director::getInstance();
        if (isHostExitRequested() && !director->isQuitRequested()) {
            eng::log("host: asked to end the game");
            director->end();
        }
    });
}
