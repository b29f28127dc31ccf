/*
 * Checks that formatted log lines reach the current sink, which is shared by the process; each
 * test puts the old sink back when done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"

TEST(Log, SinkReceivesFormattedLine) {
    std::string got;
    auto old = eng::Log::setSink([&](const std::string& l) { got = l; });
    eng::log("missing frame %s (%d)", "bubble_1.png", 7);
    eng::Log::setSink(old);
    EXPECT_EQ(got, "missing frame bubble_1.png (7)");
}

TEST(Log, LongLinesArriveWhole) {
    std::string got;
    auto old = eng::Log::setSink([&](const std::string& l) { got = l; });
    // The line comes to 6 + 1000 + 7 = 1013 characters, so a short fixed formatting buffer would
    // cut it.
    std::string word(1000, 'x');
    eng::log("start %s end %d", word.c_str(), 42);
    eng::Log::setSink(old);
    EXPECT_EQ(got, "start " + word + " end 42");
}

TEST(Log, DiscardDropsLinesUntilTheNextSink) {
    std::vector<std::string> got;
    auto old = eng::Log::setSink([&](const std::string& l) { got.push_back(l); });
    eng::Log::discard();
    // Discarding must not fall back to stderr, so that is captured too.
    testing::internal::CaptureStderr();
    eng::log("dropped %d", 1);
    eng::Log::write("dropped too");
    std::string err = testing::internal::GetCapturedStderr();
    eng::Log::setSink([&](const std::string& l) { got.push_back(l); });
    eng::log("kept %d", 2);
    eng::Log::setSink(old);
    EXPECT_EQ(err, "");
    EXPECT_EQ(got, std::vector<std::string>{"kept 2"});
}
