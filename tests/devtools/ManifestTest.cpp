// The bundle manifest behind the object of "Engine.cfg".
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "devtools/Md5Test.h"
#include "engine/Debug.h"
#include "frame/crypto/MessageDigest_Algorithm.h"

using namespace Zt::Test;
using devtest::TempFolder;

namespace {
// Runs the manifest generator on throwaway project folders and reads the result back. The
// generator puts a list of bundles with their MD5 hashes after the JSON object in the
// configuration file, so one file carries both. A second run has to replace the first list; a file
// without an object stops the run, while an absent file does not.
const char* kCfg = "StreamingAssets/ReadWritePath/Config/Engine.cfg";
const char* kObject = R"({"VersionCode":1,"FrameRate":60})";
}  // namespace

TEST(BundleManifest, RoundTripsLongerThenShorterWithoutStaleBytes) {
    TempFolder dir;
    dir.Write(kCfg, kObject);
    dir.Write("Assets/StreamingAssets/target/a.ab", "bundle a");
    dir.Write("Assets/StreamingAssets/target/b.ab", "bundle b");
    // Not an .ab file, so the list below holds 2 entries and not 3.
    dir.Write("Assets/StreamingAssets/target/notes.txt", "not a bundle");
    engine::LogCapture log;
    ASSERT_TRUE(Md5Test::generateAbMd5(dir.path().string()));
    std::string longer = dir.Read(kCfg);
    // Searching backwards from position 0 can match only at the very front, so this checks that
    // the object still begins the file.
    EXPECT_EQ(longer.rfind(kObject, 0), 0u);
    auto m = Md5Test::ReadManifest(longer);
    ASSERT_TRUE(m && m->F);
    ASSERT_EQ(m->F->size(), 2u);
    EXPECT_EQ((*m->F)[0]->name, "a.ab");
    EXPECT_EQ((*m->F)[0]->md5,
              MessageDigest_Algorithm::getFileMd5Hash(dir / "Assets/StreamingAssets/target/a.ab"));
    EXPECT_TRUE(log.Contains("len - "));

    // One bundle fewer makes a shorter list; if the file were not cut to its new length, the tail
    // of the longer list would stay behind it.
    std::filesystem::remove(dir / "Assets/StreamingAssets/target/b.ab");
    ASSERT_TRUE(Md5Test::generateAbMd5(dir.path().string()));
    std::string shorter = dir.Read(kCfg);
    EXPECT_LT(shorter.size(), longer.size());
    m = Md5Test::ReadManifest(shorter);
    ASSERT_TRUE(m && m->F);
    ASSERT_EQ(m->F->size(), 1u);
    EXPECT_EQ((*m->F)[0]->name, "a.ab");
    // The configuration object itself still reads.
    EXPECT_EQ(shorter.substr(0, shorter.find('}') + 1), kObject);
}

TEST(BundleManifest, AFileWithoutAnObjectIsLeftAsItIsAndAMissingOneIsCreated) {
    TempFolder dir;
    dir.Write(kCfg, "no object here");
    engine::LogCapture log;
    EXPECT_FALSE(Md5Test::generateAbMd5(dir.path().string()));
    EXPECT_EQ(dir.Read(kCfg), "no object here");

    TempFolder fresh;
    fresh.Write("Assets/StreamingAssets/x.ab", "x");
    ASSERT_TRUE(Md5Test::generateAbMd5(fresh.path().string()));
    auto m = Md5Test::ReadManifest(fresh.Read(kCfg));
    ASSERT_TRUE(m && m->F);
    EXPECT_EQ(m->F->size(), 1u);
}
