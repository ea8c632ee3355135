// What the reachability finders read: source files with their comments blanked, the argument texts of a call,
// the string constants the sources define, and the shipped content files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace reach {

// A source file: its path relative to the scanned root and its text with comments blanked (strings and line
// breaks kept, so offsets still give lines). Developer files are the developer tools' own.
struct SourceFile {
    std::string path;
    std::string text;
    bool developer = false;

    int LineOf(std::size_t offset) const;
};

// Where something was seen.
struct Site {
    std::string file;
    int line = 0;
    bool developer = false;
};

std::string BlankComments(std::string_view text);
// Every .h and .cpp under root/<folder> of each folder, in path order; the developer folders' files are
// marked.
std::vector<SourceFile> ReadSources(const std::filesystem::path& root,
                                    const std::vector<std::string>& folders,
                                    const std::vector<std::string>& developerFolders);
// Every regular file under `dir` with one of the extensions (all files when empty), in path order, by path
// relative to `dir` ('/' separated).
std::vector<std::pair<std::string, std::filesystem::path>> ListFiles(
    const std::filesystem::path& dir, const std::vector<std::string>& extensions);
std::string ReadFile(const std::filesystem::path& file);

// The argument texts of the call whose '(' is at `open`, split at the top-level commas and trimmed; `close`
// gets the offset of the matching ')'. Empty for an unclosed call.
std::vector<std::string> CallArguments(const std::string& text, std::size_t open,
                                       std::size_t* close = nullptr);
// The offset of the brace matching the '{' at `open`, or npos.
std::size_t MatchingBrace(const std::string& text, std::size_t open);
// The text of a string literal ("x", or std::string("x")), else nothing.
std::optional<std::string> Literal(std::string_view expr);
// Every string literal of a text; `at` gets the offset of each one's opening quote.
std::vector<std::string> Literals(std::string_view text, std::vector<std::size_t>* at = nullptr);
// Whether an argument text is a parameter's declaration (`const std::string& name`), as in the channel's own
// definition, rather than a value.
bool IsDeclaration(std::string_view arg);

// A match of a pattern in a text, by offsets.
struct Match {
    std::size_t begin = 0, end = 0;
    std::vector<std::string> groups;  // [0] the whole match; empty for a group that took no part
    std::vector<std::size_t> at;      // the offset of each group; npos for one that took no part
    bool matched(std::size_t i) const { return at[i] != std::string::npos; }
};
// Each match of `pattern` that starts where `word` starts a word of `text`: the plain search finds the places
// and the pattern runs anchored on at most `window` characters from each, which keeps the scan quick. Matches
// do not overlap.
std::vector<Match> Matches(const std::string& text, std::string_view word, const std::regex& pattern,
                           std::size_t window = 400);

// The string constants the sources define (`constexpr const char* NAME = "x";`, `inline const std::string
// NAME = "x";`), by name, with the class they sit in when one encloses them.
class Constants {
  public:
    struct Definition {
        std::string name;
        std::string value;
        std::string owner;  // the enclosing class or struct, or empty
        std::string file;
        std::size_t nameAt = 0, valueAt = 0;  // the offsets of its name and of its literal's opening quote
    };

    explicit Constants(const std::vector<SourceFile>& sources);
    // The value of an identifier (plain or qualified) as seen from `from`: a literal, a constant of the same
    // file, of the class named by the qualifier, or the only constant of that name. Nothing when unknown or
    // ambiguous.
    std::optional<std::string> Resolve(std::string_view expr, const SourceFile& from) const;

    const std::vector<Definition>& All() const { return all_; }
    // Where the constant is used, its definition apart: a constant of a class where its name is qualified by
    // the class (or a `using` alias of it), or stands unqualified inside the class's body or one of its
    // `Class::` member functions; any other constant where its name stands in its own .cpp file, or anywhere
    // for one of a header.
    std::vector<Site> Uses(const Definition& constant) const;

  private:
    // A place a constant's name stands, outside literals.
    struct Occurrence {
        std::size_t file;
        std::size_t at;
        int line;
        std::string qualifier;  // the word before its "::", or empty
        bool member;            // after '.' or "->": some object's member
    };
    // A class's body or the body of one of its member functions defined outside it.
    struct Scope {
        std::string owner;
        std::size_t begin, end;
    };
    struct File {
        std::string path;
        bool developer;
        std::vector<Scope> scopes;
        std::map<std::string, std::string> aliases;  // `using A = ns::Class;`
    };

    std::vector<Definition> all_;
    std::map<std::string, std::vector<std::size_t>, std::less<>> byName_;  // indexes into all_
    std::vector<File> files_;
    std::map<std::string, std::vector<Occurrence>, std::less<>> occurrences_;  // of the constants' names
};

}  // namespace reach
