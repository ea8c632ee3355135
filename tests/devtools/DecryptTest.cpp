// Developer packs made with OpenSSL's command line: 16 bytes of salt, 16 of IV, AES-128-CBC under a
// PBKDF2-HMAC-SHA1 (1000 rounds) key, over a ZIP archive.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>

#include "TempFolder.h"
#include "devtools/Encryption.h"
#include "devtools/Tools.h"
#include "frame/crypto/Cipher.h"
#include "support/ZipFixture.h"

using namespace Zt::Test;
using devtest::TempFolder;

namespace {

// An environment setting for one scope (none: unset), put back as it was afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

std::string Run(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> p(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    char buf[256];
    while (p && std::fgets(buf, sizeof buf, p.get())) out += buf;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// The pack of `entries` under `pass`, made by the openssl program.
std::string MakePack(const TempFolder& dir, const std::vector<testsupport::ZipEntry>& entries,
                     const std::string& pass) {
    testsupport::WriteZip(dir / "plain.zip", entries);
    std::string salt = frame::crypto::ToHex(frame::crypto::RandomBytes(16));
    std::string iv = frame::crypto::ToHex(frame::crypto::RandomBytes(16));
    std::string key = Run("openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:" + pass +
                          " -kdfopt hexsalt:" + salt + " -kdfopt iter:1000 PBKDF2 | tr -d ':'");
    EXPECT_EQ(key.size(), 32u) << key;
    Run("openssl enc -aes-128-cbc -K " + key + " -iv " + iv + " -in " + (dir / "plain.zip") + " -out " +
        (dir / "cipher.bin"));
    std::string hex = salt + iv;
    std::string head;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        head += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return head + dir.Read("cipher.bin");
}

}  // namespace

TEST(DeveloperPack, OpensAnOpensslPackIntoEntriesInArchiveOrderAndDumpsThem) {
    TempFolder dir;
    dir.Write("2.res",
              MakePack(dir, {{"a.txt", "first text"}, {"dir/b.cfg", "\xEF\xBB\xBFsecond"}}, "quenlbix"));

    auto entries = Encryption::ProcessDecryption(dir / "2.res", "quenlbix");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0], (std::pair<std::string, std::string>("a", "first text")));
    EXPECT_EQ((*entries)[1].first, "b");

    // The pass phrase comes from the developer settings unless given on the command line: the file the
    // environment names, else the source tree's content folder; a settings file beside the pack (where the
    // shipped packs are) is not read.
    struct Case {
        const char* env;  // null: unset
        int code;
    };
    dir.Write("DevTools.json", R"({"packPassPhrase": "wrong"})");
    dir.Write("mine.json", R"({"packPassPhrase": "quenlbix"})");
    for (const Case c : {Case{nullptr, 0}, Case{"mine.json", 0}, Case{"missing.json", 2}}) {
        ScopedEnv env("SKARNWELL_DEVTOOLS_SETTINGS",
                      c.env ? std::optional<std::string>(dir / c.env) : std::nullopt);
        std::filesystem::remove(dir / "config.txt");
        std::ostringstream out, err;
        ASSERT_EQ(devtools::RunTool({"decrypt", dir / "2.res", dir / "config.txt"}, out, err), c.code)
            << (c.env ? c.env : "unset") << ": " << err.str();
        if (c.code != 0) continue;
        EXPECT_EQ(dir.Read("config.txt"), "a\tfirst text\nb\tsecond\n");
        EXPECT_NE(out.str().find("2 entries"), std::string::npos);
    }
}

TEST(DeveloperPack, WrongPhraseCollidingKeysAndShortPacksGiveNothing) {
    TempFolder dir;
    std::string good = MakePack(dir, {{"a.txt", "x"}}, "right");
    EXPECT_TRUE(Encryption::ProcessDecryptionBytes(good, "right"));
    EXPECT_FALSE(Encryption::ProcessDecryptionBytes(good, "wrong"));
    EXPECT_FALSE(
        Encryption::ProcessDecryptionBytes(MakePack(dir, {{"x.txt", "1"}, {"x.cfg", "2"}}, "p"), "p"));
    EXPECT_FALSE(Encryption::ProcessDecryptionBytes(good.substr(0, 32), "right"));
    EXPECT_FALSE(Encryption::ProcessDecryptionBytes(good.substr(0, good.size() - 16), "right"));

    // The tool writes nothing for a pack that does not open, and refuses to guess a pass phrase.
    dir.Write("p.res", good);
    std::ostringstream out, err;
    EXPECT_EQ(devtools::RunTool({"decrypt", dir / "p.res", dir / "config.txt", "--pass", "wrong"}, out, err),
              1);
    EXPECT_FALSE(std::filesystem::exists(dir / "config.txt"));
    {
        ScopedEnv env("SKARNWELL_DEVTOOLS_SETTINGS", dir / "none.json");
        EXPECT_EQ(devtools::RunTool({"decrypt", dir / "p.res", dir / "config.txt"}, out, err), 2);
    }
    EXPECT_THROW(Encryption::ProcessDecryption(dir / "missing.res", "x"), engine::Exception);
}
