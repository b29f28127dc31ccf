#pragma once
#include <string>

namespace httplib {
class Server;
}

// The routes of our stand-in for the maker's server, shared by tools/promo_server and the
// tests: the six list requests answered from the fixture lists in a content folder
// (content/promo/), the pictures those lists name, painted on request, and hostile replies
// for the client's error paths. List requests under "/hostile" are answered from the
// hostile/ subfolder. In the lists, "{server}" stands for this server's address and
// "{nul}" for a zero byte.
namespace promo_server {

struct Options {
    std::string contentDir;  // the folder of the fixture lists
    std::string address;     // "http://127.0.0.1:PORT", put in for "{server}"
    // Seconds the "slow" routes hold their reply back.
    int slowSeconds = 3;
};

void installRoutes(httplib::Server& server, const Options& options);

// A PNG of width x height in a colour, with a round mark in the middle: a promoted game.
std::string paintPicture(int width, int height, unsigned rgb);

}  // namespace promo_server
