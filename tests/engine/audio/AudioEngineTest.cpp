/*
 * Tests the silent NullAudio backend and the AudioEngine that forwards to whichever backend is
 * installed. NullAudio keeps a bounded list of requests plus the music and volume state, and the
 * tests compare both with the calls made. The engine test keeps a pointer to an installed
 * NullAudio to see what arrives there.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/NullAudio.h"

namespace eng {
namespace {

using Kind = NullAudio::Request::Kind;

TEST(NullAudio, RecordsEveryRequestInOrder) {
    NullAudio audio;
    // Calling through the base class makes the left-out loop argument take the interface's
    // default, which the first expected entry shows to be false.
    AudioBackend& backend = audio;
    unsigned first = backend.playEffect("dh_sax_worse.wav");
    unsigned second = backend.playEffect("loop.ogg", true);
    backend.preloadEffect("pre.wav");
    backend.stopEffect(first);
    backend.stopAllEffects();
    backend.playBackgroundMusic("map.ogg", true);
    backend.pauseBackgroundMusic();
    backend.resumeBackgroundMusic();
    backend.stopBackgroundMusic();
    backend.setEffectsVolume(0.5f);
    backend.setMusicVolume(0.25f);

    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    // Only started effects get a new id, counting from 1; a stop request carries the id it was
    // given. Fields left out here take Request's defaults.
    std::vector<NullAudio::Request> expected = {
        {Kind::PlayEffect, "dh_sax_worse.wav", false, 1},
        {Kind::PlayEffect, "loop.ogg", true, 2},
        {Kind::PreloadEffect, "pre.wav"},
        {Kind::StopEffect, "", false, 1},
        {Kind::StopAllEffects},
        {Kind::PlayMusic, "map.ogg", true},
        {Kind::PauseMusic},
        {Kind::ResumeMusic},
        {Kind::StopMusic},
        {Kind::EffectsVolume, "", false, 0, 0.5f},
        {Kind::MusicVolume, "", false, 0, 0.25f},
    };
    EXPECT_EQ(audio.requests(), expected);
}

TEST(NullAudio, AnEndlessRunKeepsOnlyTheLatestRequests) {
    NullAudio audio;
    const unsigned played = 3 * NullAudio::kMaxKept + 7;
    for (unsigned i = 1; i <= played; ++i) audio.playEffect("e.wav", false);
    ASSERT_LE(audio.requests().size(), NullAudio::kMaxKept);
    ASSERT_GE(audio.requests().size(), NullAudio::kMaxKept / 2);
    EXPECT_EQ(audio.requests().back().id, played);
    // Ids run without gaps, so the oldest one kept follows from the size: with 10 kept out of 100
    // it would be 100 - 10 + 1 = 91. This shows that old entries are dropped from the front only.
    EXPECT_EQ(audio.requests().front().id, played - audio.requests().size() + 1);
}

TEST(NullAudio, KeepsTheMusicStateARealBackendWouldReport) {
    NullAudio audio;
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeBackgroundMusic();  // nothing loaded: nothing to resume
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playBackgroundMusic("map.ogg", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST(NullAudio, VolumesAreClampedButRecordedAsAsked) {
    NullAudio audio;
    // NAN fails every ordering comparison, so a plain min and max may let it through. It has to
    // end as 0, not as an undefined volume.
    const std::pair<float, float> cases[] = {{-1.0f, 0.0f}, {2.0f, 1.0f}, {NAN, 0.0f}, {0.3f, 0.3f}};
    for (auto [asked, kept] : cases) {
        audio.setEffectsVolume(asked);
        audio.setMusicVolume(asked);
        EXPECT_FLOAT_EQ(audio.effectsVolume(), kept);
        EXPECT_FLOAT_EQ(audio.musicVolume(), kept);
    }
}

TEST(AudioEngine, ForwardsToTheInstalledBackendAndFallsBackToNull) {
    AudioEngine engine;
    ASSERT_NE(dynamic_cast<NullAudio*>(&engine.backend()), nullptr);

    auto owned = std::make_unique<NullAudio>();
    // Taken before the move, since owned is null afterwards. The engine then owns the object, so
    // recorder is good only until the next setBackend.
    NullAudio* recorder = owned.get();
    engine.setBackend(std::move(owned));
    EXPECT_EQ(engine.playEffect("a.wav"), 1u);
    engine.playBackgroundMusic("m.ogg", false);
    engine.setMusicVolume(0.5f);
    EXPECT_TRUE(engine.isMusicPlaying());
    EXPECT_FLOAT_EQ(engine.musicVolume(), 0.5f);
    // Two plays and one volume change: asking for the state adds no request.
    ASSERT_EQ(recorder->requests().size(), 3u);
    EXPECT_EQ(recorder->requests()[0], (NullAudio::Request{Kind::PlayEffect, "a.wav", false, 1}));

    // Null brings back a silent backend in place of no backend. Music was playing on the replaced
    // one, so the last check also shows that its state is not carried over.
    engine.setBackend(nullptr);
    EXPECT_NE(dynamic_cast<NullAudio*>(&engine.backend()), nullptr);
    EXPECT_FALSE(engine.isMusicPlaying());
}

}  // namespace
}  // namespace eng
