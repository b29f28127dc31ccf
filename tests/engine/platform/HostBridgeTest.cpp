/*
 * Sends static Java-style calls through HostBridge and checks what the installed Host receives and
 * what comes back. The bridge first compares the arguments and the wanted result with the
 * signature; a mismatch is logged and goes no further, and an exception from the host stops at the
 * bridge. An int query without an answer yields nullopt. The installed host is process-wide, so a
 * test that installs a special one has to put the null host back.
 */
#include "engine/platform/HostBridge.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/platform/NullHost.h"
#include "engine/platform/RecordingHost.h"
#include "engine/platform/LogCapture.h"

namespace eng {
namespace {

const std::string kBridge = "quillon/CJni";
const std::string kSibling = "brimvale/CJni";
// A method is identified by class, name and signature together; this constant is the key for table
// answers and for comparing recorded calls.
const HostMethod kGetValue{kSibling, "vexilGetValue", "(I)I"};

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { HostBridge::install(host); }
    void TearDown() override { HostBridge::install(nullptr); }

    // Shared with the bridge, so the test can read the recorded calls while the bridge uses the
    // host.
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

TEST_F(HostBridgeTest, RecordsEveryCallInOrderWithItsArguments) {
    HostBridge::callStaticVoid(kBridge, "vexilSendMessage", "(I)V", {51});
    HostBridge::callStaticVoid(kBridge, "sendStatistics", "(Ljava/lang/String;)V", {std::string("p5")});
    HostBridge::callStaticVoid(kBridge, "onEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
                               {std::string("level"), std::string("12")});
    HostBridge::callStaticVoid(kBridge, "openUrl", "(Ljava/lang/String;)V",
                               {std::string("http://example.org/a b")});
    HostBridge::callStaticVoid(kBridge, "setCurrentLevel", "(I)V", {12});
    // No answer is set for this query, yet it is recorded like the void calls.
    HostBridge::callStaticInt(kSibling, "vexilGetValue", "(I)I", {3});

    std::vector<HostCall> expected = {
        {{kBridge, "vexilSendMessage", "(I)V"}, {51}},
        {{kBridge, "sendStatistics", "(Ljava/lang/String;)V"}, {std::string("p5")}},
        {{kBridge, "onEvent", "(Ljava/lang/String;Ljava/lang/String;)V"},
         {std::string("level"), std::string("12")}},
        {{kBridge, "openUrl", "(Ljava/lang/String;)V"}, {std::string("http://example.org/a b")}},
        {{kBridge, "setCurrentLevel", "(I)V"}, {12}},
        {kGetValue, {3}},
    };
    EXPECT_EQ(host->calls(), expected);
}

TEST_F(HostBridgeTest, IntQueriesAnswerFromTheTableAndFailWithoutAnEntry) {
    host->setIntAnswer(kGetValue, 5);
    // An answer for exact arguments wins over the general one: {9} gives 90, while {1} falls back
    // to 5.
    host->setIntAnswer(kGetValue, {9}, 90);
    EXPECT_EQ(HostBridge::callStaticInt(kSibling, "vexilGetValue", "(I)I", {1}), 5);
    EXPECT_EQ(HostBridge::callStaticInt(kSibling, "vexilGetValue", "(I)I", {9}), 90);
    // The same name on the other class, or another signature, is another method.
    EXPECT_EQ(HostBridge::callStaticInt(kBridge, "vexilGetValue", "(I)I", {1}), std::nullopt);
    // The query that found no entry counts as well.
    EXPECT_EQ(host->calls().size(), 3u);
}

TEST_F(HostBridgeTest, CallsThatDoNotFitTheirSignatureAreDroppedWithALogLine) {
    test::LogCapture log;
    HostBridge::callStaticVoid(kBridge, "vexilSendMessage", "(I)V", {std::string("51")});
    HostBridge::callStaticVoid(kBridge, "vexilSendMessage", "(I)V", {});
    HostBridge::callStaticVoid(kBridge, "vexilSendMessage", "(I)I", {51});  // void call, int method
    // J is not a type the signature parser supports, so even a number is refused here.
    HostBridge::callStaticVoid(kBridge, "vexilSendMessage", "(J)V", {51});
    host->setIntAnswer(kGetValue, 1);
    EXPECT_EQ(HostBridge::callStaticInt(kSibling, "vexilGetValue", "(I)V", {1}), std::nullopt);

    EXPECT_TRUE(host->calls().empty());
    EXPECT_EQ(log.count({"vexilSendMessage"}), 4u);
    EXPECT_EQ(log.count({"vexilGetValue"}), 1u);
}

TEST(HostBridge, NullHostMakesEveryCallANoOp) {
    test::LogCapture log;
    HostBridge::install(std::make_shared<NullHost>());
    HostBridge::callStaticVoid(kBridge, "vexilSendMessage", "(I)V", {3});
    EXPECT_EQ(HostBridge::callStaticInt(kSibling, "vexilGetValue", "(I)I", {3}), std::nullopt);
    // A host lacking a method is normal: nothing is logged for it.
    EXPECT_TRUE(log.lines().empty());
}

TEST(HostBridge, InstallingNothingGivesTheNullHostBack) {
    auto recording = std::make_shared<RecordingHost>();
    HostBridge::install(recording);
    // install() hands back the host it replaced, so a caller can restore it later.
    std::shared_ptr<Host> previous = HostBridge::install(nullptr);
    EXPECT_EQ(previous, recording);
    EXPECT_NE(dynamic_cast<NullHost*>(HostBridge::installed().get()), nullptr);
}

// Throws a standard exception from one method and a plain int from the other, so a bridge that
// caught only std::exception would let the second escape.
class ThrowingHost : public Host {
public:
    bool callVoid(const HostMethod&, const HostArgs&) override { throw std::runtime_error("boom"); }
    std::optional<int> callInt(const HostMethod&, const HostArgs&) override { throw 42; }
};

TEST(HostBridge, AHostThatThrowsNeverReachesTheCaller) {
    HostBridge::install(std::make_shared<ThrowingHost>());
    EXPECT_NO_THROW(HostBridge::callStaticVoid(kBridge, "vexilSendMessage", "(I)V", {1}));
    EXPECT_EQ(HostBridge::callStaticInt(kSibling, "vexilGetValue", "(I)I", {1}), std::nullopt);
    HostBridge::install(nullptr);
}

TEST_F(HostBridgeTest, RecordingHostKeepsEveryCallFromManyThreads) {
    constexpr int kThreads = 4;
    constexpr int kCalls = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kCalls; ++i) {
                // The argument encodes thread and position: i = 5 in thread 2 sends 405, and below
                // 405 / 200 = 2 and 405 % 200 = 5 recover them.
                HostBridge::callStaticVoid(kBridge, "vexilSendMessage", "(I)V", {t * kCalls + i});
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::vector<HostCall> calls = host->calls();
    ASSERT_EQ(calls.size(), static_cast<size_t>(kThreads * kCalls));
    // Each thread's calls keep their own order.
    std::vector<int> next(kThreads, 0);
    for (const HostCall& call : calls) {
        int code = std::get<int>(call.args.at(0));
        int t = code / kCalls;
        // Threads may interleave freely; next[t] only demands that each one's numbers rise by one
        // from 0.
        EXPECT_EQ(code % kCalls, next[t]++);
    }
}

}  // namespace
}  // namespace eng
