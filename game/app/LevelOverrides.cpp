/*
 * Collects replacement level records and help files from LEVEL=FILE words, then swaps them in for
 * the built-in data in one step. Each add call parses its word, reads the file and checks it, and
 * only a good result enters the maps keyed by level index. Installing merges the records into a
 * full copy of the built-in table and puts a reader in front of the asset help files. The
 * installed table points into memory this object owns, so the object has to outlive play.
 */
#include "game/app/LevelOverrides.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "engine/storage/PlistReader.h"
#include "game/board/LevelHelpSource.h"
#include "game/board/LevelTable.h"

namespace {

struct Override {
    int levelIndex = 0;
    std::string file;
};

// Splits at the first '=', so the file name may hold more of them: "7=a=b.bin" gives index 6 and
// file "a=b.bin". On failure `error` is filled and nothing is returned.
std::optional<Override> readOverride(const std::string& flag, const std::string& given, std::string& error) {
    size_t equals = given.find('=');
    std::string level = given.substr(0, equals);
    Override out;
    int number = 0;
    // Four digits at most, so stoi can neither throw nor overflow; signs and spaces are refused
    // too.
    bool digits = !level.empty() && level.size() <= 4 && level.find_first_not_of("0123456789") == std::string::npos;
    if (digits) number = std::stoi(level);
    if (equals == std::string::npos || equals + 1 == given.size() || !digits || number < 1 ||
        number > LevelTable::kLevelCount) {
        error = flag + " takes LEVEL=FILE with LEVEL from 1 to " + std::to_string(LevelTable::kLevelCount) +
                ", not '" + given + "'";
        return std::nullopt;
    }
    out.levelIndex = number - 1;
    out.file = given.substr(equals + 1);
    return out;
}

std::optional<std::string> readFile(const std::string& flag, const std::string& file, std::string& error) {
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    // On some platforms a directory opens as a stream without an error, so it is ruled out by
    // name.
    if (std::filesystem::is_directory(file, ec) || !in) {
        error = flag + ": cannot read '" + file + "'";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

LevelOverrides::~LevelOverrides() {
    // Without an install nothing global was changed, so there is nothing to put back. After one,
    // the current table must be reset before table_ and installedTable_ are freed.
    if (!installed_) return;
    LevelTable::setCurrent(nullptr);
    if (!helps_.empty()) LevelHelpFile::setReader(nullptr);
}

bool LevelOverrides::addRecord(const std::string& given, std::string& error) {
    std::optional<Override> s = readOverride("--level-record", given, error);
    std::optional<std::string> bytes = s ? readFile("--level-record", s->file, error) : std::nullopt;
    if (!bytes) return false;
    // install() copies exactly kBytes from every stored record, so no other size may get into the
    // map.
    if (bytes->size() != LevelRecord::kBytes) {
        error = "--level-record: '" + s->file + "' has " + std::to_string(bytes->size()) +
                " bytes; a level record has " + std::to_string(LevelRecord::kBytes);
        return false;
    }
    // A second file for the same level replaces the first.
    records_[s->levelIndex].assign(bytes->begin(), bytes->end());
    return true;
}

bool LevelOverrides::addHelp(const std::string& given, std::string& error) {
    std::optional<Override> s = readOverride("--level-help", given, error);
    std::optional<std::string> text = s ? readFile("--level-help", s->file, error) : std::nullopt;
    if (!text) return false;
    std::string wrong;
    eng::Value top = eng::PlistReader::parse(text->data(), text->size(), wrong);
    if (top.getType() != eng::Value::Type::MAP) {
        error = "--level-help: '" + s->file + "' is not a help file (a property-list dictionary)" +
                (wrong.empty() ? "" : ": " + wrong);
        return false;
    }
    helps_[s->levelIndex] = LevelHelpSource::toDictionary(top.asValueMap());
    return true;
}

void LevelOverrides::install() {
    if (empty() || installed_) return;
    installed_ = true;
    if (!records_.empty()) {
        const LevelTable& builtIn = LevelTable::builtIn();
        // The map is ordered, so rbegin() holds the highest index. With 100 built-in levels and a
        // record at index 104 the count is 105, and indices 100 to 103 stay zero-filled.
        int count = std::max(builtIn.getLevelCount(), records_.rbegin()->first + 1);
        table_.assign(static_cast<size_t>(count) * LevelRecord::kBytes, 0);
        for (int i = 0; i < builtIn.getLevelCount(); ++i) {
            LevelRecord r = builtIn.record(i);
            std::memcpy(&table_[static_cast<size_t>(i) * LevelRecord::kBytes], r.bytes(), LevelRecord::kBytes);
        }
        // Runs after the built-in copy, so the given records win.
        for (const auto& [index, bytes] : records_)
            std::memcpy(&table_[static_cast<size_t>(index) * LevelRecord::kBytes], bytes.data(), LevelRecord::kBytes);
        // Built over table_'s own buffer: table_ must not be resized from here on, which the
        // installed_ check at the top ensures.
        installedTable_ = std::make_unique<LevelTable>(table_.data(), table_.size());
        LevelTable::setCurrent(installedTable_.get());
    }
    if (!helps_.empty()) {
        std::map<std::string, LevelHelpFile::Dictionary> byPath;
        for (const auto& [index, dictionary] : helps_) byPath[LevelHelpFile::pathForLevel(index)] = dictionary;
        // The paths are captured by value, so the reader does not depend on this object. A path
        // without a replacement goes on to the asset reader.
        LevelHelpFile::setReader([byPath](const std::string& path) -> std::optional<LevelHelpFile::Dictionary> {
            if (auto it = byPath.find(path); it != byPath.end()) return it->second;
            return LevelHelpSource::assetReader()(path);
        });
    }
}
