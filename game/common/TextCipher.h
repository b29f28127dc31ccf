#pragma once
#include <cstdint>
#include <string>

// The text tables in res/solution are stored with every byte XOR-ed with one fixed key byte.
// The same call enciphers and deciphers; the build tool and the game share it.
struct TextCipher {
    static void apply(std::string& bytes, std::uint8_t key) {
        for (char& c : bytes) {
            c = static_cast<char>(static_cast<std::uint8_t>(c) ^ key);
        }
    }
};
