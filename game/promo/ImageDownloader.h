#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/promo/ImageNotificationCenter.h"

namespace eng {
struct HttpResponse;
}

// One picture request: served from the cache at once when the file is there, else fetched,
// checked to be a picture, written to a temporary file and renamed into the cache. Lives on
// only while its HTTP request holds it.
class ImageDownloader : public eng::Ref {
public:
    static ImageDownloader* create();
    bool init() { return true; }

    // The callback runs with (node, frame), before this returns when the picture is cached
    // (or the node is null). A name that is not a safe cache name, or a link that is not http
    // or https, is refused: no request and no callback.
    void downloadImage(PictureCallback callback, const std::string& url, eng::Node* node, const std::string& fileName);
    template <typename T>
    void downloadImage(T* target, void (T::*callback)(eng::Node*, eng::SpriteFrame*), const std::string& url,
                       eng::Node* node, const std::string& fileName) {
        downloadImage([target, callback](eng::Node* n, eng::SpriteFrame* f) { (target->*callback)(n, f); }, url, node,
                      fileName);
    }

    void onImageResponse(const eng::HttpResponse& response);

private:
    bool storePicture(const std::string& body) const;

    std::string notificationName_;
    eng::Node* node_ = nullptr;
    std::string fileName_;
};
