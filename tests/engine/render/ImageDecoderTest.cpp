#include "engine/render/ImageDecoder.h"

#include <gtest/gtest.h>

#include "tools/promo_server/PromoRoutes.h"

namespace {

std::string withLength(std::string png, size_t chunkAt, uint32_t length) {
    for (int i = 0; i < 4; ++i) png[chunkAt + i] = char((length >> (24 - 8 * i)) & 0xFF);
    return png;
}

// The start of a JPEG followed by bytes another decoder of SDL_image claims (found by fuzzing:
// that decoder leaked on them).
std::string jpegMarkOverMarkup() {
    std::string bytes = "\xff\xd8\xff\xce\x89";
    bytes += std::string(44, '\x02');
    bytes += "<svg";
    bytes += std::string(5, '\x02');
    bytes += std::string("P\x1f\xe8\x01\x00\x00", 6);
    return bytes;
}

// Downloaded bytes decode only when they are a whole PNG or JPEG within the size limit; a
// chunk that claims more bytes than the file holds is refused before the decoder reads on.
TEST(ImageDecoder, OnlyWholePicturesWithinTheLimitDecode) {
    const std::string good = promo_server::paintPicture(40, 30, 0x2f7cf6);
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(eng::decodeImageBytes(good, 64, w, h, rgba));
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
    ASSERT_EQ(rgba.size(), 40u * 30u * 4u);
    EXPECT_EQ(rgba[0], 0x2f);
    EXPECT_EQ(rgba[3], 255);
    const size_t firstAfterHeader = 8 + 25;  // the chunk after IHDR
    const std::vector<std::pair<const char*, std::string>> refused = {
        {"empty", ""},
        {"a web page", "<html><body>Not found</body></html>"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"without its closing chunk", good.substr(0, good.size() - 12)},
        {"a chunk longer than the file", withLength(good, firstAfterHeader, 0x00630006)},
        {"a chunk length past 2^31", withLength(good, firstAfterHeader, 0xFFFFFFF0u)},
        {"a JPEG mark over other markup", jpegMarkOverMarkup()},
    };
    for (const auto& [what, bytes] : refused) EXPECT_FALSE(eng::decodeImageBytes(bytes, 64, w, h, rgba)) << what;
    EXPECT_FALSE(eng::decodeImageBytes(good, 32, w, h, rgba)) << "wider than the limit";
}

}  // namespace
