// Scripts of timed inputs for scripted runs.
#include "FuzzInput.h"
#include "game/app/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::quietLog();
    std::string error;
    ScriptParser::parse(fuzzing::text(data, size), error);
    return 0;
}
