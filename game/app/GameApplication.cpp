/*
 * Owns the one application object and carries out its launch. The native entry creates the object;
 * applicationDidFinishLaunching then sets up the view, texts and sprite sheets, writes the stored
 * keys, restores purchases and ends by running the loading scene. The later steps rely on the
 * Director and storage singletons rather than on members of this class.
 */
#include "game/app/GameApplication.h"

#include <memory>
#include <utility>

#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "game/app/LaunchKeys.h"
#include "game/app/LoadingLayer.h"
#include "game/common/Localization.h"
#include "game/map/MapGlobals.h"
#include "game/promo/AdData.h"
#include "game/promo/BigAdLayer.h"
#include "game/promo/NetTimeData.h"
#include "game/promo/SmallAdNode.h"
#include "game/shop/HostExitWatch.h"
#include "game/shop/PurchaseMailbox.h"

namespace {

constexpr const char* kSpriteSheets[] = {
    "eh_mul_cascading.plist",
    "eh_unb_shy.plist",
    "praise/oran_examination.plist",
};

// The owner sits in a function-local static, so it is constructed on first use and does not depend
// on the order in which other globals are set up.
std::unique_ptr<GameApplication>& owner() {
    static std::unique_ptr<GameApplication> application;
    return application;
}

void createPromotionSingletons() {
    // The returned pointers are dropped; the calls are made for the creation alone.
    BigAdLayer::getInstance();
    AdData::getInstance();
    NetTimeData::getInstance();
    SmallAdNode::getInstance();
}

}  // namespace

void gameNativeEntry(JNIEnv* env) {
    (void)env;
    eng::log("main: creating the application");
    // The new object is built and stored while the old one still exists. The old one dies when
    // this function returns, so during its destructor owned() already gives the new one.
    std::unique_ptr<GameApplication> previous = std::exchange(owner(), std::make_unique<GameApplication>());
}

GameApplication* GameApplication::owned() { return owner().get(); }

void GameApplication::releaseOwned() { owner().reset(); }

void GameApplication::initGLContextAttrs() {
    eng::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    // A view size supplied by the platform is kept. Without one the frame takes the design size,
    // 720 by 1280, and the flag is set so that a repeated launch leaves it alone.
    if (!isViewProvided()) {
        director->setFrameSize(kDesignWidth, kDesignHeight);
        setViewProvided(true);
    }
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight);
    initLanguageStrings();
    director->setAnimationInterval(1.0f / 60);
    // The search path goes in before the sheets, whose names are relative.
    eng::FileUtils::getInstance()->addSearchPath("res");
    for (const char* sheet : kSpriteSheets) {
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
    gameBackType = 0;
    {
        // Some twenty keys on a first launch: one synced commit rather than one each.
        eng::UserDefault::Transaction oneCommit;
        // Both groups of keys are written inside the inner braces; the transaction ends with them,
        // before the purchases are loaded.
        LaunchKeys::writeFirstRunDefaults();
        LaunchKeys::writeEveryLaunchKeys();
    }
    loadPendingPurchases();
    watchForHostExit();
    createPromotionSingletons();
    director->runWithScene(LoadingLayer::createWithTargetScene(kTargetMap, LoadingLayer::kStartUpMode));
    return true;
}

void GameApplication::applicationDidEnterBackground() { eng::Director::getInstance()->stopAnimation(); }

void GameApplication::applicationWillEnterForeground() { eng::Director::getInstance()->startAnimation(); }
