/*
 * Works out which integer ids the calls of two text functions can pass, by matching patterns in
 * C++ source text without compiling it. Each source is kept beside a blanked copy with the same
 * offsets: calls and constants are searched in the copy, notes in the original. Constants of all
 * files are gathered before any call is read, since a call may name a constant from a file added
 * later. An argument is tried as a note, then as an expression, then as a parameter of an
 * enclosing helper, whose own calls are then queued. What none of these explains becomes an error.
 */
#include "tools/textcheck/TextIdScanner.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <regex>

namespace {

// The loops that fill a set stop once it holds more than this, which keeps a large range from
// being listed in full. `x % 1000` ends up as 0 to 480, and scanCalls then reports 480 as out of
// range.
constexpr std::size_t kMostIds = 480;

// Comments and the insides of string and character literals become blanks (newlines stay), so
// that offsets and line numbers still match the source.
std::string blanked(const std::string& s) {
    std::string out = s;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') out[i++] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            std::size_t end = s.find("*/", i + 2);
            // A block comment that is never closed runs to the end of the text.
            end = end == std::string::npos ? s.size() : end + 2;
            for (; i < end; ++i) {
                if (s[i] != '\n') out[i] = ' ';
            }
            --i;
        } else if (s[i] == '"' || s[i] == '\'') {
            char quote = s[i];
            // The quotes themselves stay. A newline also ends the literal, so an unpaired quote
            // blanks no more than the rest of its line.
            for (++i; i < s.size() && s[i] != quote && s[i] != '\n'; ++i) {
                // The character after a backslash is blanked along with it, so `\"` does not end
                // the literal early.
                if (s[i] == '\\' && i + 1 < s.size()) out[i++] = ' ';
                out[i] = ' ';
            }
        }
    }
    return out;
}

int lineAt(const std::string& s, std::size_t at) {
    return 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

std::vector<std::string> tokenize(const std::string& s) {
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (std::isdigit(c)) {
            // Letters and digit separators stay in the token, so `0x1F`, `12u` and `1'000` each
            // stay whole for numberOf. A point does not: `1.5` falls into three tokens, which
            // resolve rejects.
            std::size_t j = i;
            while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '\'')) ++j;
            tokens.push_back(s.substr(i, j - i));
            i = j;
        } else if (std::isalpha(c) || c == '_') {
            // a name with its qualifiers and members: std::rand, hud.versions, a->b
            std::size_t j = i;
            while (j < s.size()) {
                if (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_') ++j;
                else if (s.compare(j, 2, "::") == 0 || s.compare(j, 2, "->") == 0) j += 2;
                else if (s[j] == '.') ++j;
                else break;
            }
            tokens.push_back(s.substr(i, j - i));
            i = j;
        } else {
            static const char* const pairs[] = {"==", "!=", "<=", ">=", "&&", "||", "<<", ">>"};
            std::string op(1, s[i]);
            for (const char* p : pairs) {
                if (s.compare(i, 2, p) == 0) op = p;
            }
            tokens.push_back(op);
            i += op.size();
        }
    }
    return tokens;
}

bool isNumber(const std::string& t) { return !t.empty() && std::isdigit(static_cast<unsigned char>(t[0])); }
bool isName(const std::string& t) { return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_'); }

// Base 0 lets the prefix choose the base, so `0x1F` gives 31 and `010` gives 8. strtol stops at
// the first character that is no digit, which drops a suffix: `12u` gives 12.
long numberOf(const std::string& t) {
    std::string digits;
    for (char c : t) {
        if (c != '\'') digits += c;
    }
    return std::strtol(digits.c_str(), nullptr, 0);
}

// Depth of brackets before each token.
std::vector<int> depths(const std::vector<std::string>& tokens) {
    // A bracket gets the depth outside it, at both ends: `( a )` gives 0 1 0. resolve relies on
    // this to find the operators at depth 0.
    std::vector<int> d;
    int depth = 0;
    for (const std::string& t : tokens) {
        if (t == ")" || t == "]" || t == "}") --depth;
        d.push_back(depth);
        if (t == "(" || t == "[" || t == "{") ++depth;
    }
    return d;
}

// True for a token after which a value must still follow, an opening bracket included. resolve
// uses it to tell a sign from a subtraction: in `a * -1` the token before `-` is `*`.
bool isOperator(const std::string& t) { return !isNumber(t) && !isName(t) && t != ")" && t != "]"; }

// Pairs every value of one side with every value of the other, as if they were independent. With n
// in {1, 2}, `n + n` gives 2, 3 and 4, though 3 cannot occur; the result may be too wide. An `op`
// other than + or - multiplies.
std::set<int> combine(const std::set<int>& a, const std::set<int>& b, char op) {
    std::set<int> out;
    for (int x : a) {
        for (int y : b) {
            out.insert(op == '+' ? x + y : op == '-' ? x - y : x * y);
            if (out.size() > kMostIds) return out;
        }
    }
    return out;
}

// Splits at commas outside brackets.
std::vector<std::string> arguments(const std::string& inside) {
    std::vector<std::string> args;
    int depth = 0;
    std::string current;
    for (char c : inside) {
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (c == ',' && depth == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last piece is added even when blank, so the result has at least one element: "" gives
    // one empty argument, and "1, 2," gives three.
    args.push_back(current);
    return args;
}

std::string trimmed(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\n"), b = s.find_last_not_of(" \t\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::string lastPart(const std::string& name) {
    std::size_t at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

}  // namespace

// The innermost named namespace around each offset of the code.
class NamespaceMap {
public:
    // Works in two passes: the pattern notes the offset of each brace that opens a namespace, then
    // a walk over all braces tracks which blocks are open.
    explicit NamespaceMap(const std::string& code) {
        static const std::regex opening(R"(namespace\s+(\w+)?\s*\{)");
        std::map<std::size_t, std::string> opens;
        for (std::sregex_iterator it(code.begin(), code.end(), opening), end; it != end; ++it) {
            opens[static_cast<std::size_t>(it->position() + it->length() - 1)] = (*it)[1].matched ? (*it)[1].str() : "";
        }
        std::vector<std::pair<bool, std::string>> stack;  // (is a namespace, its name)
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (code[i] == '{') {
                auto found = opens.find(i);
                // Braces of other blocks are pushed too, so that the `}` of a function does not
                // close the namespace around it.
                stack.emplace_back(found != opens.end(), found != opens.end() ? found->second : "");
                changes_.emplace_back(i, current(stack));
            } else if (code[i] == '}' && !stack.empty()) {
                stack.pop_back();
                changes_.emplace_back(i, current(stack));
            }
        }
    }
    // Takes the last change at or before `offset`; before the first brace the name is empty.
    // Stopping early is right because the constructor records the changes in rising order.
    std::string at(std::size_t offset) const {
        std::string name;
        for (const auto& [from, ns] : changes_) {
            if (from > offset) break;
            name = ns;
        }
        return name;
    }

private:
    // Looks from the inside out and passes over unnamed namespaces and other blocks, so a constant
    // in an unnamed namespace within `text` still counts as part of `text`.
    static std::string current(const std::vector<std::pair<bool, std::string>>& stack) {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (it->first && !it->second.empty()) return it->second;
        }
        return "";
    }
    // The offset of a brace, and the namespace in force from there on.
    std::vector<std::pair<std::size_t, std::string>> changes_;
};

void TextIdScanner::addFile(const std::string& path, const std::string& text) {
    files_.push_back({path, text, blanked(text)});
}

// Records constants given as plain decimal literals; `const int b = a + 1;` matches neither
// pattern. Values are added to a set, so a name defined twice in one file and namespace stands for
// either value.
void TextIdScanner::readConstants(const File& file) {
    static const std::regex scalar(R"((?:constexpr|const)\s+(?:int|std::size_t|size_t|unsigned|auto)\s+(\w+)\s*=\s*(\d+)\s*;)");
    static const std::regex array(
        R"((?:constexpr|const)\s+(?:std::array<\s*int\s*,\s*\w+\s*>|int)\s+(\w+)\s*(?:\[\s*\w*\s*\])?\s*=\s*\{([\d,\s]*)\})");
    const NamespaceMap namespaces(file.code);
    for (std::sregex_iterator it(file.code.begin(), file.code.end(), scalar), end; it != end; ++it) {
        constants_[(*it)[1]][file.path][namespaces.at(std::size_t(it->position()))].insert(
            static_cast<int>(numberOf((*it)[2])));
    }
    for (std::sregex_iterator it(file.code.begin(), file.code.end(), array), end; it != end; ++it) {
        // The order of the elements is not kept, so an indexed use later stands for any of them:
        // `{119, 120, 119}` becomes {119, 120}.
        std::set<int>& values = constants_[(*it)[1]][file.path][namespaces.at(std::size_t(it->position()))];
        for (const std::string& v : arguments((*it)[2])) {
            // A trailing comma or an empty list gives a blank piece, which is no value.
            if (!trimmed(v).empty()) values.insert(static_cast<int>(numberOf(trimmed(v))));
        }
    }
}

// Adds the values a constant name can have to `out`, and returns false when no definition fits.
// Only the nearest qualifier counts: `game::text::title` is looked up as `title` in a namespace
// `text`. Without a qualifier, the values from all namespaces of a file are merged.
bool TextIdScanner::lookUp(const std::string& name, const std::string& file, std::set<int>& out) const {
    auto found = constants_.find(lastPart(name));
    if (found == constants_.end()) return false;
    const std::size_t colons = name.rfind("::");
    const std::string qualifier = colons == std::string::npos ? "" : lastPart(name.substr(0, colons));
    auto take = [&](const std::map<std::string, std::set<int>>& byNamespace) {
        bool any = false;
        for (const auto& [ns, values] : byNamespace) {
            if (!qualifier.empty() && ns != qualifier) continue;
            out.insert(values.begin(), values.end());
            any = true;
        }
        return any;
    };
    // A match in the call's own file ends the search, so that a constant of the same name
    // elsewhere does not widen the result.
    auto own = found->second.find(file);
    if (own != found->second.end() && take(own->second)) return true;
    bool any = false;
    // take must stand on the left of `||`: it fills `out`, and once `any` is true the other order
    // would skip the remaining files.
    for (const auto& [path, byNamespace] : found->second) any = take(byNamespace) || any;
    return any;
}

// Splits the expression at its loosest operator and recurses: first the choice, then + and -, then
// * and %, and last a single number or name. `out` is added to and never cleared. After a false
// return it may hold part of the values, which scanCalls then drops.
bool TextIdScanner::resolve(const std::vector<std::string>& tokens, const std::string& file, std::set<int>& out) const {
    if (tokens.empty()) return false;
    std::vector<int> d = depths(tokens);
    if (tokens.front() == "(" && tokens.back() == ")") {
        // `(a) + (b)` also starts and ends with brackets, but its first `)` is at depth 0, so
        // nothing is stripped.
        bool wraps = true;
        for (std::size_t i = 1; i + 1 < tokens.size(); ++i) wraps = wraps && d[i] > 0;
        if (wraps) return resolve({tokens.begin() + 1, tokens.end() - 1}, file, out);
    }
    auto slice = [&](std::size_t a, std::size_t b) { return std::vector<std::string>(tokens.begin() + long(a), tokens.begin() + long(b)); };
    // c ? a : b -> either
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (d[i] != 0 || tokens[i] != "?") continue;
        // Counts inner choices whose `:` is still to come. In `p ? q ? 1 : 2 : 3` the second `?`
        // raises it to 1, the first `:` lowers it to 0, and the second `:` is the match. The
        // condition itself is not evaluated.
        int nested = 0;
        for (std::size_t j = i + 1; j < tokens.size(); ++j) {
            if (d[j] != 0) continue;
            if (tokens[j] == "?") ++nested;
            if (tokens[j] == ":" && nested-- == 0) {
                return resolve(slice(i + 1, j), file, out) && resolve(slice(j + 1, tokens.size()), file, out);
            }
        }
        return false;
    }
    // the last binary + or -, then * and %
    for (const char* ops : {"+-", "*%"}) {
        // Searching from the right keeps left-to-right order: `10 - 4 - 3` splits into `10 - 4`
        // and `3` and gives 3, where a split at the first `-` would give 9. Index 0 is left out,
        // since an operator there has no left side.
        for (std::size_t k = tokens.size(); k-- > 1;) {
            const std::string& t = tokens[k];
            if (d[k] != 0 || t.size() != 1 || !std::strchr(ops, t[0]) || isOperator(tokens[k - 1])) continue;
            std::vector<std::string> right = slice(k + 1, tokens.size());
            if (t == "%") {
                // The left side is not looked at, so it may be anything: `pick() % 4` records 0 to
                // 3. The divisor must be a single positive literal; a named one makes the
                // expression unreadable.
                if (right.size() != 1 || !isNumber(right[0]) || numberOf(right[0]) <= 0) return false;
                for (long v = 0; v < numberOf(right[0]) && out.size() <= kMostIds; ++v) out.insert(static_cast<int>(v));
                return true;
            }
            // The sides need sets of their own, because `out` may already hold ids from the other
            // branch of a choice. In `c ? 5 : a + 1` it holds 5 when the sum is resolved, and 5
            // must not be added to.
            std::set<int> a, b;
            if (!resolve(slice(0, k), file, a) || !resolve(right, file, b)) return false;
            std::set<int> c = combine(a, b, t[0]);
            out.insert(c.begin(), c.end());
            return true;
        }
    }
    if (tokens.size() == 1 && isNumber(tokens[0])) {
        out.insert(static_cast<int>(numberOf(tokens[0])));
        return true;
    }
    // NAME, NAME[...], NAME.at(...)
    if (isName(tokens[0]) && (tokens.size() == 1 || (tokens[1] == "[" && tokens.back() == "]"))) {
        return lookUp(tokens[0], file, out);
    }
    // The tokenizer leaves `.at` joined to the name: `kRow.at(i)` arrives as `kRow.at`, `(`, `i`,
    // `)`. The last three characters are cut off before the lookup.
    if (tokens.size() >= 3 && isName(tokens[0]) && tokens[0].size() > 3 &&
        tokens[0].compare(tokens[0].size() - 3, 3, ".at") == 0 && tokens[1] == "(" && tokens.back() == ")") {
        return lookUp(tokens[0].substr(0, tokens[0].size() - 3), file, out);
    }
    return false;
}

// Must be given the original text, as the blanked copy has no comments left. Only the part from
// the call to the end of its line is searched.
bool TextIdScanner::forwarded(const std::string& text, std::size_t at) {
    std::size_t end = text.find('\n', at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at).find("// text ids from the callers") !=
           std::string::npos;
}

bool TextIdScanner::annotation(const std::string& text, std::size_t from, std::size_t to, std::set<int>& out) {
    // The call's own lines, and the line above when it is a comment alone (a note after another
    // call on that line is that call's).
    std::size_t lineStart = text.rfind('\n', from == 0 ? 0 : from - 1);
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    std::size_t end = text.find('\n', to);
    std::string span = text.substr(lineStart, (end == std::string::npos ? text.size() : end) - lineStart);
    if (lineStart > 0) {
        std::size_t aboveStart = text.rfind('\n', lineStart >= 2 ? lineStart - 2 : 0);
        aboveStart = aboveStart == std::string::npos || lineStart < 2 ? 0 : aboveStart + 1;
        // `lineStart - 1` is the newline that ends the line above, so it is left out of the piece.
        std::string above = trimmed(text.substr(aboveStart, lineStart - 1 - aboveStart));
        // The line above goes first and the search takes the first note it finds, so a note above
        // wins over one on the call's own lines.
        if (above.rfind("//", 0) == 0) span = above + "\n" + span;
    }
    static const std::regex note(R"(//\s*text ids?\s+([0-9 ,to]+))");
    std::smatch m;
    if (!std::regex_search(span, m, note)) return false;
    static const std::regex part(R"((\d+)(?:\s+to\s+(\d+))?)");
    // The iterator below keeps pointing into the string it is given, so the list needs a variable
    // that outlives the loop.
    std::string list = m[1];
    for (std::sregex_iterator it(list.begin(), list.end(), part), e; it != e; ++it) {
        int a = std::stoi((*it)[1]);
        int b = (*it)[2].matched ? std::stoi((*it)[2]) : a;
        // A range includes both ends: "119 to 122, 84" gives 84 and 119 to 122. A reversed one
        // such as "5 to 3" adds nothing.
        for (int v = a; v <= b && out.size() <= kMostIds; ++v) out.insert(v);
    }
    // A note that yields no id counts as no note, and the caller goes on to read the argument as
    // code.
    return !out.empty();
}

namespace {

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The word that ends before offset `end`, with blanks between skipped, or "" when something else
// stands there. For the offset of `f` in `void f(` it gives "void".
std::string wordBefore(const std::string& code, std::size_t end) {
    std::size_t last = code.find_last_not_of(" \t\n", end == 0 ? 0 : end - 1);
    if (last == std::string::npos || !isWordChar(code[last])) return "";
    std::size_t first = last;
    while (first > 0 && isWordChar(code[first - 1])) --first;
    return code.substr(first, last - first + 1);
}

// The '(' that matches the ')' at `close`, searching backwards.
std::size_t openingParen(const std::string& code, std::size_t close) {
    // The scan starts on the `)` itself, which brings the depth to 1; the `(` that brings it back
    // to 0 is the match.
    int depth = 0;
    for (std::size_t i = close + 1; i-- > 0;) {
        if (code[i] == ')') ++depth;
        if (code[i] == '(' && --depth == 0) return i;
    }
    return std::string::npos;
}

}  // namespace

// A call whose id is a parameter of the function (or named lambda) around it only passes its
// caller's id on: the function and the parameter's place, so that its own calls are read.
std::optional<TextIdScanner::Callee> TextIdScanner::forwardingParameter(const std::string& code, std::size_t at,
                                                                       const std::string& argument) {
    // Only a bare name is followed. For `id + 1` the callers' ids would not be the ids shown.
    if (argument.empty() || !std::all_of(argument.begin(), argument.end(), isWordChar)) return std::nullopt;
    int depth = 0;
    for (std::size_t i = at; i-- > 0;) {
        if (code[i] == '}') ++depth;
        // A `{` met while depth is above 0 belongs to a block already closed before the call. The
        // test lowers depth even when it finds 0, hence the reset below.
        if (code[i] != '{' || depth-- > 0) continue;
        depth = 0;  // `i` opens a block around the call: is it a function's body?
        std::size_t close = code.find_last_not_of(" \t\n", i == 0 ? 0 : i - 1);
        // A word between the parameter list and the body would hide the `)` that marks a function,
        // so `close` is moved back over it.
        for (const char* word : {"const", "mutable", "override", "noexcept"}) {
            if (close != std::string::npos && wordBefore(code, close + 1) == word) {
                close = code.find_last_not_of(" \t\n", close + 1 - std::string(word).size() - 1);
            }
        }
        // No parameter list stands before this brace, as with a namespace or an `else`, so the
        // walk goes on outwards.
        if (close == std::string::npos || code[close] != ')') continue;
        std::size_t open = openingParen(code, close);
        if (open == std::string::npos) continue;
        std::string name = wordBefore(code, open);
        std::size_t bracket = code.find_last_not_of(" \t\n", open == 0 ? 0 : open - 1);
        if (bracket != std::string::npos && code[bracket] == ']') {  // a lambda: its variable's name
            std::size_t lambda = code.rfind('[', bracket);
            std::size_t equals = lambda == std::string::npos ? lambda : code.find_last_not_of(" \t\n", lambda - 1);
            // In `auto show = [&](int id) {` the name is the word before `=`. A lambda that is not
            // assigned gets no name and is passed over below.
            name = equals != std::string::npos && code[equals] == '=' ? wordBefore(code, equals) : "";
        }
        if (name.empty() || name == "if" || name == "for" || name == "while" || name == "switch" || name == "catch") {
            continue;
        }
        std::vector<std::string> params = arguments(code.substr(open + 1, close - open - 1));
        for (std::size_t k = 0; k < params.size(); ++k) {
            std::string param = trimmed(params[k]);
            // The parameter must end in the argument as a whole word: `int id` matches `id`, but
            // `int grid` does not.
            if (param.size() >= argument.size() && param.compare(param.size() - argument.size(), argument.size(), argument) == 0 &&
                (param.size() == argument.size() || !isWordChar(param[param.size() - argument.size() - 1]))) {
                return Callee{name, k};
            }
        }
        // The nearest named function or lambda decides; blocks further out are not tried.
        return std::nullopt;
    }
    return std::nullopt;
}

void TextIdScanner::scanFile(const File& file) {
    // The game's two entry points, then any helper of this file found to pass an id on.
    std::vector<Callee> pending = {{"setLocalizedText", 1}, {"localizedString", 0}};
    // Without this record, a helper that passes its id on to itself would be queued again without
    // end.
    std::set<std::pair<std::string, std::size_t>> done;
    while (!pending.empty()) {
        Callee callee = pending.back();
        pending.pop_back();
        if (done.insert({callee.name, callee.argument}).second) scanCalls(file, callee, pending);
    }
}

void TextIdScanner::scanCalls(const File& file, const Callee& callee, std::vector<Callee>& helpers) {
    const std::string& word = callee.name;
    for (std::size_t at = file.code.find(word); at != std::string::npos; at = file.code.find(word, at + 1)) {
        // The name must be a whole word: this checks its front, and requiring `(` as the next
        // character after blanks checks its end.
        bool wordStart = at == 0 || !isWordChar(file.code[at - 1]);
        std::size_t open = file.code.find_first_not_of(" \t\n", at + word.size());
        if (!wordStart || open == std::string::npos || file.code[open] != '(') continue;
        std::string previous = wordBefore(file.code, at);
        if (previous == "void" || previous == "string") continue;  // a declaration
        int depth = 0;
        std::size_t close = open;
        for (; close < file.code.size(); ++close) {
            if (file.code[close] == '(') ++depth;
            if (file.code[close] == ')' && --depth == 0) break;
        }
        std::size_t next = file.code.find_first_not_of(" \t\n", close + 1);
        if (next != std::string::npos && (file.code[next] == '{' || file.code.compare(next, 5, "const") == 0)) {
            continue;  // a definition
        }
        std::vector<std::string> args = arguments(file.code.substr(open + 1, close - open - 1));
        // A call with too few arguments to have the id is passed over without an error.
        if (args.size() <= callee.argument) continue;
        Use use{file.path, lineAt(file.code, at), trimmed(args[callee.argument]), {}};
        if (forwarded(file.text, at)) continue;  // the callers' own calls are read
        // A note is tried first and replaces what the code says, so it can narrow an argument that
        // would also resolve.
        if (!annotation(file.text, at, close, use.ids) && !resolve(tokenize(use.argument), file.path, use.ids)) {
            if (std::optional<Callee> helper = forwardingParameter(file.code, at, use.argument)) {
                helpers.push_back(*helper);
                continue;
            }
            errors_.push_back(file.path + ":" + std::to_string(use.line) + ": cannot tell which text ids `" +
                              use.argument + "` can be: pass a literal or a named constant, or note them "
                              "on the line above (// text ids 119 to 122)");
            continue;
        }
        for (int id : use.ids) {
            // An id out of range is reported here, but its use is still recorded below, so ids()
            // includes it.
            if (id < 0 || id >= 480) {
                errors_.push_back(file.path + ":" + std::to_string(use.line) + ": text id " + std::to_string(id) +
                                  " (from `" + use.argument + "`) is outside 0 to 479");
            }
        }
        uses_.push_back(use);
    }
}

// Call this once, after the last addFile: uses and errors are appended and not cleared, so a
// second run would list them twice.
void TextIdScanner::scan() {
    for (const File& f : files_) readConstants(f);
    for (const File& f : files_) scanFile(f);
}

std::set<int> TextIdScanner::ids() const {
    std::set<int> all;
    for (const Use& u : uses_) all.insert(u.ids.begin(), u.ids.end());
    return all;
}
