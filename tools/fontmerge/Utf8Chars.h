#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// Code points of UTF-8 text (malformed bytes are skipped).
struct Utf8Chars {
    static std::vector<std::uint32_t> decode(const std::string& text);
    static void collect(const std::string& text, std::set<std::uint32_t>& into);
    static std::string encode(std::uint32_t code);
};
