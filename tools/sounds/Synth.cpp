/*
 * Renders a recipe into mono samples between -1 and 1. render sizes a silent buffer and picks the
 * voice; tone and noise then add to the buffer rather than overwrite it, so overlapping notes mix,
 * and the sum is clamped once at the end. Equal recipes give equal samples, as even the noise is
 * computed from a fixed seed.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace {
// Quick attack, then an exponential fall to silence at the end of the note.
double envelope(double t, double length) {
    const double attack = 0.005;
    if (t < attack) {
        return t / attack;
    }
    // Starts at 1 where the attack ends, so the two parts join without a step. The fall alone only
    // reaches about 0.018, so the tail takes the last 10 ms down to zero and avoids a click.
    double fall = std::exp(-4.0 * (t - attack) / std::max(length, 0.01));
    double tail = std::clamp((length - t) / 0.01, 0.0, 1.0);
    return fall * tail;
}

// Note 69 is 440 Hz and 12 steps double it: 81 gives 880, 45 gives 110.
double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}
}  // namespace

bool Synth::render(const SoundRecipe& s, std::vector<float>& out) {
    out.assign(static_cast<std::size_t>(s.length * kSampleRate), 0.0f);
    double to = s.pitch2 > 0 ? s.pitch2 : s.pitch;
    if (s.voice == "tone" || s.voice == "buzz") {
        tone(s, s.pitch, to, 0, s.length, s.voice == "buzz", out);
    } else if (s.voice == "noise") {
        noise(s, out);
    } else if (s.voice == "arpeggio" && !s.notes.empty()) {
        double step = s.length / static_cast<double>(s.notes.size());
        for (std::size_t i = 0; i < s.notes.size(); ++i) {
            // Notes here are in Hz, unlike those of a tune. Each rings for 2.5 steps over its
            // successors, cut at the sound's end: 4 notes in 1 s start 0.25 s apart and last up to
            // 0.625 s.
            tone(s, s.notes[i], s.notes[i], static_cast<double>(i) * step, std::min(step * 2.5, s.length - i * step), false, out);
        }
    } else if (s.voice == "tune" && !s.notes.empty()) {
        tune(s, out);
    } else {
        return false;
    }
    for (float& v : out) {
        v = std::clamp(v, -1.0f, 1.0f);
    }
    return true;
}

void Synth::tone(const SoundRecipe& s, double from, double to, double start, double length,
                 bool square, std::vector<float>& out) {
    double phase = 0;
    auto first = static_cast<std::size_t>(start * kSampleRate);
    auto count = static_cast<std::size_t>(length * kSampleRate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double hz = from + (to - from) * (t / length);
        // Phase is summed sample by sample because hz can glide; computing it from t and the
        // current hz would bend the sweep.
        phase += 2 * M_PI * hz / kSampleRate;
        // tanh flattens the sine's peaks into a soft-edged square.
        double wave = square ? std::tanh(3 * std::sin(phase)) * 0.6 : std::sin(phase);
        out[first + i] += static_cast<float>(s.gain * envelope(t, length) * wave);
    }
}

void Synth::noise(const SoundRecipe& s, std::vector<float>& out) {
    // A fixed generator keeps the files identical from build to build.
    unsigned state = 12345u + static_cast<unsigned>(s.pitch);
    // One-pole low-pass with the pitch as cutoff; at alpha 1 the noise passes unfiltered.
    double smooth = 0, alpha = std::clamp(2 * M_PI * s.pitch / kSampleRate, 0.001, 1.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        // Maps the upper 24 bits to the range from -1 up to, but not including, 1.
        double white = (state >> 8) / static_cast<double>(1 << 24) * 2 - 1;
        smooth += alpha * (white - smooth);
        double t = static_cast<double>(i) / kSampleRate;
        out[i] += static_cast<float>(s.gain * 2 * envelope(t, s.length) * smooth);
    }
}

void Synth::tune(const SoundRecipe& s, std::vector<float>& out) {
    SoundRecipe soft = s;
    // Repeats the notes until the length is filled. beat must be above zero for the loop to end.
    for (std::size_t i = 0; i * s.beat < s.length; ++i) {
        double note = s.notes[i % s.notes.size()];
        double start = static_cast<double>(i) * s.beat;
        if (note > 0) {
            soft.gain = s.gain;
            tone(soft, midiToHz(note), midiToHz(note), start, std::min(s.beat * 1.8, s.length - start), false, out);
        }
        // Every fourth beat adds a bass two octaves below the note, or note 45 under a rest, so 69
        // also gets 45.
        if (i % 4 == 0) {
            double bass = s.notes[i % s.notes.size()] > 0 ? s.notes[i % s.notes.size()] - 24 : 45;
            soft.gain = s.gain * 0.6;
            tone(soft, midiToHz(bass), midiToHz(bass), start, std::min(s.beat * 4, s.length - start), false, out);
        }
    }
}
