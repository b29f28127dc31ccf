/*
 * Sends requests from an HTTP client to a real server on the loopback address and checks what its
 * callbacks receive. The fixture sets up the routes, starts the server and builds requests whose
 * callback records the response and the thread it ran on. Sending only queues work: results come
 * out when the test thread calls pump() or waitForAll(). fetch() joins these steps for the tests
 * that need one reply at a time.
 */
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>

#include "engine/net/TestHttpServer.h"

namespace eng {
namespace {

// The gather route blocks this many handlers at once, so the server needs at least as many worker
// threads to let them all arrive.
constexpr int kConcurrent = 6;
constexpr long kBound = 10000;  // ms; only ever reached when something is broken
// The length must stay a multiple of 1000: the chunked route writes 1000 bytes from each offset
// and would read past the end of the string otherwise.
const std::string kBig(10000, 'x');

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server.server;
        s.Get("/hello", [](const auto&, auto& res) { res.set_content("hello world", "text/plain"); });
        s.Get("/missing", [](const auto&, auto& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        // Held back until the server is released or its own long bound passes, so within a test
        // the client sees a connection that is open but silent.
        s.Get("/slow", [this](const auto&, auto& res) {
            server.holdBack();
            res.set_content("late", "text/plain");
        });
        s.Get("/big", [](const auto&, auto& res) { res.set_content(kBig, "text/plain"); });
        s.Get("/big-chunked", [](const auto&, auto& res) {
            // httplib calls this repeatedly with the number of bytes already sent: 0, 1000 and so
            // on up to 10000, where done() ends the reply. Returning false would break the
            // connection off.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset < kBig.size()) {
                    sink.write(kBig.data() + offset, 1000);
                } else {
                    sink.done();
                }
                return true;
            });
        });
        s.Get("/to-file", [](const auto&, auto& res) { res.set_redirect("file:///etc/passwd"); });
        s.Get("/to-ftp", [](const auto&, auto& res) { res.set_redirect("ftp://127.0.0.1/x"); });
        s.Get("/to-hello", [](const auto&, auto& res) { res.set_redirect("/hello"); });
        s.Get("/gather", [this](const httplib::Request& req, auto& res) {
            waitForAllToArrive();
            res.set_content(req.get_param_value("n"), "text/plain");
        });
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server that is not there.
        ASSERT_TRUE(server.start());
    }

    // Answers only once every concurrent request is in, so a client that sends one at a time
    // never completes them.
    void waitForAllToArrive() {
        std::unique_lock<std::mutex> lock(gatherMutex);
        ++arrived;
        gathered.notify_all();
        // Each handler waits on its own server thread, and the last one to arrive wakes the rest.
        // The count is checked under the lock before sleeping, so that last one does not wait at
        // all. After the bound the handler answers anyway instead of hanging.
        gathered.wait_for(lock, std::chrono::milliseconds(kBound), [this] { return arrived >= kConcurrent; });
    }

    HttpRequest request(const std::string& url, const std::string& tag = "t") {
        HttpRequest r;
        r.url = url;
        r.tag = tag;
        // The callback writes into this fixture, so it must not run after the test has ended. Both
        // lists grow together: threads[i] belongs to responses[i].
        r.onComplete = [this](const HttpResponse& response) {
            responses.push_back(response);
            threads.push_back(std::this_thread::get_id());
        };
        return r;
    }

    // Expects exactly one recorded response, so a test that calls this again must clear the list
    // first. ASSERT macros cannot be used in a function that returns a value, hence the empty
    // response when nothing came.
    HttpResponse fetch(HttpRequest r) {
        client.send(std::move(r));
        EXPECT_TRUE(client.waitForAll(kBound));
        EXPECT_EQ(responses.size(), 1u);
        return responses.empty() ? HttpResponse{} : responses.back();
    }

    test::TestHttpServer server;
    HttpClient client;  // after the server: closes its connections first
    std::vector<HttpResponse> responses;
    std::vector<std::thread::id> threads;
    std::mutex gatherMutex;
    std::condition_variable gathered;
    int arrived = 0;
};

TEST_F(HttpClientTest, OkReplyArrivesWithBodyAndTagOnThePumpingThread) {
    // The shared instance outlives the fixture that the callback points to, so the request is
    // waited for before the test looks at anything.
    HttpClient& shared = HttpClient::getInstance();
    shared.send(request(server.url("/hello"), "GET test"));
    EXPECT_TRUE(responses.empty());  // never during send
    ASSERT_TRUE(shared.waitForAll(kBound));
    ASSERT_EQ(responses.size(), 1u);
    const HttpResponse& r = responses[0];
    EXPECT_TRUE(r.succeed);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello world");
    EXPECT_EQ(r.tag, "GET test");
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(threads[0], std::this_thread::get_id());
}

TEST_F(HttpClientTest, StatusOutsideTwoHundredsIsAFailureWithItsBody) {
    HttpResponse r = fetch(request(server.url("/missing")));
    EXPECT_FALSE(r.succeed);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "nope");
    // The transfer itself worked, so the error text comes from the status and the body is kept for
    // the caller.
    EXPECT_EQ(r.error, "HTTP status 404");
}

TEST_F(HttpClientTest, SlowReplyHitsTheTotalTimeOut) {
    HttpRequest r = request(server.url("/slow"));
    // Far below both the time the server holds the reply and the bound of the wait, so only this
    // limit can end the request.
    r.totalTimeoutMs = 200;
    HttpResponse response = fetch(std::move(r));
    EXPECT_FALSE(response.succeed);
    EXPECT_NE(response.error.find("Timeout"), std::string::npos) << response.error;
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, RefusedConnectionFails) {
    // A bound socket that does not listen: its port refuses connections and stays ours.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // The port stays 0 from the initialiser, which lets the system pick a free one; getsockname
    // then tells which.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length), 0);
    std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";

    HttpResponse r = fetch(request(url, "refused"));
    // Closed only after the request has ended, since the port could go to another process before
    // that.
    close(fd);
    EXPECT_FALSE(r.succeed);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.tag, "refused");
    EXPECT_NE(r.error.find("connect"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, ReplyOverTheCapIsAbortedAndReported) {
    // With a length the server announces, and without one (chunked).
    for (const char* path : {"/big", "/big-chunked"}) {
        SCOPED_TRACE(path);
        responses.clear();
        HttpRequest r = request(server.url(path));
        // One byte under the size of the reply, so 10000 > 9999 must fail. Further down the cap
        // equals the size and the whole body must come through: the limit itself is still allowed.
        r.maxReplyBytes = kBig.size() - 1;
        HttpResponse response = fetch(std::move(r));
        EXPECT_FALSE(response.succeed);
        EXPECT_EQ(response.error, "reply larger than 9999 bytes");
        EXPECT_TRUE(response.body.empty());

        responses.clear();
        HttpRequest exact = request(server.url(path));
        exact.maxReplyBytes = kBig.size();
        EXPECT_EQ(fetch(std::move(exact)).body, kBig);
    }
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreAccepted) {
    const std::vector<std::string> urls = {"ftp://127.0.0.1/x", "file:///etc/passwd", "gopher://a/",
                                           "", "httpx://a/", "/hello", "127.0.0.1/hello"};
    for (const std::string& url : urls) {
        // The URL doubles as the tag, which shows below that refusals are reported in the order
        // they were sent.
        client.send(request(url, url));
    }
    EXPECT_TRUE(responses.empty());
    // One pump is enough because these requests never reach the network, yet the refusal still
    // comes by callback and not from within send.
    client.pump();
    ASSERT_EQ(responses.size(), urls.size());
    for (size_t i = 0; i < urls.size(); ++i) {
        EXPECT_EQ(responses[i].tag, urls[i]);
        EXPECT_FALSE(responses[i].succeed);
        EXPECT_EQ(responses[i].error, "only http and https URLs are allowed");
    }
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToHttp) {
    EXPECT_EQ(fetch(request(server.url("/to-hello"))).body, "hello world");
    for (const char* path : {"/to-file", "/to-ftp"}) {
        SCOPED_TRACE(path);
        responses.clear();
        HttpResponse r = fetch(request(server.url(path)));
        EXPECT_FALSE(r.succeed);
        EXPECT_NE(r.error.find("Unsupported protocol"), std::string::npos) << r.error;
        // Lines of the Unix password file start with an account name such as this one, so its
        // absence shows that no file content came back as a body.
        EXPECT_EQ(r.body.find("root:"), std::string::npos);
    }
}

TEST_F(HttpClientTest, ConcurrentRequestsEachCompleteOnce) {
    for (int n = 0; n < kConcurrent; ++n) {
        // The number travels both in the query, which the server echoes, and in the tag, which
        // stays with the client. Comparing the two later reveals replies handed to the wrong
        // request.
        client.send(request(server.url("/gather?n=" + std::to_string(n)), "tag" + std::to_string(n)));
    }
    ASSERT_TRUE(client.waitForAll(kBound));
    std::map<std::string, std::string> bodyByTag;
    for (const HttpResponse& r : responses) {
        EXPECT_TRUE(r.succeed) << r.error;
        // Replies may come in any order, so they are collected by tag; emplace reports false when
        // a tag turns up a second time.
        EXPECT_TRUE(bodyByTag.emplace(r.tag, r.body).second) << "twice: " << r.tag;
    }
    ASSERT_EQ(bodyByTag.size(), static_cast<size_t>(kConcurrent));
    for (int n = 0; n < kConcurrent; ++n) {
        EXPECT_EQ(bodyByTag["tag" + std::to_string(n)], std::to_string(n));
    }
}

TEST_F(HttpClientTest, CancelAllDropsEveryOpenRequest) {
    client.send(request(server.url("/slow")));
    // Puts the slow request in flight, while the one sent next is already refused and only waits
    // to be delivered. cancelAll has to drop both kinds.
    client.pump();
    client.send(request("ftp://x/"));
    client.cancelAll();
    EXPECT_EQ(client.pending(), 0u);
    // With nothing pending the wait succeeds at once, and it would also deliver any callback that
    // had been left behind.
    EXPECT_TRUE(client.waitForAll(kBound));
    EXPECT_TRUE(responses.empty());
    // Still usable afterwards.
    EXPECT_EQ(fetch(request(server.url("/hello"))).body, "hello world");
}

TEST_F(HttpClientTest, CallbacksMaySendAndCancel) {
    HttpRequest first = request("ftp://first/", "first");
    // Replaces the recording callback, so the first request leaves no entry in responses. Both ftp
    // requests are finished before delivery starts, which means the list of finished ones changes
    // while it is being worked through.
    first.onComplete = [this](const HttpResponse&) {
        client.cancelAll();  // drops the second, already finished, too
        client.send(request(server.url("/hello"), "third"));
    };
    client.send(std::move(first));
    client.send(request("ftp://second/", "second"));
    // The wait must also cover a request that was sent from a callback during the wait.
    ASSERT_TRUE(client.waitForAll(kBound));
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].tag, "third");
    EXPECT_TRUE(responses[0].succeed);
}

TEST_F(HttpClientTest, DestroyingAClientWithOpenRequestsCallsNobody) {
    {
        // The inner scope ends the client's life while one request is in flight and another is
        // refused but undelivered; its destructor must drop both silently.
        HttpClient local;
        local.send(request(server.url("/slow")));
        local.pump();
        local.send(request("ftp://x/"));
    }
    EXPECT_TRUE(responses.empty());
}

}  // namespace
}  // namespace eng
