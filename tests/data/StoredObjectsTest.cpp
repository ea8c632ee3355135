// Stored data objects through the local file manager: the local user in "usr.bin".
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "data/LocalUserCmp.h"
#include "data/LocalUserManager.h"
#include "engine/Debug.h"
#include "frame/compress/Base64.h"

using StoredObjects = savetest::SaveStores;

namespace {
// Every field gets a value other than its default, so one lost on the way through the store shows
// up in a comparison.
LocalUser SampleUser() {
    LocalUser u;
    u.mute = 1;
    u.level = 7;
    u.levelPractice = 3;
    u.levelMedal = std::vector<MedalData>{{4, 2}, {5, 3}};
    return u;
}
// Needed beside LocalUserCmp::Compare, which leaves the medals out. A missing list and an empty
// one count as different, and the order of the medals matters.
bool SameMedals(const LocalUser& a, const LocalUser& b) {
    if (a.levelMedal.has_value() != b.levelMedal.has_value()) return false;
    if (!a.levelMedal) return true;
    if (a.levelMedal->size() != b.levelMedal->size()) return false;
    for (std::size_t i = 0; i < a.levelMedal->size(); ++i)
        if ((*a.levelMedal)[i].ID != (*b.levelMedal)[i].ID ||
            (*a.levelMedal)[i].Medal != (*b.levelMedal)[i].Medal)
            return false;
    return true;
}
}  // namespace

// With no file stored, load() still returns an object, holding a default user, and the miss shows
// up only as one logged error.
TEST_F(StoredObjects, FirstRunGivesAFreshUserAndLogsOnce) {
    engine::LogCapture log;
    auto data = LocalUserManager().load();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->user.mute, 0);
    EXPECT_EQ(data->user.level, 0);
    EXPECT_FALSE(data->user.levelMedal.has_value());
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(StoredObjects, UserRoundTripsEncipheredUnderTheInstallSalt) {
    LocalUserData data;
    data.user = SampleUser();
    LocalUserManager().save(&data);
    std::string stored = Read(InPersistent("usr.bin"));
    // The length 4 is passed explicitly because the expected bytes contain zeros; without it the
    // string would end after the first byte.
    EXPECT_EQ(Zt::Util::Base64Decode(stored).substr(0, 4), std::string("\x10\0\0\0", 4));
    EXPECT_EQ(Read(InPersistent("salt.bin")).size(), 14u);

    Restart();
    auto loaded = LocalUserManager().load();
    EXPECT_TRUE(LocalUserCmp::Compare(loaded->user, data.user));
    EXPECT_TRUE(SameMedals(loaded->user, data.user));

    // Without the salt (and its copy) the old file can no longer be read.
    std::filesystem::remove(InPersistent("salt.bin"));
    std::filesystem::remove(InPersistent("salt.bin.bak"));
    Restart();
    engine::LogCapture log;
    // A file that can't be deciphered is handled like a missing one: a default user and one error,
    // not a null pointer.
    EXPECT_EQ(LocalUserManager().load()->user.level, 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

// The users first differ only in their medals and compare equal; then levelPractice is 4 against 3
// and they don't. A cheap copy thus compares equal to its source although its medals are gone.
TEST_F(StoredObjects, CompareIgnoresMedalsAndCheapCopyDropsThem) {
    LocalUser a = SampleUser(), b = SampleUser();
    b.levelMedal.reset();
    EXPECT_TRUE(LocalUserCmp::Compare(a, b));
    b.levelPractice = 4;
    EXPECT_FALSE(LocalUserCmp::Compare(a, b));
    LocalUser copy = LocalUserCmp::CheapCopy(a);
    EXPECT_TRUE(LocalUserCmp::Compare(copy, a));
    EXPECT_FALSE(copy.levelMedal.has_value());
    EXPECT_EQ(a.hand(), 1);
}

// Saving null returns false. In the list each line is parsed by itself, so the bad middle line is
// skipped and the levels 1 and 3 around it are both kept. Empty input gives an empty list.
TEST_F(StoredObjects, StoreRefusesNullAndReadsListsLineByLine) {
    Zt::Data::SharedPrefs store;
    EXPECT_FALSE(store.saveValue(nullptr, true, Zt::Data::FileMode::Create));
    std::string text = R"({"user":{"mute":0,"level":1,"levelPractice":0,"levelMedal":null}})"
                       "\nnot json\n"
                       R"({"user":{"mute":0,"level":3,"levelPractice":0,"levelMedal":null}})";
    auto list = store.loadValue<LocalUserData>(std::vector<std::uint8_t>(text.begin(), text.end()));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].user.level, 1);
    EXPECT_EQ(list[1].user.level, 3);
    EXPECT_TRUE(store.loadValue<LocalUserData>(std::vector<std::uint8_t>{}).empty());
}

// Writing and reading both pass NO_ENCRYPT. The text is compared whole, so renaming or reordering
// a field changes the stored form and fails here.
TEST_F(StoredObjects, PlainObjectsAreJsonByFieldName) {
    LocalUserData data;
    data.user = SampleUser();
    auto* io = Zt::Data::LocalIOManager::getInstance(engine::Application::persistentDataPath());
    ASSERT_TRUE(io->WriteToLocalFileSystem(&data, Zt::Data::DataObject::NO_ENCRYPT));
    EXPECT_EQ(
        Read(InPersistent("usr.bin")),
        R"({"Path":")" + InPersistent("usr.bin") +
            R"(","user":{"mute":1,"level":7,"levelPractice":3,"levelMedal":[{"ID":4,"Medal":2},{"ID":5,"Medal":3}]}})");
    auto back = io->ReadFromLocalFileSystem(LocalUserData{}, Zt::Data::DataObject::NO_ENCRYPT);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->user.level, 7);
}
