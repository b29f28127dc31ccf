// Generates the game's sounds from content/sounds/sounds.json:
//   sound_tool MANIFEST RES_DIR
// Every effect is written as NAME.wav and NAME.ogg (the effect player takes either form);
// each music entry is written to its file, in the format its extension names.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/common/ToolFiles.h"
#include "tools/sounds/AudioWriters.h"
#include "tools/sounds/Synth.h"

using nlohmann::json;

namespace {

// Fills `s` from one manifest entry; keys left out get the same defaults that SoundRecipe
// declares. The keys are checked before the values are read, so a misspelt "lenght" stops the run
// and does not quietly fall back to 0.2 s.
bool readRecipe(const json& j, SoundRecipe& s, std::string& error) {
    // Also lists keys that this function does not read: "name" and "file" are taken by makeOne,
    // and "use" is only let through.
    static const std::set<std::string> keys = {"name", "file", "use", "voice", "pitch", "pitch2",
                                               "length", "gain", "beat", "notes"};
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!keys.count(it.key())) {
            error = "unknown key \"" + it.key() + "\"";
            return false;
        }
    }
    s.voice = j.value("voice", "");
    s.pitch = j.value("pitch", 440.0);
    s.pitch2 = j.value("pitch2", 0.0);
    s.length = j.value("length", 0.2);
    s.gain = j.value("gain", 0.3);
    s.beat = j.value("beat", 0.25);
    s.notes = j.value("notes", std::vector<double>{});
    // The upper ends are allowed and the lower ones are not: 60 s and a gain of 1 pass, while 0
    // fails for both.
    if (s.length <= 0 || s.length > 60 || s.gain <= 0 || s.gain > 1) {
        error = "\"length\" must be 0 to 60 s and \"gain\" 0 to 1";
        return false;
    }
    return true;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool writeAs(const std::string& path, const std::vector<float>& samples, std::string& error) {
    // The match is case-sensitive, so "a.WAV" counts as an unknown extension; the message below
    // covers that and a failed write alike.
    bool ok = endsWith(path, ".wav") ? AudioWriters::writeWav(path, samples)
            : endsWith(path, ".ogg") ? AudioWriters::writeOgg(path, samples)
            : endsWith(path, ".mp3") ? AudioWriters::writeMp3(path, samples) : false;
    if (!ok) {
        error = "cannot write " + path + " (the extension must be .wav, .ogg or .mp3)";
    }
    return ok;
}

bool makeOne(const json& j, const std::string& res, bool effect, std::string& error) {
    SoundRecipe recipe;
    std::vector<float> samples;
    std::string name = j.value(effect ? "name" : "file", "");
    if (name.empty()) {
        error = effect ? "an effect needs a \"name\"" : "a music entry needs a \"file\"";
        return false;
    }
    // render gives no message of its own, so an empty `error` here means that the recipe was read
    // and the voice was unknown. This needs `error` to be empty on entry, which holds because main
    // stops at the first failure.
    if (!readRecipe(j, recipe, error) || !Synth::render(recipe, samples)) {
        error = name + ": " + (error.empty() ? "unknown voice \"" + recipe.voice + "\"" : error);
        return false;
    }
    if (!effect) {
        return writeAs(res + "/" + name, samples, error);
    }
    return writeAs(res + "/" + name + ".wav", samples, error) && writeAs(res + "/" + name + ".ogg", samples, error);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MANIFEST RES_DIR\n", argv[0]);
        return 2;
    }
    std::string bytes, error;
    json root;
    // When the read fails `root` stays null, which is no object, so the check below catches an
    // unreadable file as well as bad JSON.
    if (ToolFiles::read(argv[1], bytes)) {
        root = json::parse(bytes, nullptr, false);
    }
    if (root.is_discarded() || !root.is_object()) {
        std::fprintf(stderr, "error: %s: cannot read it as a JSON object\n", argv[1]);
        return 1;
    }
    for (const char* group : {"effects", "music"}) {
        // A group missing from the manifest counts as an empty list.
        for (const json& j : root.value(group, json::array())) {
            if (!makeOne(j, argv[2], std::string(group) == "effects", error)) {
                std::fprintf(stderr, "error: %s: %s\n", argv[1], error.c_str());
                return 1;
            }
        }
    }
    return 0;
}
