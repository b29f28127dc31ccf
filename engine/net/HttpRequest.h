#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "engine/net/HttpResponse.h"

namespace eng {

enum class HttpMethod { Get };

struct HttpRequest {
    std::string url;  // http:// or https:// only
    std::string tag;  // handed back in the response
    HttpMethod method = HttpMethod::Get;
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;                   // whole transfer, connect included
    std::size_t maxReplyBytes = 8 * 1024 * 1024;  // larger replies fail
    // Runs once, on the thread that pumps the client. May be empty.
    std::function<void(const HttpResponse&)> onComplete;
};

}  // namespace eng
