/*
 * Checks that effects, popup sounds and music obey the stored settings at the moment they would
 * play. The audio double records what is requested, so the tests compare file names and don't
 * listen for sound. Popup sounds are delayed by a helper node under the popup, which ties them to
 * the popup's life.
 */
#include "game/common/Sound.h"

#include <gtest/gtest.h>

#include "game/common/GameEngineTest.h"
#include "game/common/Settings.h"

namespace {

using SoundTest = GameEngineTest;

TEST_F(SoundTest, EffectsFollowTheSoundSetting) {
    playEffect("dh_byt_fast", 0);  // "sound" absent: off
    setBoolSetting("sound", true);
    playEffect("dh_byt_fast", 0);
    playEffect("dh_byt_fast", 1);
    playEffect("dh_byt_fast", 2);
    playOggEffect("win");
    setBoolSetting("sound", false);
    playEffect("dh_sax_worse");
    playOggEffect("win");
    // Four of the seven calls are heard: the one before the setting exists and the two after it is
    // turned off are missing. The second argument picks the file type: 1 takes the .ogg, 0 and 2
    // the .wav.
    EXPECT_EQ(effectsPlayed(),
              (std::vector<std::string>{"dh_byt_fast.wav", "dh_byt_fast.ogg", "dh_byt_fast.wav", "win.ogg"}));
}

TEST_F(SoundTest, PopupSoundComesATenthOfASecondLater) {
    setBoolSetting("sound", true);
    eng::Node* popup = eng::Node::create();
    scene->addChild(popup);
    playPopupOpenSound(popup);
    // The child is the helper that waits; it is gone again once the sound has played.
    EXPECT_EQ(popup->getChildrenCount(), 1u);
    // At 60 frames a second the delay is 6 frames: 5 fall short of it, and 2 more pass it.
    runner.runFrames(5);
    EXPECT_TRUE(effectsPlayed().empty());
    runner.runFrames(2);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"dh_ino_borrow.ogg"}));
    EXPECT_EQ(popup->getChildrenCount(), 0u);
}

TEST_F(SoundTest, SilentPopupStillCleansUpAndARemovedPopupStaysSilent) {
    eng::Node* popup = eng::Node::create();
    scene->addChild(popup);
    // No sound setting is stored yet, so nothing plays, but the helper must still remove itself or
    // silent popups would gather children.
    playPopupCloseSound(popup);
    runner.runFrames(10);
    EXPECT_EQ(popup->getChildrenCount(), 0u);

    setBoolSetting("sound", true);
    playPopupCloseSound(popup);
    popup->removeFromParent();
    runner.runFrames(10);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(SoundTest, MusicFollowsTheMusicSetting) {
    setBoolSetting("music", true);
    playBackgroundMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    setBoolSetting("music", false);
    // With the setting off, the same call stops a track that is already running.
    playBackgroundMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
}

}  // namespace
