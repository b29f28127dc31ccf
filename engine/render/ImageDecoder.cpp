#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "engine/render/Texture2D.h"

namespace eng {
namespace {

uint32_t bigEndian32(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) | (uint32_t(uint8_t(b[at + 2])) << 8) |
           uint32_t(uint8_t(b[at + 3]));
}

// Every chunk of the PNG lies inside the bytes, up to its closing chunk. The decoder is not
// handed a chunk that claims more bytes than there are: it would read on (and check sums)
// over data that is not there.
bool pngChunksFit(const std::string& bytes) {
    size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const uint32_t length = bigEndian32(bytes, at);
        if (length > 0x7FFFFFFFu || length > bytes.size() - at - 12) return false;
        if (bytes.compare(at + 4, 4, "IEND") == 0) return true;
        at += 12 + size_t(length);
    }
    return false;
}

}  // namespace

bool decodeImageBytes(const std::string& bytes, int maxSide, int& width, int& height, std::vector<uint8_t>& rgba) {
    // The header is read first, so a small file that claims a huge picture is never decoded.
    if (bytes.size() > size_t(INT32_MAX)) return false;
    std::istringstream in(bytes);
    int w = 0, h = 0;
    if (!Texture2D::readImageSize(in, w, h) || w > maxSide || h > maxSide) return false;
    in.clear();
    const bool png = bytes.size() > 8 && static_cast<unsigned char>(bytes[0]) == 0x89;
    if (png && !pngChunksFit(bytes)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return false;
    // Only the decoder of the format the header named reads the bytes: left to guess, SDL_image
    // also tries every format whose mark appears anywhere near the start (an SVG parser among
    // them) on bytes that are no such picture.
    SDL_Surface* image = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    SDL_Surface* converted = image ? SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (image) SDL_FreeSurface(image);
    if (!converted) return false;
    if (converted->w != w || converted->h != h) {
        SDL_FreeSurface(converted);
        return false;
    }
    width = w;
    height = h;
    rgba.resize(size_t(w) * size_t(h) * 4);
    const auto* src = static_cast<const uint8_t*>(converted->pixels);
    for (int y = 0; y < h; ++y)
        std::copy_n(src + size_t(y) * size_t(converted->pitch), size_t(w) * 4, rgba.data() + size_t(y) * size_t(w) * 4);
    SDL_FreeSurface(converted);
    return true;
}

}  // namespace eng
