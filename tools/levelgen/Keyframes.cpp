/*
 * Finds a level's value by walking the keys in the order they were added, which must be by rising
 * level.
 */
#include "Keyframes.h"

#include <cstddef>

double Keyframes::at(int level) const {
    if (keys_.empty()) return 0;
    if (level <= keys_.front().first) return keys_.front().second;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const auto& [l1, v1] = keys_[i];
        if (level <= l1) {
            const auto& [l0, v0] = keys_[i - 1];
            // Keys (10, 4) and (20, 8) give level 15 a t of 0.5 and so the value 6.
            double t = l1 == l0 ? 1.0 : double(level - l0) / double(l1 - l0);
            return v0 + (v1 - v0) * t;
        }
    }
    return keys_.back().second;
}
