#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Size.h"

namespace eng {

// A picture the renderer can draw. It is either backed by an image file (decoded by a drawing
// backend on first use; headless only reads the size from the file header) or by RGBA pixels
// held in memory (labels, render textures, painted placeholders).
class Texture2D : public Ref {
public:
    // Pictures larger than this a side are refused as damaged.
    static constexpr int kMaxSide = 16384;

    static Texture2D* createWithFile(const std::string& fullPath);
    static Texture2D* createWithPixels(int width, int height, std::vector<uint8_t> rgba);
    static Texture2D* createBlank(int width, int height);

    bool init(const std::string& fullPath);
    bool init(int width, int height, std::vector<uint8_t> rgba);

    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(float(width_), float(height_)); }

    bool hasPixels() const { return !pixels_.empty(); }
    const std::vector<uint8_t>& getPixels() const { return pixels_; }
    // Replaces the pixels (and the size); bumps the version so backends re-upload.
    void updatePixels(int width, int height, std::vector<uint8_t> rgba);
    uint64_t getVersion() const { return version_; }

    // A drawing backend may hang its own texture object here; it is released through the
    // backend's hook when the texture goes away.
    void* getBackendHandle() const { return backendHandle_; }
    void setBackendHandle(void* handle, uint64_t version) { backendHandle_ = handle; backendVersion_ = version; }
    uint64_t getBackendVersion() const { return backendVersion_; }
    static void setBackendReleaseHook(void (*hook)(void*));

    // Width and height from a PNG or JPEG header without decoding the pixels.
    static bool readImageSize(const std::string& fullPath, int& width, int& height);
    static bool readImageSize(std::istream& in, int& width, int& height);

    ~Texture2D() override;

private:
    std::string path_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    void* backendHandle_ = nullptr;
    uint64_t backendVersion_ = 0;
};

}  // namespace eng
