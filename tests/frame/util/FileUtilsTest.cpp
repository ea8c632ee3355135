#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <vector>

#include "engine/Application.h"
#include "frame/util/FileUtils.h"

namespace fs = std::filesystem;

namespace {
// A small asset tree:
//   root/a.ab, root/b.txt, root/c.AB, root/abc.ab2
//   root/bundles/d.ab, root/bundles/deep/e.ab, root/bundles/deep/f.abx
//   root/ab_folder/ (empty), root/other/
class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::path(engine::Application::persistentDataPath()) / "Assets" / "StreamingAssets";
        for (const char* f : {"a.ab", "b.txt", "c.AB", "abc.ab2", "bundles/d.ab", "bundles/deep/e.ab",
                              "bundles/deep/f.abx"}) {
            fs::create_directories((root / f).parent_path());
            std::ofstream(root / f) << "x";
        }
        fs::create_directories(root / "ab_folder");
        fs::create_directories(root / "other");
    }
    std::vector<std::string> Relative(const std::vector<fs::path>& found) const {
        std::vector<std::string> out;
        for (const auto& p : found) out.push_back(fs::relative(p, root).generic_string());
        return out;
    }
    fs::path root;
};
}  // namespace

TEST_F(FileUtilsTest, SearchAllFilesWalksEverySubFolder) {
    std::vector<fs::path> found;
    FileUtils::searchAllFiles(root, "*.ab", found);
    EXPECT_EQ(Relative(found), (std::vector<std::string>{"a.ab", "bundles/d.ab", "bundles/deep/e.ab"}));

    found.clear();
    FileUtils::searchAllFiles(root, "?.ab*", found);
    EXPECT_EQ(Relative(found),
              (std::vector<std::string>{"a.ab", "bundles/d.ab", "bundles/deep/e.ab", "bundles/deep/f.abx"}));

    found.clear();
    FileUtils::searchAllFiles(root, "*", found);
    EXPECT_EQ(found.size(), 7u);
}

TEST_F(FileUtilsTest, SearchesKeepWhatTheyHaveAndNeverThrow) {
    std::vector<fs::path> found = {"kept"};
    FileUtils::searchAllFiles(root / "missing", "*.ab", found);
    FileUtils::searchMatchedFiles(root / "missing", std::regex("a"), found);
    FileUtils::searchMatchedDirectory(root / "a.ab", std::regex("a"), found);
    EXPECT_EQ(found, (std::vector<fs::path>{"kept"}));
}

TEST_F(FileUtilsTest, RegexSearchesStayInTheFolder) {
    std::vector<fs::path> files;
    FileUtils::searchMatchedFiles(root, std::regex("\\.ab"), files);
    EXPECT_EQ(Relative(files), (std::vector<std::string>{"a.ab", "abc.ab2"}));  // a name containing a match

    std::vector<fs::path> folders;
    FileUtils::searchMatchedDirectory(root, std::regex("^(ab|bun)"), folders);
    EXPECT_EQ(Relative(folders), (std::vector<std::string>{"ab_folder", "bundles"}));
}

TEST(WildcardTest, Patterns) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"a.ab", "*.ab", true},  {"a.abc", "*.ab", false}, {".ab", "*.ab", true},     {"a.ab", "*", true},
        {"ab", "a?", true},      {"a", "a?", false},       {"x.ab.ab", "*.ab", true}, {"A.AB", "*.ab", false},
        {"abcd", "a*c*d", true}, {"abd", "a*c*d", false},  {"", "*", true},           {"", "?", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileUtils::WildcardMatch(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}
