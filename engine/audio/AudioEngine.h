#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

// The game's one way to sound: forwards to the installed backend (a NullAudio until another is
// set). Main thread only.
class AudioEngine {
public:
    static AudioEngine& getInstance();

    AudioEngine();
    // Null installs a NullAudio; the previous backend is shut down here.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    unsigned playEffect(const std::string& path, bool loop = false);
    void preloadEffect(const std::string& path);
    void stopEffect(unsigned id);
    void stopAllEffects();

    void playBackgroundMusic(const std::string& path, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isMusicPlaying() const;

    void setEffectsVolume(float volume);
    float effectsVolume() const;
    void setMusicVolume(float volume);
    float musicVolume() const;

private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace eng
