/*
 * Supplies the default reader for the help files, turning the engine's value map into plain
 * strings.
 */
#include "game/board/LevelHelpSource.h"

#include "engine/storage/FileUtils.h"

LevelHelpFile::Dictionary LevelHelpSource::toDictionary(const eng::ValueMap& map) {
    LevelHelpFile::Dictionary dictionary;
    for (const auto& [key, value] : map) {
        // Nested maps and lists have no single string form; numbers and other scalars are kept as
        // text.
        if (value.getType() != eng::Value::Type::MAP && value.getType() != eng::Value::Type::VECTOR)
            dictionary[key] = value.asString();
    }
    return dictionary;
}

const LevelHelpFile::Reader& LevelHelpSource::assetReader() {
    static const LevelHelpFile::Reader reader = [](const std::string& path) -> std::optional<LevelHelpFile::Dictionary> {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        // Checked first so that load can tell a missing file by the empty optional.
        if (!files->isFileExist(path)) return std::nullopt;
        return toDictionary(files->getValueMapFromFile(path));
    };
    return reader;
}
