#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/storage/FileUtils.h"

// Tests never need a display or a sound card: SDL gets its dummy drivers unless the caller
// chose others.
namespace {
struct DummyDrivers {
    DummyDrivers() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
} dummyDrivers;

std::string joined(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths) {
        text += (text.empty() ? "" : ", ") + path;
    }
    return "[" + text + "]";
}

// Where the program keeps the player's data when nothing else is set: for the tests, a
// directory of this run, so that no test can reach a real player's store (other runs on the
// machine share $HOME). The guard below names any test that writes there all the same.
struct PlayerDataOfThisRun {
    PlayerDataOfThisRun() {
        char pattern[] = "/tmp/quillon-tests-XXXXXX";
        if (mkdtemp(pattern)) {
            dir = pattern;
            setenv("XDG_DATA_HOME", pattern, 1);
        }
    }
    ~PlayerDataOfThisRun() {
        std::error_code error;
        if (!dir.empty()) {
            std::filesystem::remove_all(dir, error);
        }
    }
    std::filesystem::path dir;
} playerData;

std::vector<std::filesystem::path> playerStoreFiles() {
    if (playerData.dir.empty()) {
        return {};
    }
    const std::filesystem::path store = playerData.dir / "quillon";
    return {store / "UserDefault.sqlite", store / "UserDefault.sqlite-wal"};
}

std::vector<std::optional<std::filesystem::file_time_type>> stampsOf(const std::vector<std::filesystem::path>& files) {
    std::vector<std::optional<std::filesystem::file_time_type>> stamps;
    for (const std::filesystem::path& file : files) {
        std::error_code error;
        auto stamp = std::filesystem::last_write_time(file, error);
        stamps.push_back(error ? std::nullopt : std::optional(stamp));
    }
    return stamps;
}

// Every test leaves the process as it found it: a search path or a frozen clock left behind
// changes what the tests after it read. The test that leaves one fails by name, and the state
// is put back so that the tests after it run as they would alone.
class StateLeftBehindGuard : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        searchPaths_ = eng::FileUtils::getInstance()->getSearchPaths();
        clockFixed_ = eng::Clock::isFixed();
        playerStore_ = stampsOf(playerStoreFiles());
    }

    void OnTestEnd(const testing::TestInfo&) override {
        std::vector<std::string> now = eng::FileUtils::getInstance()->getSearchPaths();
        if (now != searchPaths_) {
            ADD_FAILURE() << "the test left the search paths " << joined(now) << " (it found "
                          << joined(searchPaths_) << ")";
            eng::FileUtils::getInstance()->setSearchPaths(searchPaths_);
        }
        if (eng::Clock::isFixed() && !clockFixed_) {
            ADD_FAILURE() << "the test left the clock frozen";
            eng::Clock::useSystem();
        }
        // An open store keeps its "-wal" file: a test that leaves one open is the one that
        // opened it; the test that happens to close it later is not to blame.
        const bool wasOpen = playerStore_.size() == 2 && playerStore_[1].has_value();
        if (!wasOpen && stampsOf(playerStoreFiles()) != playerStore_) {
            ADD_FAILURE() << "the test wrote the default store (" << playerStoreFiles().front().string()
                          << ") instead of one in its scratch directory";
        }
    }

private:
    std::vector<std::string> searchPaths_;
    bool clockFixed_ = false;
    std::vector<std::optional<std::filesystem::file_time_type>> playerStore_;
};

// Registered ahead of gtest_main's run; the result printer comes after it, so a failure added
// here shows on the test's own line.
struct GuardRegistration {
    GuardRegistration() {
        testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
        testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
        listeners.Append(new StateLeftBehindGuard);
        if (printer) {
            listeners.Append(printer);
        }
    }
} guardRegistration;
}  // namespace
