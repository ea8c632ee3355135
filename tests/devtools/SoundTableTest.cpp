// The sound table generator: the built-in list stops at its first name that is no sound, and writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "TempFolder.h"
#include "config/SoundProxy.h"
#include "devtools/TmpSound.h"
#include "devtools/Tools.h"

using namespace Zt::Test;
using devtest::TempFolder;

namespace {
// Runs the sound tool through its command entry point and loads the table it writes with the
// reader class from the config code. SoundReader inherits that class to call its file parser
// directly. One test uses the built-in names, the other a names file made from them without the
// five that are no sounds.
struct SoundReader : Zt::Data::SoundProxy {
    Map Load(const std::string& path) {
        Map m;
        readFile(path, m);
        return m;
    }
};
}  // namespace

TEST(SoundTable, TheBuiltInListFailsAtItsFirstNameAndLeavesTheOldTable) {
    TempFolder dir;
    dir.Write("ReadWritePath/Config/Sound.cfg", "old table");
    std::ostringstream out, err;
    EXPECT_EQ(devtools::RunTool({"sound", dir.path().string()}, out, err), 1);
    EXPECT_NE(err.str().find("'AMB_ROULETTE'"), std::string::npos) << err.str();
    // The old text is still there, so the failure comes before the table file is replaced.
    EXPECT_EQ(dir.Read("ReadWritePath/Config/Sound.cfg"), "old table");
    EXPECT_EQ(TmpSound().ms().size(), 147u);
}

TEST(SoundTable, WithoutTheNonMembersItWritesRecordsInListOrderWithEnumIds) {
    std::vector<std::string> names = TmpSound::BuiltInNames();
    // 147 built-in names less these five give the 142 records expected below. Each one has to be
    // in the list, because erase needs a valid position.
    for (const char* missing : {"AMB_ROULETTE", "BGM_LASTSET", "SE_MEDAL_TAKE", "SE_MISSGROUND", "SE_SHOOT"})
        names.erase(std::find(names.begin(), names.end(), missing));
    TempFolder dir;
    std::string list;
    for (const auto& n : names) list += n + "\n";
    dir.Write("names.txt", list);
    std::ostringstream out, err;
    ASSERT_EQ(devtools::RunTool({"sound", dir.path().string(), "--names", dir / "names.txt"}, out, err), 0)
        << err.str();

    auto table = SoundReader().Load(dir / "ReadWritePath/Config/Sound.cfg");
    ASSERT_EQ(table.size(), 142u);
    // Iteration follows the order of the file, so begin and end - 1 are the first and last records
    // written, not the lowest and highest ids.
    EXPECT_EQ(table.begin()->first, 3);
    EXPECT_EQ(table.begin()->second->name, "BGM_LOBBY");
    EXPECT_EQ((table.end() - 1)->first, 151);
    EXPECT_EQ((table.end() - 1)->second->name, "VO_YOUWIN");
    // List order, not id order.
    std::vector<int> ids;
    for (const auto& [id, r] : table) {
        ids.push_back(id);
        EXPECT_FLOAT_EQ(r->vol, 1.0f);
        EXPECT_EQ(r->op, Zt::Protobuf::OP::SoundData);
    }
    // Turns an id into its position in the file, so that two ids can be compared by list order.
    auto at = [&](int id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    EXPECT_LT(at(36), at(34));    // SE_HEARTBINGO before SE_HEART_01
    EXPECT_GT(at(43), at(47));    // SE_MISSION_BRONZE after SE_MISSIONFAIL
    EXPECT_LT(at(102), at(101));  // VO_10POINT before VO_10_EX
}
