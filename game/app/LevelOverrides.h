#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/board/LevelHelpFile.h"

class LevelTable;

// Levels a run plays from files of its own instead of the built-in ones: a record in the
// table's format (--level-record LEVEL=FILE) and a help file (--level-help LEVEL=FILE), for
// one level or several. Every file is read and checked before the game starts; install()
// puts them in place of the table's and the assets' for the rest of the run.
class LevelOverrides {
public:
    ~LevelOverrides();

    // "LEVEL=FILE" with LEVEL from 1 as the map shows it; false with `error` on a bad word, a
    // file that cannot be read, a record of the wrong size or a damaged help file.
    bool addRecord(const std::string& given, std::string& error);
    bool addHelp(const std::string& given, std::string& error);
    bool empty() const { return records_.empty() && helps_.empty(); }

    // The board reads these levels from the files from now on; the destructor restores the
    // built-in table and the asset help files.
    void install();

private:
    std::vector<unsigned char> table_;
    std::unique_ptr<LevelTable> installedTable_;
    std::map<int, std::vector<unsigned char>> records_;   // by level index, from 0
    std::map<int, LevelHelpFile::Dictionary> helps_;      // by level index, from 0
    bool installed_ = false;
};
