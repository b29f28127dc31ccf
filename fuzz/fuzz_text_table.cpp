// Enciphered text tables: the tab-separated table and the one-text-a-line files.
#include "FuzzInput.h"
#include "game/common/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::quietLog();
    TextTable table(500, 6);
    table.loadTableBytes(fuzzing::text(data, size), kTextKey, "fuzz.csv");
    TextTable lines(5000, 1);
    lines.loadLineBytes(fuzzing::text(data, size), kTextKey, 3, "fuzz.csv");
    return 0;
}
