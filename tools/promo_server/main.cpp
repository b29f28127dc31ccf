// A stand-in for the maker's promotion server, for a desktop run that shows the promotion
// panels and for the tests: serves content/promo/ on 127.0.0.1 only and stops by itself.
//
//   promo_server [--port N] [--content DIR] [--minutes M]
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tools/promo_server/PromoRoutes.h"

int main(int argc, char** argv) {
    int port = 8765;
    int minutes = 30;
    std::string content = "content/promo";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--port") {
            port = std::atoi(value.c_str());
        } else if (flag == "--content") {
            content = value;
        } else if (flag == "--minutes") {
            minutes = std::atoi(value.c_str());
        } else {
            std::fprintf(stderr, "promo_server: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    if (port <= 0 || port > 65535 || minutes <= 0) {
        std::fprintf(stderr, "promo_server: --port 1..65535 and --minutes above 0\n");
        return 2;
    }
    httplib::Server server;
    promo_server::Options options;
    options.contentDir = content;
    options.address = "http://127.0.0.1:" + std::to_string(port);
    promo_server::installRoutes(server, options);
    if (!server.bind_to_port("127.0.0.1", port)) {
        std::fprintf(stderr, "promo_server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::thread stopper([&server, minutes] {
        std::this_thread::sleep_for(std::chrono::minutes(minutes));
        server.stop();
    });
    stopper.detach();
    std::printf("promo_server: %s serving %s for %d minutes\n", options.address.c_str(), content.c_str(), minutes);
    std::fflush(stdout);
    server.listen_after_bind();
    return 0;
}
