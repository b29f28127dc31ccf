/*
 * Runs HTTP requests on a libcurl multi handle that the caller drives by pumping. send either adds
 * a transfer to the pool or queues a ready-made failure, so no callback runs from inside send.
 * Each pump gathers those failures and the finished transfers into one batch, and only then calls
 * back. Callbacks may therefore send or cancel while the batch is being delivered.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>

#include "engine/net/HttpTransfer.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {
bool hasWebScheme(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return head.starts_with("http://") || head.starts_with("https://");
}

// The header holds the pool as void* so that its users need not include curl.
CURLM* multiOf(void* handle) { return static_cast<CURLM*>(handle); }
}  // namespace

HttpClient& HttpClient::getInstance() {
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient() {
    static std::once_flag once;
    // The set-up is process-wide, while more than one client may be constructed.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (!multi_) {
        log("http: could not create the transfer pool; every request will fail");
    }
}

HttpClient::~HttpClient() {
    // Takes the easy handles out of the pool before the pool itself is freed.
    cancelAll();
    if (multi_) {
        curl_multi_cleanup(multiOf(multi_));
    }
}

void HttpClient::send(HttpRequest request) {
    if (!hasWebScheme(request.url)) {
        reject(std::move(request), "only http and https URLs are allowed");
        return;
    }
    if (!multi_) {
        reject(std::move(request), "no transfer pool");
        return;
    }
    auto transfer = std::make_unique<HttpTransfer>(std::move(request));
    if (!transfer->handle()) {
        // The request now lives in the transfer, so it is moved out before the transfer is
        // destroyed on return.
        reject(std::move(transfer->request()), transfer->error());
        return;
    }
    CURLMcode rc = curl_multi_add_handle(multiOf(multi_), transfer->handle());
    if (rc != CURLM_OK) {
        reject(std::move(transfer->request()), curl_multi_strerror(rc));
        return;
    }
    transfers_.push_back(std::move(transfer));
}

void HttpClient::reject(HttpRequest request, std::string error) {
    log("http: %s refused: %s", request.url.c_str(), error.c_str());
    HttpResponse response;
    response.tag = request.tag;
    response.error = std::move(error);
    rejected_.push_back({std::move(request.onComplete), std::move(response)});
}

void HttpClient::pump() {
    // Taking the queue first lets a callback's refused send go into an empty rejected_, to be
    // delivered by the next pump, without changing the batch being walked.
    std::vector<Delivery> deliveries = std::move(rejected_);
    rejected_.clear();
    if (multi_ && !transfers_.empty()) {
        int running = 0;
        curl_multi_perform(multiOf(multi_), &running);
        collectFinished(deliveries);
    }
    deliver(deliveries);
}

void HttpClient::collectFinished(std::vector<Delivery>& out) {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = message->easy_handle;
        CURLcode result = message->data.result;  // read before the handle is removed
        // Must come before the erase below, which frees the easy handle; the message is not read
        // after this point.
        curl_multi_remove_handle(multiOf(multi_), easy);
        auto it = std::find_if(transfers_.begin(), transfers_.end(),
                               [easy](const auto& t) { return t->handle() == easy; });
        if (it == transfers_.end()) {
            continue;
        }
        HttpResponse response = (*it)->finish(result);
        if (!response.succeed) {
            log("http: %s failed: %s", (*it)->request().url.c_str(), response.error.c_str());
        }
        // The callback is moved out while the transfer still exists.
        out.push_back({std::move((*it)->request().onComplete), std::move(response)});
        transfers_.erase(it);
    }
}

// A callback may send, or cancel everything; a cancel drops the rest of this batch too.
void HttpClient::deliver(std::vector<Delivery>& deliveries) {
    // If the first of three callbacks calls cancelAll, the counter no longer matches this copy and
    // the other two are dropped.
    unsigned generation = cancelGeneration_;
    for (Delivery& delivery : deliveries) {
        if (generation != cancelGeneration_) {
            return;
        }
        if (delivery.onComplete) {
            delivery.onComplete(delivery.response);
        }
    }
}

void HttpClient::cancelAll() {
    ++cancelGeneration_;
    for (auto& transfer : transfers_) {
        // multi_ is set whenever there is a transfer, since send stores one only after adding it
        // to the pool.
        curl_multi_remove_handle(multiOf(multi_), transfer->handle());
    }
    transfers_.clear();
    rejected_.clear();
}

bool HttpClient::waitForAll(long timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // Pumping comes before the deadline check, so even a time-out of 0 gives one pump.
        // Requests sent by callbacks count as pending too and prolong the wait.
        pump();
        if (pending() == 0) {
            return true;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        if (multi_ && !transfers_.empty()) {
            // The poll returns early on socket activity and otherwise after 50 ms at most, or less
            // when the deadline is nearer. With only refusals queued there is no wait, as the next
            // pump delivers them.
            int waitMs = static_cast<int>(std::min<long>(left.count(), 50));
            curl_multi_poll(multiOf(multi_), nullptr, 0, waitMs, nullptr);
        }
    }
}

}  // namespace eng
