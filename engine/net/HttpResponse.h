#pragma once
#include <string>

namespace eng {

struct HttpResponse {
    std::string tag;    // the request's tag
    bool succeed = false;  // transfer complete and a 2xx status
    long status = 0;    // HTTP status; 0 when no reply came
    std::string body;   // the reply's raw bytes (kept for non-2xx replies too)
    std::string error;  // why it failed; empty on success
};

}  // namespace eng
