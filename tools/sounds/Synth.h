#pragma once
#include <string>
#include <vector>

// What one sound is made of. Voices:
//   tone      a sine gliding from pitch to pitch2
//   buzz      a soft square wave gliding from pitch to pitch2
//   noise     a noise burst, low-passed at `pitch` Hz
//   arpeggio  the `notes` (Hz) one after another, each a short tone
//   tune      a looping melody: `notes` are MIDI note numbers (0 = rest), one per `beat` seconds,
//             over a soft bass on the first note of every four
struct SoundRecipe {
    std::string voice;
    double pitch = 440;
    double pitch2 = 0;     // 0: same as pitch
    double length = 0.2;   // seconds
    double gain = 0.3;     // peak level; effects stay quiet
    double beat = 0.25;
    std::vector<double> notes;
};

// Renders mono float samples in [-1, 1].
class Synth {
public:
    static constexpr int kSampleRate = 44100;
    // False for an unknown voice.
    static bool render(const SoundRecipe& recipe, std::vector<float>& samples);

private:
    static void tone(const SoundRecipe& s, double from, double to, double start, double length,
                     bool square, std::vector<float>& out);
    static void noise(const SoundRecipe& s, std::vector<float>& out);
    static void tune(const SoundRecipe& s, std::vector<float>& out);
};
