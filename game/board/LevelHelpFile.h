#pragma once
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What one level help file ("vardel/help_N.xml") says. Keys the file lacks stay empty, so
// the board keeps the values it had.
struct LevelHelpData {
    std::optional<int> remainCount;
    std::vector<int> star;
    std::vector<float> bombFill;
    std::array<std::vector<int>, 5> bubbleOrders;
};

// Reads and parses the per-level help files: a property-list dictionary of strings whose
// values are lists of numbers separated by any run of commas and blanks.
class LevelHelpFile {
public:
    static constexpr int kSequences = 5;
    // The most shots a level starts with; more (bought shots added on top) would only
    // overflow the counters and the three-digit shot display.
    static constexpr int kMaxShots = 999;

    using Dictionary = std::map<std::string, std::string>;
    // Returns the dictionary of a file, or nothing when the file is missing or unreadable.
    using Reader = std::function<std::optional<Dictionary>(const std::string& path)>;

    static std::string pathForLevel(int levelIndex);
    // Missing or damaged files give empty data and a log line.
    static LevelHelpData load(int levelIndex);
    static LevelHelpData parse(const Dictionary& dictionary, const std::string& path);

    // Tests read their own dictionaries; an empty reader restores the asset files.
    static void setReader(Reader reader);

    static std::vector<std::string> splitTokens(const std::string& text);
    // Leading-digit decimal reading: "12abc" is 12, a token without digits 0.
    static int parseInt(const std::string& token);
    static float parseFloat(const std::string& token);
    // From level index 50 on, help values of 21 and more give a tenth fewer shots.
    static int shotsForLevel(int levelIndex, int value);
};
