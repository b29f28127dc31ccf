#pragma once
#include <cstddef>
#include <cstdint>

// The name table is compiled into the program XOR-ed with a keystream, so that neither the names
// nor the zero padding of the 64-byte slots show up as plain bytes in the binary.
// Keystream: a 32-bit linear congruential generator, state = state * 1664525 + 1013904223,
// seeded with 0x9E3779B9 and stepped once per byte before use; the key byte is the state's top
// eight bits. Byte i of the flat table (slot * 64 + offset) is XOR-ed with key byte i, so applying
// the cipher twice gives the input back. The build tool and the game share this routine.
struct NameCipher {
    static void apply(unsigned char* data, std::size_t size) {
        std::uint32_t state = 0x9E3779B9u;
        for (std::size_t i = 0; i < size; ++i) {
            state = state * 1664525u + 1013904223u;
            data[i] = static_cast<unsigned char>(data[i] ^ (state >> 24));
        }
    }
};
