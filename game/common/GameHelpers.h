#pragma once
#include <string>

#include "engine/core/Vec2.h"

namespace eng {
class Animation;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace eng

int getIntSetting(const std::string& key, int defaultValue);
int getIntSettingOrZero(const std::string& key);
void setIntSetting(const std::string& key, int value);
void storeIntSetting(const std::string& key, int value);
bool getBoolSetting(const std::string& key, int defaultValue);
void setBoolSetting(const std::string& key, bool flag);

void sendStatistics(const std::string& name);
void playEffect(const std::string& name, int flag);
int getTimeStampSeconds();
int fillDistinctRandomValues(int* values, int count, int mod);

eng::Sprite* addSpriteByCenter(eng::Node* parent, const std::string& frameName, const eng::Vec2& position);
eng::SpriteFrame* getNumberedSpriteFrame(const std::string& prefix, int n);
eng::Animation* addAnimation(const std::string& prefix, int count, float delay, const std::string& name, int start);
