// Level help files: the property list, then its values as the board takes them.
#include "engine/storage/PlistReader.h"
#include "FuzzInput.h"
#include "game/board/LevelHelpFile.h"
#include "game/board/LevelHelpSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::quietLog();
    std::string error;
    eng::Value top = eng::PlistReader::parse(reinterpret_cast<const char*>(data), size, error);
    LevelHelpFile::parse(LevelHelpSource::toDictionary(top.asValueMap()), "fuzz.xml");
    return 0;
}
