#pragma once
#include <vector>

#include "game/promo/GameInfo.h"

// The lists filled from the maker's server, in reply order; empty until a reply arrives.
class HttpHelper {
public:
    static std::vector<GameInfo> GamesInfo;
    static std::vector<GameInfo> MoresGamesInfo;
    static std::vector<GameInfo> BigMoresGamesInfo;
    static std::vector<GameInfo> SettingMoresGamesInfo;
    static std::vector<GameInfo> ShowADInfo;
    static std::vector<GameInfo> NetTimeDataInfo;
};
