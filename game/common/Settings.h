#pragma once
#include <string>

// Thin wrappers over the engine's key-value store: the only way the game reads and writes it
// outside UserData. An absent key reads as the given default. Every write is already on disk
// when it returns, so none of these flushes.
void setIntSetting(const std::string& key, int value);
// The same as setIntSetting; the player store and its daily keys use this name.
void storeIntSetting(const std::string& key, int value);
int getIntSetting(const std::string& key, int defaultValue);
int getIntSettingOrZero(const std::string& key);
// Whether the key was ever written.
bool hasSetting(const std::string& key);
void setBoolSetting(const std::string& key, bool value);
// A non-zero default counts as true.
bool getBoolSetting(const std::string& key, int defaultValue);
void setFloatSetting(const std::string& key, float value);
// The stored float (0 when absent) truncated toward zero.
int getFloatSettingAsInt(const std::string& key);
