// The text cipher, the install salt and the device identity.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "frame/compress/Base64.h"
#include "frame/crypto/CipherSettings.h"
#include "frame/crypto/Crypto.h"
#include "frame/crypto/MessageDigest_Algorithm.h"
#include "frame/crypto/UniqueGUID.h"
#include "frame/crypto/salt.h"
#include "frame/util/ArgumentNullError.h"

namespace fs = std::filesystem;

namespace {
// Resets the cipher and the identity around each test, because both keep static state: a changed
// salt, a derived key or a loaded identity would otherwise leak into the next test.
class LocalCipher : public ::testing::Test {
  protected:
    void SetUp() override {
        Crypto::ResetForTest();
        UniqueGUID::ResetForTest();
    }
    void TearDown() override {
        Crypto::ResetForTest();
        UniqueGUID::ResetForTest();
    }
    static std::string InPersistent(const std::string& name) {
        return (fs::path(engine::Application::persistentDataPath()) / name).string();
    }
    static std::string Read(const std::string& path) {
        // Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty
        // string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const std::string& path, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the next call reads them.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
};
}  // namespace

TEST_F(LocalCipher, EncryptsWithAFreshVectorInItsFramedForm) {
    std::string a = Crypto::EncryptStringAES("the same text", "SECRET");
    std::string b = Crypto::EncryptStringAES("the same text", "SECRET");
    EXPECT_NE(a, b);
    for (const std::string& text : {a, b}) {
        EXPECT_EQ(Crypto::DecryptStringAES(text, "SECRET"), "the same text");
        std::string raw = Zt::Util::Base64Decode(text);
        // The smallest frame is 4 length bytes, 16 vector bytes and one 16-byte cipher block. The
        // 14 characters used here pad to exactly that.
        ASSERT_GE(raw.size(), 36u);
        // The prefix is the vector length, 16, as a little-endian 32-bit number. The explicit 4
        // keeps the zero bytes in the string.
        EXPECT_EQ(raw.substr(0, 4), std::string("\x10\0\0\0", 4));
        // 20 is prefix plus vector; what follows must be whole cipher blocks.
        EXPECT_EQ((raw.size() - 20) % 16, 0u);
    }
}

TEST_F(LocalCipher, ReadsTextWrittenByTheOriginalFormWithTheDefaultSettings) {
    // Built with the openssl command line: PBKDF2-HMAC-SHA1 (1000 rounds) of the default pass phrase and
    // initial salt, AES-256-CBC under IV 00..0f, framed and Base64-encoded.
    EXPECT_EQ(Crypto::DecryptStringAES("EAAAAAABAgMEBQYHCAkKCwwNDg8eyMksH8mtMf0sfMMnGObr",
                                       frame::crypto::CipherSettings::Current().sharedSecret),
              "stored text");
}

TEST_F(LocalCipher, RejectsBadArgumentsAndDamagedText) {
    try {
        Crypto::EncryptStringAES("", "S");
        FAIL();
    } catch (const frame::util::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "plainText");
    }
    try {
        // "AAAA" decodes to 3 bytes, too few for a length prefix, yet the error names the pass
        // phrase: arguments are checked before the text is parsed.
        Crypto::DecryptStringAES("AAAA", "");
        FAIL();
    } catch (const frame::util::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "sharedSecret");
    }
    // Returns the error text, or "no error" so that a call that wrongly succeeds shows up in the
    // comparison.
    auto message = [](const std::string& text) -> std::string {
        try {
            Crypto::DecryptStringAES(text, "SECRET");
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    };
    // 3 bytes cannot hold the 4-byte length prefix.
    EXPECT_EQ(message(Zt::Util::Base64Encode("abc")), "Stream did not contain properly formatted byte array");
    // The prefix promises 16 vector bytes but only 3 follow.
    EXPECT_EQ(message(Zt::Util::Base64Encode(std::string("\x10\0\0\0abc", 7))),
              "Did not read byte array properly");
    // Here the frame is consistent, 8 bytes promised and 8 present, so the failure comes from the
    // vector size itself.
    EXPECT_NE(
        message(Zt::Util::Base64Encode(std::string("\x08\0\0\0abcdefgh", 12))).find("initialization vector"),
        std::string::npos);
    // Another pass phrase: a padding error, or (rarely) garbage, never the text.
    std::string sealed = Crypto::EncryptStringAES("some stored text", "SECRET");
    // A wrong key still gives valid padding about once in 256 tries, so both outcomes are
    // accepted.
    try {
        EXPECT_NE(Crypto::DecryptStringAES(sealed, "OTHER"), "some stored text");
    } catch (const frame::crypto::CipherError&) {
    }
}

TEST_F(LocalCipher, DerivesTheKeyOncePerPassPhraseAndSalt) {
    // The counter is compared with its value at the start, not with zero.
    std::uint64_t before = Crypto::keyDerivations();
    for (int i = 0; i < 5; ++i) Crypto::DecryptStringAES(Crypto::EncryptStringAES("x", "SECRET"), "SECRET");
    // Ten calls share one derivation, so the key is kept between encryption and decryption.
    EXPECT_EQ(Crypto::keyDerivations(), before + 1);
    Crypto::setSalt("another salt!!");
    std::string text = Crypto::EncryptStringAES("x", "SECRET");
    EXPECT_EQ(Crypto::keyDerivations(), before + 2);
    Crypto::setSalt(frame::crypto::CipherSettings::Current().initialSalt);
    try {
        EXPECT_NE(Crypto::DecryptStringAES(text, "SECRET"), "x");  // the key follows the salt
    } catch (const frame::crypto::CipherError&) {
    }
}

TEST_F(LocalCipher, SaltIsMadeOnceAndKeptWithACopy) {
    salt first;
    // Constructing the object creates nothing; the salt is made by the first getSalt.
    EXPECT_FALSE(first.isSaltExist());
    std::string bytes = first.getSalt();
    EXPECT_EQ(bytes.size(), 14u);
    EXPECT_EQ(Read(InPersistent("salt.bin")), bytes);
    // A new object returns the same bytes, so they come from storage and not from the first
    // instance.
    EXPECT_EQ(salt().getSalt(), bytes);

    engine::LogCapture log;
    Write(InPersistent("salt.bin"), bytes.substr(0, 5));  // damaged: its copy stands in
    EXPECT_EQ(salt().getSalt(), bytes);
    fs::remove(InPersistent("salt.bin"));  // lost: the copy again
    EXPECT_EQ(salt().getSalt(), bytes);
    // One error for the damaged file and one for the missing file.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    Write(InPersistent("salt.bin"), bytes + "garbage");  // only the first 14 bytes count
    EXPECT_EQ(salt().getSalt(), bytes);
}

TEST_F(LocalCipher, IdentityIsTheDigestOfTheStoredIdentifierAndSurvivesARun) {
    std::string id = UniqueGUID::getInstance().getUniqueIdetify();
    std::string stored = Read(InPersistent("id.bin"));
    EXPECT_EQ(stored.size(), 36u);
    EXPECT_TRUE(UniqueGUID::IsIdentifier(stored));
    // Callers get the MD5 digest, never the stored identifier itself.
    EXPECT_EQ(id, MessageDigest_Algorithm::getMd5Hash(stored));
    // Drops the loaded identity, so the next call has to work it out again from what was stored.
    UniqueGUID::ResetForTest();
    EXPECT_EQ(UniqueGUID::getInstance().getUniqueIdetify(), id);

    engine::LogCapture log;
    // Empty, 20 characters and 37 characters: unlike the salt file, an identifier with extra bytes
    // at the end counts as damaged.
    for (const std::string& damage : {std::string(), stored.substr(0, 20), stored + "x"}) {
        Write(InPersistent("id.bin"), damage);
        UniqueGUID::ResetForTest();
        EXPECT_EQ(UniqueGUID::getInstance().getUniqueIdetify(), id);
        EXPECT_EQ(UniqueGUID::getInstance().getUniqueIdetify(), id);  // worked out once
    }
    // Six calls but three errors, one for each damaged file: the second call in each round reuses
    // the result.
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
}

TEST_F(LocalCipher, FileDigestIsUpperCaseAndEmptyWhenUnreadable) {
    Write(InPersistent("f.bin"), "abc");
    // File digests come in upper case, while getMd5Hash gives lower case, so the two cannot be
    // compared directly as strings.
    EXPECT_EQ(MessageDigest_Algorithm::getFileMd5Hash(InPersistent("f.bin")),
              "900150983CD24FB0D6963F7D28E17F72");
    // A missing file gives an empty string and no exception, so callers have to check for it.
    EXPECT_EQ(MessageDigest_Algorithm::getFileMd5Hash(InPersistent("none.bin")), "");
}
