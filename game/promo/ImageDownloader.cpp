/*
 * Fetches a picture into the cache and wakes the one observer registered for it. downloadImage
 * registers the callback under a fresh notification name, then either posts that name at once or
 * sends a request whose completion stores the file and posts it. The frame itself is loaded by the
 * registry from the cache file, never from the reply in memory. The name and file are kept in
 * members, so an instance should serve one download at a time.
 */
#include "game/promo/ImageDownloader.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/RefPtr.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/render/ImageDecoder.h"
#include "game/promo/HttpHelper.h"

namespace {
constexpr const char* kImageTag = "GET IMAGE";
namespace fs = std::filesystem;

// A temporary name no cache name can have ('+' is not allowed in them), so a half-written
// picture is never read as one.
std::string temporaryPath(const std::string& fileName) {
    // The counter keeps two unfinished writes of the same picture in one run from sharing a file.
    static unsigned counter = 0;
    return ImageNotificationCenter::cacheFolder() + "+" + std::to_string(++counter) + "+" + fileName;
}
}  // namespace

ImageDownloader* ImageDownloader::create() { return eng::makeRef<ImageDownloader>(); }

void ImageDownloader::downloadImage(PictureCallback callback, const std::string& url, eng::Node* node,
                                    const std::string& fileName) {
    if (!isSafePictureName(fileName)) {
        eng::log("promo: a picture without a usable file name is not fetched");
        return;
    }
    const bool cached = ImageNotificationCenter::isCached(fileName);
    node_ = node;
    fileName_ = fileName;
    ImageNotificationCenter* registry = ImageNotificationCenter::sharedImageNotificationCenter();
    // Registration has to come before either post below, or the callback would miss it.
    notificationName_ = registry->addObserver(fileName, node, std::move(callback));
    if (!node || cached) {
        registry->postNotification(notificationName_);
        return;
    }
    eng::HttpRequest request;
    request.url = url;
    request.tag = kImageTag;
    request.connectTimeoutMs = HttpHelper::connectTimeoutMs;
    request.totalTimeoutMs = HttpHelper::totalTimeoutMs;
    request.maxReplyBytes = HttpHelper::kMaxPictureReplyBytes;
    // The completion holds a reference to this object, which keeps notificationName_ and fileName_
    // valid until the reply arrives.
    eng::RefPtr<ImageDownloader> self(this);
    request.onComplete = [self](const eng::HttpResponse& response) { self->onImageResponse(response); };
    eng::HttpClient::getInstance().send(std::move(request));
}

// A failed transfer posts nothing, so its observer stays registered. A picture that could not be
// stored is still announced: the registry then loads what the cache has under that name, or passes
// a null frame.
void ImageDownloader::onImageResponse(const eng::HttpResponse& response) {
    if (!response.succeed) {
        return;
    }
    if (!storePicture(response.body)) {
        eng::log("promo: a downloaded picture is not kept (not a picture, or it cannot be written)");
    }
    ImageNotificationCenter::sharedImageNotificationCenter()->postNotification(notificationName_);
}

// Only a whole picture reaches the cache, in one rename; anything else leaves no file.
bool ImageDownloader::storePicture(const std::string& body) const {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Decoding serves only as a check; the pixels are discarded and the original bytes are
    // written.
    if (!eng::decodeImageBytes(body, ImageNotificationCenter::kMaxPictureSide, width, height, rgba)) {
        return false;
    }
    std::error_code error;
    fs::create_directories(ImageNotificationCenter::cacheFolder(), error);
    const std::string temporary = temporaryPath(fileName_);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(body.data(), std::streamsize(body.size()));
        // Closing before the test flushes the buffer, so a write that fails late, on a full disk
        // for instance, is noticed too.
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            return false;
        }
    }
    // Both names are in the same folder, so the rename replaces an existing picture without
    // copying.
    fs::rename(temporary, ImageNotificationCenter::cachePath(fileName_), error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}
