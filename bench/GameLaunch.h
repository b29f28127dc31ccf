#pragma once
// The game started as the program starts it (recording host, fixed clock, seeded random
// source), with its data in a scratch directory of its own; everything is put back and the
// directory removed when it goes.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Log.h"
#include "engine/platform/RecordingHost.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "game/app/GameApplication.h"
#include "game/app/ScratchDir.h"
#include "game/common/UserData.h"

class GameLaunch {
public:
    static constexpr long long kEpoch = 1772445600;  // the instant a seeded program run starts at

    GameLaunch() {
        dir_ = makeScratchDir("quillon-bench");  // where the program's autoplay keeps its store
        eng::Log::discard();  // the launch's chatter
    }

    ~GameLaunch() {
        shutDown();
        eng::HostBridge::install(nullptr);
        eng::Clock::useSystem();
        eng::Log::setSink(nullptr);
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    bool ok() const { return !dir_.empty(); }

    // A first launch on a fresh store, up to the game's first scene being set.
    void start() {
        shutDown();
        std::filesystem::remove_all(dir_ + "/UserDefault.sqlite");
        eng::FileUtils::getInstance()->setWritablePath(dir_);
        eng::HostBridge::install(std::make_shared<eng::RecordingHost>());
        eng::Clock::setFixed(kEpoch);
        std::srand(1);
        gameNativeEntry(nullptr);
        GameApplication::owned()->run();
    }

    // One program frame of simulated time.
    static bool step() {
        eng::Director::getInstance()->mainLoop(1.0f / 60);
        eng::Clock::advance(1.0 / 60);
        return true;
    }

private:
    static void shutDown() {
        GameApplication::releaseOwned();
        eng::Director::destroyInstance();
        UserData::destroyInstance();
        eng::UserDefault::destroyInstance();
    }

    std::string dir_;
};
