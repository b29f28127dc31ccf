/*
 * Plays effects and one music track through SDL_mixer. The constructor tries to open the device,
 * and open_ then decides whether later calls reach the mixer at all. An effect goes from its path
 * to a cached chunk and on to a free channel, with channelIds_ recording which id that channel
 * last received. Music is held separately, one loaded track at a time. Volumes are stored as 0 to
 * 1 and converted when handed to the mixer.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/platform/Log.h"

namespace eng {
namespace {
constexpr int kChannels = 16;

// Rounds to the nearest mixer step: with a maximum of 128, 0.5 becomes 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }
}  // namespace

SdlMixerAudio::SdlMixerAudio() {
    open_ = openDevice();
    if (open_) {
        // Sized by the number of channels the mixer really allocated; an entry of 0 means no
        // effect id is attached.
        channelIds_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
    }
}

bool SdlMixerAudio::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio device (%s); playing nothing", SDL_GetError());
        return false;
    }
    // Noted apart from open_, so the destructor also undoes the subsystem start when opening the
    // device fails afterwards.
    sdlAudioStarted_ = true;
    int wanted = MIX_INIT_OGG | MIX_INIT_MP3;
    // A missing decoder is only logged, since the other formats can still play.
    if ((Mix_Init(wanted) & wanted) != wanted) {
        log("audio: some formats cannot be decoded (%s)", Mix_GetError());
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: could not open the audio device (%s); playing nothing", Mix_GetError());
        return false;
    }
    return true;
}

SdlMixerAudio::~SdlMixerAudio() {
    if (open_) {
        // Channels are halted before their chunks are freed, and everything is freed before the
        // mixer closes. Here -1 stands for all channels.
        Mix_HaltChannel(-1);
        releaseMusic();
        for (auto& [path, chunk] : chunks_) {
            if (chunk) {
                Mix_FreeChunk(chunk);
            }
        }
        Mix_CloseAudio();
    }
    if (sdlAudioStarted_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mix_Chunk* SdlMixerAudio::chunkFor(const std::string& path) {
    auto cached = chunks_.find(path);
    if (cached != chunks_.end()) {
        return cached->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        log("audio: cannot load effect %s (%s)", path.c_str(), Mix_GetError());
    }
    // Null is stored as well, which is why the destructor and playEffect test the pointer.
    chunks_.emplace(path, chunk);
    return chunk;
}

unsigned SdlMixerAudio::playEffect(const std::string& path, bool loop) {
    if (!open_) {
        return 0;
    }
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) {
        return 0;
    }
    // The first -1 asks for any free channel. The last argument counts repeats: -1 is endless and
    // 0 plays once. With all 16 channels busy the call returns -1, and the new effect is dropped
    // rather than cutting off an older one.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= channelIds_.size()) {
        log("audio: no free channel for %s", path.c_str());
        return 0;
    }
    // The channel is known only once playing has begun, so its volume is set here.
    Mix_Volume(channel, mixerVolume(effectsVolume_));
    channelIds_[static_cast<size_t>(channel)] = ++lastId_;
    return lastId_;
}

void SdlMixerAudio::preloadEffect(const std::string& path) {
    if (open_) {
        chunkFor(path);
    }
}

// A channel reused by a later effect carries the later id, so a stale id stops nothing.
void SdlMixerAudio::stopEffect(unsigned id) {
    if (!open_ || id == 0) {
        return;
    }
    for (size_t channel = 0; channel < channelIds_.size(); ++channel) {
        // An effect that ended by itself keeps its id here until the channel is reused; stopping
        // it then halts a channel that is already silent.
        if (channelIds_[channel] == id) {
            Mix_HaltChannel(static_cast<int>(channel));
            channelIds_[channel] = 0;
        }
    }
}

void SdlMixerAudio::stopAllEffects() {
    if (open_) {
        Mix_HaltChannel(-1);
        channelIds_.assign(channelIds_.size(), 0);
    }
}

void SdlMixerAudio::releaseMusic() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicPath_.clear();
    }
}

void SdlMixerAudio::playBackgroundMusic(const std::string& path, bool loop) {
    if (!open_) {
        return;
    }
    // The same path reuses the loaded track and starts it again. After a failed load music_ stays
    // null, so unlike effects the next call tries the file again.
    if (!music_ || musicPath_ != path) {
        releaseMusic();
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) {
            log("audio: cannot load music %s (%s)", path.c_str(), Mix_GetError());
            return;
        }
        musicPath_ = path;
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    // Music counts plays, not repeats, so once is 1 here where it is 0 for an effect.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        log("audio: cannot play music %s (%s)", path.c_str(), Mix_GetError());
    }
}

void SdlMixerAudio::stopBackgroundMusic() {
    if (open_) {
        // The track stays loaded, so playing the same path again needs no new load.
        Mix_HaltMusic();
    }
}

void SdlMixerAudio::pauseBackgroundMusic() {
    if (open_) {
        Mix_PauseMusic();
    }
}

void SdlMixerAudio::resumeBackgroundMusic() {
    if (open_) {
        Mix_ResumeMusic();
    }
}

bool SdlMixerAudio::isMusicPlaying() const {
    // Mix_PlayingMusic also reports paused music as playing, hence the second test.
    return open_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlMixerAudio::setEffectsVolume(float volume) {
    // Stored even without a device, so the getter still returns what was set.
    effectsVolume_ = clampVolume(volume);
    if (open_) {
        Mix_Volume(-1, mixerVolume(effectsVolume_));
    }
}

void SdlMixerAudio::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    if (open_) {
        Mix_VolumeMusic(mixerVolume(musicVolume_));
    }
}

}  // namespace eng
