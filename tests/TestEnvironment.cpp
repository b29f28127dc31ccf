#include <gtest/gtest.h>

#include <cstdlib>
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

// Every test leaves the process as it found it: a search path or a frozen clock left behind
// changes what the tests after it read. The test that leaves one fails by name, and the state
// is put back so that the tests after it run as they would alone.
class StateLeftBehindGuard : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        searchPaths_ = eng::FileUtils::getInstance()->getSearchPaths();
        clockFixed_ = eng::Clock::isFixed();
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
    }

private:
    std::vector<std::string> searchPaths_;
    bool clockFixed_ = false;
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
