/*
 * Answers sound calls without a device, by logging each request and updating a few flags and
 * volumes. Requests are recorded as they were asked, while the getters report the resulting state,
 * so an asked volume of 1.5 is logged as 1.5 and read back as 1.
 */
#include "engine/audio/NullAudio.h"

namespace eng {

using Kind = NullAudio::Request::Kind;

void NullAudio::record(Request request) {
    // Halving at the bound keeps each request O(1) on average and the latest ones in order.
    if (requests_.size() >= kMaxKept) {
        // With 4096 kept, the oldest 2048 go, and the new request makes 2049.
        requests_.erase(requests_.begin(), requests_.begin() + kMaxKept / 2);
    }
    requests_.push_back(std::move(request));
}

unsigned NullAudio::playEffect(const std::string& path, bool loop) {
    // Incremented before use, so the first id is 1 and 0 stays free to mean nothing playing.
    record({Kind::PlayEffect, path, loop, ++lastId_});
    return lastId_;
}

void NullAudio::preloadEffect(const std::string& path) {
    record({Kind::PreloadEffect, path});
}

void NullAudio::stopEffect(unsigned id) { record({Kind::StopEffect, {}, false, id}); }

void NullAudio::stopAllEffects() { record({Kind::StopAllEffects}); }

void NullAudio::playBackgroundMusic(const std::string& path, bool loop) {
    record({Kind::PlayMusic, path, loop});
    musicLoaded_ = true;
    // New music starts unpaused even if the previous track was paused.
    musicPaused_ = false;
}

void NullAudio::stopBackgroundMusic() {
    record({Kind::StopMusic});
    musicLoaded_ = false;
    musicPaused_ = false;
}

void NullAudio::pauseBackgroundMusic() {
    record({Kind::PauseMusic});
    // Pausing with no music loaded is harmless: isMusicPlaying is false either way, and the next
    // play clears the flag.
    musicPaused_ = true;
}

void NullAudio::resumeBackgroundMusic() {
    record({Kind::ResumeMusic});
    musicPaused_ = false;
}

void NullAudio::setEffectsVolume(float volume) {
    record({Kind::EffectsVolume, {}, false, 0, volume});
    effectsVolume_ = clampVolume(volume);
}

void NullAudio::setMusicVolume(float volume) {
    record({Kind::MusicVolume, {}, false, 0, volume});
    musicVolume_ = clampVolume(volume);
}

}  // namespace eng
