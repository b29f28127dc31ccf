#include <gtest/gtest.h>

#include "engine/platform/Log.h"

TEST(Log, SinkReceivesFormattedLine) {
    std::string got;
    auto old = eng::Log::setSink([&](const std::string& l) { got = l; });
    eng::log("missing frame %s (%d)", "bubble_1.png", 7);
    eng::Log::setSink(old);
    EXPECT_EQ(got, "missing frame bubble_1.png (7)");
}
