/*
 * Runs SdlMixerAudio against real SDL_mixer, with the device chosen through SDL_AUDIODRIVER. The
 * fixture writes a short valid tone and a damaged file into a temporary directory and puts the
 * driver setting back at the end. Each test sets the driver and starts capturing the log before it
 * constructs the audio object, because the device is opened during construction. Failures are
 * expected to show as log lines and id 0, not as errors.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/LogCapture.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// WAV stores numbers low byte first; splitting by shifts gives that order on any host. 0x5622 is
// written as 22 56.
void put16(std::ofstream& out, std::uint16_t v) {
    char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A tenth of a second of a 440 Hz tone, 16-bit mono PCM.
void writeTone(const fs::path& path) {
    constexpr std::uint32_t kRate = 22050;
    constexpr std::uint32_t kSamples = kRate / 10;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own tag and size field: 36 bytes of remaining header plus 2205
    // samples of 2 bytes give 4446.
    put32(out, 36 + kSamples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    // Bytes per second, then bytes per sample frame, then bits per sample. They must agree with
    // 16-bit mono: 22050 * 2 = 44100.
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, kSamples * 2);
    for (std::uint32_t i = 0; i < kSamples; ++i) {
        double s = std::sin(2 * M_PI * 440 * i / kRate);
        // Goes through int16_t because converting a negative double straight to an unsigned type
        // is undefined. The factor 8000 stays well inside the 16-bit range.
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 8000)));
    }
}

class SdlMixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        savedDriver = driver ? driver : "";
        // The process id keeps test processes running side by side out of each other's files.
        dir = fs::temp_directory_path() / ("quillon-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        tone = (dir / "tone.wav").string();
        writeTone(tone);
        damaged = (dir / "damaged.wav").string();
        std::ofstream(damaged, std::ios::binary) << "RIFF not really a wave file";
    }
    void TearDown() override {
        setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
        fs::remove_all(dir);
    }

    std::string savedDriver;
    fs::path dir;
    std::string tone;
    std::string damaged;
};

TEST_F(SdlMixerAudioTest, DummyDevicePlaysEffectsAndMusic) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::LogCapture log;
    SdlMixerAudio audio;
    if (!audio.isOpen()) {
        // Allowed to fail, but only with a log line and silence.
        EXPECT_FALSE(log.lines().empty());
        EXPECT_EQ(audio.playEffect(tone, false), 0u);
        return;
    }
    audio.preloadEffect(tone);
    // Both effects loop, because the tone lasts a tenth of a second and could otherwise end before
    // the channels are counted.
    unsigned first = audio.playEffect(tone, true);
    unsigned second = audio.playEffect(tone, true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, first);
    // Mix_Playing(-1) counts the playing channels across the whole mixer.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // A used id must not stop whatever plays now, even if a channel is shared or reused.
    audio.stopEffect(first);  // already stopped: the other one plays on
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);

    audio.playBackgroundMusic(tone, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(log.count({"cannot load"}) + log.count({"cannot play"}), 0u);
}

TEST_F(SdlMixerAudioTest, UnreadableFilesAreALogLineOnceAndSilence) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::LogCapture log;
    SdlMixerAudio audio;
    if (!audio.isOpen()) {
        GTEST_SKIP() << "no dummy audio device";
    }
    std::string missing = (dir / "missing.wav").string();
    for (const std::string& path : {missing, damaged}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(audio.playEffect(path, false), 0u);
        // The second try must fail in silence too: the count below stays at 1 for each path, so a
        // sound asked for again and again cannot flood the log.
        EXPECT_EQ(audio.playEffect(path, false), 0u);
        EXPECT_EQ(log.count({"cannot load effect", path}), 1u);
    }
    audio.playBackgroundMusic(missing, true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(log.count({"cannot load music", missing}), 1u);
    // A good file still plays after the bad ones.
    EXPECT_NE(audio.playEffect(tone, false), 0u);
}

TEST_F(SdlMixerAudioTest, NoAudioDeviceIsALogLineNotAnError) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    test::LogCapture log;
    SdlMixerAudio audio;
    EXPECT_FALSE(audio.isOpen());
    EXPECT_TRUE(log.contains("audio:"));
    // Without a device every call has to be harmless: plays give id 0, stopping an id never handed
    // out does nothing, and the volume is still remembered.
    EXPECT_EQ(audio.playEffect(tone, true), 0u);
    audio.preloadEffect(tone);
    audio.stopEffect(1);
    audio.playBackgroundMusic(tone, true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.5f);
}

}  // namespace
}  // namespace eng
