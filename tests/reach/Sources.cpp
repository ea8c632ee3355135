/*
 * Loads the sources and offers the text tools the scans are built on: blanked comments, bracket
 * and quote matching, pattern search, and an index of named string constants. ReadSources blanks
 * comments without moving a character, so an offset found by any later step can still be turned
 * into a line of the real file. Constants first collects the definitions of all files and then the
 * places where their names stand. Uses and Resolve answer from that index, the first from a
 * constant to its uses, the second from an expression to its text.
 */
#include "reach/Sources.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

namespace reach {

namespace fs = std::filesystem;

int SourceFile::LineOf(std::size_t offset) const {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
}

std::string BlankComments(std::string_view in) {
    std::string out(in);
    enum { Code, Line, Block, Text, Char } state = Code;
    for (std::size_t i = 0; i < out.size(); ++i) {
        char c = out[i];
        char next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (state) {
            case Code:
                if (c == '/' && next == '/') {
                    state = Line;
                    out[i] = ' ';
                } else if (c == '/' && next == '*') {
                    state = Block;
                    out[i] = ' ';
                    out[++i] = ' ';
                } else if (c == '"') {
                    state = Text;
                } else if (c == '\'') {
                    state = Char;
                }
                break;
            case Line:
                if (c == '\n')
                    state = Code;
                else
                    out[i] = ' ';
                break;
            case Block:
                if (c == '*' && next == '/') {
                    out[i] = ' ';
                    out[++i] = ' ';
                    state = Code;
                } else if (c != '\n') {
                    out[i] = ' ';
                }
                break;
            case Text:
            case Char:
                // Skips the character after a backslash, so an escaped quote does not end the
                // literal.
                if (c == '\\')
                    ++i;
                else if ((state == Text && c == '"') || (state == Char && c == '\''))
                    state = Code;
                break;
        }
    }
    return out;
}

// Binary mode keeps each byte as it is in the file. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns each file's path relative to `dir`, with forward slashes on every platform, next to its
// full path. A missing folder gives an empty list, and an empty `extensions` lets every file
// through. Sorting makes the order of the scans, and so of the reports, independent of the file
// system.
std::vector<std::pair<std::string, fs::path>> ListFiles(const fs::path& dir,
                                                        const std::vector<std::string>& extensions) {
    std::vector<std::pair<std::string, fs::path>> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (!extensions.empty() && std::find(extensions.begin(), extensions.end(), ext) == extensions.end())
            continue;
        out.emplace_back(fs::relative(e.path(), dir).generic_string(), e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<SourceFile> ReadSources(const fs::path& root, const std::vector<std::string>& folders,
                                    const std::vector<std::string>& developerFolders) {
    std::vector<SourceFile> out;
    auto read = [&](const std::string& folder, bool developer) {
        for (const auto& [rel, full] : ListFiles(root / folder, {".h", ".cpp"}))
            out.push_back({folder + "/" + rel, BlankComments(ReadFile(full)), developer});
    };
    // The game's folders come before the developer tools', so a message's first reported site is
    // taken from the game where both name it directly.
    for (const auto& f : folders) read(f, false);
    for (const auto& f : developerFolders) read(f, true);
    return out;
}

namespace {

// The offset just past the literal that starts at `i` (a '"' or '\'').
std::size_t SkipQuoted(const std::string& text, std::size_t i) {
    const char quote = text[i];
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == quote)
            return i + 1;
    }
    // An unclosed literal runs to the end, so the callers' loops still finish.
    return text.size();
}

std::string Trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

}  // namespace

// Splits the list whose opening bracket is at `open` at the commas of depth 1: `(a, g(b, c))`
// gives "a" and "g(b, c)". `()` gives no arguments, and so does a list that never closes. Only
// `close` tells the two apart, as it is written just when the closing bracket is found.
std::vector<std::string> CallArguments(const std::string& text, std::size_t open, std::size_t* close) {
    std::vector<std::string> args;
    int depth = 0;
    std::size_t start = open + 1;
    for (std::size_t i = open; i < text.size();) {
        char c = text[i];
        if (c == '"' || c == '\'') {
            i = SkipQuoted(text, i);
            continue;
        }
        if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            if (--depth == 0) {
                std::string last = Trim(std::string_view(text).substr(start, i - start));
                if (!last.empty() || !args.empty()) args.push_back(last);
                if (close) *close = i;
                return args;
            }
        } else if (c == ',' && depth == 1) {
            args.push_back(Trim(std::string_view(text).substr(start, i - start)));
            start = i + 1;
        }
        ++i;
    }
    return {};
}

// `open` must be the offset of a '{'. Braces inside literals do not count, and npos means the
// block never closes.
std::size_t MatchingBrace(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size();) {
        char c = text[i];
        if (c == '"' || c == '\'') {
            i = SkipQuoted(text, i);
            continue;
        }
        if (c == '{') ++depth;
        if (c == '}' && --depth == 0) return i;
        ++i;
    }
    return std::string::npos;
}

// Accepts `"x"` and `std::string("x")` as a whole expression and returns the text between the
// quotes with its escapes as written. Two joined literals or a sum are no match and give nothing.
std::optional<std::string> Literal(std::string_view expr) {
    static const std::regex literal(R"re(^(?:std::string\s*\(\s*)?"((?:[^"\\]|\\.)*)"\s*\)?$)re");
    std::string e(expr);
    std::smatch m;
    if (!std::regex_match(e, m, literal)) return std::nullopt;
    // `std::string("x"` without its ')' or `"x")` are not literals.
    const bool wrapped = e.rfind("std::string", 0) == 0;
    // The pattern leaves the opening part and the ')' optional independently, so this checks that
    // both are there or neither is.
    if (wrapped != (e.back() == ')')) return std::nullopt;
    return m[1].str();
}

std::vector<std::string> Literals(std::string_view text, std::vector<std::size_t>* at) {
    std::vector<std::string> out;
    const std::string t(text);
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] == '\'') {
            i = SkipQuoted(t, i);
        } else if (t[i] == '"') {
            std::size_t end = SkipQuoted(t, i);
            // `end` is just past the closing quote. For `"abc"` at 4 it is 9, and 9 - 4 - 2 leaves
            // the 3 characters inside.
            out.push_back(t.substr(i + 1, end - i - 2));
            if (at) at->push_back(i);
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}

// Finds `word` by plain search and tries the pattern only there, anchored to that spot and limited
// to `window` characters. The pattern must therefore begin with the word, and a match that would
// need more text than the window is not found.
std::vector<Match> Matches(const std::string& text, std::string_view word, const std::regex& pattern,
                           std::size_t window) {
    std::vector<Match> out;
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    const bool wordStart = !word.empty() && isWord(word.front());
    for (std::size_t pos = text.find(word); pos != std::string::npos; pos = text.find(word, pos)) {
        // `part` starts at the word, so a \b in the pattern cannot see the character before it.
        // This check does that work: it keeps `GetName` from matching a search for `Name`.
        if (wordStart && pos > 0 && isWord(text[pos - 1])) {
            ++pos;
            continue;
        }
        const std::string part = text.substr(pos, window);
        std::smatch m;
        if (!std::regex_search(part, m, pattern, std::regex_constants::match_continuous)) {
            ++pos;
            continue;
        }
        Match found;
        found.begin = pos;
        found.end = pos + static_cast<std::size_t>(m.length(0));
        // Group offsets are shifted from `part` to the whole text. A group that took no part gets
        // an empty string and npos, so the indices still line up with the pattern.
        for (std::size_t i = 0; i < m.size(); ++i) {
            found.groups.push_back(m[i].matched ? m[i].str() : std::string());
            found.at.push_back(m[i].matched ? pos + static_cast<std::size_t>(m.position(i))
                                            : std::string::npos);
        }
        out.push_back(std::move(found));
        // Goes on after the match, so matches never overlap, and by at least one character, so an
        // empty match cannot loop forever.
        pos = std::max(out.back().end, pos + 1);
    }
    return out;
}

// Tells a parameter from an argument by its shape, a type followed by a name: `const std::string&
// name` is one, `kName` and `"x"` are not.
bool IsDeclaration(std::string_view arg) {
    static const std::regex declaration(
        R"(^(const\s+)?[\w:<>]+\s*[&*]*\s+[&*]*\w+$|^(const\s+)?[\w:<>]+\s*[&*]+\s*\w+$)");
    return std::regex_match(std::string(arg), declaration);
}

namespace {

bool IsWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::size_t SkipSpace(const std::string& text, std::size_t i) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

// The word that ends just before `end` (spaces skipped), or empty.
std::string WordBefore(const std::string& text, std::size_t end) {
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    std::size_t begin = end;
    while (begin > 0 && IsWord(text[begin - 1])) --begin;
    return text.substr(begin, end - begin);
}

// The member functions a file defines outside their class (`R Class::f(...) const {...}`, a constructor
// with its initializers), by class: the extent from the name to the body's closing brace.
struct Body {
    std::string owner;
    std::size_t begin, end;
};
// The pattern also hits qualified calls such as `a::b(x);`. They fall out further down, where no
// '{' follows the parameter list.
std::vector<Body> MemberBodies(const std::string& text) {
    std::vector<Body> out;
    static const std::regex member(R"(::\s*~?\w+\s*\()");
    for (const auto& m : Matches(text, "::", member)) {
        const std::string owner = WordBefore(text, m.begin);
        if (owner.empty()) continue;
        std::size_t close = 0;
        const std::size_t open = m.end - 1;
        // An empty list alone is fine, as in `A::f()`; together with an unset `close` it means the
        // parentheses never close.
        if (CallArguments(text, open, &close).empty() && close == 0) continue;
        std::size_t i = SkipSpace(text, close + 1);
        for (;;) {
            std::size_t wordEnd = i;
            while (wordEnd < text.size() && IsWord(text[wordEnd])) ++wordEnd;
            const std::string word = text.substr(i, wordEnd - i);
            if (word != "const" && word != "noexcept" && word != "override" && word != "final") break;
            i = SkipSpace(text, wordEnd);
        }
        // A single ':' starts a constructor's initializers; a '::' does not.
        if (i < text.size() && text[i] == ':' && (i + 1 == text.size() || text[i + 1] != ':')) {
            // The initializers: the body's brace is the first one after a ')' or a '}'.
            for (++i; i < text.size() && text[i] != ';';) {
                if (text[i] == '"' || text[i] == '\'') {
                    i = SkipQuoted(text, i);
                } else if (text[i] == '(') {
                    std::size_t c = 0;
                    CallArguments(text, i, &c);
                    if (c <= i) break;
                    i = c + 1;
                } else if (text[i] == '{') {
                    const std::string before = WordBefore(text, i);
                    std::size_t k = i;
                    while (k > 0 && std::isspace(static_cast<unsigned char>(text[k - 1]))) --k;
                    // In `A::A() : x(1), y{2} {` the brace after `y` follows a word and is skipped
                    // as an initializer, while the last one follows a '}' and is the body.
                    if (before.empty() && k > 0 && (text[k - 1] == ')' || text[k - 1] == '}')) break;
                    const std::size_t c = MatchingBrace(text, i);
                    if (c == std::string::npos) break;
                    i = c + 1;
                } else {
                    ++i;
                }
            }
        }
        if (i >= text.size() || text[i] != '{') continue;
        const std::size_t end = MatchingBrace(text, i);
        // From the name on: the parameters and the initializers see the class's members too.
        if (end != std::string::npos) out.push_back({owner, m.begin, end});
    }
    return out;
}

}  // namespace

// Works in two passes. The first records the classes, constants and aliases of every file; the
// second looks up each word of every file among the constants, so it needs the names of all files,
// later ones included.
Constants::Constants(const std::vector<SourceFile>& sources) {
    static const std::regex definition(
        R"re(\b(?:constexpr|const)\b[^;=(){}"]*?\b(\w+)\s*(?:=|\{)\s*"((?:[^"\\]|\\.)*)"\s*\}?\s*;)re");
    static const std::regex owner(R"(\b(?:class|struct)\s+(\w+)[^;{()]*\{)");
    static const std::regex alias(R"(\busing\s+(\w+)\s*=\s*(?:typename\s+)?(?:\w+::)*(\w+)\s*;)");
    for (const auto& f : sources) {
        File file{f.path, f.developer, {}, {}};
        // The classes of the file with the extent of their bodies.
        for (const char* word : {"class", "struct"})
            for (const auto& m : Matches(f.text, word, owner))
                file.scopes.push_back({m.groups[1], m.end - 1, MatchingBrace(f.text, m.end - 1)});
        // Searching for "const" also stops at "constexpr", which the pattern accepts as well.
        for (const auto& m : Matches(f.text, "const", definition)) {
            std::string in;
            std::size_t innermost = 0;
            // Of the classes around the name the one that opens last owns it: with bodies at 100
            // to 900 and 300 to 500, a constant at 350 belongs to the second. Outside any class
            // the owner stays empty.
            for (const auto& s : file.scopes)
                if (s.begin < m.at[1] && m.at[1] < s.end && s.begin >= innermost) {
                    innermost = s.begin;
                    in = s.owner;
                }
            // The index is taken before the push below, so it is that of the entry about to be
            // added.
            byName_[m.groups[1]].push_back(all_.size());
            // The last value is the offset of the opening quote, one before the text, to agree
            // with the offsets Literals reports.
            all_.push_back({m.groups[1], m.groups[2], in, f.path, m.at[1], m.at[2] - 1});
        }
        // Added only after the constants have their owners. A constant local to a member function
        // defined outside its class would otherwise be taken for a member of that class.
        for (const auto& b : MemberBodies(f.text)) file.scopes.push_back({b.owner, b.begin, b.end});
        for (const auto& m : Matches(f.text, "using", alias)) file.aliases[m.groups[1]] = m.groups[2];
        // One entry for each source in the same order, so the file index kept with an occurrence
        // serves for both lists.
        files_.push_back(std::move(file));
    }
    // Where the constants' names stand, outside literals.
    for (std::size_t fi = 0; fi < sources.size(); ++fi) {
        const std::string& t = sources[fi].text;
        // Counted along the way, because asking LineOf for each word would count from the start of
        // the file again. Literals are skipped whole, so their line breaks are added separately.
        int line = 1;
        for (std::size_t i = 0; i < t.size();) {
            const char c = t[i];
            if (c == '"' || c == '\'') {
                const std::size_t end = SkipQuoted(t, i);
                line += static_cast<int>(std::count(t.begin() + i, t.begin() + end, '\n'));
                i = end;
                continue;
            }
            if (c == '\n') ++line;
            if (!IsWord(c)) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < t.size() && IsWord(t[end])) ++end;
            // A word that starts with a digit is a number; it is stepped over as a whole, so its
            // letters are not looked up.
            if (!std::isdigit(static_cast<unsigned char>(c))) {
                auto it = byName_.find(std::string_view(t).substr(i, end - i));
                if (it != byName_.end()) {
                    std::size_t k = i;
                    while (k > 0 && std::isspace(static_cast<unsigned char>(t[k - 1]))) --k;
                    // Looks behind the name for what it is reached through: `Paths::kShop` has the
                    // qualifier Paths, and `x.kShop` or `x->kShop` is marked as a member access. A
                    // leading `::` alone leaves the qualifier empty.
                    const bool qualified = k >= 2 && t[k - 1] == ':' && t[k - 2] == ':';
                    const bool member =
                        (k >= 1 && t[k - 1] == '.') || (k >= 2 && t[k - 1] == '>' && t[k - 2] == '-');
                    occurrences_[it->first].push_back(
                        {fi, i, line, qualified ? WordBefore(t, k - 2) : std::string(), member});
                }
            }
            i = end;
        }
    }
}

// Returns the places that can mean this very constant and not another of the same name. The
// definition itself and member accesses are left out.
std::vector<Site> Constants::Uses(const Definition& constant) const {
    std::vector<Site> out;
    auto it = occurrences_.find(constant.name);
    if (it == occurrences_.end()) return out;
    const bool header = fs::path(constant.file).extension() == ".h";
    for (const auto& o : it->second) {
        const File& f = files_[o.file];
        if (f.path == constant.file && o.at == constant.nameAt) continue;
        if (o.member) continue;
        bool used = false;
        if (!constant.owner.empty()) {
            if (!o.qualifier.empty()) {
                // An alias is followed within its own file: after `using P = screens::Paths;` the
                // name `P::kShop` counts for a constant owned by Paths.
                auto alias = f.aliases.find(o.qualifier);
                used = (alias != f.aliases.end() ? alias->second : o.qualifier) == constant.owner;
            } else {
                // Without a qualifier a class's constant is visible only inside the class body or
                // in one of its member functions.
                used = std::any_of(f.scopes.begin(), f.scopes.end(), [&](const Scope& s) {
                    return s.owner == constant.owner && s.begin < o.at && o.at < s.end;
                });
            }
        } else {
            // A qualifier naming a class with a constant of that name means that one.
            const auto& defs = byName_.find(constant.name)->second;
            // A constant outside any class counts in its own file, or in all files if a header
            // defines it. A qualifier is taken for a namespace unless it is the owner of another
            // constant of this name.
            used = (header || f.path == constant.file) &&
                   (o.qualifier.empty() || std::none_of(defs.begin(), defs.end(), [&](std::size_t d) {
                        return all_[d].owner == o.qualifier;
                    }));
        }
        if (used) out.push_back({f.path, o.line, f.developer});
    }
    return out;
}

// Gives the text an expression stands for: a literal directly, a constant by its name. Anything
// else, such as a sum or a call, gives nothing.
std::optional<std::string> Constants::Resolve(std::string_view expr, const SourceFile& from) const {
    if (auto lit = Literal(expr)) return lit;
    static const std::regex name(R"(^(?:::)?(?:(\w+)::)*(\w+)$)");
    std::string e(expr);
    std::smatch m;
    if (!std::regex_match(e, m, name)) return std::nullopt;
    auto it = byName_.find(m[2].str());
    if (it == byName_.end()) return std::nullopt;
    std::vector<const Definition*> defs;
    for (std::size_t d : it->second) defs.push_back(&all_[d]);
    // Yields a value only if all the definitions agree: "Open" twice gives "Open", while "Open"
    // and "Close" give nothing, since the name alone cannot decide.
    auto only = [](const std::vector<const Definition*>& found) -> std::optional<std::string> {
        if (found.empty()) return std::nullopt;
        for (const auto* d : found)
            if (d->value != found.front()->value) return std::nullopt;
        return found.front()->value;
    };
    std::vector<const Definition*> pick;
    // The group repeats, so it holds the last qualifier: `a::B::kName` gives B. With a qualifier
    // that class's constants are preferred, without one those of the asking file.
    const std::string qualifier = m[1].matched ? m[1].str() : std::string();
    for (const auto* d : defs)
        if (!qualifier.empty() ? d->owner == qualifier : d->file == from.path) pick.push_back(d);
    if (auto v = only(pick)) return v;
    // If the class was found but its constants disagree, there is no answer. If nothing matched,
    // the qualifier may be a namespace or an alias, and all definitions of the name are asked
    // together.
    if (!qualifier.empty() && !pick.empty()) return std::nullopt;
    return only(defs);
}

}  // namespace reach
