#include "reach/Sources.h"

#include <algorithm>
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
                if (c == '\\')
                    ++i;
                else if ((state == Text && c == '"') || (state == Char && c == '\''))
                    state = Code;
                break;
        }
    }
    return out;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    return text.size();
}

std::string Trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

}  // namespace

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

std::optional<std::string> Literal(std::string_view expr) {
    static const std::regex literal(R"re(^(?:std::string\s*\(\s*)?"((?:[^"\\]|\\.)*)"\s*\)?$)re");
    std::string e(expr);
    std::smatch m;
    if (!std::regex_match(e, m, literal)) return std::nullopt;
    // `std::string("x"` without its ')' or `"x")` are not literals.
    const bool wrapped = e.rfind("std::string", 0) == 0;
    if (wrapped != (e.back() == ')')) return std::nullopt;
    return m[1].str();
}

std::vector<std::string> Literals(std::string_view text) {
    std::vector<std::string> out;
    const std::string t(text);
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] == '\'') {
            i = SkipQuoted(t, i);
        } else if (t[i] == '"') {
            std::size_t end = SkipQuoted(t, i);
            out.push_back(t.substr(i + 1, end - i - 2));
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}

std::vector<Match> Matches(const std::string& text, std::string_view word, const std::regex& pattern,
                           std::size_t window) {
    std::vector<Match> out;
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    const bool wordStart = !word.empty() && isWord(word.front());
    for (std::size_t pos = text.find(word); pos != std::string::npos; pos = text.find(word, pos)) {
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
        for (std::size_t i = 0; i < m.size(); ++i) {
            found.groups.push_back(m[i].matched ? m[i].str() : std::string());
            found.at.push_back(m[i].matched ? pos + static_cast<std::size_t>(m.position(i))
                                            : std::string::npos);
        }
        out.push_back(std::move(found));
        pos = std::max(out.back().end, pos + 1);
    }
    return out;
}

bool IsDeclaration(std::string_view arg) {
    static const std::regex declaration(
        R"(^(const\s+)?[\w:<>]+\s*[&*]*\s+[&*]*\w+$|^(const\s+)?[\w:<>]+\s*[&*]+\s*\w+$)");
    return std::regex_match(std::string(arg), declaration);
}

Constants::Constants(const std::vector<SourceFile>& sources) {
    static const std::regex definition(
        R"re(\b(?:constexpr|const)\b[^;=(){}"]*?\b(\w+)\s*(?:=|\{)\s*"((?:[^"\\]|\\.)*)"\s*\}?\s*;)re");
    static const std::regex owner(R"(\b(?:class|struct)\s+(\w+)[^;{()]*\{)");
    for (const auto& f : sources) {
        // The classes of the file with the extent of their bodies.
        struct Scope {
            std::string name;
            std::size_t begin, end;
        };
        std::vector<Scope> scopes;
        for (const char* word : {"class", "struct"})
            for (const auto& m : Matches(f.text, word, owner))
                scopes.push_back({m.groups[1], m.end - 1, MatchingBrace(f.text, m.end - 1)});
        for (const auto& m : Matches(f.text, "const", definition)) {
            std::string in;
            std::size_t innermost = 0;
            for (const auto& s : scopes)
                if (s.begin < m.at[1] && m.at[1] < s.end && s.begin >= innermost) {
                    innermost = s.begin;
                    in = s.name;
                }
            byName_[m.groups[1]].push_back({m.groups[2], in, f.path});
        }
    }
}

std::optional<std::string> Constants::Resolve(std::string_view expr, const SourceFile& from) const {
    if (auto lit = Literal(expr)) return lit;
    static const std::regex name(R"(^(?:::)?(?:(\w+)::)*(\w+)$)");
    std::string e(expr);
    std::smatch m;
    if (!std::regex_match(e, m, name)) return std::nullopt;
    auto it = byName_.find(m[2].str());
    if (it == byName_.end()) return std::nullopt;
    const auto& defs = it->second;
    auto only = [](const std::vector<const Definition*>& found) -> std::optional<std::string> {
        if (found.empty()) return std::nullopt;
        for (const auto* d : found)
            if (d->value != found.front()->value) return std::nullopt;
        return found.front()->value;
    };
    std::vector<const Definition*> pick;
    const std::string qualifier = m[1].matched ? m[1].str() : std::string();
    for (const auto& d : defs)
        if (!qualifier.empty() ? d.owner == qualifier : d.file == from.path) pick.push_back(&d);
    if (auto v = only(pick)) return v;
    if (!qualifier.empty() && !pick.empty()) return std::nullopt;
    pick.clear();
    for (const auto& d : defs) pick.push_back(&d);
    return only(pick);
}

}  // namespace reach
