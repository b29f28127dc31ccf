#pragma once
#include <string>

// The game's calls to the host application: static methods of its bridge class, looked up on
// every call. A host that lacks a method makes the call a no-op; no failure reaches the caller.
inline constexpr const char* JniBridgeClass = "quillon/CJni";
inline constexpr const char* kSiblingBridgeClass = "brimvale/CJni";

// Sends a message code, except that ad requests (9, 20, 22, 31, and 3 from level 3 on) are
// dropped once ads are removed, and the full-screen ad (3) becomes our own big promotion
// below level 3.
void sendJavaMessage(int code);
// From level 3 on; the argument is not used.
bool canShowAds(int unused);
void sendStatistics(const std::string& name);
void sendStatisticsNew(const std::string& name);
// The event "p<level>" once per level, remembered in the int key of that name.
void sendLevelStatisticOnce(int level);
void onEvent(const std::string& name, const std::string& value);
void onUse(const std::string& name, int n);
void onExchange(const std::string& name, int n);
void onReward(const std::string& name, int n);
void openURL(const std::string& link);
void setCurrentLevel(int level);
void sendGameMessage(int a, int b, int c, int d);
// The sibling app's int for the key; -1 when it cannot be asked.
int getJavaValue(int key);

// Hooks that other platforms fill; nothing to do here.
void iosButtonStub();
void iosShareStub();
void iosMoreGamesStub();
void prepareSceneSwitch();
