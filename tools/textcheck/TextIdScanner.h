#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Finds the text ids the game's code can pass to setLocalizedText (its second argument) and
// localizedString (its first). An argument is read as a literal, a named integer constant or
// an element of a named constant array (from any scanned file, the call's own file first; a
// qualified name `text::title` only from a namespace of that name), a
// choice `c ? a : b`, sums and products of those, and `x % N` (0 to N - 1). An argument none of
// these describe needs a comment on the call's line or the line above naming its ids:
// `// text ids 119 to 122` or `// text ids 32, 84`. A call whose id is a parameter of the
// function or named lambda around it is read at that helper's own calls in the same file; a call
// that passes on its caller's id otherwise says `// text ids from the callers` on its line.
class TextIdScanner {
public:
    struct Use {
        std::string file;
        int line = 0;
        std::string argument;
        std::set<int> ids;
    };

    // Adds a source file (path for messages, its text).
    void addFile(const std::string& path, const std::string& text);
    // Reads every call of the added files; errors() lists the arguments that could not be read.
    void scan();

    const std::vector<Use>& uses() const { return uses_; }
    std::set<int> ids() const;
    const std::vector<std::string>& errors() const { return errors_; }

private:
    struct Callee {
        std::string name;
        std::size_t argument;
    };
    struct File {
        std::string path;
        std::string text;
        std::string code;  // comments and string contents blanked, same offsets
    };
    void readConstants(const File& file);
    void scanFile(const File& file);
    void scanCalls(const File& file, const Callee& callee, std::vector<Callee>& helpers);
    static std::optional<Callee> forwardingParameter(const std::string& code, std::size_t at, const std::string& argument);
    bool resolve(const std::vector<std::string>& tokens, const std::string& file, std::set<int>& out) const;
    bool lookUp(const std::string& name, const std::string& file, std::set<int>& out) const;
    static bool forwarded(const std::string& text, std::size_t at);
    static bool annotation(const std::string& text, std::size_t from, std::size_t to, std::set<int>& out);

    std::vector<File> files_;
    // name -> file -> enclosing namespace ("" for none or an unnamed one) -> values
    std::map<std::string, std::map<std::string, std::map<std::string, std::set<int>>>> constants_;
    std::vector<Use> uses_;
    std::vector<std::string> errors_;
};
