/*
 * Reads the exception table into entries, compares them with the finders' findings, and writes
 * findings back out as table lines or as log text. ParseTable keeps the good lines and describes
 * the bad ones in `errors`, so a caller has to look at both results. Check then takes findings and
 * entries for one kind at a time. Nothing is remembered between calls.
 */
#include "reach/Table.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace reach {

namespace {

std::string Trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

std::string Line(const Finding& f) {
    return std::string(1, f.kind) + " " + f.name + " | " + f.reason + "\n";
}

}  // namespace

std::vector<Entry> ParseTable(std::string_view text, std::vector<std::string>& errors) {
    std::vector<Entry> out;
    std::set<std::pair<char, std::string>> seen;
    bool still = false;
    std::istringstream in{std::string(text)};
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        const std::string line = Trim(raw);
        // Tested before the '#' rule, because the heading starts with '#' itself and would be
        // dropped as a comment. `still` is never cleared, so all later entries get it.
        if (line == kStillToReach) {
            still = true;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        const std::size_t bar = line.find('|');
        const std::string head = Trim(line.substr(0, bar == std::string::npos ? line.size() : bar));
        const std::string reason = bar == std::string::npos ? "" : Trim(line.substr(bar + 1));
        // `head` is trimmed, so three characters with a space second guarantee a name: "a | x"
        // leaves just "a" and is refused.
        if (head.size() < 3 || head[1] != ' ' ||
            std::string_view("abcd").find(head[0]) == std::string_view::npos || reason.empty()) {
            errors.push_back("line " + std::to_string(number) +
                             ": expected \"<a|b|c|d> <name> | <reason>\": " + line);
            continue;
        }
        Entry e{head[0], Trim(head.substr(2)), reason, still, number};
        // Kind and name together form the key, so a second line is refused even under the other
        // heading, and the first one stands.
        if (!seen.insert({e.kind, e.name}).second) {
            errors.push_back("line " + std::to_string(number) + ": " + std::string(1, e.kind) + " " + e.name +
                             " is listed twice");
            continue;
        }
        out.push_back(std::move(e));
    }
    return out;
}

Verdict Check(char kind, const std::vector<Finding>& found, const std::vector<Entry>& table) {
    Verdict v;
    std::set<std::string> listed, names;
    for (const auto& e : table)
        if (e.kind == kind) listed.insert(e.name);
    for (const auto& f : found) {
        if (f.kind != kind) continue;
        names.insert(f.name);
        if (!listed.count(f.name)) v.missing.push_back(f);
    }
    for (const auto& e : table)
        if (e.kind == kind && !names.count(e.name)) v.stale.push_back(e);
    return v;
}

std::string FormatEntries(const std::vector<Finding>& found) {
    std::string lasting, later;
    for (const auto& f : found) (f.lasting ? lasting : later) += Line(f);
    std::string out = lasting;
    if (!later.empty()) out += std::string(kStillToReach) + "\n" + later;
    return out;
}

std::string Describe(const std::string& title, const std::vector<Finding>& found) {
    std::string out = title + ": " + std::to_string(found.size()) + "\n";
    for (const auto& f : found) out += "  " + f.name + (f.detail.empty() ? "" : " (" + f.detail + ")") + "\n";
    return out;
}

}  // namespace reach
