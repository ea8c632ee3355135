/*
 * Runs texts through GZip, Deflate and DeflateEx, bytes through the stream helpers, and archives
 * through UnZipClass. The compressed texts are passed around as Base64, so a test that wants the
 * raw bytes decodes first and encodes again before handing them back. The zip tests write an
 * archive with testsupport::WriteZip, unpack it below the engine's persistent data path and
 * compare the files on disk. Bad input is expected as engine::Exception, while a refused zip entry
 * is logged and turns the result of UnZip false.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Object.h"
#include "frame/compress/Base64.h"
#include "frame/compress/Deflate.h"
#include "frame/compress/DeflateEx.h"
#include "frame/compress/GZip.h"
#include "frame/compress/MemoryStream.h"
#include "frame/compress/MemoryStreamExtensions.h"
#include "frame/compress/StreamUtils.h"
#include "frame/compress/UnZipClass.h"
#include "support/ZipFixture.h"

using namespace Zt::Util;
namespace fs = std::filesystem;

TEST(CompressedTexts, RoundTrips) {
    const std::string texts[] = {"", "abc", "caf\xc3\xa9 \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7",
                                 std::string(10000, 'x')};
    for (const auto& t : texts) {
        EXPECT_EQ(GZip::Decompress(GZip::Compress(t)), t);  // non-ASCII survives: both ends use UTF-8
        auto raw = DeflateEx::Compress(t);
        // The result is dereferenced below, so an empty one has to end the test here.
        ASSERT_TRUE(raw);
        // Both decompressors must read what DeflateEx writes: the two classes share one format.
        EXPECT_EQ(Deflate::Decompress(*raw), t);
        EXPECT_EQ(DeflateEx::Decompress(*raw), t);
    }
    // The gzip form is a real gzip stream: magic bytes 1f 8b.
    std::string bytes = Base64Decode(GZip::Compress("abc"));
    ASSERT_GE(bytes.size(), 2u);
    // Plain char may be signed, and 0x8b would then compare as -117 instead of 139.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x8b);
}

TEST(CompressedTexts, BadInputRaises) {
    EXPECT_THROW(GZip::Decompress("not base64!"), engine::Exception);
    // The Base64 is valid here, so the failure has to come from the missing gzip header and not
    // from the decoding as in the line above.
    EXPECT_THROW(GZip::Decompress(Base64Encode("plain bytes, no gzip")), engine::Exception);
    std::string cut = Base64Decode(*DeflateEx::Compress(std::string(5000, 'q') + "tail"));
    // The raw bytes are cut, not the Base64 text. The input stays well-formed Base64 and the error
    // comes from the deflate stream that lacks its end.
    cut.resize(cut.size() / 2);
    EXPECT_THROW(Deflate::Decompress(Base64Encode(cut)), engine::Exception);
}

TEST(StreamUtilsCopy, ChecksArgumentsAndCopiesEverything) {
    std::istringstream in(std::string(1000, 'z'));
    std::ostringstream out;
    // These sizes sit on both sides of the limit: 127 is refused and 128 is accepted.
    std::vector<char> small(127), ok(128);
    try {
        StreamUtils::Copy(&in, &out, &small);
        FAIL();
    } catch (const engine::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("Buffer is too small"), std::string::npos);
    }
    // Each row leaves out one argument, and its last column is the name the message must quote.
    for (auto [s, d, b, name] : {std::tuple<std::istream*, std::ostream*, std::vector<char>*, const char*>{
                                     nullptr, &out, &ok, "source"},
                                 {&in, nullptr, &ok, "destination"},
                                 {&in, &out, nullptr, "buffer"}}) {
        try {
            StreamUtils::Copy(s, d, b);
            FAIL() << name;
        } catch (const engine::Exception& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("'") + name + "'"), std::string::npos)
                << e.what();
        }
    }
    // The refused calls must not have read from the source, or some of the 1000 characters would
    // be missing here. With 128 bytes at a time the copy needs seven full rounds (896) and a rest
    // of 104, so a round that wrote the whole buffer regardless of the count read would show.
    StreamUtils::Copy(&in, &out, &ok);
    EXPECT_EQ(out.str(), std::string(1000, 'z'));
}

TEST(MemoryStreams, AppendAndClear) {
    MemoryStream m;
    MemoryStreamExtensions::Append(m, {1, 2, 3, 4}, 2);
    // With four arguments the third is the offset and the fourth the count: skip one, take two,
    // which gives 6 and 7.
    MemoryStreamExtensions::Append(m, {5, 6, 7, 8}, 1, 2);
    EXPECT_EQ(m.data, (std::vector<std::uint8_t>{1, 2, 6, 7}));
    // Offset 1 plus count 1 reaches past the single element.
    EXPECT_THROW(MemoryStreamExtensions::Append(m, {1}, 1, 1), engine::Exception);
    MemoryStreamExtensions::Clear(m);
    EXPECT_EQ(m.length(), 0u);
    EXPECT_EQ(m.position, 0u);
}

namespace {
// The refusal test counts every regular file below this folder, so it needs a root without
// leftovers from other tests.
fs::path Root() {
    return engine::Application::persistentDataPath();
}
// A file that cannot be opened reads as an empty string, so comparing with a non-empty text also
// proves that the file exists.
std::string Read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
}  // namespace

TEST(UnZip, WritesFilesSkipsFoldersAndAppliesTheExclusion) {
    fs::path zip = Root() / "a.zip";
    testsupport::WriteZip(zip.string(),
                          {{"data/", ""}, {"data/a.txt", "alpha"}, {"data/sub/b.bin", "beta", false, true}});
    fs::path target = Root() / "T";
    // The exclusion drops the leading folder: data/sub/b.bin lands at T/sub/b.bin.
    EXPECT_TRUE(UnZipClass::UnZip(zip.string(), target.string(), "data"));
    EXPECT_EQ(Read(target / "a.txt"), "alpha");
    EXPECT_EQ(Read(target / "sub" / "b.bin"), "beta");
    EXPECT_FALSE(fs::exists(target / "data"));
    // Without the exclusion the entry paths stay whole; a second unpack overwrites.
    EXPECT_TRUE(UnZipClass::UnZip(zip.string(), target.string(), ""));
    EXPECT_EQ(Read(target / "data" / "a.txt"), "alpha");
}

TEST(UnZip, RefusesEntriesThatWouldLandOutsideTheTarget) {
    fs::path zip = Root() / "hostile.zip";
    testsupport::WriteZip(zip.string(), {{"../x", "escape"},
                                         {"a/../../y", "escape"},
                                         {"/abs", "escape"},
                                         {"C:/drive", "escape"},
                                         {"link", "/etc/passwd", true},
                                         {"good.txt", "kept"}});
    // The target lies two levels below the root, so "../x" would land in "inside", where the
    // checks and the walk over the root can still find it.
    fs::path target = Root() / "inside" / "T";
    engine::LogCapture log;
    // The result is false although good.txt is written: a refused entry does not stop the ones
    // after it.
    EXPECT_FALSE(UnZipClass::UnZip(zip.string(), target.string(), ""));
    EXPECT_EQ(Read(target / "good.txt"), "kept");
    EXPECT_FALSE(fs::exists(Root() / "inside" / "x"));
    EXPECT_FALSE(fs::exists(Root() / "y"));
    EXPECT_FALSE(fs::exists(Root() / "inside" / "y"));
    EXPECT_FALSE(fs::exists(target / "link"));
    EXPECT_FALSE(fs::exists("/abs"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 5);
    // Only the good entry landed anywhere under the root.
    int files = 0;
    for (auto& e : fs::recursive_directory_iterator(Root()))
        if (e.is_regular_file() && e.path() != zip) ++files;
    EXPECT_EQ(files, 1);
}

TEST(UnZip, MissingOrDamagedArchiveRaises) {
    EXPECT_THROW(UnZipClass::UnZip((Root() / "none.zip").string(), (Root() / "T").string(), ""),
                 engine::Exception);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // UnZip opens the file.
    std::ofstream(Root() / "junk.zip") << "this is not a zip archive at all";
    EXPECT_THROW(UnZipClass::UnZip((Root() / "junk.zip").string(), (Root() / "T").string(), ""),
                 engine::Exception);
}
