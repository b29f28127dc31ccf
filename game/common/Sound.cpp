/*
 * Turns asset names into paths and passes them to the audio engine. Effects check the "sound"
 * setting at each call, so a change takes hold from the next effect on.
 */
#include "game/common/Sound.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Node.h"
#include "engine/storage/FileUtils.h"
#include "game/common/Settings.h"

namespace {

constexpr const char* kBackgroundMusic = "ai_shelf.mp3";

bool soundOn() { return getBoolSetting("sound", 0); }

void playPopupSoundLater(eng::Node* popup, const char* name) {
    if (!popup) {
        return;
    }
    // A carrier for each sound gives it its own timer, so an open and a close sound within 0.1 s
    // do not share one key on the popup.
    eng::Node* carrier = eng::Node::create();
    popup->addChild(carrier);
    carrier->scheduleOnce(
        [carrier, name](float) {
            // The name is kept as a bare pointer until now, so callers must pass string literals
            // or others that live as long.
            playEffect(name, 1);
            // Comes last, because the carrier may be gone afterwards.
            carrier->removeFromParent();
        },
        0.1f, "popup_sound");
}

}  // namespace

std::string soundPath(const std::string& file) {
    std::string full = eng::FileUtils::getInstance()->fullPathForFilename(file);
    // A file that cannot be resolved is passed on under its given name.
    return full.empty() ? file : full;
}

void playEffect(const std::string& name, int flag) {
    if (!soundOn()) {
        return;
    }
    eng::AudioEngine::getInstance().playEffect(soundPath(name + (flag == 1 ? ".ogg" : ".wav")), false);
}

void playOggEffect(const std::string& name) {
    if (!soundOn()) {
        return;
    }
    eng::AudioEngine::getInstance().playEffect(soundPath(name + ".ogg"), false);
}

void playPopupOpenSound(eng::Node* popup) { playPopupSoundLater(popup, "dh_ino_borrow"); }

void playPopupCloseSound(eng::Node* popup) { playPopupSoundLater(popup, "dh_byt_fast"); }

void playBackgroundMusic() {
    if (getBoolSetting("music", 0)) {
        eng::AudioEngine::getInstance().playBackgroundMusic(soundPath(kBackgroundMusic), true);
    } else {
        stopBackgroundMusic();
    }
}

void stopBackgroundMusic() { eng::AudioEngine::getInstance().stopBackgroundMusic(); }

void preloadEffect(const std::string& file) { eng::AudioEngine::getInstance().preloadEffect(soundPath(file)); }

void stopEffectById(unsigned id) { eng::AudioEngine::getInstance().stopEffect(id); }
