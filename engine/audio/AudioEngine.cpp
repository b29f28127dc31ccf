/*
 * Passes each sound call on to a single replaceable backend and keeps no sound state of its own.
 * Effect ids, volumes and music state therefore belong to the backend and are not carried over
 * when it is replaced. The calls use backend_ without a check, which relies on the constructor and
 * setBackend both leaving one installed.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/NullAudio.h"

namespace eng {

AudioEngine& AudioEngine::getInstance() {
    // Created on first use and destroyed at program exit. A backend that has to shut down sooner
    // is removed by calling setBackend with null.
    static AudioEngine instance;
    return instance;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<NullAudio>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The old backend goes first, so that two never hold the device at once.
    backend_.reset();
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudio>();
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
    return backend_->playEffect(path, loop);
}
void AudioEngine::preloadEffect(const std::string& path) { backend_->preloadEffect(path); }
void AudioEngine::stopEffect(unsigned id) { backend_->stopEffect(id); }
void AudioEngine::stopAllEffects() { backend_->stopAllEffects(); }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    backend_->playBackgroundMusic(path, loop);
}
void AudioEngine::stopBackgroundMusic() { backend_->stopBackgroundMusic(); }
void AudioEngine::pauseBackgroundMusic() { backend_->pauseBackgroundMusic(); }
void AudioEngine::resumeBackgroundMusic() { backend_->resumeBackgroundMusic(); }
bool AudioEngine::isMusicPlaying() const { return backend_->isMusicPlaying(); }

void AudioEngine::setEffectsVolume(float volume) { backend_->setEffectsVolume(volume); }
float AudioEngine::effectsVolume() const { return backend_->effectsVolume(); }
void AudioEngine::setMusicVolume(float volume) { backend_->setMusicVolume(volume); }
float AudioEngine::musicVolume() const { return backend_->musicVolume(); }

}  // namespace eng
