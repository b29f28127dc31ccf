// Replies of the promotion server: the tokeniser in its three modes and every record reader,
// then what the panels derive from a record (picture name, stem, the name and link checks).
#include "FuzzInput.h"
#include "game/promo/HttpHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::quietLog();
    const std::string body = fuzzing::text(data, size);
    using Mode = HttpHelper::TokenMode;
    for (Mode mode : {Mode::TabLineStar, Mode::StarAfterEightBytes, Mode::StarAfterHeader}) {
        const std::vector<std::string> tokens = HttpHelper::splitReplyTokens(body, mode);
        std::vector<GameInfo> list(1);
        HttpHelper::readLinkPicturePairs(tokens, list);
        HttpHelper::readPictureLinkPairs(tokens, list);
        HttpHelper::readFiveTextRecords(tokens, list);
        HttpHelper::readValueRecords(tokens, list);
        for (const GameInfo& game : list) {
            const std::string name = pictureFileName(game);
            if (isSafePictureName(name) && name.find('/') != std::string::npos) __builtin_trap();
            (void)pictureStem(name);
            (void)isWebLink(game.linkUrl);
        }
    }
    return 0;
}
