#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// SDL_mixer on the desktop: wav, and ogg and mp3 as far as the installed SDL_mixer decodes them.
// No audio device, or a file that cannot be read, is a log line and silence, never an error.
// Effects are cached by path for the life of the backend (a failed load too, so a bad file is
// reported once). Shut the backend down before SDL_Quit.
class SdlMixerAudio : public AudioBackend {
public:
    SdlMixerAudio();
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    // False when no device could be opened; every call is then silent.
    bool isOpen() const { return open_; }

    unsigned playEffect(const std::string& path, bool loop) override;
    void preloadEffect(const std::string& path) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isMusicPlaying() const override;

    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }
    void setMusicVolume(float volume) override;
    float musicVolume() const override { return musicVolume_; }

private:
    bool openDevice();
    Mix_Chunk* chunkFor(const std::string& path);
    void releaseMusic();

    bool sdlAudioStarted_ = false;
    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<unsigned> channelIds_;  // effect id now on each channel
    unsigned lastId_ = 0;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
};

}  // namespace eng
