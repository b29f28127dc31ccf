#pragma once
#include <string>

namespace eng {
class Node;
}

// Every sound effect of the game goes through here and stays silent while the setting
// "sound" is off. The name is the asset base name, without extension.

// "<name>.wav", or "<name>.ogg" when flag is 1; once, not looped.
void playEffect(const std::string& name, int flag = 0);
// "<name>.ogg".
void playOggEffect(const std::string& name);
// 0.1 s after the call, on a carrier child of the popup (so removing the popup first
// silences it): the popup open / close sound.
void playPopupOpenSound(eng::Node* popup);
void playPopupCloseSound(eng::Node* popup);
// The looped background track while the setting "music" is on; otherwise stops it.
void playBackgroundMusic();
void stopBackgroundMusic();
void preloadEffect(const std::string& file);
void stopEffectById(unsigned id);

// The asset path the audio engine is given for a sound file.
std::string soundPath(const std::string& file);
