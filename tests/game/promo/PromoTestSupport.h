#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/TestHttpServer.h"
#include "game/common/GameTestStore.h"
#include "game/promo/HttpHelper.h"
#include "game/promo/ImageNotificationCenter.h"
#include "tools/promo_server/PromoRoutes.h"

// A scratch store and writable path (GameTestStore), the promotion lists emptied, and the
// server setting unset; what a test changes of these is put back. `serve()` starts the
// stand-in promotion server on the loopback and points the setting at it.
class PromoFixture : public GameTestStore {
protected:
    void SetUp() override {
        GameTestStore::SetUp();
        eng::FileUtils::getInstance()->addSearchPath(std::string(QUILLON_BINARY_DIR) + "/res", true);
        const char* server = std::getenv(kSetting);
        savedServer_ = server ? std::optional<std::string>(server) : std::nullopt;
        unsetenv(kSetting);
        savedTimeouts_ = {HttpHelper::connectTimeoutMs, HttpHelper::totalTimeoutMs};
        clearLists();
    }
    void TearDown() override {
        eng::HttpClient::getInstance().cancelAll();
        clearLists();
        HttpHelper::connectTimeoutMs = savedTimeouts_[0];
        HttpHelper::totalTimeoutMs = savedTimeouts_[1];
        if (savedServer_) {
            setenv(kSetting, savedServer_->c_str(), 1);
        } else {
            unsetenv(kSetting);
        }
        GameTestStore::TearDown();
    }

    static void clearLists() {
        for (auto* list : {&HttpHelper::GamesInfo, &HttpHelper::MoresGamesInfo, &HttpHelper::BigMoresGamesInfo,
                           &HttpHelper::SettingMoresGamesInfo, &HttpHelper::ShowADInfo, &HttpHelper::NetTimeDataInfo})
            list->clear();
    }

    // The stand-in server with the fixture lists, plus whatever routes the test set first.
    void serve(const std::string& prefix = "") {
        if (!started_) {
            promo_server::Options options;
            options.contentDir = std::string(QUILLON_SOURCE_DIR) + "/content/promo";
            options.slowSeconds = 2;
            ASSERT_TRUE(server.start());
            options.address = server.url("");
            promo_server::installRoutes(server.server, options);
            started_ = true;
        }
        setenv(kSetting, (server.url("") + prefix).c_str(), 1);
    }

    static bool pumpAll(long ms = 10000) { return eng::HttpClient::getInstance().waitForAll(ms); }

public:
    // A cached picture of the given size, as a finished download leaves it.
    static void cachePicture(const std::string& name, int w = 64, int h = 64) {
        std::filesystem::create_directories(ImageNotificationCenter::cacheFolder());
        std::ofstream(ImageNotificationCenter::cachePath(name), std::ios::binary)
            << promo_server::paintPicture(w, h, 0x2f7cf6);
    }

protected:
    // Files in the writable path outside the cache folder, the player store left out.
    std::vector<std::string> filesOutsideCache() const {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
            const std::string rel = std::filesystem::relative(entry.path(), dir.path()).string();
            if (rel.rfind("promo_cache", 0) == 0 || rel.rfind("store", 0) == 0) continue;
            out.push_back(rel);
        }
        return out;
    }

    static constexpr const char* kSetting = "QUILLON_PROMO_SERVER";
    eng::test::TestHttpServer server;

private:
    bool started_ = false;
    std::optional<std::string> savedServer_;
    std::array<long, 2> savedTimeouts_{};
};
