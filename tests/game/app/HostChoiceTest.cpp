/*
 * Checks which host each name selects and that bad settings are named in the log.
 */
#include "game/app/HostChoice.h"

#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"
#include "engine/platform/NullHost.h"
#include "engine/platform/RecordingHost.h"
#include "engine/platform/SandboxHost.h"

namespace {

// An empty name gives the sandbox without a word; an unknown one gives it too, but the log must
// quote the name. The silence is checked before the unknown name is tried.
TEST(HostChoiceTest, KindByName) {
    eng::test::LogCapture log;
    EXPECT_NE(std::dynamic_pointer_cast<eng::NullHost>(makeHost("null", "", "", "")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<eng::RecordingHost>(makeHost("recording", "", "", "")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<eng::SandboxHost>(makeHost("", "", "", "0")), nullptr);
    EXPECT_FALSE(log.contains("host:"));
    EXPECT_NE(std::dynamic_pointer_cast<eng::SandboxHost>(makeHost("phone", "", "", "0")), nullptr);
    EXPECT_TRUE(log.contains("'phone'"));
}

// Each call spoils one setting, and only the log is looked at, so the hosts are dropped at once.
TEST(HostChoiceTest, BadSandboxSettingsAreRefusedByName) {
    eng::test::LogCapture log;
    makeHost("sandbox", "always", "", "0");
    makeHost("sandbox", "", "", "soon");
    makeHost("sandbox", "", "", "-3");
    EXPECT_TRUE(log.contains("'always'"));
    EXPECT_TRUE(log.contains("'soon'"));
    EXPECT_TRUE(log.contains("'-3'"));
}

}  // namespace
