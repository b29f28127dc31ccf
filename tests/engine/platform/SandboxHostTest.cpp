/*
 * Sends message codes through HostBridge to a SandboxHost, which plays the shop and the video ads:
 * after a delay it answers by calling the functions in a NativeCallbacks table. Those functions
 * store what they get in a fixture-owned Received, reached through one global pointer. Normally
 * the answers come from a worker thread, so tests wait before reading them; in frame-timed mode
 * they come from advance(). A test changes the settings first and then calls start(), which builds
 * the host from them.
 */
#include "engine/platform/SandboxHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/platform/HostBridge.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/WaitUntil.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

// The game fills the table with its exported callbacks, so the shapes must stay the same.
// (Unevaluated: nothing here needs the game's definitions.)
#define SAME_SHAPE(entry, function) \
    static_assert(std::is_same_v<decltype(NativeCallbacks::entry), decltype(&function)>, #entry)
// A callback whose parameters or result change stops the build, with the table entry's name as the
// message.
SAME_SHAPE(sendVideoWatched, Java_quillon_Game_sendVideoWatched);
SAME_SHAPE(sendVideoStatus, Java_quillon_Game_sendVideoStatus);
SAME_SHAPE(notifyItemBought, Java_quillon_Game_notifyItemBought);
SAME_SHAPE(sendOfferwallStatus, Java_quillon_Game_sendOfferwallStatus);
SAME_SHAPE(notifyOfferwallCoinsGot, Java_quillon_Game_notifyOfferwallCoinsGot);
SAME_SHAPE(sendCommand, Java_quillon_Game_sendCommand);
SAME_SHAPE(notifyShowOurBigAd, Java_quillon_Game_notifyShowOurBigAd);
#undef SAME_SHAPE

// What the game's callbacks received; plain functions cannot capture, so it is one global.
struct Received {
    std::mutex mutex;
    std::vector<int> items;
    std::vector<int> videoStatus;
    int videosWatched = 0;
    bool offThread = true;      // every callback came from another thread than the test's
    bool nullHandles = true;    // the sandbox has no environment or object to pass
    std::thread::id testThread;

    // The caller must hold the mutex. Both flags begin true and are and-ed, so a single wrong call
    // turns them false for the rest of the test.
    void note(JNIEnv* env, jobject object) {
        offThread = offThread && std::this_thread::get_id() != testThread;
        nullHandles = nullHandles && env == nullptr && object == nullptr;
    }
    // Takes the lock itself, for polling while the worker may still be adding; it must not be
    // called with the mutex already held.
    size_t itemCount() {
        std::lock_guard<std::mutex> lock(mutex);
        return items.size();
    }
};
// Set for the lifetime of each fixture; the callbacks dereference it unchecked, so no host may
// still be running once it is null.
Received* received = nullptr;

void onItemBought(JNIEnv* env, jobject object, jint item) {
    std::lock_guard<std::mutex> lock(received->mutex);
    received->note(env, object);
    received->items.push_back(item);
}
void onVideoWatched(JNIEnv* env, jobject object) {
    std::lock_guard<std::mutex> lock(received->mutex);
    received->note(env, object);
    ++received->videosWatched;
}
void onVideoStatus(JNIEnv* env, jobject object, jint status) {
    std::lock_guard<std::mutex> lock(received->mutex);
    received->note(env, object);
    received->videoStatus.push_back(status);
}

class SandboxHostTest : public ::testing::Test {
protected:
    SandboxHostTest() {
        received = &got;
        got.testThread = std::this_thread::get_id();
        callbacks.notifyItemBought = &onItemBought;
        callbacks.sendVideoWatched = &onVideoWatched;
        callbacks.sendVideoStatus = &onVideoStatus;
        settings.delaySeconds = 0.01;
    }
    ~SandboxHostTest() override {
        // The bridge shares ownership, so its reference has to go first; only then does reset()
        // destroy the host and join the worker.
        HostBridge::install(nullptr);
        sandbox.reset();  // joins before `got` goes away
        received = nullptr;
    }

    void start() {
        sandbox = std::make_shared<SandboxHost>(settings, callbacks);
        HostBridge::install(sandbox);
    }
    static void send(int code) { HostBridge::callStaticVoid("quillon/CJni", "vexilSendMessage", "(I)V", {code}); }
    // Waits up to ten seconds for the host to have no answer outstanding; after that the results
    // can be read without the lock.
    void settle() { ASSERT_TRUE(sandbox->waitIdle(10s)); }

    Received got;
    NativeCallbacks callbacks;
    SandboxSettings settings;
    std::shared_ptr<SandboxHost> sandbox;
};

TEST_F(SandboxHostTest, ApprovedPurchasesArriveOnceEachFromAnotherThread) {
    settings.purchases = SandboxAnswer::Approve;
    start();
    // Most codes are the item plus 50, but 79 gives 7 and 83 gives 11, so the mapping is a table;
    // item 7 is reached from both 57 and 79.
    const std::vector<std::pair<int, int>> codeToItem = {
        {51, 1}, {56, 6}, {57, 7}, {63, 13}, {64, 14}, {72, 22}, {73, 23}, {75, 25}, {79, 7}, {83, 11}};
    for (auto [code, item] : codeToItem) {
        send(code);
    }
    ASSERT_TRUE(test::waitUntil([&] { return got.itemCount() >= codeToItem.size(); }));
    // Waiting for the count alone would miss a surplus delivery, so the host must also run dry
    // before the exact comparison.
    settle();
    std::vector<int> expected;
    for (auto [code, item] : codeToItem) {
        expected.push_back(item);
    }
    EXPECT_EQ(got.items, expected);
    EXPECT_TRUE(got.offThread);
    EXPECT_TRUE(got.nullHandles);
}

TEST_F(SandboxHostTest, DeclinedPurchaseDeliversNothing) {
    test::LogCapture log;
    settings.purchases = SandboxAnswer::Decline;
    start();
    send(53);
    settle();
    EXPECT_TRUE(got.items.empty());
    EXPECT_EQ(log.count({"product 3", "declined"}), 1u);
}

TEST_F(SandboxHostTest, VideosFollowTheirOwnSetting) {
    struct Case {
        SandboxAnswer videos;
        int status;
        int watched;
    };
    for (Case c : {Case{SandboxAnswer::Approve, 1, 1}, Case{SandboxAnswer::Decline, 0, 0}}) {
        SCOPED_TRACE(c.status);
        // The previous round ended with settle(), so its host no longer writes here.
        got.videoStatus.clear();
        got.videosWatched = 0;
        settings.videos = c.videos;
        settings.purchases = SandboxAnswer::Approve;
        start();
        send(8);
        if (c.watched) {
            ASSERT_TRUE(test::waitUntil([&] {
                std::lock_guard<std::mutex> lock(got.mutex);
                return got.videosWatched > 0;
            }));
        }
        settle();
        EXPECT_EQ(got.videoStatus, std::vector<int>{c.status});  // reported once, at start
        EXPECT_EQ(got.videosWatched, c.watched);
        // An approved video must not count as a purchase.
        EXPECT_TRUE(got.items.empty());
    }
}

// Without a window the frames set the pace: the answer comes on the frame whose time reaches
// the delay, from the thread that steps the frames.
TEST_F(SandboxHostTest, FrameTimedAnswersComeOnTheFrameThatReachesTheDelay) {
    settings.frameTimed = true;
    settings.delaySeconds = 1;
    settings.purchases = SandboxAnswer::Approve;
    settings.videos = SandboxAnswer::Approve;
    start();
    send(53);
    send(8);
    // 59 frames add up to 59/60 = 0.983 s, still short of the 1 s delay.
    for (int frame = 1; frame < 60; ++frame) {
        sandbox->advance(1.0 / 60);
    }
    EXPECT_TRUE(got.items.empty());
    EXPECT_TRUE(got.videoStatus.empty());
    // Frame 60 reaches the delay; sixty rounded steps of 1/60 need not add up to exactly 1, and
    // the answer is still due on this frame.
    sandbox->advance(1.0 / 60);
    EXPECT_EQ(got.items, std::vector<int>{3});
    EXPECT_EQ(got.videosWatched, 1);
    EXPECT_EQ(got.videoStatus, std::vector<int>{1});
    EXPECT_FALSE(got.offThread);
    sandbox->advance(5);
    EXPECT_EQ(got.items.size(), 1u) << "each answer once";
}

TEST_F(SandboxHostTest, OtherMessagesAreOnlyLogged) {
    test::LogCapture log;
    settings.purchases = SandboxAnswer::Approve;
    settings.videos = SandboxAnswer::Approve;
    start();
    // 61 lies between purchase codes yet is not one, so a plain range check would be wrong.
    for (int code : {3, 21, 61, 30001, -1}) {
        send(code);
    }
    HostBridge::callStaticVoid("quillon/CJni", "sendStatistics", "(Ljava/lang/String;)V",
                               {std::string("coins_store_buy3_taped")});
    HostBridge::callStaticVoid("quillon/CJni", "onUse", "(Ljava/lang/String;I)V", {std::string("51"), 51});
    settle();
    EXPECT_TRUE(got.items.empty());
    EXPECT_EQ(got.videosWatched, 0);
    EXPECT_EQ(log.count({"quillon/CJni.vexilSendMessage(I)V 30001"}), 1u);
    EXPECT_EQ(log.count({"quillon/CJni.sendStatistics(Ljava/lang/String;)V \"coins_store_buy3_taped\""}), 1u);
    // Five messages plus the two other calls make seven lines.
    EXPECT_EQ(log.count({"sandbox host: quillon/CJni."}), 7u);
}

TEST_F(SandboxHostTest, TheCodeTablesAreSettings) {
    settings.purchases = SandboxAnswer::Approve;
    settings.videos = SandboxAnswer::Approve;
    // Assigning the tables replaces the defaults instead of adding to them.
    settings.purchaseItems = {{99, 34}};
    settings.videoCodes = {100};
    start();
    send(53);  // no longer a purchase
    send(8);   // no longer a video
    send(99);
    send(100);
    ASSERT_TRUE(test::waitUntil([&] {
        std::lock_guard<std::mutex> lock(got.mutex);
        return got.items.size() == 1 && got.videosWatched == 1;
    }));
    settle();
    EXPECT_EQ(got.items, std::vector<int>{34});
    EXPECT_EQ(got.videosWatched, 1);
}

TEST_F(SandboxHostTest, AskModeDeliversWhatTheAskerApproves) {
    std::vector<std::string> questions;  // only the worker touches it until settle()
    settings.purchases = SandboxAnswer::Ask;
    settings.videos = SandboxAnswer::Ask;
    settings.ask = [&](const std::string& question, std::stop_token) {
        questions.push_back(question);
        return question.find("product 5") != std::string::npos;
    };
    start();
    send(55);
    send(54);
    send(8);
    settle();
    EXPECT_EQ(got.items, std::vector<int>{5});
    EXPECT_EQ(got.videosWatched, 0);
    // Also guards the questions[2] below; questions come in the order sent, 55, 54, 8.
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_NE(questions[2].find("video"), std::string::npos);
}

TEST_F(SandboxHostTest, IntQueriesFindNothing) {
    test::LogCapture log;
    start();
    EXPECT_EQ(HostBridge::callStaticInt("brimvale/CJni", "vexilGetValue", "(I)I", {1}), std::nullopt);
    EXPECT_EQ(log.count({"brimvale/CJni.vexilGetValue(I)I 1", "not found"}), 1u);
}

TEST_F(SandboxHostTest, DestructionDropsAnswersNotYetGiven) {
    settings.purchases = SandboxAnswer::Approve;
    settings.delaySeconds = 3600;
    start();
    // The answer is due in an hour, so destruction has to wake the waiting worker rather than let
    // it sleep out the delay.
    send(53);
    HostBridge::install(nullptr);
    sandbox.reset();  // must not wait the hour
    EXPECT_TRUE(got.items.empty());
}

TEST_F(SandboxHostTest, DestructionAbandonsAQuestionBeingAsked) {
    // Atomic because the asker runs on the host's worker while the test thread reads them.
    std::atomic<bool> asking{false};
    std::atomic<bool> sawStop{false};
    settings.purchases = SandboxAnswer::Ask;
    settings.ask = [&](const std::string&, std::stop_token stop) {
        asking = true;
        // Only the host's stop request ends this loop; if none came, the destructor's join would
        // hang.
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(1ms);
        }
        sawStop = true;
        return true;  // too late: the sandbox is going away
    };
    start();
    send(53);
    // Makes sure the question is open, so that the reset below meets it half-way.
    ASSERT_TRUE(test::waitUntil([&] { return asking.load(); }));
    HostBridge::install(nullptr);
    sandbox.reset();
    EXPECT_TRUE(sawStop);
    EXPECT_TRUE(got.items.empty());
}

TEST(SandboxSettings, AnswersParseFromTheirNames) {
    EXPECT_EQ(parseSandboxAnswer("approve"), SandboxAnswer::Approve);
    EXPECT_EQ(parseSandboxAnswer("decline"), SandboxAnswer::Decline);
    EXPECT_EQ(parseSandboxAnswer("ask"), SandboxAnswer::Ask);
    // An unknown word gives nullopt, not a default answer.
    EXPECT_EQ(parseSandboxAnswer("yes"), std::nullopt);
    EXPECT_EQ(parseSandboxAnswer(""), std::nullopt);
}

}  // namespace
}  // namespace eng
