#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "game/promo/GameInfo.h"

namespace eng {
struct HttpResponse;
}

// The one client of the maker's server: six fire-and-forget GET requests whose replies are cut
// into tokens, read into the static lists and announced by name on the app-wide notification
// centre. The server's address is the setting QUILLON_PROMO_SERVER; without it nothing is
// requested and every list stays as it is.
class HttpHelper {
public:
    // How a reply body is cut into tokens.
    enum class TokenMode {
        TabLineStar,          // '\t', '\n' and '*' separate
        StarAfterEightBytes,  // '*' separates; the first 8 bytes are skipped
        StarAfterHeader,      // '*' separates; the text before the first '*' is dropped
    };

    static std::vector<GameInfo> GamesInfo;
    static std::vector<GameInfo> MoresGamesInfo;
    static std::vector<GameInfo> BigMoresGamesInfo;
    static std::vector<GameInfo> SettingMoresGamesInfo;
    static std::vector<GameInfo> ShowADInfo;
    static std::vector<GameInfo> NetTimeDataInfo;

    // No instance state: the accessor exists for callers that expect one.
    static HttpHelper* getInstance() { return nullptr; }

    static void sendBigMoresGamesInfoRequest();
    static void sendSettingMoresGamesInfoRequest();
    static void sendMoresGamesInfoRequest();
    static void sendGamesInfoRequest();
    static void sendNetTimeDataInfoRequest(int package);
    static void sendShowAdInfoRequest(int package, const std::string& language);

    static void onBigMoresGamesInfoRequestCompleted(const eng::HttpResponse& response);
    static void onSettingMoresGamesInfoRequestCompleted(const eng::HttpResponse& response);
    static void onMoresGamesInfoRequestCompleted(const eng::HttpResponse& response);
    static void onGamesInfoRequestCompleted(const eng::HttpResponse& response);
    static void onNetTimeDataInfoRequestCompleted(const eng::HttpResponse& response);
    static void onShowAdInfoRequestCompleted(const eng::HttpResponse& response);

    static std::vector<std::string> splitReplyTokens(const std::string& body, TokenMode mode);
    // The record readers; each decides whether the list is cleared at all.
    static void readLinkPicturePairs(const std::vector<std::string>& tokens, std::vector<GameInfo>& list);
    static void readPictureLinkPairs(const std::vector<std::string>& tokens, std::vector<GameInfo>& list);
    static void readFiveTextRecords(const std::vector<std::string>& tokens, std::vector<GameInfo>& list);
    static void readValueRecords(const std::vector<std::string>& tokens, std::vector<GameInfo>& list);

    // "http://host[:port]" from the setting, without a trailing '/'; "" when unset or not an
    // http or https address.
    static std::string serverAddress();

    // Replies larger than these fail: lists are small text, pictures a few hundred KiB.
    static constexpr std::size_t kMaxListReplyBytes = 256 * 1024;
    static constexpr std::size_t kMaxPictureReplyBytes = 2 * 1024 * 1024;
    // Connect and whole-transfer time-outs of every promotion request; tests shorten them.
    static long connectTimeoutMs;
    static long totalTimeoutMs;
};

// The picture file name of a record (after the last '/' of its picture URL, the whole text
// without one) and its stem (up to the first '.').
std::string pictureFileName(const GameInfo& info);
std::string pictureStem(const std::string& fileName);
// A name a cache file may have: 1 to 64 letters, digits, '.', '_' or '-', not "." or "..".
// Records whose picture name fails this have no picture: nothing is downloaded, tapped or
// counted for them.
bool isSafePictureName(const std::string& name);
// Links the game hands to the host: http and https only; anything else is dropped with a
// log line.
bool isWebLink(const std::string& link);
