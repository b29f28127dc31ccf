/*
 * Converts between UTF-8 text and code points, stepping over bytes that do not form a sequence
 * instead of failing.
 */
#include "tools/fontmerge/Utf8Chars.h"

std::vector<std::uint32_t> Utf8Chars::decode(const std::string& text) {
    std::vector<std::uint32_t> codes;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the sequence length; 0 stands for a byte that cannot start
        // one.
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > text.size()) {
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits, four of them for n = 3. The bytes E2 82 AC give
        // 2, then 0x82, then 0x20AC.
        std::uint32_t code = n == 1 ? lead : lead & (0x7F >> n);
        bool ok = true;
        for (std::size_t k = 1; k < n; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            ok = ok && (c & 0xC0) == 0x80;
            code = (code << 6) | (c & 0x3F);
        }
        if (ok) codes.push_back(code);
        // After a broken sequence only one byte is skipped, so a valid character starting inside
        // it is still found.
        i += ok ? n : 1;
    }
    return codes;
}

void Utf8Chars::collect(const std::string& text, std::set<std::uint32_t>& into) {
    for (std::uint32_t code : decode(text)) into.insert(code);
}

std::string Utf8Chars::encode(std::uint32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}
