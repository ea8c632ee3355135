// Every developer tool on a missing path and on a bad input: a non-zero exit, one line saying what is wrong,
// and nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "TempFolder.h"
#include "devtools/Tools.h"

using devtest::TempFolder;

namespace {

// Drives the developer tools through their common entry point with a table of bad command lines.
// One folder is prepared with the faulty inputs, a snapshot of it is taken, and each case then has
// to fail, print one line to the error stream and leave the folder equal to the snapshot. The good
// row here precedes a faulty one, so that messages have to name row 2.
const char* kGoodFieldRow = "1;10;RoundIndex;w1;t1;100;a;b;0,0,1;p1;q1;\n";

// Every file under the folder with its bytes, and every folder.
std::map<std::string, std::string> Tree(const TempFolder& dir) {
    // Keyed by relative path and sorted, so two snapshots compare equal whatever order the
    // directory walk used.
    std::map<std::string, std::string> t;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
        std::string rel = std::filesystem::relative(e.path(), dir.path()).string();
        // Folders get a marker in place of bytes, so that an output folder left empty by a failed
        // tool is noticed too.
        t[rel] = e.is_regular_file() ? dir.Read(rel) : "(folder)";
    }
    return t;
}

}  // namespace

TEST(ToolFailures, MissingPathsAndBadInputsExitNonZeroWithOneLineAndWriteNothing) {
    TempFolder dir;
    // Four cells on one line, reported below as row 2 having 1 cell: the first three fill row 1
    // and the lone 2 is left over, so rows are cut by cell count here and not by line.
    dir.Write("TargetGroup.txt", "1;5;11;2;");
    // The second row stops after 4 cells where the good row has 11.
    dir.Write("FieldShort.txt", std::string(kGoodFieldRow) + "2;20;ShotIndex;w2;\n");
    // This row has its full 11 cells, so the fault left to find is the word in the second, numeric
    // one.
    dir.Write("FieldBadCell.txt",
              std::string(kGoodFieldRow) + "2;twenty;ShotIndex;w2;t2;200;c;d;0,0,2;p2;q2;\n");
    dir.Write("Empty.txt", "");
    dir.Write("timing/FieldData.json", "not json\n");
    dir.Write("timing/FieldDataP.cfg", "");
    dir.Write("timing/FieldData.cfg", "");
    // Makes the folder exist, so that the sound cases using it get as far as the names file.
    dir.Write("streaming/keep.txt", "k");
    dir.Write("names.txt", "NoSuchSound\n");
    dir.Write("pack.bytes", "not a pack");
    dir.Write("project/StreamingAssets/ReadWritePath/Config/Engine.cfg", "no object here");
    dir.Write("project/Assets/StreamingAssets/a.ab", "bundle");
    dir.Write("badstreaming/FieldData.cfg", std::string(kGoodFieldRow) + "2;20;\n");
    dir.Write("badstreaming/ReadWritePath/Config/FieldData.cfg", "not a family");
    // Nothing is ever created under this path, so it serves as the missing file or folder in every
    // such case.
    const std::string none = dir / "nowhere";

    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* says;  // a part of the one line
    } cases[] = {
        {"convert, missing source", {"convert", "TargetGroup", none, dir / "out"}, "can't read"},
        {"convert, short row",
         {"convert", "TargetGroup", dir / "TargetGroup.txt", dir / "out"},
         "row 2 has 1 of"},
        {"convert-field, missing source", {"convert-field", none, dir / "out"}, "can't read"},
        {"convert-field, short row",
         {"convert-field", dir / "FieldShort.txt", dir / "out"},
         "row 2 has 4 of"},
        {"convert-field, bad cell",
         {"convert-field", dir / "FieldBadCell.txt", dir / "out"},
         "row 2, column RoundFactorGroupID"},
        {"convert-field, no rows", {"convert-field", dir / "Empty.txt", dir / "out"}, "no rows"},
        {"loadtime, missing folder", {"loadtime", none}, "can't read"},
        {"loadtime, bad JSON lines", {"loadtime", dir / "timing"}, "loadtime: "},
        {"sound, missing folder", {"sound", none}, "no folder"},
        {"sound, missing names", {"sound", dir / "streaming", "--names", none}, "can't read"},
        {"sound, unknown name", {"sound", dir / "streaming", "--names", dir / "names.txt"}, "NoSuchSound"},
        {"decrypt, missing pack", {"decrypt", none, dir / "out.txt", "--pass", "p"}, "Could not find file"},
        {"decrypt, bad pack",
         {"decrypt", dir / "pack.bytes", dir / "out.txt", "--pass", "p"},
         "does not open"},
        {"manifest, missing project", {"manifest", none}, "no project folder"},
        {"manifest, engine file without its object",
         {"manifest", dir / "project"},
         "no configuration object"},
        {"generate-config, missing folder", {"generate-config", none}, "can't read"},
        {"generate-config, short row", {"generate-config", dir / "badstreaming"}, "row 2 has 2 of"},
        {"test-family, missing file", {"test-family", "FieldData", none}, "can't read"},
        {"test-family, not a family",
         {"test-family", "FieldData", dir / "badstreaming"},
         "holds no FieldData"},
        {"md5, missing file", {"md5", none}, "can't read"},
        {"md5, a folder", {"md5", dir / "streaming"}, "can't read"},
    };
    // Taken once, before the first case, so anything a tool writes shows up in the case that wrote
    // it and in those after it.
    const auto before = Tree(dir);
    for (const Case& c : cases) {
        // New streams for each case keep the line count below from including earlier messages.
        std::ostringstream out, err;
        EXPECT_NE(devtools::RunTool(c.args, out, err), 0) << c.what;
        EXPECT_EQ(out.str(), "") << c.what;
        std::string line = err.str();
        // Counting line ends checks two things: the message ends with one, and nothing follows on
        // a second line.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << c.what << ": " << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << c.what << ": " << line;
        EXPECT_EQ(Tree(dir), before) << c.what << " wrote something";
    }
}
