/*
 * Follows a server reply from its raw body to the lists kept from it, then checks the rules for
 * the server address, picture names and links. splitReplyTokens() cuts a body in one of three
 * modes, and a reader turns the tokens into GameInfo records that replace the list it is given.
 * When tokens are too few, some readers keep the old list and others empty it. The completion
 * handlers apply a reply to the static lists of HttpHelper and post a notification, so those tests
 * work on state shared by the whole process.
 */
#include "game/promo/HttpHelper.h"

#include <gtest/gtest.h>

#include "engine/net/HttpResponse.h"
#include "engine/net/NotificationCenter.h"
#include "game/promo/PromoTestSupport.h"

namespace {
using Mode = HttpHelper::TokenMode;
using Tokens = std::vector<std::string>;

struct SplitCase {
    const char* what;
    std::string body;
    Mode mode;
    Tokens want;
};

// Every separator ends a token, even at the end of the body: four separators give five tokens, the
// last one empty. Only an empty rest gives no tokens at all. With StarAfterHeader the text before
// the first star is dropped, so "a\tb*c" leaves just "c". With StarAfterEightBytes the cut is by
// position: "1234*678" goes as a block, star included, and "a*b" is split.
const std::vector<SplitCase> kSplits = {
    {"tab line star", "a\tb\nc*d", Mode::TabLineStar, {"a", "b", "c", "d"}},
    {"a trailing separator gives a last empty token", "a\tb\n", Mode::TabLineStar, {"a", "b", ""}},
    {"empty body, no tokens", "", Mode::TabLineStar, {}},
    {"CR stays in the token before LF", "a\tb\r\nc\td\r\n", Mode::TabLineStar, {"a", "b\r", "c", "d\r", ""}},
    {"spaces and high bytes are kept", " x\xc3\xa9 \t", Mode::TabLineStar, {" x\xc3\xa9 ", ""}},
    {"star only: tabs are text", "a\tb*c", Mode::StarAfterHeader, {"c"}},
    {"the header before the first star is dropped", "head*a*b", Mode::StarAfterHeader, {"a", "b"}},
    {"no star: one token", "abc", Mode::StarAfterHeader, {"abc"}},
    {"eight bytes skipped", "12345678pic*lnk*", Mode::StarAfterEightBytes, {"pic", "lnk", ""}},
    {"eight bytes or fewer give nothing", "12345678", Mode::StarAfterEightBytes, {}},
    {"a star in the first eight bytes is skipped", "1234*678a*b", Mode::StarAfterEightBytes, {"a", "b"}},
};

TEST(HttpHelperTokens, SplitReplyTokensCutsEachModesSeparators) {
    for (const SplitCase& c : kSplits) {
        EXPECT_EQ(HttpHelper::splitReplyTokens(c.body, c.mode), c.want) << c.what;
    }
}

struct ReadCase {
    const char* what;
    std::string body;
    std::vector<std::pair<std::string, std::string>> want;  // (link, picture) or (picture, link)
};

// linkFirst chooses which field leads, so the expected pairs can be written in the order in which
// each kind of body holds them.
std::vector<std::pair<std::string, std::string>> pairsOf(const std::vector<GameInfo>& list, bool linkFirst) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const GameInfo& g : list) out.emplace_back(linkFirst ? g.linkUrl : g.pictureUrl, linkFirst ? g.pictureUrl : g.linkUrl);
    return out;
}

// Put into a list before a reader runs: if it is still there afterwards, the reader kept the list;
// if not, the list was replaced.
const GameInfo kOld{"", "old.png", "http://old", "", ""};

TEST(HttpHelperReaders, LinkPicturePairsNeedATokenAfterThemAndSkipEmptyOnes) {
    // "a\tb\n" splits into a, b and an empty token, and that third token lets the pair through;
    // "a\tb" has none, so no record is made and the old one is gone as well. The last body splits
    // into a, empty, b, c, empty: the first pair is dropped, the second is kept.
    const std::vector<ReadCase> cases = {
        {"one pair and its line end", "a\tb\n", {{"a", "b"}}},
        {"no token after the pair", "a\tb", {}},
        {"the second pair lacks a token after it", "a\tb\nc\td", {{"a", "b"}}},
        {"a pair with an empty token is skipped", "a\t\tb\tc\n", {{"b", "c"}}},
    };
    for (const ReadCase& c : cases) {
        std::vector<GameInfo> list{kOld};
        HttpHelper::readLinkPicturePairs(HttpHelper::splitReplyTokens(c.body, Mode::TabLineStar), list);
        EXPECT_EQ(pairsOf(list, true), c.want) << c.what;
    }
    // One token is less than a pair and leaves the list untouched, unlike the two tokens above,
    // which empty it.
    std::vector<GameInfo> list{kOld};
    HttpHelper::readLinkPicturePairs({"only"}, list);
    EXPECT_EQ(list.size(), 1u) << "below two tokens the list stays";
}

TEST(HttpHelperReaders, PictureLinkPairsKeepEmptyFieldsAndShortBodiesKeepTheList) {
    // The text after the eight bytes in the second row is "*lnk*", so the picture is empty. Here
    // such a record is kept, while the link and picture reader skips it.
    const std::vector<ReadCase> cases = {
        {"one record", "12345678pic*lnk*", {{"pic", "lnk"}}},
        {"an empty picture", "12345678*lnk*", {{"", "lnk"}}},
    };
    for (const ReadCase& c : cases) {
        std::vector<GameInfo> list{kOld};
        HttpHelper::readPictureLinkPairs(HttpHelper::splitReplyTokens(c.body, Mode::StarAfterEightBytes), list);
        EXPECT_EQ(pairsOf(list, false), c.want) << c.what;
    }
    // Seven bytes give no tokens, and without tokens the old entry must survive.
    std::vector<GameInfo> list{kOld};
    HttpHelper::readPictureLinkPairs(HttpHelper::splitReplyTokens("1234567", Mode::StarAfterEightBytes), list);
    EXPECT_EQ(pairsOf(list, false), (std::vector<std::pair<std::string, std::string>>{{"old.png", "http://old"}}));
}

TEST(HttpHelperReaders, FiveTextRecordsNeedFiveTokensAfterTheHeader) {
    std::vector<GameInfo> list{kOld};
    // Dropping "head" leaves six tokens: the first five fill one record, and the single "x" is too
    // little for another.
    HttpHelper::readFiveTextRecords(HttpHelper::splitReplyTokens("head*a*b*c*d*e*x", Mode::StarAfterHeader), list);
    ASSERT_EQ(list.size(), 1u);
    // The fields are listed in the order in which the tokens fill them.
    EXPECT_EQ((std::vector<std::string>{list[0].leadText, list[0].pictureUrl, list[0].linkUrl, list[0].value,
                                        list[0].trailText}),
              (Tokens{"a", "b", "c", "d", "e"}));
    // The first body looks like five tokens, but "a" is dropped as the header and four remain. The
    // second has no star and counts as one token. Both fall short of five, so the old entry stays.
    for (const char* body : {"a*b*c*d*e", "no star at all"}) {
        std::vector<GameInfo> kept{kOld};
        HttpHelper::readFiveTextRecords(HttpHelper::splitReplyTokens(body, Mode::StarAfterHeader), kept);
        EXPECT_EQ(kept.size(), 1u) << body;
        EXPECT_EQ(kept[0].pictureUrl, "old.png") << body;
    }
}

TEST(HttpHelperReaders, ValueRecordsStartAtTheLastTrueOrFalse) {
    // Reading starts at the last token that is true or false and skips empty ones:
    // "true\tTrue\tfalse\t1" gives false and 1. With neither word, as in the first row, reading
    // starts at the beginning. An empty body still clears the old entry.
    const std::vector<std::pair<std::string, Tokens>> cases = {
        {"2024-05-17 13:45:09\n", {"2024-05-17 13:45:09"}},
        {"x\ttrue\t3\t\t5", {"true", "3", "5"}},
        {"x\tfalse\n", {"false"}},
        {"true\tTrue\tfalse\t1", {"false", "1"}},
        {"", {}},
    };
    for (const auto& [body, want] : cases) {
        std::vector<GameInfo> list{kOld};
        HttpHelper::readValueRecords(HttpHelper::splitReplyTokens(body, Mode::TabLineStar), list);
        Tokens got;
        for (const GameInfo& g : list) got.push_back(g.value);
        EXPECT_EQ(got, want) << body;
    }
}

class HttpHelperReplies : public PromoFixture {};

// A failed reply changes nothing and says nothing; an empty succeeded one is announced,
// keeps the pair and five-token lists and empties the value lists.
TEST_F(HttpHelperReplies, FailedRepliesChangeNothingAndEmptyOnesAreAnnounced) {
    int posts = 0;
    eng::NotificationCenter& centre = eng::NotificationCenter::getInstance();
    const std::vector<std::string> names = {"bigMoresGamesInfoRefresh", "settingMoresGamesInfoRefresh",
                                            "moresGamesInfoRefresh", "gamesInfoRefresh", "NetTimeDataInfoRefresh",
                                            "ShowAdInfoRefresh"};
    // The address of posts serves as the observer's identity, by which all six are removed at the
    // end.
    for (const std::string& name : names) centre.addObserver(&posts, name, [&posts](void*) { ++posts; });
    using Handler = void (*)(const eng::HttpResponse&);
    // The order matters: the first four keep their list on an empty reply and are checked by index
    // below, the last two are the value lists. It also matches the order of the names above.
    const std::vector<std::pair<Handler, std::vector<GameInfo>*>> handlers = {
        {HttpHelper::onBigMoresGamesInfoRequestCompleted, &HttpHelper::BigMoresGamesInfo},
        {HttpHelper::onSettingMoresGamesInfoRequestCompleted, &HttpHelper::SettingMoresGamesInfo},
        {HttpHelper::onMoresGamesInfoRequestCompleted, &HttpHelper::MoresGamesInfo},
        {HttpHelper::onGamesInfoRequestCompleted, &HttpHelper::GamesInfo},
        {HttpHelper::onNetTimeDataInfoRequestCompleted, &HttpHelper::NetTimeDataInfo},
        {HttpHelper::onShowAdInfoRequestCompleted, &HttpHelper::ShowADInfo},
    };
    // One old entry in each list makes a size of 1 mean that the list was kept.
    for (auto& [handler, list] : handlers) *list = {kOld};
    // The flag is left at its default, which must mean failure. The body holds usable tokens, so a
    // handler that ignored the flag would be noticed.
    eng::HttpResponse failed;
    failed.body = "a\tb\n";
    for (auto& [handler, list] : handlers) handler(failed);
    EXPECT_EQ(posts, 0);
    for (auto& [handler, list] : handlers) EXPECT_EQ(list->size(), 1u);
    eng::HttpResponse empty;
    empty.succeed = true;
    for (auto& [handler, list] : handlers) handler(empty);
    EXPECT_EQ(posts, 6);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(handlers[i].second->size(), 1u) << names[i];
    EXPECT_TRUE(HttpHelper::NetTimeDataInfo.empty());
    EXPECT_TRUE(HttpHelper::ShowADInfo.empty());
    // The callbacks hold a reference to the local counter, so they must be gone before it is; a
    // later post would otherwise write to a dead variable.
    centre.removeAllObservers(&posts);
}

TEST_F(HttpHelperReplies, TheServerSettingIsAnHttpOrHttpsAddress) {
    // Read before any row sets a value, so this is the result for a missing setting.
    EXPECT_EQ(HttpHelper::serverAddress(), "");
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"127.0.0.1:8765", "http://127.0.0.1:8765"},
        {"http://127.0.0.1:8765/", "http://127.0.0.1:8765"},
        {"HTTPS://promo.example/base", "HTTPS://promo.example/base"},
        {"ftp://promo.example", ""},
        {"file:///etc", ""},
    };
    for (const auto& [value, want] : cases) {
        // The last argument makes setenv replace the value left by the row before.
        setenv(kSetting, value, 1);
        EXPECT_EQ(HttpHelper::serverAddress(), want) << value;
    }
}

// Unset, not a single request leaves, whatever asks for one.
TEST_F(HttpHelperReplies, WithoutTheSettingNothingIsRequested) {
    HttpHelper::sendBigMoresGamesInfoRequest();
    HttpHelper::sendSettingMoresGamesInfoRequest();
    HttpHelper::sendMoresGamesInfoRequest();
    HttpHelper::sendGamesInfoRequest();
    HttpHelper::sendNetTimeDataInfoRequest(162);
    HttpHelper::sendShowAdInfoRequest(162, "en");
    // Counted after all six calls, so a request queued by any one of them shows up here.
    EXPECT_EQ(eng::HttpClient::getInstance().pending(), 0u);
}

TEST(HttpHelperNames, OnlyPlainShortNamesArePictureNames) {
    for (const char* good : {"57.jpg", "v135.jpg", "a-b_c.PNG", ".hidden", "x"}) EXPECT_TRUE(isSafePictureName(good)) << good;
    // The explicit length keeps the zero byte inside the string; without it the text would end
    // after "a", which is a good name.
    const std::string nul("a\0b.png", 7);
    for (const std::string& bad : {std::string(""), std::string("."), std::string(".."), std::string("a\\b.png"),
                                   std::string("a/b"), nul, std::string("%n%s.png"), std::string(65, 'a'),
                                   std::string("caf\xc3\xa9.png"), std::string("a b.png")})
        EXPECT_FALSE(isSafePictureName(bad)) << bad;
    // The name is what follows the last slash, or the whole text if there is none. An address that
    // ends in a slash has no name and gives an empty string.
    EXPECT_EQ(pictureFileName(GameInfo{"", "http://h/p/57.jpg", "", "", ""}), "57.jpg");
    EXPECT_EQ(pictureFileName(GameInfo{"", "57.jpg", "", "", ""}), "57.jpg");
    EXPECT_EQ(pictureFileName(GameInfo{"", "http://h/p/", "", "", ""}), "");
    // The stem ends at the first dot, not the last, so "57.b.jpg" gives "57" and not "57.b".
    EXPECT_EQ(pictureStem("57.b.jpg"), "57");
    EXPECT_EQ(pictureStem("57"), "57");
}

TEST(HttpHelperNames, OnlyWebLinksAreOpened) {
    // The scheme may be in any case, and percent signs are allowed in a link although a picture
    // name may not hold them.
    for (const char* good : {"http://play.example/57", "HTTPS://play.example/x?a=%n%s"}) EXPECT_TRUE(isWebLink(good)) << good;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "%n%s", "", "httpx://a", "market://a"})
        EXPECT_FALSE(isWebLink(bad)) << bad;
    // A correct scheme does not help a link that contains a line break.
    EXPECT_FALSE(isWebLink("http://a/\r\nX: y"));
}

}  // namespace
