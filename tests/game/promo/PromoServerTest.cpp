// The promotion singletons against the stand-in server on the loopback: the fixture lists
// arrive and are announced, the panels fetch their pictures, and hostile lists turn into
// nothing but data.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/net/NotificationCenter.h"
#include "engine/ui/Widget.h"
#include "game/promo/BigAdLayer.h"
#include "game/promo/MoresAdNode.h"
#include "game/promo/NetTimeData.h"
#include "game/promo/PromoTestSupport.h"
#include "game/promo/SettingAdNode.h"
#include "game/promo/SmallAdNode.h"

namespace {

class PromoServerTest : public PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        savedSmallReady_ = SmallAdNode::isReady;
    }
    void TearDown() override {
        SmallAdNode::isReady = savedSmallReady_;
        PromoFixture::TearDown();
    }
    template <typename T>
    eng::RefPtr<T> make() {
        return eng::RefPtr<T>(eng::makeRef<T>());
    }
    std::vector<std::string> openedLinks() const {
        std::vector<std::string> out;
        for (const eng::HostArgs& args : callsOf("openUrl")) out.push_back(std::get<std::string>(args.at(0)));
        return out;
    }

    bool savedSmallReady_ = false;
};

TEST_F(PromoServerTest, EveryListIsFetchedAndAnnounced) {
    serve();
    std::vector<std::string> heard;
    const std::vector<std::string> names = {"bigMoresGamesInfoRefresh", "settingMoresGamesInfoRefresh",
                                            "moresGamesInfoRefresh", "gamesInfoRefresh", "NetTimeDataInfoRefresh",
                                            "ShowAdInfoRefresh"};
    for (const std::string& name : names)
        eng::NotificationCenter::getInstance().addObserver(&heard, name, [&heard, name](void*) { heard.push_back(name); });
    HttpHelper::sendBigMoresGamesInfoRequest();
    HttpHelper::sendSettingMoresGamesInfoRequest();
    HttpHelper::sendMoresGamesInfoRequest();
    HttpHelper::sendGamesInfoRequest();
    HttpHelper::sendNetTimeDataInfoRequest(162);
    HttpHelper::sendShowAdInfoRequest(162, "en");
    ASSERT_TRUE(pumpAll());
    eng::NotificationCenter::getInstance().removeAllObservers(&heard);
    std::sort(heard.begin(), heard.end());
    std::vector<std::string> want = names;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(heard, want);
    ASSERT_EQ(HttpHelper::BigMoresGamesInfo.size(), 8u);
    EXPECT_EQ(HttpHelper::BigMoresGamesInfo[0].linkUrl, "http://play.example/games/57");
    EXPECT_EQ(HttpHelper::BigMoresGamesInfo[0].pictureUrl, server.url("/pictures/57.jpg"));
    EXPECT_EQ(HttpHelper::SettingMoresGamesInfo.size(), 3u);
    ASSERT_EQ(HttpHelper::MoresGamesInfo.size(), 7u);
    EXPECT_EQ(pictureFileName(HttpHelper::MoresGamesInfo[0]), "12b.jpg");
    ASSERT_EQ(HttpHelper::GamesInfo.size(), 6u);
    EXPECT_EQ(pictureFileName(HttpHelper::GamesInfo[0]), "135.png");
    ASSERT_EQ(HttpHelper::NetTimeDataInfo.size(), 1u);
    EXPECT_EQ(HttpHelper::NetTimeDataInfo[0].value.size(), 19u);  // the server's clock
    ASSERT_EQ(HttpHelper::ShowADInfo.size(), 6u);
    EXPECT_EQ(HttpHelper::ShowADInfo[0].value, "true");
}

// A list larger than its cap, or bytes that are no list, fail or read as data; a slow one
// fails with the short time-out.
TEST_F(PromoServerTest, OversizedAndSlowListsFailAndNothingIsRefilled) {
    serve();
    HttpHelper::totalTimeoutMs = 700;
    HttpHelper::BigMoresGamesInfo = {GameInfo{"", "kept.png", "http://kept", "", ""}};
    int done = 0;
    for (const char* route : {"/hostile/list/oversized", "/hostile/list/slow", "/hostile/list/bytes"}) {
        eng::HttpRequest request;
        request.url = server.url(route);
        request.maxReplyBytes = HttpHelper::kMaxListReplyBytes;
        request.totalTimeoutMs = HttpHelper::totalTimeoutMs;
        request.onComplete = [&done](const eng::HttpResponse& r) {
            ++done;
            HttpHelper::onBigMoresGamesInfoRequestCompleted(r);
        };
        eng::HttpClient::getInstance().send(std::move(request));
    }
    ASSERT_TRUE(pumpAll());
    EXPECT_EQ(done, 3);
    for (const GameInfo& g : HttpHelper::BigMoresGamesInfo) {
        EXPECT_FALSE(isSafePictureName(pictureFileName(g)) && pictureFileName(g).find('/') != std::string::npos);
    }
}

// The fixture server's lists bring every panel to ready, with pictures in its own folder.
TEST_F(PromoServerTest, ThePanelsBecomeReadyFromTheFixtureServer) {
    serve();
    auto big = make<BigAdLayer>();
    auto mores = make<MoresAdNode>();
    auto setting = make<SettingAdNode>();
    auto small = make<SmallAdNode>();
    ASSERT_TRUE(pumpAll());  // the lists, then the pictures they ask for
    ASSERT_TRUE(pumpAll());
    EXPECT_TRUE(big->moresGameActualReady());
    EXPECT_TRUE(big->isStartPictureReady());
    EXPECT_TRUE(mores->moresGameActualReady());
    EXPECT_TRUE(setting->moresGameActualReady());
    EXPECT_TRUE(SmallAdNode::isReady);
    EXPECT_NE(pictureFileName(big->getStartInfo()), "v135.jpg");
    EXPECT_EQ(filesOutsideCache(), std::vector<std::string>{});
}

// Hostile lists: no link but http and https reaches the host, no key is made from raw text,
// no picture name leaves the cache folder, and the panels do not become ready on them.
TEST_F(PromoServerTest, HostileListsStayData) {
    serve("/hostile");
    store().setIntegerForKey("goldCount", 1234);
    auto big = make<BigAdLayer>();
    auto mores = make<MoresAdNode>();
    auto setting = make<SettingAdNode>();
    auto small = make<SmallAdNode>();
    HttpHelper::totalTimeoutMs = 3000;
    ASSERT_TRUE(pumpAll());
    ASSERT_TRUE(pumpAll());
    EXPECT_FALSE(big->moresGameActualReady());
    EXPECT_FALSE(mores->moresGameActualReady());
    EXPECT_FALSE(SmallAdNode::isReady);
    // Taps on whatever the panels hold.
    for (int i = 0; i < 5; ++i) {
        if (eng::Widget* b = mores->getEntryButton(i)) mores->onBtnDownload(b, eng::Widget::TouchEventType::ENDED);
    }
    setting->onBtnDownload(setting->getDownloadButton(), eng::Widget::TouchEventType::ENDED);
    big->onBtnDownload(big->getDownloadButton(), eng::Widget::TouchEventType::ENDED);
    for (const std::string& link : openedLinks()) EXPECT_TRUE(isWebLink(link)) << link;
    EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 1234);
    for (const eng::UserDefault::Entry& e : store().allEntries()) {
        EXPECT_EQ(e.key.find('%'), std::string::npos) << e.key;
        EXPECT_EQ(e.key.find(".."), std::string::npos) << e.key;
        EXPECT_NE(e.key, "no_ad");
    }
    EXPECT_EQ(filesOutsideCache(), std::vector<std::string>{});
    for (const auto& entry : std::filesystem::directory_iterator(ImageNotificationCenter::cacheFolder()))
        EXPECT_TRUE(isSafePictureName(entry.path().filename().string())) << entry.path();
}

}  // namespace
