// The install-time copy: when the marker and the app version ask for it, what is copied and unpacked, and
// that a failed copy keeps the old marker so the next start tries again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "config/ABVersion.h"
#include "config/ConfigHooks.h"
#include "config/CopyOnInstall.h"
#include "config/DataCore.h"
#include "config/EngineCfg.h"
#include "config/EngineCfgReader.h"
#include "config/records/HostProtobuf.h"
#include "config/records/ProAB_Item.h"
#include "config/records/ProManifestFamily.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "support/ZipFixture.h"

namespace fs = std::filesystem;
using namespace Zt::Data;

namespace {

// Runs CopyOnInstall on zip archives placed in the streaming-assets folder and inspects what
// reaches the persistent folder. The fixture's run starts one copy, steps the frames and counts
// the callbacks; the tests then look at the files, the marker tag.bin and the log. What decides
// the next copy lies on disk and in PlayerPrefs, so several run calls in one test act as
// successive starts of the app. The later tests use the same folders without the fixture, for the
// variant overlay and for reading Engine.cfg.
struct Runner : engine::Component {};

// The copy's target: the installed folders, the marker and the player's saves all lie here, which
// is why a copy must not disturb what it does not own.
fs::path root() {
    return engine::Application::persistentDataPath();
}
fs::path builtin() {
    return engine::Application::streamingAssetsPath();
}

std::string readText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// These are counts, not flags, so a callback that fires twice is noticed too.
struct Outcome {
    int started = 0, finished = 0, noCopy = 0, failed = 0;
};

class InstallCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        auto cfg = std::make_shared<EngineCfg>();
        // The versions 2 and 3 make "2;3" the current marker, configuration first and resources
        // second. The markers in the tests are to be read against it.
        cfg->CfgVersionCode = 2;
        cfg->ResVersionCode = 3;
        core.setEngineCfg(cfg);
        runner = engine::GameObject::Create("runner")->AddComponent<Runner>();
        // Tests that want an unchanged install store this same text under APP_VERSION.
        engine::Application::setVersion("1.0.0");
    }
    // The two archives are laid out differently. Entries of ReadWritePath.zip carry the folder in
    // their own names, while those of StreamingAssets.zip land under a StreamingAssets folder that
    // the copy supplies: bundles/a.ab becomes StreamingAssets/bundles/a.ab.
    void packDefault() {
        testsupport::WriteZip((builtin() / "ReadWritePath.zip").string(),
                              {{"ReadWritePath/Config/Bow.cfg", "bow"}});
        testsupport::WriteZip((builtin() / "StreamingAssets.zip").string(), {{"bundles/a.ab", "bundle"}});
    }
    Outcome run() {
        Outcome o;
        CopyOnInstall::instance().ApplicationOn(
            runner, core, [&] { ++o.started; }, [&] { ++o.finished; }, [&] { ++o.noCopy; },
            [&] { ++o.failed; }, [](float) { ADD_FAILURE() << "progress is never reported"; });
        // The callbacks hold references to the local o, so the copy has to end within these four
        // frames, before the counts are returned.
        engine::Application::StepFrames(4);
        return o;
    }
    // Fakes an earlier install with the folder, a marker and the matching app version, so that the
    // marker's text alone decides unless the test changes something else.
    void installed(const std::string& marker) {
        fs::create_directories(root() / "ReadWritePath");
        std::ofstream(root() / "tag.bin") << marker;
        engine::PlayerPrefs::SetString("APP_VERSION", "1.0.0");
    }
    DataCore core;
    Runner* runner = nullptr;
};

}  // namespace

TEST_F(InstallCopy, TheMarkerDecidesWhatIsStale) {
    // The status works as two bits: 1 for a stale configuration, 2 for stale resources and 3 for
    // both.
    EXPECT_EQ(CopyOnInstall::check(root().string(), 2, 3), 3) << "no ReadWritePath folder";
    fs::create_directories(root() / "ReadWritePath");
    EXPECT_EQ(CopyOnInstall::check(root().string(), 2, 3), 3) << "no marker";
    // Against 2 and 3, the marker "1;3" differs in the first number and gives 1, "2;4" differs in
    // the second and gives 2, and "1;4" gives 3. A higher number is as stale as a lower one. Text
    // that is not exactly two numbers gives 3, except the empty marker, which gives 0.
    struct Case {
        const char* marker;
        int status;
    } cases[] = {{"", 0},    {"2;3", 0},   {"1;3", 1},   {"2;4", 2},
                 {"1;4", 3}, {"2;3;4", 3}, {"two;3", 3}, {"2", 3}};
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so check reads the finished
        // marker.
        std::ofstream(root() / "tag.bin", std::ios::trunc) << c.marker;
        EXPECT_EQ(CopyOnInstall::check(root().string(), 2, 3), c.status) << '"' << c.marker << '"';
    }
}

TEST_F(InstallCopy, FirstStartCopiesBothArchivesAndWritesTheMarkerLast) {
    packDefault();
    Outcome o = run();
    EXPECT_EQ(o.started, 1);
    EXPECT_EQ(o.finished, 1);
    EXPECT_EQ(o.noCopy + o.failed, 0);
    EXPECT_EQ(readText(root() / "tag.bin"), "2;3");
    EXPECT_EQ(readText(root() / "ReadWritePath/Config/Bow.cfg"), "bow");
    EXPECT_EQ(readText(root() / "StreamingAssets/bundles/a.ab"), "bundle");

    // Installed and unchanged: nothing to copy; an empty marker counts as current.
    engine::PlayerPrefs::SetString("APP_VERSION", "1.0.0");
    EXPECT_EQ(run().noCopy, 1);
    std::ofstream(root() / "tag.bin", std::ios::trunc) << "";
    EXPECT_EQ(run().noCopy, 1);
}

TEST_F(InstallCopy, AChangedAppVersionAloneCopiesTheConfigurationOnly) {
    packDefault();
    installed("2;3");
    // The marker still matches, so check alone would find nothing stale. The differing stored
    // version is what asks for a copy, and it asks for the configuration archive only.
    engine::PlayerPrefs::SetString("APP_VERSION", "0.9.0");
    engine::LogCapture log;
    Outcome o = run();
    EXPECT_EQ(o.finished, 1);
    EXPECT_TRUE(log.Contains("unpacked ReadWritePath.zip"));
    EXPECT_FALSE(log.Contains("unpacked StreamingAssets.zip"));
    EXPECT_FALSE(fs::exists(root() / "StreamingAssets"));

    std::ofstream(root() / "tag.bin", std::ios::trunc) << "1;2;3";
    engine::PlayerPrefs::SetString("APP_VERSION", "1.0.0");
    log.Clear();
    EXPECT_EQ(run().finished, 1);
    EXPECT_TRUE(log.Contains("unpacked StreamingAssets.zip")) << "three numbers copy both";
}

TEST_F(InstallCopy, AMissingArchiveFailsAndKeepsTheOldMarker) {
    testsupport::WriteZip((builtin() / "ReadWritePath.zip").string(),
                          {{"ReadWritePath/Config/Bow.cfg", "bow"}});
    // Both numbers are out of date, so both archives are wanted, yet only ReadWritePath.zip has
    // been written.
    installed("1;1");
    Outcome o = run();
    EXPECT_EQ(o.started, 1);
    EXPECT_EQ(o.failed, 1);
    EXPECT_EQ(o.finished + o.noCopy, 0);
    // Had the marker been updated after the first archive, the next start would take the
    // half-finished install for a current one.
    EXPECT_EQ(readText(root() / "tag.bin"), "1;1");
    // The next start tries again and succeeds once the archive is there.
    packDefault();
    EXPECT_EQ(run().finished, 1);
    EXPECT_EQ(readText(root() / "tag.bin"), "2;3");
}

TEST_F(InstallCopy, HostileEntriesCreateNothingOutsideTheTargetAndFailTheCopy) {
    fs::path outside = root().parent_path();
    // The first three names lead out of the target; a/../../y goes down one folder and up two. The
    // fourth entry is a symbolic link to /etc. The ordinary Bow.cfg is there to show that refused
    // entries take the good ones down with them.
    testsupport::WriteZip((builtin() / "ReadWritePath.zip").string(),
                          {{"../x", "escape"},
                           {"a/../../y", "escape"},
                           {"/abs", "escape"},
                           {"ReadWritePath/link", "/etc", true},
                           {"ReadWritePath/Config/Bow.cfg", "bow"}});
    testsupport::WriteZip((builtin() / "StreamingAssets.zip").string(), {{"ok.txt", "ok"}});
    engine::LogCapture log;
    Outcome o = run();
    EXPECT_EQ(o.failed, 1);
    EXPECT_EQ(o.finished, 0);
    EXPECT_FALSE(fs::exists(outside / "x"));
    EXPECT_FALSE(fs::exists(outside / "y"));
    EXPECT_FALSE(fs::exists("/abs"));
    // symlink_status looks at the link itself, whereas a plain exists would follow it and miss a
    // link whose target is absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root() / "ReadWritePath/link")));
    EXPECT_FALSE(fs::exists(root() / "ReadWritePath/Config/Bow.cfg"))
        << "a failed copy keeps none of its entries";
    EXPECT_FALSE(fs::exists(root() / "tag.bin"));
    EXPECT_GE(log.Count(engine::LogType::Error), 1);
}

TEST_F(InstallCopy, ABrokenArchiveFailsTheCopyAndTheNextStartRetries) {
    const testsupport::ZipDamage all[] = {testsupport::ZipDamage::CutShort, testsupport::ZipDamage::BadCrc,
                                          testsupport::ZipDamage::BadCentralDirectory,
                                          testsupport::ZipDamage::BadData};
    for (auto d : all) {
        SCOPED_TRACE(static_cast<int>(d));
        // Each kind of damage needs empty storage and no preferences, because the retry of the
        // previous pass has left a current marker behind.
        fs::remove_all(root());
        engine::PlayerPrefs::DeleteAll();
        packDefault();
        std::vector<testsupport::ZipEntry> tables;
        // TABLE7 begins the text of the eighth entry, so seven good tables stand before the
        // damaged one and eleven after it.
        for (int i = 0; i < 19; ++i)
            tables.push_back({"ReadWritePath/Config/T" + std::to_string(i) + ".cfg",
                              "TABLE" + std::to_string(i) + std::string(300, 't'), false, i != 0});
        testsupport::WriteZip((builtin() / "ReadWritePath.zip").string(), tables);
        testsupport::DamageZip((builtin() / "ReadWritePath.zip").string(), d, "TABLE7");
        Outcome o = run();
        EXPECT_EQ(o.failed, 1);
        EXPECT_EQ(o.finished, 0);
        EXPECT_FALSE(fs::exists(root() / "tag.bin"));

        // This rewrites both archives, the damaged one included, so the retry differs from the
        // failed start only in its input.
        packDefault();
        EXPECT_EQ(run().finished, 1);
        EXPECT_EQ(readText(root() / "tag.bin"), "2;3");
        EXPECT_EQ(readText(root() / "ReadWritePath/Config/Bow.cfg"), "bow");
    }
}

namespace {
// Every file and link under `dir` but the stored preferences, as relative paths.
std::vector<std::string> filesUnder(const fs::path& dir) {
    std::vector<std::string> out;
    // With an error code, the iterator over a missing folder is simply empty, so the result is an
    // empty list and not an exception.
    std::error_code ec;
    for (auto& e : fs::recursive_directory_iterator(dir, ec)) {
        std::string name = fs::relative(e.path(), dir).string();
        // rfind from position 0 is a prefix test, so a name such as prefs.json.tmp is skipped as
        // well. The preferences are not part of the copy and would blur the comparison.
        if (name.rfind("prefs.json", 0) == 0) continue;
        // is_directory follows links, so the second test is needed to list a link that points to a
        // folder.
        if (!e.is_directory(ec) || e.is_symlink(ec)) out.push_back(name);
    }
    // Directory iteration has no fixed order; only sorted lists can be compared with ==.
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

TEST_F(InstallCopy, AFailedCopyLeavesTheStorageAsItFoundIt) {
    // An older install with the player's files beside it.
    installed("1;1");
    fs::create_directories(root() / "ReadWritePath/Config");
    fs::create_directories(root() / "StreamingAssets/bundles");
    testsupport::WriteBytes((root() / "ReadWritePath/Config/Bow.cfg").string(), "old bow");
    testsupport::WriteBytes((root() / "StreamingAssets/bundles/a.ab").string(), "old bundle");
    testsupport::WriteBytes((root() / "player.bin").string(), "the player");
    testsupport::WriteBytes((root() / "MorlenData.bin").string(), "the saves");
    // Taken once the old install and the player's files are complete, as this listing is what the
    // failed copy has to leave behind.
    const std::vector<std::string> before = filesUnder(root());
    // The configuration unpacks whole, with a new table in a new folder; the resources fail halfway.
    testsupport::WriteZip(
        (builtin() / "ReadWritePath.zip").string(),
        {{"ReadWritePath/Config/Bow.cfg", "new bow"}, {"ReadWritePath/v1/Bow.cfg", "v1 bow"}});
    // BUNDLE3 begins the text of the fourth of six bundles, so three good ones come before the
    // entry with the bad checksum.
    std::vector<testsupport::ZipEntry> bundles;
    for (int i = 0; i < 6; ++i)
        bundles.push_back({"bundles/b" + std::to_string(i) + ".ab",
                           "BUNDLE" + std::to_string(i) + std::string(200, 'b'), false, i != 0});
    testsupport::WriteZip((builtin() / "StreamingAssets.zip").string(), bundles);
    testsupport::DamageZip((builtin() / "StreamingAssets.zip").string(), testsupport::ZipDamage::BadCrc,
                           "BUNDLE3");
    Outcome o = run();
    ASSERT_EQ(o.failed, 1);
    EXPECT_EQ(filesUnder(root()), before) << "no entry, folder or archive copy of the failed copy stays";
    // The configuration archive is intact and holds "new bow", so finding "old bow" shows that a
    // failure in the second archive also keeps back the files of the first.
    EXPECT_EQ(readText(root() / "ReadWritePath/Config/Bow.cfg"), "old bow");
    EXPECT_EQ(readText(root() / "StreamingAssets/bundles/a.ab"), "old bundle");
    EXPECT_EQ(readText(root() / "tag.bin"), "1;1");

    // Mended, the next try puts both archives' files in place and keeps the player's.
    testsupport::WriteZip((builtin() / "StreamingAssets.zip").string(), {{"bundles/b0.ab", "bundle"}});
    ASSERT_EQ(run().finished, 1);
    EXPECT_EQ(readText(root() / "ReadWritePath/Config/Bow.cfg"), "new bow");
    EXPECT_EQ(readText(root() / "StreamingAssets/bundles/b0.ab"), "bundle");
    EXPECT_EQ(readText(root() / "player.bin"), "the player");
    EXPECT_EQ(readText(root() / "MorlenData.bin"), "the saves");
}

TEST_F(InstallCopy, TheCopyNeverWritesThroughALinkOutOfTheSaveFolder) {
    // This folder is a sibling of the storage root, so clearing the root does not clear it.
    const fs::path outside = root().parent_path() / "outside";
    struct Case {
        const char* name;
        std::function<void()> plant;  // the link, placed before the copy
        bool copies;                  // the copy still ends well
    } cases[] = {
        {"the resources' folder", [&] { fs::create_directory_symlink(outside, root() / "StreamingAssets"); },
         false},
        {"the archive copy's temporary name",
         [&] {
             // The file behind the link has known text, so a write through the link would show up
             // as changed content even though the list of names stays the same.
             testsupport::WriteBytes((outside / "kept").string(), "outside");
             fs::create_symlink(outside / "kept", root() / "StreamingAssets.zip.tmp");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders are emptied and rebuilt before plant runs, since it puts links into one
        // that point into the other.
        fs::remove_all(root());
        fs::remove_all(outside);
        fs::create_directories(root());
        fs::create_directories(outside);
        engine::PlayerPrefs::DeleteAll();
        packDefault();
        c.plant();
        // Listed after plant, because the second case itself creates the file kept in this folder.
        const std::vector<std::string> outsideBefore = filesUnder(outside);
        Outcome o = run();
        // A link standing in for the resources' folder fails the copy, while a link at the
        // temporary name does not stop it from finishing. In both cases the folder outside stays
        // as it was.
        EXPECT_EQ(o.finished, c.copies ? 1 : 0);
        EXPECT_EQ(o.failed, c.copies ? 0 : 1);
        EXPECT_EQ(filesUnder(outside), outsideBefore) << "nothing written or removed outside";
        // Just the second case creates this file, so its text is checked only where it exists.
        if (fs::exists(outside / "kept")) {
            EXPECT_EQ(readText(outside / "kept"), "outside");
        }
    }
    fs::remove_all(outside);
}

TEST_F(InstallCopy, EntriesNamingSaveFilesOrTheMarkerAreRefused) {
    std::ofstream(root() / "player.bin") << "the player";
    // An accepted tag.bin entry reading "2;3" would make the failed install look current, and the
    // next start would skip the copy.
    testsupport::WriteZip((builtin() / "ReadWritePath.zip").string(),
                          {{"player.bin", "overwritten"},
                           {"tag.bin", "2;3"},
                           {"Data/ComSave", "overwritten"},
                           {"ReadWritePath/Config/Bow.cfg", "bow"}});
    // Seen from the StreamingAssets folder, ../player.bin is the player's file in the root. The
    // name stays inside the persistent folder but leaves the archive's own target, which is enough
    // to refuse it.
    testsupport::WriteZip((builtin() / "StreamingAssets.zip").string(),
                          {{"../player.bin", "overwritten"}, {"bundles/a.ab", "bundle"}});
    engine::LogCapture log;
    Outcome o = run();
    EXPECT_EQ(o.failed, 1);
    EXPECT_EQ(readText(root() / "player.bin"), "the player");
    EXPECT_FALSE(fs::exists(root() / "tag.bin"));
    EXPECT_FALSE(fs::exists(root() / "Data"));
    // The refusal has to name the entry, so that the log tells which file stopped the copy.
    EXPECT_TRUE(log.Contains("player.bin"));
}

TEST_F(InstallCopy, AZipBombFailsTheCopyWithinTheLimits) {
    packDefault();
    // 64 << 20 is 64 MiB of a single letter, which deflate packs into a tiny fraction of that. The
    // archive's own size therefore says little about what it unpacks to.
    testsupport::WriteZip((builtin() / "StreamingAssets.zip").string(),
                          {{"bundles/bomb.ab", std::string(64 << 20, 'z')}});
    Outcome o = run();
    EXPECT_EQ(o.failed, 1);
    EXPECT_FALSE(fs::exists(root() / "tag.bin"));
    EXPECT_FALSE(fs::exists(root() / "StreamingAssets/bundles/bomb.ab"));
}

TEST_F(InstallCopy, ACopyKilledInALargeEntryIsRedoneWhole) {
    // A random hex digit carries 4 bits in an 8-bit character, so these 8 MiB pack to about 4 MiB.
    // A cut at 6 MiB thus lies above the archive's size and below the entry's.
    const std::string large = testsupport::HexNoise(8 << 20);
    testsupport::WriteZip((builtin() / "ReadWritePath.zip").string(),
                          {{"ReadWritePath/Config/Bow.cfg", "bow"}, {"ReadWritePath/Config/Big.cfg", large}});
    testsupport::WriteZip((builtin() / "StreamingAssets.zip").string(), {{"bundles/a.ab", "bundle"}});
    // The archive (about half the entry) copies whole; the entry's write is cut off.
    EXPECT_TRUE(testsupport::KilledWhileWriting(6 << 20, [&] { run(); }));
    EXPECT_FALSE(fs::exists(root() / "tag.bin"));
    // Nothing may stand under the final name after the cut, since a partial table there could pass
    // for an installed one.
    EXPECT_FALSE(fs::exists(root() / "ReadWritePath/Config/Big.cfg"));

    Outcome o = run();
    EXPECT_EQ(o.finished, 1);
    EXPECT_EQ(testsupport::ReadBytes((root() / "ReadWritePath/Config/Big.cfg").string()), large);
    // Neither the killed run nor the repeated one may leave a file with .unzip-part in its path.
    for (auto& e : fs::recursive_directory_iterator(root()))
        EXPECT_EQ(e.path().string().find(".unzip-part"), std::string::npos) << e.path();
}

TEST_F(InstallCopy, DamagedInstalledFilesAreCopiedAgainAtTheNextStart) {
    testsupport::WriteZip((builtin() / "ReadWritePath.zip").string(),
                          {{"ReadWritePath/Config/Bow.cfg", "bow table"},
                           {"ReadWritePath/Config/GamePredata.bin", "design data"},
                           {"ReadWritePath/Config/String.cfg", "strings"}});
    testsupport::WriteZip((builtin() / "StreamingAssets.zip").string(), {{"bundles/a.ab", "bundle"}});
    ASSERT_EQ(run().finished, 1);
    // With the marker and the app version both current, no copy is due, so whatever the runs below
    // put right is owed to the damage alone.
    engine::PlayerPrefs::SetString("APP_VERSION", "1.0.0");
    struct Case {
        const char* damage;
        std::function<void(const fs::path&)> apply;
    } cases[] = {
        {"missing", [](const fs::path& p) { fs::remove(p); }},
        {"empty", [](const fs::path& p) { testsupport::WriteBytes(p.string(), ""); }},
        {"truncated", [](const fs::path& p) { fs::resize_file(p, 3); }},
        {"one bit flipped",
         [](const fs::path& p) {
             std::string b = testsupport::ReadBytes(p.string());
             // Flipping this bit turns the second letter into a capital, "bow table" into "bOw
             // table". The length stays the same, so comparing sizes would not find it.
             b[1] = static_cast<char>(b[1] ^ 0x20);
             testsupport::WriteBytes(p.string(), b);
         }},
        {"garbage appended",
         [](const fs::path& p) {
             // Here the installed bytes are all still right and only the length is wrong, the
             // opposite of the flipped bit.
             testsupport::WriteBytes(p.string(), testsupport::ReadBytes(p.string()) + "x");
         }},
    };
    const std::pair<const char*, const char*> files[] = {
        {"Bow.cfg", "bow table"}, {"GamePredata.bin", "design data"}, {"String.cfg", "strings"}};
    // Three files with five kinds of damage make fifteen repairs, each starting from the file that
    // the one before has restored.
    for (const auto& [file, good] : files) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(file) + ": " + c.damage);
            fs::path p = root() / "ReadWritePath/Config" / file;
            c.apply(p);
            engine::LogCapture log;
            Outcome o = run();
            // A repair is reported as noCopy and not as finished, because the marker is current.
            // The single error in the log carries the path of the repaired file.
            EXPECT_EQ(o.noCopy, 1);
            EXPECT_EQ(o.failed, 0);
            EXPECT_EQ(readText(p), good);
            EXPECT_EQ(log.Count(engine::LogType::Error), 1);
            EXPECT_TRUE(log.Contains(p.string()));
            // Once repaired, the next start has nothing to say.
            log.Clear();
            EXPECT_EQ(run().noCopy, 1);
            EXPECT_EQ(log.Count(engine::LogType::Error), 0);
        }
    }
    // With the built-in archive damaged too, nothing can repair it: the start fails.
    fs::remove(root() / "ReadWritePath/Config/Bow.cfg");
    // CutShort is given no entry text, unlike the calls that aim the damage at one entry.
    testsupport::DamageZip((builtin() / "ReadWritePath.zip").string(), testsupport::ZipDamage::CutShort);
    Outcome o = run();
    EXPECT_EQ(o.failed, 1);
    EXPECT_EQ(o.noCopy, 0);
}

TEST_F(InstallCopy, UnderATestVariantTheOverlaysTablesCountAsInstalled) {
    auto cfg = std::make_shared<EngineCfg>();
    cfg->CfgVersionCode = 2;
    cfg->ResVersionCode = 3;
    cfg->ABTest = 2;
    // The hook is emptied, so the variant in force is the 1 given to setKindOfVersion below, whose
    // tables lie in the folder v1.
    Zt::Data::ConfigHooks::Get().variantOf = nullptr;
    core.setEngineCfg(cfg);
    core.abVersion()->setKindOfVersion(1);
    testsupport::WriteZip(
        (builtin() / "ReadWritePath.zip").string(),
        {{"ReadWritePath/Config/Bow.cfg", "default bow"}, {"ReadWritePath/v1/Bow.cfg", "v1 bow"}});
    testsupport::WriteZip((builtin() / "StreamingAssets.zip").string(), {{"bundles/a.ab", "bundle"}});
    ASSERT_EQ(run().finished, 1);
    // The overlay has run after unpacking, so the installed table now differs from the archive's
    // own Config/Bow.cfg. The next start must still accept it, or it would report an error and
    // repair it every time.
    EXPECT_EQ(readText(root() / "ReadWritePath/Config/Bow.cfg"), "v1 bow");
    engine::PlayerPrefs::SetString("APP_VERSION", "1.0.0");
    engine::LogCapture log;
    EXPECT_EQ(run().noCopy, 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    // A damaged table is repaired, and the variant's table goes on again.
    testsupport::WriteBytes((root() / "ReadWritePath/Config/Bow.cfg").string(), "v1 bo!");
    EXPECT_EQ(run().noCopy, 1);
    // Putting back the archive's entry alone would leave "default bow" here; the repair is
    // complete only once the overlay has run again.
    EXPECT_EQ(readText(root() / "ReadWritePath/Config/Bow.cfg"), "v1 bow");
}

TEST(TestVariants, NumbersFromTheIdentifierAndReplays) {
    EngineCfg cfg;
    // An ABTest of 0 or 1, or an empty identifier, gives variant 0. With 3, the identifier
    // decides: "abc" falls into 0 and "abd" into 1.
    struct Case {
        int abTest;
        const char* uuid;
        int variant;
    } cases[] = {{0, "abc", 0}, {1, "abc", 0}, {3, "", 0}, {3, "abc", 0}, {3, "abd", 1}, {2, "b", 0}};
    for (const Case& c : cases) {
        cfg.ABTest = c.abTest;
        EXPECT_EQ(ABVersion(c.uuid, cfg).kindOfVersion(), c.variant) << c.abTest << " " << c.uuid;
    }
    cfg.ABTest = 1;
    ABVersion v("abc", cfg);
    // From version 20 on, group 2 means variant 1. That replaces the variant 0 in force, and the
    // call returns true. At version 19, group 1 also means variant 1, which is already set, and
    // the call returns false.
    EXPECT_TRUE(v.prepareCurrentVideo(20, 2));
    EXPECT_EQ(v.kindOfVersion(), 1);
    EXPECT_FALSE(v.prepareCurrentVideo(19, 1)) << "before version 20 the group is the variant itself";
}

TEST(TestVariants, TheOverlayCopiesTheVariantsTablesAndBundles) {
    // The two sources have different targets. Tables go from ReadWritePath/v1 to its sibling
    // Config, while bundles go from bundles/v1 up into bundles itself, and only the .ab file among
    // them is taken.
    fs::create_directories(root() / "ReadWritePath/v1");
    fs::create_directories(root() / "bundles/v1");
    std::ofstream(root() / "ReadWritePath/v1/Bow.cfg") << "v1 bow";
    std::ofstream(root() / "bundles/v1/a.ab") << "v1 bundle";
    std::ofstream(root() / "bundles/v1/notes.txt") << "not a bundle";
    EngineCfg cfg;
    ABVersion v("", cfg);
    v.setKindOfVersion(1);
    v.overWriteCfg();
    EXPECT_EQ(readText(root() / "ReadWritePath/Config/Bow.cfg"), "v1 bow");
    EXPECT_EQ(readText(root() / "bundles/a.ab"), "v1 bundle");
    EXPECT_FALSE(fs::exists(root() / "bundles/notes.txt"));
}

TEST(TestVariants, TheOverlayNeverWritesThroughALinkOutOfTheSaveFolder) {
    const fs::path outside = root().parent_path() / "outside";
    // Cleared first, because the folder lies beside the root and may still hold files from another
    // test.
    fs::remove_all(outside);
    fs::create_directories(outside / "v1");
    std::ofstream(outside / "v1/a.ab") << "v1 bundle";
    std::ofstream(outside / "Bow.cfg") << "outside";
    // Through this link the storage seems to have a folder with a v1 of its own. An overlay that
    // followed it would write linked/a.ab, which is a.ab in the outside folder.
    fs::create_directory_symlink(outside, root() / "linked");
    fs::create_directories(root() / "ReadWritePath/v1");
    fs::create_directories(root() / "ReadWritePath/Config");
    std::ofstream(root() / "ReadWritePath/v1/Bow.cfg") << "v1 bow";
    fs::create_symlink(outside / "Bow.cfg", root() / "ReadWritePath/Config/Bow.cfg");
    EngineCfg cfg;
    ABVersion v("", cfg);
    v.setKindOfVersion(1);
    v.overWriteCfg();
    EXPECT_FALSE(fs::exists(outside / "a.ab")) << "a linked folder is not an overlay's target";
    EXPECT_EQ(readText(outside / "Bow.cfg"), "outside");
    // The link is replaced by a regular file and not written through, so the outside file keeps
    // its text while the installed table becomes the variant's.
    EXPECT_FALSE(fs::is_symlink(root() / "ReadWritePath/Config/Bow.cfg"));
    EXPECT_EQ(readText(root() / "ReadWritePath/Config/Bow.cfg"), "v1 bow");
    fs::remove_all(outside);
}

TEST(EngineConfiguration, ReadFromTheBuiltInDataOrNullWithTheReason) {
    // The last value holds braces inside a string, so a reader that looks for the end of the
    // object must not count braces within quotes.
    const std::string json =
        R"({"CfgVersionCode":4,"ResVersionCode":5,"FrameRate":60,"SavePowerFR":30,"ABTest":1,"InvalidJson":"{x}"})";
    // The manifest tool's bytes as it places them right after the object's closing brace.
    auto manifest = std::make_shared<Zt::Protobuf::ProManifestFamily>();
    manifest->newContainer(2);
    for (const char* name : {"ui.ab", "Target/cmsdefault.ab"}) {
        auto item = std::make_shared<Zt::Protobuf::ProAB_Item>();
        item->name = std::string(name);
        item->md5 = std::string("0123456789ABCDEF0123456789ABCDEF");
        manifest->addElement(item);
    }
    auto bytes = Zt::Protobuf::HostProtobuf::serializeProtoObject(manifest);
    const std::string manifestBytes(bytes.begin(), bytes.end());
    // Bytes after the object are accepted, bytes before it are not, and a value of the wrong type
    // rejects the whole configuration. The six-byte tail is given with its length, as it contains
    // a zero byte at which a plain C string would end.
    struct Case {
        std::optional<std::string> text;  // none: no file
        bool parsed;
    } cases[] = {
        {std::nullopt, false},
        {"not json", false},
        {"[1,2]", false},
        {R"({"FrameRate":"fast"})", false},
        {json, true},
        {json + manifestBytes, true},
        {json + std::string("}\0{\xff\xfe]", 6), true},
        {manifestBytes + json, false},
    };
    auto* runner = engine::GameObject::Create("runner")->AddComponent<Runner>();
    for (const Case& c : cases) {
        fs::path p = builtin() / "ReadWritePath/Config/Engine.cfg";
        // Removed in each pass, so that the case without text really meets a missing file.
        fs::remove(p);
        if (c.text) {
            fs::create_directories(p.parent_path());
            // Binary mode keeps the manifest's bytes as they are; text mode may translate line
            // ends on some platforms.
            std::ofstream(p, std::ios::binary) << *c.text;
        }
        engine::LogCapture log;
        // A null result and a callback that never came would both leave got empty; this flag tells
        // them apart.
        bool called = false;
        std::shared_ptr<EngineCfg> got;
        EngineCfgReader::instance().ReadCfg(runner, [&](std::shared_ptr<EngineCfg> cfg) {
            called = true;
            got = std::move(cfg);
        });
        engine::Application::StepFrames(2);
        const std::string shown = c.text ? *c.text : "(none)";
        ASSERT_TRUE(called) << shown;
        EXPECT_EQ(got != nullptr, c.parsed) << shown;
        if (!c.text) {
            EXPECT_TRUE(log.Contains("ReadAsync WWW error: file not found. srcPath: " + p.string()));
        }
        if (got) {
            EXPECT_EQ(got->CfgVersionCode, 4);
            EXPECT_EQ(got->SavePowerFR, 30);
            // Trailing bytes count as normal input, so accepting them must not log an error.
            EXPECT_EQ(log.Count(engine::LogType::Error), 0) << shown;
        }
    }
    // Without a runner nothing is read and nothing is called.
    EngineCfgReader::instance().ReadCfg(nullptr, [](std::shared_ptr<EngineCfg>) { ADD_FAILURE(); });
}
