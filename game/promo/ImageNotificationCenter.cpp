/*
 * Keeps the waiting picture requests and turns cache files into sprite frames. addObserver stores
 * a record and ties it to a numbered notification; posting that name runs imageLoaded, which loads
 * the file, ends the registration and calls the requester. Each registration thus fires at most
 * once.
 */
#include "game/promo/ImageNotificationCenter.h"

#include <fstream>
#include <iterator>

#include "engine/render/ImageDecoder.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileUtils.h"
#include "game/promo/HttpHelper.h"

namespace {
constexpr const char* kCacheFolder = "promo_cache/";
}

ImageNotificationCenter* ImageNotificationCenter::sharedImageNotificationCenter() {
    static ImageNotificationCenter* instance = new ImageNotificationCenter();
    return instance;
}

std::string ImageNotificationCenter::addObserver(const std::string& fileName, eng::Node* node,
                                                 PictureCallback callback) {
    // observerCount only grows, even when observers are removed, so a name is never handed out
    // twice by this registry.
    const std::string name = std::to_string(observerCount);
    eng::RefPtr<imgstruct> record(eng::makeRef<imgstruct>());
    record->fileName = fileName;
    record->notificationName = name;
    record->node = node;
    record->callback = std::move(callback);
    imgstruct* raw = record.get();
    // The lambda holds a bare pointer; the reference in waiting_ keeps the record alive for it.
    center_.addObserver(raw, name, [this, raw](void*) { imageLoaded(raw); });
    waiting_[name] = record;
    ++observerCount;
    return name;
}

void ImageNotificationCenter::postNotification(const std::string& name, void* object) {
    center_.postNotification(name, object);
}

void ImageNotificationCenter::removeObserver(const std::string& name) {
    auto it = waiting_.find(name);
    if (it == waiting_.end()) {
        return;
    }
    // Deregister first: the record's address is the observer key, and the erase may free the
    // record.
    center_.removeObserver(it->second.get(), name);
    waiting_.erase(it);
}

void ImageNotificationCenter::imageLoaded(imgstruct* record) {
    eng::RefPtr<imgstruct> keep(record);  // removeObserver drops the registry's reference
    eng::RefPtr<eng::SpriteFrame> frame(loadSpriteFrameFromFile(record->fileName));
    // The registration ends before the callback runs, so a callback that starts another download
    // finds this one already gone.
    removeObserver(record->notificationName);
    if (record->callback) {
        record->callback(record->node, frame.get());
    }
}

std::string ImageNotificationCenter::cacheFolder() {
    return eng::FileUtils::getInstance()->getWritablePath() + kCacheFolder;
}

std::string ImageNotificationCenter::cachePath(const std::string& fileName) { return cacheFolder() + fileName; }

bool ImageNotificationCenter::isCached(const std::string& fileName) {
    return isSafePictureName(fileName) && eng::FileUtils::getInstance()->isFileExist(cachePath(fileName));
}

eng::SpriteFrame* ImageNotificationCenter::loadSpriteFrameFromFile(const std::string& fileName) {
    if (!isCached(fileName)) {
        return nullptr;
    }
    std::ifstream in(cachePath(fileName), std::ios::binary);
    std::string bytes;
    if (in) {
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        // The same limit as for downloads, checked before the file is read into memory. A failed
        // tellg gives -1 and is caught here as well.
        if (size <= 0 || size > std::streamoff(HttpHelper::kMaxPictureReplyBytes)) {
            return nullptr;
        }
        // Measuring the size left the position at the end; without this the read would yield
        // nothing.
        in.seekg(0);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (!eng::decodeImageBytes(bytes, kMaxPictureSide, width, height, rgba)) {
        return nullptr;
    }
    eng::Texture2D* texture = eng::Texture2D::createWithPixels(width, height, std::move(rgba));
    if (!texture) {
        return nullptr;
    }
    return eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, float(width), float(height)));
}
