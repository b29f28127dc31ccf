/*
 * Answers HTTP requests with fixture lists, PNGs painted in memory and deliberately broken
 * replies. installRoutes registers the handlers; the list and picture handlers read their files on
 * each request, so an edited fixture shows without a restart. paintPicture turns pixels into a PNG
 * through zlibStored, chunk and crc32, and its output also feeds several of the hostile replies.
 * Handlers outlive the call that installs them, so they capture copies of the strings and numbers
 * they need.
 */
#include "tools/promo_server/PromoRoutes.h"

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

namespace promo_server {
namespace {

// --- a PNG writer: stored (uncompressed) deflate blocks need no zlib ---------------------

std::uint32_t crc32(const std::string& data) {
    // Filled on the first call and then shared; a function-local static is initialised
    // thread-safely, which matters when requests paint at the same time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void put32(std::string& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out += char((v >> s) & 0xFF);
}

// The length counts the data alone, while the CRC covers type and data, so an empty IEND has
// length 0 but still a CRC over its four type bytes.
void chunk(std::string& png, const std::string& type, const std::string& data) {
    put32(png, std::uint32_t(data.size()));
    const std::string body = type + data;
    png += body;
    put32(png, crc32(body));
}

// Wraps the bytes in a zlib stream: two header bytes, stored blocks, then the Adler-32 of the
// input. 100000 bytes give a block of 65535 and a final one of 34465.
std::string zlibStored(const std::string& raw) {
    std::string z = "\x78\x01";
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // The test for 0 lets empty input through once, giving the single empty final block that a
    // valid stream needs.
    for (size_t at = 0; at < raw.size() || at == 0;) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + n >= raw.size();
        z += char(last ? 1 : 0);
        // Length and then its complement, low byte first, unlike the big-endian checksum at the
        // end: 16448 bytes (0x4040) give 40 40 BF BF.
        z += char(n & 0xFF);
        z += char(n >> 8);
        z += char(~n & 0xFF);
        z += char((~n >> 8) & 0xFF);
        z += raw.substr(at, n);
        at += n;
        if (last) break;
    }
    put32(z, (b << 16) | a);
    return z;
}

// --- fixtures -------------------------------------------------------------------------

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool exists(const std::string& path) { return std::ifstream(path).good(); }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Lines "name width height rrggbb" of pictures.txt.
bool findPicture(const std::string& contentDir, const std::string& name, int& w, int& h, unsigned& rgb) {
    std::istringstream lines(readFile(contentDir + "/pictures.txt"));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string n, colour;
        // Lines that do not match overwrite w and h too, so callers may use them only after true.
        // The cap of 2048 a side bounds the raw pixels at about 16.8 million bytes.
        if (fields >> n >> w >> h >> colour && n == name && w > 0 && h > 0 && w <= 2048 && h <= 2048) {
            rgb = unsigned(std::stoul(colour, nullptr, 16));
            return true;
        }
    }
    return false;
}

std::string now() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// installLists puts its prefix in front of these paths, so a new row is served both plain and
// under /hostile.
const std::array<std::pair<const char*, const char*>, 6> kLists = {{
    {"/newgame/bigad.php", "bigad.txt"},
    {"/left_ad/left_ad.php", "left_ad.txt"},
    {"/ad/new_more/new_more.php", "new_more.txt"},
    {"/ad/get_games_from_quorvex.php", "games.txt"},
    {"/game_config/get_config.php", "config.txt"},
    {"/ad/get_ad_config.php", "ad_config.txt"},
}};

void installLists(httplib::Server& server, const Options& options, const std::string& prefix,
                  const std::string& folder) {
    for (const auto& [path, file] : kLists) {
        const std::string source = folder + "/" + file;
        const bool clock = std::string(file) == "config.txt";
        const std::string address = options.address;
        server.Get(prefix + path, [source, clock, address](const httplib::Request&, httplib::Response& res) {
            // A missing list gives an empty body with status 200, except that the config list
            // falls back to the current local time and a newline.
            std::string body = exists(source) ? readFile(source) : (clock ? now() + "\n" : "");
            // The zero byte is built by length because a plain "\0" literal would convert to an
            // empty string and merely delete the mark.
            body = replaced(replaced(body, "{server}", address), "{nul}", std::string(1, '\0'));
            res.set_content(body, "text/plain");
        });
    }
}

void installHostile(httplib::Server& server, const Options& options) {
    const std::string good = paintPicture(64, 64, 0x3cb043);
    server.Get("/hostile/picture/oversized.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(3 * 1024 * 1024, 'x'), "image/png");
    });
    server.Get("/hostile/picture/truncated.png", [good](const httplib::Request&, httplib::Response& res) {
        // Half of the 16516 bytes keeps the signature and header whole and ends inside the pixel
        // data.
        res.set_content(good.substr(0, good.size() / 2), "image/png");
    });
    server.Get("/hostile/picture/page.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html><body>Not found</body></html>", "image/png");
    });
    server.Get("/hostile/picture/huge.png", [good](const httplib::Request&, httplib::Response& res) {
        std::string claim = good;  // the header says 30000 x 30000
        // Width and height start at byte 16, after the 8-byte signature, 4-byte length and 4-byte
        // type; 0x7530 is 30000. The explicit 8 keeps the zero bytes in the string.
        claim.replace(16, 8, std::string("\x00\x00\x75\x30\x00\x00\x75\x30", 8));
        res.set_content(claim, "image/png");
    });
    const int slow = options.slowSeconds;
    server.Get("/hostile/picture/slow.png", [good, slow](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::seconds(slow));
        res.set_content(good, "image/png");
    });
    server.Get("/hostile/picture/missing.png", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("missing", "text/plain");
    });
    server.Get("/hostile/list/oversized", [](const httplib::Request&, httplib::Response& res) {
        // Whole 42-byte lines are added until the size reaches 307200, so the reply is 7315
        // well-formed lines, 307230 bytes.
        std::string body;
        while (body.size() < 300 * 1024) body += "http://a.example/x\thttp://a.example/x.png\n";
        res.set_content(body, "text/plain");
    });
    server.Get("/hostile/list/bytes", [](const httplib::Request&, httplib::Response& res) {
        std::string body;
        // 37 is odd, so each run of 256 steps yields all byte values once, zero included; the 4096
        // bytes are 16 such runs, the same on each request.
        for (int i = 0; i < 4096; ++i) body += char((i * 37 + 11) & 0xFF);
        res.set_content(body, "application/octet-stream");
    });
    server.Get("/hostile/list/slow", [slow](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::seconds(slow));
        res.set_content("http://a.example/\tx.png\n", "text/plain");
    });
}

}  // namespace

std::string paintPicture(int width, int height, unsigned rgb) {
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    std::string raw;
    raw.reserve(size_t(height) * (size_t(width) * 4 + 1));
    const double cx = width / 2.0, cy = height / 2.0, radius = std::min(width, height) * 0.3;
    for (int y = 0; y < height; ++y) {
        // Each PNG row begins with a filter byte; 0 means the pixels follow unfiltered.
        raw += '\0';
        // Full colour at the top, fading towards 65% at the bottom: at row 32 of 64 the shade is
        // 0.825, so a red of 60 becomes 49.
        const double shade = 1.0 - 0.35 * y / height;
        for (int x = 0; x < width; ++x) {
            const double dx = x - cx, dy = y - cy;
            const bool mark = dx * dx + dy * dy < radius * radius;
            raw += char(mark ? 255 : int(r * shade));
            raw += char(mark ? 255 : int(g * shade));
            raw += char(mark ? 255 : int(b * shade));
            raw += char(255);
        }
    }
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put32(header, std::uint32_t(width));
    put32(header, std::uint32_t(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlibStored(raw));
    chunk(png, "IEND", "");
    return png;
}

void installRoutes(httplib::Server& server, const Options& options) {
    installLists(server, options, "", options.contentDir);
    installLists(server, options, "/hostile", options.contentDir + "/hostile");
    installHostile(server, options);
    const std::string dir = options.contentDir;
    // The pattern admits no slash, and the name is compared with the entries of pictures.txt, not
    // used as a path.
    server.Get(R"(/pictures/([A-Za-z0-9._-]{1,64}))", [dir](const httplib::Request& req, httplib::Response& res) {
        int w = 0, h = 0;
        unsigned rgb = 0;
        if (!findPicture(dir, req.matches[1], w, h, rgb)) {
            res.status = 404;
            res.set_content("no such picture", "text/plain");
            return;
        }
        res.set_content(paintPicture(w, h, rgb), "image/png");
    });
}

}  // namespace promo_server
