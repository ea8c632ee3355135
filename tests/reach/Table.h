// The table of allowed exceptions and the check of what the finders report against it.
//
// The table is a text file, one entry a line:
//
//   <kind> <name> | <reason>
//
// kinds: a a component type, b a message (channel:name), c a panel blueprint, d a hook. Lines starting with
// '#' are comments; a line "## Still to be reached" starts the entries that later work takes out, every entry
// before it stays for good (an abstract base, a developer tool, a platform callback).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reach {

// A piece the running game does not reach.
struct Finding {
    char kind = 'a';
    std::string name;
    std::string detail;    // what was seen of it, for the log
    std::string reason;    // the reason a new table entry would give
    bool lasting = false;  // an exception for good rather than work still to come
};

struct Entry {
    char kind = 'a';
    std::string name;
    std::string reason;
    bool stillToReach = false;
    int line = 0;
};

inline constexpr std::string_view kStillToReach = "## Still to be reached";

// The entries of a table; each bad line is described in `errors`.
std::vector<Entry> ParseTable(std::string_view text, std::vector<std::string>& errors);

struct Verdict {
    std::vector<Finding> missing;  // found and not in the table
    std::vector<Entry> stale;      // in the table and no longer found
    bool ok() const { return missing.empty() && stale.empty(); }
};
// The findings of one kind against the table's entries of that kind.
Verdict Check(char kind, const std::vector<Finding>& found, const std::vector<Entry>& table);

// Entries for the findings in the table's own format, lasting ones first, then under the heading of those
// still to be reached.
std::string FormatEntries(const std::vector<Finding>& found);
// The log lines of one kind: the count and each finding with what was seen of it.
std::string Describe(const std::string& title, const std::vector<Finding>& found);

}  // namespace reach
