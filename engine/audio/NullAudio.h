#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// Plays nothing and records the requests, in order, for tests; the default backend. Only the
// latest kMaxKept are kept, so a long headless run does not grow. Keeps the music state a
// real backend would report.
class NullAudio : public AudioBackend {
public:
    static constexpr std::size_t kMaxKept = 4096;

    struct Request {
        enum class Kind {
            PlayEffect, PreloadEffect, StopEffect, StopAllEffects,
            PlayMusic, StopMusic, PauseMusic, ResumeMusic,
            EffectsVolume, MusicVolume,
        };
        Kind kind;
        std::string path{};
        bool loop = false;
        unsigned id = 0;      // the effect id returned or asked to stop
        float volume = 0.0f;  // as asked, before clamping
        bool operator==(const Request&) const = default;
    };

    unsigned playEffect(const std::string& path, bool loop) override;
    void preloadEffect(const std::string& path) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isMusicPlaying() const override { return musicLoaded_ && !musicPaused_; }

    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }
    void setMusicVolume(float volume) override;
    float musicVolume() const override { return musicVolume_; }

    const std::vector<Request>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

private:
    void record(Request request);

    std::vector<Request> requests_;
    unsigned lastId_ = 0;
    bool musicLoaded_ = false;
    bool musicPaused_ = false;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
};

}  // namespace eng
