/*
 * Turns server replies into the static lists that the rest of the game reads. A send method passes
 * its path and completion method to sendList; the completion method then picks a token mode, a
 * reader and a target list and leaves the work to handleReply. Mode and reader must fit each
 * other, because the readers for pairs and five-text records go purely by token position. The
 * notification carries no data: listeners read the static list, which is filled before the post.
 * The free functions at the end judge picture names and links.
 */
#include "game/promo/HttpHelper.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>

#include "engine/net/HttpClient.h"
#include "engine/net/NotificationCenter.h"
#include "engine/platform/Log.h"

std::vector<GameInfo> HttpHelper::GamesInfo;
std::vector<GameInfo> HttpHelper::MoresGamesInfo;
std::vector<GameInfo> HttpHelper::BigMoresGamesInfo;
std::vector<GameInfo> HttpHelper::SettingMoresGamesInfo;
std::vector<GameInfo> HttpHelper::ShowADInfo;
std::vector<GameInfo> HttpHelper::NetTimeDataInfo;
long HttpHelper::connectTimeoutMs = 5000;
long HttpHelper::totalTimeoutMs = 15000;

namespace {
constexpr const char* kServerSetting = "QUILLON_PROMO_SERVER";
constexpr const char* kListTag = "GET test";

// The detour through unsigned char matters: std::tolower is undefined for negative values other
// than EOF, and a plain char above 127 can be negative.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// path is ours, never server text: nothing in it needs escaping.
void sendList(const std::string& path, std::function<void(const eng::HttpResponse&)> onComplete) {
    // The setting is looked up anew for each request. When it yields no address, onComplete is
    // dropped without being called, so no notification follows either.
    const std::string server = HttpHelper::serverAddress();
    if (server.empty()) {
        return;
    }
    eng::HttpRequest request;
    request.url = server + path;
    request.tag = kListTag;
    request.connectTimeoutMs = HttpHelper::connectTimeoutMs;
    request.totalTimeoutMs = HttpHelper::totalTimeoutMs;
    request.maxReplyBytes = HttpHelper::kMaxListReplyBytes;
    request.onComplete = std::move(onComplete);
    eng::HttpClient::getInstance().send(std::move(request));
}

using Reader = void (*)(const std::vector<std::string>&, std::vector<GameInfo>&);

// Common end of the six requests. A failed transfer leaves the old list in place and posts
// nothing, so listeners can't tell failure from a slow reply. A successful one posts even when the
// reader found too few tokens and kept the old list, so a refresh doesn't prove that the list
// changed.
void handleReply(const eng::HttpResponse& response, HttpHelper::TokenMode mode, Reader reader,
                 std::vector<GameInfo>& list, const char* notification) {
    if (!response.succeed) {
        return;
    }
    reader(HttpHelper::splitReplyTokens(response.body, mode), list);
    eng::NotificationCenter::getInstance().postNotification(notification);
}
}  // namespace

std::string HttpHelper::serverAddress() {
    const char* value = std::getenv(kServerSetting);
    if (!value || !*value) {
        return "";
    }
    std::string server = value;
    // Paths begin with '/', so trailing slashes go first: "host//" becomes "host" and then gains
    // the http scheme below.
    while (!server.empty() && server.back() == '/') {
        server.pop_back();
    }
    if (server.find("://") == std::string::npos) {
        server = "http://" + server;
    }
    if (!isWebLink(server)) {
        eng::log("promo: %s is not an http or https address; nothing is requested", kServerSetting);
        return "";
    }
    return server;
}

void HttpHelper::sendBigMoresGamesInfoRequest() {
    sendList("/newgame/bigad.php?id=0&lang=en", onBigMoresGamesInfoRequestCompleted);
}

void HttpHelper::sendSettingMoresGamesInfoRequest() {
    sendList("/left_ad/left_ad.php?id=1&lang=en", onSettingMoresGamesInfoRequestCompleted);
}

void HttpHelper::sendMoresGamesInfoRequest() {
    sendList("/ad/new_more/new_more.php?id=0&lang=zh", onMoresGamesInfoRequestCompleted);
}

void HttpHelper::sendGamesInfoRequest() {
    sendList("/ad/get_games_from_quorvex.php?id=0&lang=zh", onGamesInfoRequestCompleted);
}

void HttpHelper::sendNetTimeDataInfoRequest(int package) {
    sendList("/game_config/get_config.php?package=" + std::to_string(package), onNetTimeDataInfoRequestCompleted);
}

// The language code is ours (a table of codes); only letters, digits, '-' and '_' pass, so it
// cannot add to the query.
void HttpHelper::sendShowAdInfoRequest(int package, const std::string& language) {
    // Refused characters are dropped one by one rather than failing the request: "pt_BR&id" is
    // sent as "pt_BRid", and a text with no allowed character gives an empty code.
    std::string code;
    for (char c : language) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') {
            code += c;
        }
    }
    sendList("/ad/get_ad_config.php?package=" + std::to_string(package) + "&lang=" + code,
             onShowAdInfoRequestCompleted);
}

void HttpHelper::onBigMoresGamesInfoRequestCompleted(const eng::HttpResponse& response) {
    handleReply(response, TokenMode::TabLineStar, readLinkPicturePairs, BigMoresGamesInfo, "bigMoresGamesInfoRefresh");
}

void HttpHelper::onSettingMoresGamesInfoRequestCompleted(const eng::HttpResponse& response) {
    handleReply(response, TokenMode::TabLineStar, readLinkPicturePairs, SettingMoresGamesInfo,
                "settingMoresGamesInfoRefresh");
}

void HttpHelper::onMoresGamesInfoRequestCompleted(const eng::HttpResponse& response) {
    // These records hold the picture before the link, the reverse of the other two pair lists,
    // hence a reader of its own.
    handleReply(response, TokenMode::StarAfterEightBytes, readPictureLinkPairs, MoresGamesInfo,
                "moresGamesInfoRefresh");
}

void HttpHelper::onGamesInfoRequestCompleted(const eng::HttpResponse& response) {
    handleReply(response, TokenMode::StarAfterHeader, readFiveTextRecords, GamesInfo, "gamesInfoRefresh");
}

void HttpHelper::onNetTimeDataInfoRequestCompleted(const eng::HttpResponse& response) {
    handleReply(response, TokenMode::TabLineStar, readValueRecords, NetTimeDataInfo, "NetTimeDataInfoRefresh");
}

void HttpHelper::onShowAdInfoRequestCompleted(const eng::HttpResponse& response) {
    handleReply(response, TokenMode::TabLineStar, readValueRecords, ShowADInfo, "ShowAdInfoRefresh");
}

// Empty tokens are kept, since dropping one would shift the positions the readers rely on. The
// text after the last separator is a token too: in TabLineStar mode "a\tb\n" gives "a", "b" and
// "". A body no longer than the skipped bytes gives no tokens.
std::vector<std::string> HttpHelper::splitReplyTokens(const std::string& body, TokenMode mode) {
    std::vector<std::string> tokens;
    const std::size_t start = mode == TokenMode::StarAfterEightBytes ? 8 : 0;
    if (body.size() <= start) {
        return tokens;
    }
    bool headerPending = mode == TokenMode::StarAfterHeader;
    std::string current;
    for (std::size_t i = start; i < body.size(); ++i) {
        const char c = body[i];
        const bool separator = c == '*' || (mode == TokenMode::TabLineStar && (c == '\t' || c == '\n'));
        if (!separator) {
            current += c;
            continue;
        }
        // The first '*' ends the header, whose text is cleared below instead of stored: "12*a*b"
        // gives "a" and "b". Without a '*' in the body, the whole text comes out as the single
        // token.
        if (headerPending) {
            headerPending = false;
        } else {
            tokens.push_back(std::move(current));
        }
        current.clear();
    }
    tokens.push_back(std::move(current));
    return tokens;
}

// Fewer than two tokens keep the old list; from two on it is replaced, possibly by an empty one.
void HttpHelper::readLinkPicturePairs(const std::vector<std::string>& tokens, std::vector<GameInfo>& list) {
    if (tokens.size() < 2) {
        return;
    }
    list.clear();
    // A pair counts only when another token follows it, such as the empty one after a closing
    // separator. Five tokens give two pairs (5 > 2, 5 > 4), four give one, and two give none.
    for (std::size_t k = 0; tokens.size() > 2 * k + 2; ++k) {
        const std::string& link = tokens[2 * k];
        const std::string& picture = tokens[2 * k + 1];
        if (link.empty() || picture.empty()) {
            continue;
        }
        GameInfo info;
        info.linkUrl = link;
        info.pictureUrl = picture;
        list.push_back(std::move(info));
    }
}

// Same bounds as readLinkPicturePairs, but a pair with an empty half is kept, so record k always
// comes from tokens 2k and 2k+1.
void HttpHelper::readPictureLinkPairs(const std::vector<std::string>& tokens, std::vector<GameInfo>& list) {
    if (tokens.size() < 2) {
        return;
    }
    list.clear();
    for (std::size_t k = 0; tokens.size() > 2 * k + 2; ++k) {
        GameInfo info;
        info.pictureUrl = tokens[2 * k];
        info.linkUrl = tokens[2 * k + 1];
        list.push_back(std::move(info));
    }
}

void HttpHelper::readFiveTextRecords(const std::vector<std::string>& tokens, std::vector<GameInfo>& list) {
    if (tokens.size() < 5) {
        return;
    }
    list.clear();
    // No token has to follow the last record here: 10 tokens give two records, and 11 also give
    // two, the leftover being ignored.
    for (std::size_t k = 0; tokens.size() >= 5 * k + 5; ++k) {
        GameInfo info;
        info.leadText = tokens[5 * k];
        info.pictureUrl = tokens[5 * k + 1];
        info.linkUrl = tokens[5 * k + 2];
        info.value = tokens[5 * k + 3];
        info.trailText = tokens[5 * k + 4];
        list.push_back(std::move(info));
    }
}

// Finds the last "true" or "false" by scanning backwards and keeps the values from there on; with
// neither word it starts at the first token. "x", "true", "5", "", "7" becomes "true", "5", "7".
// Unlike the other readers it clears the list even when there are no tokens.
void HttpHelper::readValueRecords(const std::vector<std::string>& tokens, std::vector<GameInfo>& list) {
    std::size_t from = 0;
    for (std::size_t i = tokens.size(); i-- > 0;) {
        if (tokens[i] == "true" || tokens[i] == "false") {
            from = i;
            break;
        }
    }
    list.clear();
    for (std::size_t i = from; i < tokens.size(); ++i) {
        // Skipping empty tokens means that a record's index is its place among the non-empty
        // values, not among the tokens.
        if (!tokens[i].empty()) {
            GameInfo info;
            info.value = tokens[i];
            list.push_back(std::move(info));
        }
    }
}

std::string pictureFileName(const GameInfo& info) {
    const std::size_t slash = info.pictureUrl.rfind('/');
    // A URL ending in '/' gives an empty name. A query stays part of the name, and its '?' then
    // makes isSafePictureName refuse it.
    return slash == std::string::npos ? info.pictureUrl : info.pictureUrl.substr(slash + 1);
}

// Without a '.' find returns npos and substr keeps the whole name.
std::string pictureStem(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

bool isSafePictureName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name == "." || name == "..") {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

bool isWebLink(const std::string& link) {
    const std::string head = lowered(link.substr(0, 8));
    const bool web = head.starts_with("http://") || head.starts_with("https://");
    // The explicit length 3 is needed: built from the literal alone, the string would end at its
    // leading NUL and be empty.
    return web && link.find_first_of(std::string("\0\r\n", 3)) == std::string::npos;
}
