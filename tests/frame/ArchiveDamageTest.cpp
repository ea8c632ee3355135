// Hostile and broken archives: an unpack either writes every entry of the archive's list whole, or reports
// failure and leaves no partial file behind.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Object.h"
#include "frame/compress/UnZipClass.h"
#include "frame/compress/UnZipLimits.h"
#include "frame/compress/UnZipStaging.h"
#include "support/ZipFixture.h"

using namespace Zt::Util;
namespace fs = std::filesystem;
using testsupport::ZipDamage;

namespace {

// The archives and their targets are made under this folder, so names such as "T" recur from test
// to test.
fs::path Root() {
    return engine::Application::persistentDataPath();
}

// Unpacks without throwing: a raised error counts as a failed unpack.
bool Unpacks(const fs::path& zip, const fs::path& target, const UnZipOptions& options = {}) {
    try {
        // A false result and a thrown exception look the same to the caller; a test that needs the
        // difference has to call UnZipClass itself.
        return UnZipClass::UnZip(zip.string(), target.string(), options);
    } catch (const std::exception&) {
        return false;
    }
}

// Every regular file under `dir`, as relative paths.
std::vector<std::string> FilesUnder(const fs::path& dir) {
    std::vector<std::string> out;
    // With the error code, a folder that does not exist gives an empty list and not an exception,
    // so a target that was never made counts as holding no files.
    std::error_code ec;
    for (auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), dir).string());
    // The order of a directory walk is unspecified. Sorting by bytes lets the result be compared
    // with fixed lists, in which capitals come before small letters.
    std::sort(out.begin(), out.end());
    return out;
}

// Sample archive with T0.cfg to T18.cfg. Entries with an even number are stored and the others
// packed, so both ways of reading are used. T0 thus starts as stored, and tests that damage packed
// data change it first.
std::vector<testsupport::ZipEntry> NineteenTables() {
    std::vector<testsupport::ZipEntry> entries;
    for (int i = 0; i < 19; ++i)
        entries.push_back({"ReadWritePath/Config/T" + std::to_string(i) + ".cfg",
                           "table " + std::to_string(i) + " " + std::string(200, 'r'), false, i % 2 == 0});
    return entries;
}

}  // namespace

TEST(ArchiveDamage, LongEntryNamesAreReadWholeAndNeverOverflow) {
    // Names of 4,096 bytes and more: one path component too long for the file system, or a deep path.
    std::string deep;
    while (deep.size() < 5000) deep += std::string(60, 'd') + "/";
    // The lengths lie just below, at and far above 4,096 bytes. The deep path has components of 60
    // bytes, fine one by one, but is over 5,000 bytes in total.
    const std::string names[] = {std::string(4095, 'a'), std::string(4096, 'b'), std::string(9000, 'c'),
                                 deep + "leaf.txt"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        fs::path zip = Root() / "long.zip";
        testsupport::WriteZip(zip.string(), {{name, "long"}, {"ok.txt", "ok"}});
        fs::path target = Root() / "T";
        // Clears what the last name left, so that ok.txt must come from this unpack.
        fs::remove_all(target);
        engine::LogCapture log;
        EXPECT_FALSE(Unpacks(zip, target));
        // The bad name comes first in the archive, and yet the entry after it is written: one
        // entry that fails does not end the unpack, though the result is still false.
        EXPECT_EQ(FilesUnder(target), std::vector<std::string>{"ok.txt"});
        EXPECT_GE(log.Count(engine::LogType::Error), 1);
    }
    // A long name that the file system takes unpacks as any other.
    std::string fits = std::string(200, 'e') + "/" + std::string(200, 'f');
    // Two components of 200 bytes each, under the usual limit of 255 for a single name, and 401
    // bytes with the slash.
    testsupport::WriteZip((Root() / "fits.zip").string(), {{fits, "fits"}});
    EXPECT_TRUE(Unpacks(Root() / "fits.zip", Root() / "F"));
    EXPECT_EQ(testsupport::ReadBytes((Root() / "F" / fits).string()), "fits");
}

TEST(ArchiveDamage, ADamagedArchiveIsAFailedUnpackWithNoPartialFile) {
    const ZipDamage all[] = {ZipDamage::CutShort, ZipDamage::BadCrc, ZipDamage::BadCentralDirectory,
                             ZipDamage::BadData};
    for (ZipDamage d : all) {
        SCOPED_TRACE(static_cast<int>(d));
        fs::path zip = Root() / "broken.zip";
        auto entries = NineteenTables();
        // The first entry is packed (for the damaged data), the one with the marker stored (for the CRC).
        entries[0].stored = false;
        // A stored entry keeps its bytes as they are in the archive, so the marker can be found
        // there and changed without touching any packed stream.
        entries[5] = {"ReadWritePath/Config/T5.cfg", "MARKER" + std::string(100, 'm'), false, true};
        // Written anew for each kind of damage, so that the kinds do not add up.
        testsupport::WriteZip(zip.string(), entries);
        testsupport::DamageZip(zip.string(), d, "MARKER");
        fs::path target = Root() / "T";
        fs::remove_all(target);
        EXPECT_FALSE(Unpacks(zip, target));
        // Entries that unpacked whole may stay after a plain unpack. What must not be there is a
        // temporary part file or the entry that was damaged.
        for (const std::string& f : FilesUnder(target)) {
            EXPECT_EQ(f.find(".unzip-part"), std::string::npos) << f;
            // The damage to the checksum falls on T5, the stored entry with the marker, and the
            // damage to the data on T0, the first packed one.
            const char* bad = d == ZipDamage::BadCrc    ? "ReadWritePath/Config/T5.cfg"
                              : d == ZipDamage::BadData ? "ReadWritePath/Config/T0.cfg"
                                                        : "";
            EXPECT_NE(f, bad) << "a damaged entry is never kept";
        }
        // The list shows damage to itself; damaged data shows only when the entry is unpacked.
        if (d == ZipDamage::CutShort || d == ZipDamage::BadCentralDirectory) {
            // Called directly and not through Unpacks, because here the exception itself is what
            // is expected.
            EXPECT_THROW(UnZipClass::List(zip.string()), engine::Exception);
        } else {
            EXPECT_EQ(UnZipClass::List(zip.string()).size(), 19u);
        }
    }
}

TEST(ArchiveDamage, LimitsStopABombAndOversizedEntries) {
    fs::path target = Root() / "T";
    // 64 MiB of zeros packs to a few kilobytes: refused under the default limits long before it is whole.
    testsupport::WriteZip(
        (Root() / "bomb.zip").string(),
        {{"ReadWritePath/a.txt", "small"}, {"ReadWritePath/bomb.bin", std::string(64 << 20, '\0')}});
    // From here on the log is kept, so the reason for the refusal can be checked as well as the
    // refusal.
    engine::LogCapture log;
    EXPECT_FALSE(Unpacks(Root() / "bomb.zip", target));
    // The small entry before the bomb was written whole and stays; of the bomb there is not even a
    // part.
    EXPECT_EQ(FilesUnder(target), std::vector<std::string>{"ReadWritePath/a.txt"});
    // The message shows that the ratio of unpacked to packed size stopped it.
    EXPECT_TRUE(log.Contains("times its packed size"));

    // Entries that pack poorly, against lowered limits for one entry and for the whole archive.
    testsupport::WriteZip((Root() / "big.zip").string(), {{"a.txt", testsupport::HexNoise(600 << 10, 1)},
                                                          {"b.txt", testsupport::HexNoise(600 << 10, 2)}});
    // The two entries are 614,400 bytes each, 1,228,800 together. The first row allows 1,048,576
    // for an entry and 2,097,152 in total, so both fit. The second allows 512,000 for an entry,
    // too little for either. In the third each entry fits, but the sum passes the total of
    // 1,048,576.
    struct Case {
        std::uint64_t entry, total;
        bool ok;
    } cases[] = {{1 << 20, 2 << 20, true}, {500 << 10, 2 << 20, false}, {1 << 20, 1 << 20, false}};
    for (const Case& c : cases) {
        fs::remove_all(target);
        UnZipOptions options;
        options.limits.maxEntryBytes = c.entry;
        options.limits.maxTotalBytes = c.total;
        EXPECT_EQ(Unpacks(Root() / "big.zip", target, options), c.ok) << c.entry << " " << c.total;
        for (const std::string& f : FilesUnder(target)) EXPECT_EQ(f.find(".unzip-part"), std::string::npos);
    }
    // The limits are a setting.
    UnZipLimits lowered;
    lowered.maxEntryBytes = 1000;
    // Replaces the limits used when the caller names none. The default options of Unpacks are
    // built at each call, so the next one already sees the change.
    UnZipLimits::Set(lowered);
    EXPECT_FALSE(Unpacks(Root() / "big.zip", target));
    // Puts the defaults back. The setting is shared by the whole process and would otherwise stay
    // lowered for later tests.
    UnZipLimits::Set({});
    EXPECT_TRUE(Unpacks(Root() / "big.zip", target));
}

TEST(ArchiveDamage, OnlyTheArchivesOwnTopFolderIsWritten) {
    fs::path zip = Root() / "top.zip";
    testsupport::WriteZip(zip.string(), {{"player.bin", "not a player"},
                                         {"tag.bin", "9;9"},
                                         {"ReadWritePathX/a.cfg", "beside"},
                                         {"ReadWritePath/Config/Bow.cfg", "bow"}});
    UnZipOptions options;
    // The slash at the end matters: without it "ReadWritePathX/a.cfg" would match the prefix too.
    options.requiredTop = "ReadWritePath/";
    engine::LogCapture log;
    EXPECT_FALSE(Unpacks(zip, Root() / "T", options));
    // The allowed entry is last in the archive and is still written, so refusing the others does
    // not stop the unpack.
    EXPECT_EQ(FilesUnder(Root() / "T"), std::vector<std::string>{"ReadWritePath/Config/Bow.cfg"});
    // One error for each of the three entries refused.
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
}

TEST(ArchiveDamage, AKillInTheMiddleOfALargeEntryLeavesNoFileThatCounts) {
    fs::path zip = Root() / "large.zip";
    // Noise packs poorly, so the entry stays large and the kill at 1 MiB falls in the middle of
    // its 4 MiB.
    const std::string large = testsupport::HexNoise(4 << 20);
    testsupport::WriteZip(zip.string(), {{"small.txt", "small"}, {"large.bin", large}});
    fs::path target = Root() / "T";
    fs::create_directories(target);
    // A file of the same name from before. It can survive the kill only if the new data goes to
    // another file first and takes the name when it is whole.
    testsupport::WriteBytes((target / "large.bin").string(), "the old whole file");
    EXPECT_TRUE(testsupport::KilledWhileWriting(1 << 20, [&] { Unpacks(zip, target); }));
    EXPECT_EQ(testsupport::ReadBytes((target / "large.bin").string()), "the old whole file");
    // The next unpack starts over and leaves only whole files.
    EXPECT_TRUE(Unpacks(zip, target));
    EXPECT_EQ(testsupport::ReadBytes((target / "large.bin").string()), large);
    // The exact list also shows that nothing of the killed run is left beside the two files.
    EXPECT_EQ(FilesUnder(target), (std::vector<std::string>{"large.bin", "small.txt"}));
}

TEST(ArchiveDamage, ChosenEntriesUnpackAloneAndFilesCarryTheArchivesChecksum) {
    fs::path zip = Root() / "list.zip";
    testsupport::WriteZip(zip.string(), {{"d/", ""}, {"d/a.txt", "alpha"}, {"d/b.txt", "beta", false, true}});
    auto entries = UnZipClass::List(zip.string());
    // Three entries went in; the folder "d/" is not listed.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "d/a.txt");
    EXPECT_EQ(entries[1].size, 4u);
    // Unpacks by name: d/a.txt is in the archive too but must not appear in the target.
    EXPECT_TRUE(UnZipClass::UnZipEntries(zip.string(), (Root() / "T").string(), {"d/b.txt"}, {}));
    EXPECT_EQ(FilesUnder(Root() / "T"), std::vector<std::string>{"d/b.txt"});
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    // Size and checksum are worked out from the file on disk and must equal those in the archive's
    // list, so a file can be checked later without unpacking it again.
    ASSERT_TRUE(UnZipClass::FileCrc((Root() / "T/d/b.txt").string(), size, crc));
    EXPECT_EQ(size, entries[1].size);
    EXPECT_EQ(crc, entries[1].crc);
    // A name that the archive does not hold makes the call fail; it is not passed over in silence.
    EXPECT_FALSE(UnZipClass::UnZipEntries(zip.string(), (Root() / "T").string(), {"d/none.txt"}, {}));
}

namespace {
// An archive whose one entry's data stream is whole and valid but holds less than its listed size and
// checksum say: `held` is packed, `listed` is what the lists claim.
void WriteShortEntry(const std::string& path, const std::string& name, const std::string& held,
                     const std::string& listed) {
    // Room for the worst case, so that the single deflate call below can finish without a loop for
    // more output.
    std::string packed(compressBound(static_cast<uLong>(held.size())) + 64, '\0');
    z_stream s{};
    // Negative window bits give a raw deflate stream without zlib header and trailer, which is the
    // form a zip entry holds.
    deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(held.data()));
    s.avail_in = static_cast<uInt>(held.size());
    s.next_out = reinterpret_cast<Bytef*>(packed.data());
    s.avail_out = static_cast<uInt>(packed.size());
    deflate(&s, Z_FINISH);
    // Cuts the buffer to the bytes really produced; the rest is unused padding and must not get
    // into the entry.
    packed.resize(s.total_out);
    deflateEnd(&s);
    zipFile z = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    zip_fileinfo info{};
    // The 1 before the last argument opens the entry as raw: the bytes are written as given, and
    // size and checksum are left for the caller to state on closing.
    zipOpenNewFileInZip2_64(z, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION, 1, 0);
    zipWriteInFileInZip(z, packed.data(), static_cast<unsigned>(packed.size()));
    // Taken over `listed`, not over the bytes packed above, so the entry claims a content it does
    // not have.
    const uLong crc =
        crc32(0L, reinterpret_cast<const Bytef*>(listed.data()), static_cast<uInt>(listed.size()));
    zipCloseFileInZipRaw64(z, listed.size(), crc);
    zipClose(z, nullptr);
}
}  // namespace

TEST(ArchiveDamage, AStreamThatEndsBeforeItsListedSizeIsNotKept) {
    const std::string name = "ReadWritePath/Config/T.cfg";
    const std::string whole = "table " + std::string(3000, 'w');
    fs::path zip = Root() / "short.zip";
    // The stream holds 100 bytes, while the list says 3,006. It ends properly, so the inflater
    // reports no error, and the shortfall shows only when the result is compared with the list.
    WriteShortEntry(zip.string(), name, whole.substr(0, 100), whole);
    // Makes sure the fixture does what the test needs: the list must claim the full size.
    ASSERT_EQ(UnZipClass::List(zip.string()).at(0).size, whole.size());
    fs::path target = Root() / "T";
    fs::create_directories(target / "ReadWritePath/Config");
    testsupport::WriteBytes((target / name).string(), "the old whole file");
    // Neither a whole unpack nor a repair of the one entry takes it.
    EXPECT_FALSE(Unpacks(zip, target));
    EXPECT_FALSE(UnZipClass::UnZipEntries(zip.string(), target.string(), {name}, {}));
    EXPECT_EQ(testsupport::ReadBytes((target / name).string()), "the old whole file");
    // The exact list rules out a part file left beside the old table.
    EXPECT_EQ(FilesUnder(target), std::vector<std::string>{name});
}

TEST(ArchiveDamage, AFolderLinkInsideTheTargetIsNeverWrittenThrough) {
    fs::path zip = Root() / "tables.zip";
    testsupport::WriteZip(zip.string(), {{"ReadWritePath/Config/T.cfg", "table"}, {"ok.txt", "ok"}});
    fs::path target = Root() / "T", outside = Root() / "Outside";
    fs::create_directories(target);
    fs::create_directories(outside);
    // The first component of the entry's path is now a link, so plainly opening the path would
    // write into the other folder.
    fs::create_directory_symlink(outside, target / "ReadWritePath");
    engine::LogCapture log;
    EXPECT_FALSE(Unpacks(zip, target));
    EXPECT_TRUE(FilesUnder(outside).empty()) << "nothing lands outside the target";
    // The entry that does not pass the link is unpacked as usual.
    EXPECT_EQ(testsupport::ReadBytes((target / "ok.txt").string()), "ok");
    EXPECT_TRUE(log.Contains("a link on its way could lead outside"));
    // The same under a deeper link.
    fs::remove(target / "ReadWritePath");
    fs::create_directories(target / "ReadWritePath");
    fs::create_directory_symlink(outside, target / "ReadWritePath/Config");
    // Now the first component is a real folder and the second one the link, so checking the top
    // alone would not be enough. This also covers the way through UnZipEntries.
    EXPECT_FALSE(UnZipClass::UnZipEntries(zip.string(), target.string(), {"ReadWritePath/Config/T.cfg"}, {}));
    EXPECT_TRUE(FilesUnder(outside).empty());
}

TEST(ArchiveDamage, AStagedUnpackThatFailsLeavesItsTargetAsItWas) {
    // The target before the unpack: an older table the archive also holds, and a file it knows nothing of.
    const fs::path target = Root() / "T";
    // Sets the target back to the same two files before each part, so that what one part leaves
    // cannot hide a fault in the next.
    auto prepare = [&] {
        fs::remove_all(target);
        fs::create_directories(target / "ReadWritePath/Config");
        testsupport::WriteBytes((target / "ReadWritePath/Config/T0.cfg").string(), "the old table");
        testsupport::WriteBytes((target / "player.bin").string(), "the player");
    };
    // In the order FilesUnder returns: a capital R sorts before a small p.
    const std::vector<std::string> before = {"ReadWritePath/Config/T0.cfg", "player.bin"};
    fs::path zip = Root() / "staged.zip";
    // The damage needs T0 packed and T5 stored with the marker, as in the plain unpack test above.
    auto tables = [] {
        auto entries = NineteenTables();
        entries[0].stored = false;
        entries[5] = {"ReadWritePath/Config/T5.cfg", "MARKER" + std::string(100, 'm'), false, true};
        // A folder the target does not have yet.
        entries[18].name = "ReadWritePath/New/Deep/T18.cfg";
        return entries;
    };
    for (ZipDamage d : {ZipDamage::BadCrc, ZipDamage::BadData, ZipDamage::CutShort}) {
        SCOPED_TRACE(static_cast<int>(d));
        testsupport::WriteZip(zip.string(), tables());
        testsupport::DamageZip(zip.string(), d, "MARKER");
        prepare();
        {
            // The block ends before the target is checked, with neither Commit nor Discard called,
            // so the cleaning up has to come from the end of the staging's life.
            UnZipStaging staging;
            UnZipOptions options;
            options.staging = &staging;
            EXPECT_FALSE(Unpacks(zip, target, options));
        }
        // Stricter than for a plain unpack: here even entries that unpacked whole must not stay.
        EXPECT_EQ(FilesUnder(target), before);
        EXPECT_EQ(testsupport::ReadBytes((target / "ReadWritePath/Config/T0.cfg").string()), "the old table");
        EXPECT_FALSE(fs::exists(target / "ReadWritePath/New")) << "the folders it made go too";
    }

    // Entries that stop at the limit of the whole archive after the first ones unpacked whole.
    testsupport::WriteZip(zip.string(), {{"ReadWritePath/Config/T0.cfg", testsupport::HexNoise(600 << 10, 1)},
                                         {"ReadWritePath/New/a.bin", testsupport::HexNoise(600 << 10, 2)},
                                         {"ReadWritePath/New/b.bin", testsupport::HexNoise(600 << 10, 3)}});
    prepare();
    {
        UnZipStaging staging;
        UnZipOptions options;
        // The first entry, 614,400 bytes, fits into 1,048,576; the second brings the sum to
        // 1,228,800 and ends the unpack with one entry already done.
        options.limits.maxTotalBytes = 1 << 20;
        options.staging = &staging;
        EXPECT_FALSE(Unpacks(zip, target, options));
        // Here the staging is still alive, so the target has to be as before right after the
        // explicit call.
        staging.Discard();
        EXPECT_EQ(FilesUnder(target), before) << "nothing of the partial unpack stays";
    }

    // A whole unpack is not in place before its commit, and all of it is after.
    testsupport::WriteZip(zip.string(), tables());
    prepare();
    UnZipStaging staging;
    UnZipOptions options;
    options.staging = &staging;
    // Success means that the entries are ready in the staging; the two checks that follow show the
    // target still as it was.
    ASSERT_TRUE(Unpacks(zip, target, options));
    EXPECT_EQ(testsupport::ReadBytes((target / "ReadWritePath/Config/T0.cfg").string()), "the old table");
    EXPECT_FALSE(fs::exists(target / "ReadWritePath/New/Deep/T18.cfg"));
    EXPECT_EQ(staging.size(), 19u);
    ASSERT_TRUE(staging.Commit());
    // The 19 tables and player.bin. T0 takes the place of the old table and so adds no file, and
    // the file the archive knows nothing of is kept.
    EXPECT_EQ(FilesUnder(target).size(), 20u);
    EXPECT_NE(testsupport::ReadBytes((target / "ReadWritePath/Config/T0.cfg").string()), "the old table");
    EXPECT_TRUE(fs::is_regular_file(target / "ReadWritePath/New/Deep/T18.cfg"));
    for (const std::string& f : FilesUnder(target)) EXPECT_EQ(f.find(".unzip-part"), std::string::npos) << f;
}
