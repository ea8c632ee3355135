// Known-answer vectors of the cipher primitives: NIST SP 800-38A (AES-256), RFC 6070 (PBKDF2-HMAC-SHA1),
// RFC 1321 (MD5), RFC 4648 (Base64).
#include <gtest/gtest.h>

#include <string>

#include "frame/compress/Base64.h"
#include "frame/crypto/Cipher.h"
#include "frame/crypto/MessageDigest_Algorithm.h"

using namespace frame::crypto;

namespace {
// Turns each pair of hex digits into one byte, so "6bc1" gives 0x6b and 0xc1. An odd last digit is
// dropped.
std::string Hex(const std::string& hex) {
    std::string out;
    // Written as i + 1 < size because size() - 1 would wrap around for an empty string.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// 64 hex digits make the 32 bytes that AES-256 needs as its key.
const std::string kKey = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
// 128 hex digits make 64 bytes, exactly four AES blocks, which is why padding has to add a fifth.
const std::string kPlain =
    Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
}  // namespace

TEST(CipherVectors, Aes256CbcAndEcbMatchSp800_38aAndAddOnePaddingBlock) {
    struct Case {
        const char* name;
        std::string expected;
        // These are plain function pointers, so the lambdas below can convert to them only if they
        // capture nothing.
        std::string (*encrypt)(const std::string&);
        std::string (*decrypt)(const std::string&);
    };
    const std::string iv = Hex("000102030405060708090a0b0c0d0e0f");
    // A static local can be used in a lambda without capture, which is how the vector reaches the
    // CBC case. It is assigned separately so that a repeated run of the test sets it again.
    static std::string sIv;
    sIv = iv;
    Case cases[] = {
        {"CBC",
         Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
             "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"),
         [](const std::string& p) { return AesCbcEncrypt(kKey, sIv, p); },
         [](const std::string& c) { return AesCbcDecrypt(kKey, sIv, c); }},
        {"ECB",
         Hex("f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
             "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"),
         [](const std::string& p) { return AesEcbEncrypt(kKey, p); },
         [](const std::string& c) { return AesEcbDecrypt(kKey, c); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out = c.encrypt(kPlain);
        // 64 bytes of input give 80 of output. ASSERT leaves the test on a mismatch, since the
        // steps below rely on this size.
        ASSERT_EQ(out.size(), kPlain.size() + 16);  // a whole block of PKCS#7 padding
        // The published vectors are unpadded, so only the first four blocks are compared. The
        // padding block is covered by the round trip.
        EXPECT_EQ(out.substr(0, 64), c.expected);
        EXPECT_EQ(c.decrypt(out), kPlain);
        // The last block deciphers to bad padding once damaged; a short tail is not a block.
        std::string damaged = out;
        // One flipped ciphertext bit scrambles the whole deciphered block, which here holds
        // nothing but padding.
        damaged.back() ^= 0x01;
        EXPECT_THROW(c.decrypt(damaged), CipherError);
        // 80 - 3 leaves 77 bytes, not a multiple of 16.
        EXPECT_THROW(c.decrypt(out.substr(0, out.size() - 3)), CipherError);
    }
    // The key has 9 bytes instead of 32, and the vector below 8 instead of 16. Both must be
    // refused, not padded or cut.
    EXPECT_THROW(AesEcbEncrypt("short key", kPlain), CipherError);
    EXPECT_THROW(AesCbcEncrypt(kKey, "short iv", kPlain), CipherError);
}

TEST(CipherVectors, Pbkdf2HmacSha1MatchesRfc6070) {
    struct Case {
        std::string pass, salt;
        int iterations;
        std::size_t length;
        const char* expected;
    };
    // SHA-1 yields 20 bytes, so length 25 needs a second output block cut to 5 bytes, and length
    // 16 cuts the first one. The last case gives explicit sizes because a plain literal would end
    // at its \0, leaving "pass" and "sa".
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToHex(Pbkdf2HmacSha1(c.pass, c.salt, c.iterations, c.length)), c.expected);
}

TEST(CipherVectors, Md5MatchesRfc1321InLowerCase) {
    // The 80-digit text is longer than MD5's 64-byte block, so it also covers carrying state from
    // one block to the next.
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (auto [text, digest] : cases) EXPECT_EQ(MessageDigest_Algorithm::getMd5Hash(text), digest) << text;
    // Verification ignores the case of the given digest, although getMd5Hash itself returns lower
    // case.
    EXPECT_TRUE(MessageDigest_Algorithm::verifyMd5Hash("abc", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_FALSE(MessageDigest_Algorithm::verifyMd5Hash("abd", "900150983cd24fb0d6963f7d28e17f72"));
}

TEST(CipherVectors, Base64MatchesRfc4648) {
    // Lengths 0 to 6 cover each remainder modulo 3: one byte left over ends in "==", two in "=",
    // none without padding.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, text] : cases) {
        EXPECT_EQ(Zt::Util::Base64Encode(plain), text);
        EXPECT_EQ(Zt::Util::Base64Decode(text), plain);
    }
}
