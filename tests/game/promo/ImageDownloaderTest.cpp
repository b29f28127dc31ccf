#include "game/promo/ImageDownloader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Node.h"
#include "engine/render/SpriteFrame.h"
#include "game/promo/PromoTestSupport.h"

namespace {

class ImageDownloaderTest : public PromoFixture {
protected:
    struct Delivery {
        int calls = 0;
        eng::Node* node = nullptr;
        eng::RefPtr<eng::SpriteFrame> frame;
    };

    // Asks for the picture at the server's path under the cache name; the delivery it fills.
    void fetch(const std::string& path, const std::string& name, Delivery& into) {
        ImageDownloader::create()->downloadImage(
            [&into](eng::Node* n, eng::SpriteFrame* f) {
                ++into.calls;
                into.node = n;
                into.frame = f;
            },
            server.url(path), node.get(), name);
    }

    eng::RefPtr<eng::Node> node{eng::Node::create()};
};

TEST_F(ImageDownloaderTest, APictureIsFetchedOnceThenServedFromTheCacheAtOnce) {
    serve();
    Delivery first;
    fetch("/pictures/57.jpg", "57.jpg", first);
    EXPECT_EQ(first.calls, 0);
    ASSERT_TRUE(pumpAll());
    ASSERT_EQ(first.calls, 1);
    EXPECT_EQ(first.node, node.get());
    ASSERT_TRUE(first.frame);
    EXPECT_EQ(first.frame->getOriginalSize(), eng::Size(400, 400));
    EXPECT_TRUE(std::filesystem::exists(ImageNotificationCenter::cachePath("57.jpg")));

    Delivery second;
    fetch("/pictures/missing-on-purpose.jpg", "57.jpg", second);  // cached: not asked for
    EXPECT_EQ(second.calls, 1) << "the callback runs before downloadImage returns";
    EXPECT_TRUE(second.frame);
    EXPECT_EQ(eng::HttpClient::getInstance().pending(), 0u);
    EXPECT_EQ(filesOutsideCache(), std::vector<std::string>{});
}

TEST_F(ImageDownloaderTest, NotificationNamesCountUpAndTwoWaitersForOneFileBothGetIt) {
    serve();
    ImageNotificationCenter* registry = ImageNotificationCenter::sharedImageNotificationCenter();
    const int before = registry->getObserverCount();
    Delivery a, b;
    fetch("/pictures/61.jpg", "61.jpg", a);
    fetch("/pictures/61.jpg", "61.jpg", b);
    EXPECT_EQ(registry->getObserverCount(), before + 2);
    EXPECT_EQ(eng::HttpClient::getInstance().pending(), 2u);
    ASSERT_TRUE(pumpAll());
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_TRUE(a.frame && b.frame);
}

// Replies that are no picture leave no file and give a null frame; failed replies (too large,
// missing, too slow) give no call at all, so a later request tries again.
TEST_F(ImageDownloaderTest, HostileRepliesFailCleanlyAndLeaveNoFile) {
    serve();
    HttpHelper::totalTimeoutMs = 700;
    struct Case {
        const char* route;
        bool called;
    };
    const std::vector<Case> cases = {
        {"truncated", true}, {"page", true}, {"huge", true}, {"oversized", false}, {"missing", false}, {"slow", false},
    };
    std::vector<Delivery> got(cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        fetch(std::string("/hostile/picture/") + cases[i].route + ".png", std::string(cases[i].route) + ".png", got[i]);
    ASSERT_TRUE(pumpAll());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(got[i].calls, cases[i].called ? 1 : 0) << cases[i].route;
        EXPECT_FALSE(got[i].frame) << cases[i].route;
        EXPECT_FALSE(ImageNotificationCenter::isCached(std::string(cases[i].route) + ".png")) << cases[i].route;
    }
    const std::string folder = ImageNotificationCenter::cacheFolder();
    EXPECT_TRUE(!std::filesystem::exists(folder) || std::filesystem::is_empty(folder))
        << "no temporary file stays behind either";
    EXPECT_EQ(filesOutsideCache(), std::vector<std::string>{});
}

// A name that could leave the cache folder or is not plain is never a file: no request, no call.
TEST_F(ImageDownloaderTest, UnsafeNamesAreNeitherFetchedNorCalledBack) {
    serve();
    const std::string nul("a\0b.png", 7);
    for (const std::string& name : {std::string(".."), std::string("."), std::string(""), std::string("a\\b.png"), nul,
                                    std::string("../store1.sqlite"), std::string("%n%s")}) {
        Delivery d;
        fetch("/pictures/57.jpg", name, d);
        EXPECT_EQ(d.calls, 0) << name;
    }
    EXPECT_EQ(eng::HttpClient::getInstance().pending(), 0u);
    // The store's own file name is a plain name: it lands in the cache folder, never on the store.
    Delivery store;
    fetch("/pictures/57.jpg", "store1.sqlite", store);
    ASSERT_TRUE(pumpAll());
    EXPECT_EQ(store.calls, 1);
    EXPECT_TRUE(std::filesystem::exists(ImageNotificationCenter::cachePath("store1.sqlite")));
    EXPECT_EQ(eng::UserDefault::getInstance()->getPath(), dir / "store1.sqlite");
    eng::UserDefault::getInstance()->setIntegerForKey("still_works", 5);
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("still_works", 0), 5);
}

// A cached file that is not a picture gives null and is never fetched again while it stays.
TEST_F(ImageDownloaderTest, ADamagedCacheFileGivesANullFrame) {
    cachePicture("bad.png");
    std::ofstream(ImageNotificationCenter::cachePath("bad.png"), std::ios::trunc) << "<html>";
    EXPECT_EQ(ImageNotificationCenter::loadSpriteFrameFromFile("bad.png"), nullptr);
    EXPECT_EQ(ImageNotificationCenter::loadSpriteFrameFromFile("absent.png"), nullptr);
    EXPECT_EQ(ImageNotificationCenter::loadSpriteFrameFromFile(".."), nullptr);
}

}  // namespace
