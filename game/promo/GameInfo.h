#pragma once
#include <string>

// One promoted game, or one value sent by the maker's server.
struct GameInfo {
    std::string leadText;
    std::string pictureUrl;
    std::string linkUrl;
    std::string value;
    std::string trailText;
};
