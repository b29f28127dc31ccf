/*
 * Decodes the game's shipped effects and music with SDL_mixer, taking the names from the
 * sounds.json manifest and the files from the built res folder. The fixture opens audio before a
 * file is loaded, because Mix_LoadWAV converts samples to the open device's format.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {
const std::string kRes = QUILLON_BINARY_DIR "/res";

class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // No sound card is needed to decode; keep a driver the caller chose.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        std::ifstream in(QUILLON_SOURCE_DIR "/content/sounds/sounds.json");
        manifest = nlohmann::json::parse(in);
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    nlohmann::json manifest;
};
}  // namespace

TEST_F(SoundFiles, EveryEffectDecodesInBothForms) {
    // A missing or empty list fails here; otherwise the loop below would pass without decoding a
    // file.
    ASSERT_FALSE(manifest["effects"].empty());
    for (const auto& e : manifest["effects"]) {
        for (const char* ext : {".wav", ".ogg"}) {
            std::string path = kRes + "/" + e["name"].get<std::string>() + ext;
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            ASSERT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
            // The length is in bytes of the opened format: at 4 bytes per stereo 16-bit frame,
            // 1000 bytes are 250 frames, under 6 ms.
            EXPECT_GT(chunk->alen, 1000u) << path;
            Mix_FreeChunk(chunk);
        }
    }
}

TEST_F(SoundFiles, MusicDecodes) {
    for (const auto& m : manifest["music"]) {
        std::string path = kRes + "/" + m["file"].get<std::string>();
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        // A failure here lets the loop go on, so one run names each broken track.
        EXPECT_NE(music, nullptr) << path << ": " << Mix_GetError();
        if (music) Mix_FreeMusic(music);
    }
}
