#include "game/promo/HttpHelper.h"

std::vector<GameInfo> HttpHelper::GamesInfo;
std::vector<GameInfo> HttpHelper::MoresGamesInfo;
std::vector<GameInfo> HttpHelper::BigMoresGamesInfo;
std::vector<GameInfo> HttpHelper::SettingMoresGamesInfo;
std::vector<GameInfo> HttpHelper::ShowADInfo;
std::vector<GameInfo> HttpHelper::NetTimeDataInfo;
