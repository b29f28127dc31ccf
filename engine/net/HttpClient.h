#pragma once
#include <memory>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace eng {

class HttpTransfer;

// Asynchronous HTTP over libcurl's multi interface. Nothing runs in the background: pump() moves
// every transfer on without blocking and runs the completion callbacks of those that finished,
// so callbacks run on the thread that pumps (the main loop). Use from that one thread only.
class HttpClient {
public:
    static HttpClient& getInstance();

    HttpClient();
    // Drops every request still open; their callbacks never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request. A URL that is not http or https fails on the next pump.
    void send(HttpRequest request);
    // Once per frame: advances the transfers and delivers what has finished.
    void pump();
    // Drops every open request without calling back, including ones finished but not yet
    // delivered by a pump in progress.
    void cancelAll();
    // Requests sent and not yet delivered.
    size_t pending() const { return transfers_.size() + rejected_.size(); }
    // Pumps until nothing is pending; false when the time-out came first. For tests and tools.
    bool waitForAll(long timeoutMs);

private:
    struct Delivery {
        std::function<void(const HttpResponse&)> onComplete;
        HttpResponse response;
    };

    void reject(HttpRequest request, std::string error);
    void collectFinished(std::vector<Delivery>& out);
    void deliver(std::vector<Delivery>& deliveries);

    void* multi_ = nullptr;  // CURLM*
    std::vector<std::unique_ptr<HttpTransfer>> transfers_;
    std::vector<Delivery> rejected_;
    unsigned cancelGeneration_ = 0;
};

}  // namespace eng
