// File searches of the developer tools. Errors are swallowed: the list keeps what was found until then.
#pragma once

#include <filesystem>
#include <regex>
#include <string_view>
#include <vector>

class FileUtils {
  public:
    // Files of the folder and all its sub-folders whose name matches the wildcard ("*" any run, "?" one
    // character), each folder's files in name order before its sub-folders.
    static void searchAllFiles(const std::filesystem::path& folder, std::string_view pattern,
                               std::vector<std::filesystem::path>& files);
    // Files of the folder itself whose name contains a match.
    static void searchMatchedFiles(const std::filesystem::path& folder, const std::regex& regex,
                                   std::vector<std::filesystem::path>& files);
    // Direct sub-folders whose name contains a match.
    static void searchMatchedDirectory(const std::filesystem::path& folder, const std::regex& regex,
                                       std::vector<std::filesystem::path>& folders);

    static bool WildcardMatch(std::string_view name, std::string_view pattern);
};
