/*
 * Deciphers the built-in name table in place and returns names from it by slot number.
 */
#include "game/common/NameTable.h"

#include <cstring>

#include "game/common/NameCipher.h"

namespace {
bool deciphered = false;
}

void NameTable::decipher() {
    // The cipher is its own inverse, so a second pass would encipher the names again.
    if (deciphered) {
        return;
    }
    NameCipher::apply(&Associate_strings[0][0], sizeof(Associate_strings));
    deciphered = true;
}

bool NameTable::isDeciphered() {
    return deciphered;
}

std::string NameTable::name(int n) {
    if (n < 0 || n >= kSlotCount) {
        return std::string();
    }
    decipher();
    const char* slot = reinterpret_cast<const char*>(Associate_strings[n]);
    // The bounded length covers a name that fills all 64 bytes without a terminator.
    return std::string(slot, strnlen(slot, kSlotSize));
}

std::string getUiName(int n) {
    return NameTable::name(n);
}
