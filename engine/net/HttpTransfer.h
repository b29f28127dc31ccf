#pragma once
#include <curl/curl.h>

#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace eng {

// One request's easy handle and the reply being received. Only HttpClient uses it.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Null when the handle could not be made or set up; error() says why.
    CURL* handle() const { return easy_; }
    const std::string& error() const { return setupError_; }

    HttpRequest& request() { return request_; }
    // The response once curl has finished with the handle.
    HttpResponse finish(CURLcode result);

private:
    static size_t onData(char* data, size_t size, size_t count, void* self);
    bool configure();
    std::string failureText(CURLcode result) const;

    HttpRequest request_;
    CURL* easy_ = nullptr;
    std::string body_;
    bool overflow_ = false;
    std::string setupError_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace eng
