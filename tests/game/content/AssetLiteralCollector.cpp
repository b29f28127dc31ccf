/*
 * Walks a source tree and returns each string literal that looks like an asset name, with its file
 * and line. collect() lists the .cpp and .h files, collectFromSource() runs a Scanner over the
 * text of each, and isAssetName() decides which literals are kept. The Scanner moves forward once
 * through the text and skips comments, character literals and numbers, since a quote inside one of
 * them would otherwise be taken for the start of a string.
 */
#include "game/content/AssetLiteralCollector.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

bool isIdentChar(char c) {
    // The cast is needed because isalnum is undefined for negative values, which bytes of UTF-8
    // text are where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A small scanner over C++ text: enough to tell literals from comments and numbers.
class Scanner {
public:
    // Keeps references only, so the text, the file name and the output vector must outlive the
    // scanner.
    Scanner(const std::string& text, const std::string& file, std::vector<AssetLiteral>& out)
        : s_(text), file_(file), out_(out) {}

    void run() {
        // Each branch of step() consumes at least one character, which is what ends this loop.
        while (i_ < s_.size()) {
            step();
        }
    }

private:
    void step() {
        char c = s_[i_];
        if (c == '/' && peek(1) == '/') {
            skipUntil("\n");
        } else if (c == '/' && peek(1) == '*') {
            advance(2);
            skipUntil("*/");
        } else if (c == '"') {
            quoted('"', true);
        } else if (c == '\'') {
            quoted('\'', false);
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // Must be tested before isIdentChar, which accepts digits too.
            number();
        } else if (isIdentChar(c)) {
            identifier();
        } else {
            advance(1);
        }
    }

    char peek(std::size_t k) const { return i_ + k < s_.size() ? s_[i_ + k] : '\0'; }

    // The only place that moves i_, which keeps line_ right. It stops at the end of the text, so
    // callers may ask for more than is left.
    void advance(std::size_t n) {
        for (std::size_t k = 0; k < n && i_ < s_.size(); ++k, ++i_) {
            line_ += s_[i_] == '\n';
        }
    }

    void skipUntil(const std::string& end) {
        std::size_t at = s_.find(end, i_);
        // The end mark is consumed as well. If it is missing, the rest of the text is skipped.
        advance(at == std::string::npos ? s_.size() - i_ : at - i_ + end.size());
    }

    // A literal in quotes; escapes keep the next character.
    void quoted(char quote, bool keep) {
        int startLine = line_;
        advance(1);
        std::string value;
        // A line break also ends the literal, so a stray quote spoils one line and not the rest of
        // the file.
        while (i_ < s_.size() && s_[i_] != quote && s_[i_] != '\n') {
            if (s_[i_] == '\\' && i_ + 1 < s_.size()) {
                // Drops the backslash and takes the next character as it is: \" gives a quote that
                // doesn't end the literal, and \n gives the letter n.
                advance(1);
            }
            value += s_[i_];
            advance(1);
        }
        advance(1);
        if (keep) {
            found(value, startLine);
        }
    }

    // R"delim( ... )delim"
    void raw() {
        int startLine = line_;
        // i_ stands on the opening quote, where identifier() stopped. What lies between it and the
        // parenthesis is the delimiter: for R"x(a.png)x" it is x, so the literal ends at )x" and
        // quotes inside it don't matter.
        std::size_t open = s_.find('(', i_);
        if (open == std::string::npos) {
            advance(s_.size() - i_);
            return;
        }
        std::string close = ")" + s_.substr(i_ + 1, open - i_ - 1) + "\"";
        std::size_t end = s_.find(close, open);
        std::size_t stop = end == std::string::npos ? s_.size() : end;
        std::string value = s_.substr(open + 1, stop - open - 1);
        // Without a closing mark stop is the end of the text, and the surplus length is cut off by
        // advance().
        advance(stop + close.size() - i_);
        found(value, startLine);
    }

    // Numbers may hold digit separators (1'000), which are not character literals.
    void number() {
        while (i_ < s_.size()) {
            char c = s_[i_];
            // Keeps the sign of 1e-5 inside the number. Reading s_[i_ - 1] is fine because the
            // first character is a digit, so a sign can only come later.
            bool exponentSign = (c == '+' || c == '-') && std::string("eEpP").find(s_[i_ - 1]) != std::string::npos;
            if (!isIdentChar(c) && c != '.' && c != '\'' && !exponentSign) {
                break;
            }
            advance(1);
        }
    }

    void identifier() {
        std::size_t start = i_;
        while (i_ < s_.size() && isIdentChar(s_[i_])) {
            advance(1);
        }
        std::string word = s_.substr(start, i_ - start);
        // Only the exact raw prefixes lead to raw(). After others, such as u8 or L, the quote is
        // left for the next step(), which reads it as an ordinary literal.
        if (i_ < s_.size() && s_[i_] == '"' && !word.empty() && word.back() == 'R' &&
            (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR")) {
            raw();
        }
    }

    void found(const std::string& value, int line) {
        if (AssetLiteralCollector::isAssetName(value)) {
            out_.push_back(AssetLiteral{file_, line, value});
        }
    }

    const std::string& s_;
    const std::string& file_;
    std::vector<AssetLiteral>& out_;
    // i_ is the next unread character and line_ its line, counted from 1.
    std::size_t i_ = 0;
    int line_ = 1;
};

}  // namespace

const std::vector<std::string>& AssetLiteralCollector::extensions() {
    static const std::vector<std::string> list = {".png", ".jpg",  ".plist", ".json", ".wav",
                                                  ".ogg", ".mp3",  ".ttf",   ".fnt",  ".skel",
                                                  ".atlas", ".csv", ".xml",  ".c3b",  ".obj"};
    return list;
}

bool AssetLiteralCollector::isAssetName(const std::string& literal) {
    // A percent sign marks a format whose final name is known only at run time, so it can't be
    // looked up.
    if (literal.find('%') != std::string::npos) {
        return false;
    }
    for (const auto& ext : extensions()) {
        // The comparison is case-sensitive. Each extension starts with its only dot, so at most
        // one can match and returning from inside the loop is enough.
        if (literal.size() > ext.size() && literal.compare(literal.size() - ext.size(), ext.size(), ext) == 0) {
            std::size_t slash = literal.find_last_of('/');
            std::size_t base = slash == std::string::npos ? 0 : slash + 1;
            // Requires at least one character between the last slash and the extension. For
            // "dir/b.plist", 4 + 6 < 11 holds; for "dir/.png", 4 + 4 < 8 doesn't.
            return base + ext.size() < literal.size();
        }
    }
    return false;
}

std::vector<AssetLiteral> AssetLiteralCollector::collectFromSource(const std::string& text,
                                                                   const std::string& file) {
    std::vector<AssetLiteral> out;
    Scanner(text, file, out).run();
    return out;
}

std::vector<AssetLiteral> AssetLiteralCollector::collect(const std::string& dir) {
    std::vector<std::filesystem::path> files;
    // With an error code the walk doesn't throw on a missing directory: the list is empty, and
    // after an error on the way it holds the files found so far.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        auto ext = it->path().extension();
        if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) {
            files.push_back(it->path());
        }
    }
    // Directory order isn't specified, so sorting keeps the result the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<AssetLiteral> all;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration. A file that
        // can't be opened gives an empty text and so no literals.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto found = collectFromSource(text, path.string());
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}
