/*
 * Finds files by wildcard through a whole tree, or files or folders by regex in a single folder.
 * The searches get their entries from List, whose sorting makes the order of results repeatable,
 * and append matches to the caller's vector without clearing it. Failures and exceptions are
 * swallowed, so the caller just keeps what was found up to then.
 */
#include "frame/util/FileUtils.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {
// The folder's entries in name order, split into files and folders; false when the folder cannot be read.
bool List(const fs::path& folder, std::vector<fs::path>& files, std::vector<fs::path>& folders) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    if (ec) return false;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code tec;
        // A link to a folder is not listed as a folder, so the recursion cannot run round a link
        // cycle; a link to a regular file still counts as a file. The separate error code lets an
        // entry of unreadable type be skipped without ending the listing.
        if (it->is_directory(tec) && !it->is_symlink(tec))
            folders.push_back(it->path());
        else if (it->is_regular_file(tec))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    return !ec;
}

bool SearchAll(const fs::path& folder, std::string_view pattern, std::vector<fs::path>& out, int depth) {
    std::vector<fs::path> files, folders;
    bool ok = List(folder, files, folders);
    for (auto& f : files)
        if (FileUtils::WildcardMatch(f.filename().string(), pattern)) out.push_back(f);
    // Matches from this folder are already in out. The false passes up through the callers and
    // stops the whole search, so later sibling folders are not visited.
    if (!ok || depth > 256) return false;
    for (auto& d : folders)
        if (!SearchAll(d, pattern, out, depth + 1)) return false;
    return true;
}
}  // namespace

// The whole name must match, case included; '?' takes one byte and '*' any run, even an empty one.
bool FileUtils::WildcardMatch(std::string_view name, std::string_view pattern) {
    // Greedy match with one backtrack point for the last star.
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star takes one more byte and matching resumes after it: "aab"
            // against "*ab" fails at the second 'a', then matches from there.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

void FileUtils::searchAllFiles(const fs::path& folder, std::string_view pattern,
                               std::vector<fs::path>& files) {
    try {
        SearchAll(folder, pattern, files, 0);
    } catch (...) {
    }
}

void FileUtils::searchMatchedFiles(const fs::path& folder, const std::regex& regex,
                                   std::vector<fs::path>& files) {
    try {
        std::vector<fs::path> found, folders;
        // The result is ignored, so entries read before an error are still matched.
        List(folder, found, folders);
        for (auto& f : found)
            if (std::regex_search(f.filename().string(), regex)) files.push_back(f);
    } catch (...) {
    }
}

void FileUtils::searchMatchedDirectory(const fs::path& folder, const std::regex& regex,
                                       std::vector<fs::path>& folders) {
    try {
        std::vector<fs::path> files, found;
        List(folder, files, found);
        for (auto& d : found)
            if (std::regex_search(d.filename().string(), regex)) folders.push_back(d);
    } catch (...) {
    }
}
