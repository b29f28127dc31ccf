#pragma once
#include <string>
#include <vector>

// content/names.txt: one "slot<TAB>name" per line; '#' starts a comment line; blank lines are
// skipped. Checks every line and collects all problems, each with its line number.
class NameList {
public:
    static constexpr int kSlotCount = 2000;
    static constexpr std::size_t kMaxNameBytes = 63;
    // Layout names end in this; their file must exist under the layouts folder.
    static constexpr const char* kLayoutExtension = ".json";

    NameList();
    // `source` names the file in messages.
    void parse(const std::string& text, const std::string& source, const std::string& layoutDir);

    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& names() const { return names_; }

private:
    void parseLine(const std::string& line, int number);
    void error(int line, const std::string& message);

    std::string source_;
    std::string layoutDir_;
    std::vector<std::string> names_;
    std::vector<int> definedAt_;
    std::vector<std::string> errors_;
};
