#pragma once
#include <algorithm>
#include <string>

namespace eng {

// Effects and one background track. Effect ids start at 1; 0 means nothing is playing.
// Volumes run from 0 to 1 and are clamped to that range. Paths are used as given.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual unsigned playEffect(const std::string& path, bool loop = false) = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;

    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isMusicPlaying() const = 0;

    virtual void setEffectsVolume(float volume) = 0;
    virtual float effectsVolume() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual float musicVolume() const = 0;

protected:
    // NaN counts as silence.
    static float clampVolume(float volume) { return volume >= 0 ? std::min(volume, 1.0f) : 0.0f; }
};

}  // namespace eng
