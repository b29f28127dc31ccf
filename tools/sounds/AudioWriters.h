#pragma once
#include <string>
#include <vector>

// Encoders for the three sound formats the game plays, mono at Synth::kSampleRate.
struct AudioWriters {
    static bool writeWav(const std::string& path, const std::vector<float>& samples);    // PCM 16-bit
    static bool writeOgg(const std::string& path, const std::vector<float>& samples);    // Vorbis
    static bool writeMp3(const std::string& path, const std::vector<float>& samples);    // MPEG layer 3
};
