/*
 * Converts hex colour text to channels in 0..1 and blends two colours linearly.
 */
#include "tools/painter/Color.h"

#include <cctype>
#include <cstdlib>

bool Color::parse(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    auto channel = [&](std::size_t at) {
        return std::strtol(text.substr(at, 2).c_str(), nullptr, 16) / 255.0;
    };
    // Assigned only after every digit has passed, so a failed parse leaves out unchanged.
    // "#ff0000" gives 1, 0, 0 with alpha 1.
    out = Color{channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0};
    return true;
}

Color Color::mix(const Color& o, double t) const {
    return Color{r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}
