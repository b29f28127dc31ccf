/*
 * Holds a picture either as the path of a checked image file or as RGBA pixels in memory. For
 * files, only the header is read to learn the size, first as PNG and then as JPEG, and a PNG must
 * also have its end in place. For memory pictures, the buffer has to match the size at four bytes
 * a pixel. A version number tells a drawing backend when the pixels have changed, and one hook
 * shared by all textures releases the backend's objects.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <fstream>
#include <istream>

#include "engine/platform/Log.h"

namespace eng {
namespace {
void (*gReleaseHook)(void*) = nullptr;

// Each byte is widened before the shift, so a top byte of 0x80 or more does not overflow an int.
uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The 24 bytes are the signature (8), the chunk's length and type (4 each), then width and height
// (4 each). IHDR has to be the first chunk.
bool readPngSize(std::istream& in, int& w, int& h) {
    unsigned char head[24];
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != sig[i]) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    w = int(bigEndian32(head + 16));
    h = int(bigEndian32(head + 20));
    // A size beyond the range of int turns negative in the casts and is refused here too.
    return w > 0 && h > 0;
}

// A whole PNG ends with its IEND chunk; a cut-off download or copy does not.
bool pngIsWhole(std::istream& in) {
    static const unsigned char tail[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    unsigned char end[12];
    in.clear();
    // If the stream is shorter than twelve bytes, the seek fails and so does the read after it.
    in.seekg(-12, std::ios::end);
    if (!in.read(reinterpret_cast<char*>(end), sizeof end)) return false;
    return std::equal(end, end + 12, tail);
}

// Walks from segment to segment until a frame header, which holds the size.
bool readJpegSize(std::istream& in, int& w, int& h) {
    in.seekg(0);
    unsigned char b[2];
    if (!in.read(reinterpret_cast<char*>(b), 2) || b[0] != 0xFF || b[1] != 0xD8) return false;
    for (;;) {
        unsigned char marker[4];
        if (!in.read(reinterpret_cast<char*>(marker), 4) || marker[0] != 0xFF) return false;
        int len = (marker[2] << 8) | marker[3];
        unsigned char m = marker[1];
        // C4, C8 and CC lie in the same range but do not start a frame, so they are skipped like
        // other segments.
        bool sof = (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC);
        if (sof) {
            unsigned char s[5];
            if (!in.read(reinterpret_cast<char*>(s), 5)) return false;
            // s[0] is the sample precision; height comes before width.
            h = (s[1] << 8) | s[2];
            w = (s[3] << 8) | s[4];
            return w > 0 && h > 0;
        }
        // The length counts its own two bytes, already read: a length of 16 leaves 14 to skip.
        // Less than 2 would move the stream backwards.
        if (len < 2) return false;
        in.seekg(len - 2, std::ios::cur);
    }
}
}  // namespace

void Texture2D::setBackendReleaseHook(void (*hook)(void*)) { gReleaseHook = hook; }

Texture2D::~Texture2D() {
    // Without a hook the handle is left alone.
    if (backendHandle_ && gReleaseHook) gReleaseHook(backendHandle_);
}

bool Texture2D::readImageSize(const std::string& fullPath, int& width, int& height) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return false;
    return readImageSize(in, width, height);
}

bool Texture2D::readImageSize(std::istream& in, int& width, int& height) {
    if (readPngSize(in, width, height)) return true;
    // A file shorter than the PNG header leaves the stream failed, and the JPEG reader could not
    // rewind it.
    in.clear();
    return readJpegSize(in, width, height);
}

bool Texture2D::init(const std::string& fullPath) {
    if (!readImageSize(fullPath, width_, height_)) {
        log("texture: cannot read image '%s'", fullPath.c_str());
        return false;
    }
    if (width_ > kMaxSide || height_ > kMaxSide) {
        log("texture: image '%s' claims %d x %d pixels, more than %d a side", fullPath.c_str(), width_, height_,
            kMaxSide);
        return false;
    }
    std::ifstream in(fullPath, std::ios::binary);
    // Reading the PNG header again tells the formats apart, so a JPEG is not tested for a PNG
    // ending.
    if (readPngSize(in, width_, height_) && !pngIsWhole(in)) {
        log("texture: image '%s' is cut short", fullPath.c_str());
        return false;
    }
    // Set only after all checks, so a refused file leaves no path behind.
    path_ = fullPath;
    return true;
}

bool Texture2D::init(int width, int height, std::vector<uint8_t> rgba) {
    // The signs are tested first, because a negative size cast to size_t would become huge.
    if (width < 0 || height < 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        log("texture: pixel buffer does not match %d x %d", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    return true;
}

void Texture2D::updatePixels(int width, int height, std::vector<uint8_t> rgba) {
    // A buffer of the wrong length changes nothing, not even the version.
    if (rgba.size() != size_t(width) * size_t(height) * 4) return;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++version_;
}

Texture2D* Texture2D::createWithFile(const std::string& fullPath) { return makeRef<Texture2D>(fullPath); }

Texture2D* Texture2D::createWithPixels(int width, int height, std::vector<uint8_t> rgba) {
    return makeRef<Texture2D>(width, height, std::move(rgba));
}

Texture2D* Texture2D::createBlank(int width, int height) {
    return createWithPixels(width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 0));
}

}  // namespace eng
