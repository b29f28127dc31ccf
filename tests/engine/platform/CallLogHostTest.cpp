/*
 * Checks that the logging host records calls in the order they were made, together with their
 * answers, while forwarding them to the host it wraps. The first test calls the log directly; the
 * second installs it in the bridge, so that a call made during another call passes through the log
 * again.
 */
#include <gtest/gtest.h>

#include "engine/platform/CallLogHost.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"

namespace {

// A host that calls the bridge again from inside a call, as a host answering at once might.
class ReentrantHost : public eng::Host {
public:
    bool callVoid(const eng::HostMethod& method, const eng::HostArgs&) override {
        if (method.name == "outer") eng::HostBridge::callStaticVoid("c/J", "inner", "()V");
        return method.name != "missing";
    }
    std::optional<int> callInt(const eng::HostMethod&, const eng::HostArgs&) override { return std::nullopt; }
};

}  // namespace

TEST(CallLogHost, RecordsEachCallWithItsAnswerAndPassesItOn) {
    auto inner = std::make_shared<eng::RecordingHost>();
    inner->setIntAnswer({"c/J", "get", "(I)I"}, 9);
    eng::CallLogHost log(inner);
    EXPECT_TRUE(log.callVoid({"c/J", "send", "(I)V"}, {5}));
    EXPECT_EQ(log.callInt({"c/J", "get", "(I)I"}, {1}), 9);
    EXPECT_EQ(log.callInt({"c/J", "nothing", "()I"}, {}), std::nullopt);
    ASSERT_EQ(log.entries().size(), 3u);
    EXPECT_EQ(log.entries()[0].call.args, eng::HostArgs{5});
    EXPECT_TRUE(log.entries()[0].found);
    EXPECT_EQ(log.entries()[1].answer, 9);
    EXPECT_FALSE(log.entries()[2].found);
    EXPECT_EQ(inner->calls().size(), 3u);

    eng::CallLogHost none(nullptr);  // a host without methods
    EXPECT_FALSE(none.callVoid({"c/J", "send", "(I)V"}, {5}));
    EXPECT_FALSE(none.entries()[0].found);
}

// The log has to reserve an entry before it forwards the call and fill in the answer afterwards.
// If it appended on return, "inner", which finishes first, would come before "outer".
TEST(CallLogHost, ACallMadeInsideACallComesAfterIt) {
    auto log = std::make_shared<eng::CallLogHost>(std::make_shared<ReentrantHost>());
    eng::HostBridge::install(log);
    eng::HostBridge::callStaticVoid("c/J", "outer", "()V");
    eng::HostBridge::callStaticVoid("c/J", "missing", "()V");
    // The bridge's host is shared state, so it is cleared before later tests run.
    eng::HostBridge::install(nullptr);
    std::vector<eng::CallLogHost::Entry> e = log->entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].call.method.name, "outer");
    EXPECT_EQ(e[1].call.method.name, "inner");
    EXPECT_TRUE(e[0].found);
    EXPECT_FALSE(e[2].found);
}
