#pragma once
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/TempDir.h"
#include "engine/storage/UserDefault.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/promo/NetTimeData.h"
#include "game/shop/PurchaseMailbox.h"

// An empty key-value store and writable path of its own, a recording host and a fixed clock
// for each test; the player store is made afresh on first use. The search paths a test adds
// and its writable path are put back afterwards.
class GameTestStore : public ::testing::Test {
protected:
    void SetUp() override {
        savedSearchPaths_ = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->setWritablePath(dir.path());
        freshStore();
        eng::HostBridge::install(host);
        eng::Clock::setLocal(2026, 5, 17, 13, 45, 10);
        NetTimeData::isReady = false;
        NetTimeData::m_time = 0;
        clearBigAdRequest();
    }
    void TearDown() override {
        eng::AutoreleasePool::current().drain();  // objects made without a frame to drain them
        UserData::destroyInstance();
        eng::UserDefault::destroyInstance();
        eng::HostBridge::install(nullptr);
        eng::Clock::useSystem();
        eng::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
        eng::FileUtils::getInstance()->setWritablePath("");
    }

    // A new empty store (a new install), with nothing recorded yet.
    void freshStore() {
        UserData::destroyInstance();
        eng::UserDefault::openAt(dir / ("store" + std::to_string(++stores) + ".sqlite"));
        host->clear();
    }

    // Host calls of one method, in order.
    std::vector<eng::HostArgs> callsOf(const std::string& method) const {
        std::vector<eng::HostArgs> out;
        for (const eng::HostCall& call : host->calls()) {
            if (call.method.name == method) {
                out.push_back(call.args);
            }
        }
        return out;
    }

    eng::UserDefault& store() { return *eng::UserDefault::getInstance(); }

    // The game's stamp of the moment `seconds` before the clock's now (stamps are not plain
    // seconds across midnight).
    static int stampBefore(int seconds) {
        std::time_t then = eng::Clock::now().tv_sec - seconds;
        std::tm local{};
        localtime_r(&then, &local);
        return timeStampOf(local);
    }

    TempDir dir;
    int stores = 0;
    std::vector<std::string> savedSearchPaths_;
    std::shared_ptr<eng::RecordingHost> host = std::make_shared<eng::RecordingHost>();
};
