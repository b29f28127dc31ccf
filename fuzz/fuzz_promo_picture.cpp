// A downloaded promotion picture: the reply goes through the downloader's check and, when it
// is kept, is read back from the cache as a frame. Nothing that is no picture stays.
#include "FuzzInput.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/net/HttpResponse.h"
#include "engine/render/SpriteFrame.h"
#include "engine/storage/FileUtils.h"
#include "game/promo/ImageDownloader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::quietLog();
    static bool ready = [] {
        eng::FileUtils::getInstance()->setWritablePath(fuzzing::scratchDir());
        return true;
    }();
    (void)ready;
    std::remove(ImageNotificationCenter::cachePath("fuzz.png").c_str());
    eng::SpriteFrame* received = nullptr;
    bool called = false;
    ImageDownloader* downloader = ImageDownloader::create();
    downloader->retain();
    // A cached picture is served at once; the fuzz input goes through the reply path.
    eng::HttpResponse response;
    response.succeed = true;
    response.body = fuzzing::text(data, size);
    downloader->downloadImage([&](eng::Node*, eng::SpriteFrame* frame) { called = true, received = frame; },
                              "http://127.0.0.1:1/fuzz.png", nullptr, "fuzz.png");
    downloader->onImageResponse(response);
    const bool kept = ImageNotificationCenter::isCached("fuzz.png");
    if (kept && !ImageNotificationCenter::loadSpriteFrameFromFile("fuzz.png")) __builtin_trap();
    (void)called;
    (void)received;
    downloader->release();
    eng::AutoreleasePool::current().drain();
    return 0;
}
