#pragma once
#include <string>

// The built-in table of layout file names and widget names: 2,000 slots of 64 bytes, each a
// zero-terminated name. The build writes it enciphered (see NameCipher.h) from content/names.txt;
// start-up deciphers it in place once.
class NameTable {
public:
    static constexpr int kSlotCount = 2000;
    static constexpr int kSlotSize = 64;

    // Deciphers the table in place; later calls do nothing.
    static void decipher();
    static bool isDeciphered();
    // Slot n up to its first zero byte; "" for n outside 0..1999. Deciphers first if start-up
    // has not done so yet, so an early caller never sees enciphered bytes.
    static std::string name(int n);
};

// The generated, enciphered table (tools/nametable writes its definition).
extern unsigned char Associate_strings[NameTable::kSlotCount][NameTable::kSlotSize];

// Name-table slot n, as the screens look up their layouts and widgets.
std::string getUiName(int n);
