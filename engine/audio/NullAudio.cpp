#include "engine/audio/NullAudio.h"

namespace eng {

using Kind = NullAudio::Request::Kind;

unsigned NullAudio::playEffect(const std::string& path, bool loop) {
    requests_.push_back({Kind::PlayEffect, path, loop, ++lastId_});
    return lastId_;
}

void NullAudio::preloadEffect(const std::string& path) {
    requests_.push_back({Kind::PreloadEffect, path});
}

void NullAudio::stopEffect(unsigned id) { requests_.push_back({Kind::StopEffect, {}, false, id}); }

void NullAudio::stopAllEffects() { requests_.push_back({Kind::StopAllEffects}); }

void NullAudio::playBackgroundMusic(const std::string& path, bool loop) {
    requests_.push_back({Kind::PlayMusic, path, loop});
    musicLoaded_ = true;
    musicPaused_ = false;
}

void NullAudio::stopBackgroundMusic() {
    requests_.push_back({Kind::StopMusic});
    musicLoaded_ = false;
    musicPaused_ = false;
}

void NullAudio::pauseBackgroundMusic() {
    requests_.push_back({Kind::PauseMusic});
    musicPaused_ = true;
}

void NullAudio::resumeBackgroundMusic() {
    requests_.push_back({Kind::ResumeMusic});
    musicPaused_ = false;
}

void NullAudio::setEffectsVolume(float volume) {
    requests_.push_back({Kind::EffectsVolume, {}, false, 0, volume});
    effectsVolume_ = clampVolume(volume);
}

void NullAudio::setMusicVolume(float volume) {
    requests_.push_back({Kind::MusicVolume, {}, false, 0, volume});
    musicVolume_ = clampVolume(volume);
}

}  // namespace eng
