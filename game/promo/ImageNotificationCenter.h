#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/net/NotificationCenter.h"

namespace eng {
class Node;
class SpriteFrame;
}  // namespace eng

// What a requester is called back with when its picture is ready: the node it named and the
// picture, or null when the file is missing or is no picture.
using PictureCallback = std::function<void(eng::Node*, eng::SpriteFrame*)>;

// One waiting picture.
struct imgstruct : public eng::Ref {
    std::string fileName;
    std::string notificationName;
    eng::Node* node = nullptr;  // not retained: the requesters are process-long singletons
    PictureCallback callback;

    bool init() { return true; }
};

// The process-wide registry of waiting pictures: each request has an observer of its own,
// named "0", "1", "2", ... in the order they were added, on a centre private to the cache.
// The cache files live in a folder of their own in the writable path.
class ImageNotificationCenter {
public:
    static ImageNotificationCenter* sharedImageNotificationCenter();

    std::string addObserver(const std::string& fileName, eng::Node* node, PictureCallback callback);
    void postNotification(const std::string& name, void* object = nullptr);
    void removeObserver(const std::string& name);
    int getObserverCount() const { return observerCount; }
    // Requests registered and not yet called back (a failed download stays here).
    size_t waitingCount() const { return waiting_.size(); }

    // The cached picture as a frame; null when the name is not a cache name, the file is
    // missing or it does not decode.
    static eng::SpriteFrame* loadSpriteFrameFromFile(const std::string& fileName);
    // The folder of the cache files, ending in '/', and a cache file's full path.
    static std::string cacheFolder();
    static std::string cachePath(const std::string& fileName);
    static bool isCached(const std::string& fileName);

    // Pictures larger than this a side are refused.
    static constexpr int kMaxPictureSide = 2048;

private:
    void imageLoaded(imgstruct* record);

    eng::NotificationCenter center_;
    std::map<std::string, eng::RefPtr<imgstruct>> waiting_;
    int observerCount = 0;
};
