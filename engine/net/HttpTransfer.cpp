/*
 * Wraps one libcurl easy handle for a GET request and collects its reply. The constructor applies
 * the request's limits, and a failure there leaves a null handle with the reason in setupError_.
 * While the client drives the pool, curl hands data to onData, which enforces the size cap. finish
 * then turns curl's result and the HTTP status into a response and moves the body out, so it is
 * meant to be called once.
 */
#include "engine/net/HttpTransfer.h"

namespace eng {
namespace {
// Applied both to the first URL and to redirects, so a server cannot redirect the transfer to
// another scheme.
constexpr const char* kProtocols = "http,https";
}

HttpTransfer::HttpTransfer(HttpRequest request) : request_(std::move(request)) {
    easy_ = curl_easy_init();
    if (!easy_) {
        setupError_ = "could not create a transfer";
    } else if (!configure()) {
        curl_easy_cleanup(easy_);
        // Nulled so that handle() reports the failure and the destructor does not free it again.
        easy_ = nullptr;
    }
}

HttpTransfer::~HttpTransfer() {
    if (easy_) {
        curl_easy_cleanup(easy_);
    }
}

// The first failing option sticks in rc and the later ones are skipped, so the error names the
// real cause. Curl keeps pointers to this object and to errorBuffer_, so the object must stay at
// its address while the handle lives.
bool HttpTransfer::configure() {
    CURLcode rc = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) {
            rc = curl_easy_setopt(easy_, option, value);
        }
    };
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_HTTPGET, 1L);
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);  // time-outs must not raise signals in a threaded program
    set(CURLOPT_CONNECTTIMEOUT_MS, request_.connectTimeoutMs);
    set(CURLOPT_TIMEOUT_MS, request_.totalTimeoutMs);
    // A cap of 0 means no limit, here and in onData.
    if (request_.maxReplyBytes > 0) {
        // Refuses at once when the server announces a larger reply.
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.maxReplyBytes));
    }
    set(CURLOPT_WRITEFUNCTION, &HttpTransfer::onData);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_ERRORBUFFER, errorBuffer_);
    if (rc != CURLE_OK) {
        setupError_ = std::string("could not set up the transfer: ") + curl_easy_strerror(rc);
    }
    return rc == CURLE_OK;
}

// The size check here covers replies without a length (chunked or closed by the server).
size_t HttpTransfer::onData(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    size_t bytes = size * count;
    size_t cap = transfer->request_.maxReplyBytes;
    // The body never outgrows the cap, so the subtraction cannot wrap. With a cap of 10 and 8
    // bytes held, 2 more fit and 3 abort.
    if (cap > 0 && bytes > cap - transfer->body_.size()) {
        transfer->overflow_ = true;
        return 0;  // aborts the transfer
    }
    transfer->body_.append(data, bytes);
    return bytes;
}

std::string HttpTransfer::failureText(CURLcode result) const {
    // Aborting from onData makes curl report a plain write error, so the flag is needed to name
    // the true reason.
    if (overflow_ || result == CURLE_FILESIZE_EXCEEDED) {
        return "reply larger than " + std::to_string(request_.maxReplyBytes) + " bytes";
    }
    std::string text = curl_easy_strerror(result);
    if (errorBuffer_[0] != '\0') {
        text += ": ";
        text += errorBuffer_;
    }
    return text;
}

HttpResponse HttpTransfer::finish(CURLcode result) {
    HttpResponse response;
    response.tag = request_.tag;
    // Read before the result is checked, so a transfer that broke off after the headers still
    // reports its status; its partial body is not handed over.
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        response.error = failureText(result);
        return response;
    }
    response.body = std::move(body_);
    // Redirects are followed, so this is normally the last reply's status. A 404 counts as failed
    // but keeps its body.
    response.succeed = response.status >= 200 && response.status < 300;
    if (!response.succeed) {
        response.error = "HTTP status " + std::to_string(response.status);
    }
    return response;
}

}  // namespace eng
