#pragma once
// The Debian build of httplib is compiled with TLS support; it is used here as a plain HTTP
// server only, which needs none of the TLS declarations.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace eng::test {

// A real HTTP server on an ephemeral loopback port, serving from its own threads.
// Handlers that hold a reply back wait on release(), which the destructor calls.
class TestHttpServer {
public:
    TestHttpServer() = default;
    ~TestHttpServer() {
        release();
        server.stop();
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Call after the routes are set. False when the server could not start.
    bool start() {
        // No kept-alive connections, so stopping never waits for an idle client.
        server.set_keep_alive_max_count(1);
        port_ = server.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            return false;
        }
        thread_ = std::thread([this] { server.listen_after_bind(); });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server.is_running()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Blocks a handler until release() or the bound passes.
    void holdBack(std::chrono::milliseconds bound = std::chrono::seconds(20)) {
        std::unique_lock<std::mutex> lock(mutex_);
        released_.wait_for(lock, bound, [this] { return isReleased_; });
    }
    void release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            isReleased_ = true;
        }
        released_.notify_all();
    }

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
};

}  // namespace eng::test
