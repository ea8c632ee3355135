/*
 * Wraps OpenSSL's AES, key derivation, MD5 and random bytes in functions that take and return raw
 * byte strings, and raises CipherError on failure. The AES functions share Run, which checks the
 * sizes, feeds the input in one go and finishes the padding. ToHex turns raw results into text.
 */
#include "frame/crypto/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace frame::crypto {

namespace {

// Frees the context on each way out of Run, the throws included.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

const unsigned char* U(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// The key must have the cipher's own length: 32 bytes for AES-256, 16 for AES-128. An empty iv is
// let through for ECB, which uses none, so the CBC functions test for 16 bytes themselves.
std::string Run(const EVP_CIPHER* cipher, bool encrypt, std::string_view key, std::string_view iv,
                std::string_view in) {
    if (key.size() != static_cast<std::size_t>(EVP_CIPHER_key_length(cipher)))
        throw CipherError("CryptographicException: Specified key is not a valid size for this algorithm.");
    if (!iv.empty() && iv.size() != 16)
        throw CipherError(
            "CryptographicException: Specified initialization vector (IV) does not match the block size for "
            "this algorithm.");
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CipherError("CryptographicException: can't create a cipher context");
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, U(key), iv.empty() ? nullptr : U(iv),
                          encrypt ? 1 : 0) != 1)
        throw CipherError("CryptographicException: can't set up the cipher");
    // Padding adds 1 to 16 bytes, so 16 spare ones are enough: 5 bytes of plain text become 16,
    // and 16 become 32.
    std::string out(in.size() + 16, '\0');
    int n = 0, tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n, U(in), static_cast<int>(in.size())) != 1)
        throw CipherError("CryptographicException: The input data is not a complete block.");
    // When encrypting, this emits the padded last block. When decrypting, it checks and strips the
    // padding, and fails on empty input or a length that isn't a multiple of 16.
    if (EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1)
        throw CipherError(encrypt ? "CryptographicException: can't finish the cipher"
                                  : "CryptographicException: Padding is invalid and cannot be removed.");
    // Decrypting 32 bytes that hold 21 of text, Update gives 16 and Final 5, so the 48-byte buffer
    // is cut to 21.
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

}  // namespace

std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    if (iv.size() != 16)
        throw CipherError(
            "CryptographicException: Specified initialization vector (IV) does not match the block size for "
            "this algorithm.");
    return Run(EVP_aes_256_cbc(), true, key, iv, plain);
}
std::string AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    if (iv.size() != 16)
        throw CipherError(
            "CryptographicException: Specified initialization vector (IV) does not match the block size for "
            "this algorithm.");
    return Run(EVP_aes_256_cbc(), false, key, iv, cipher);
}
std::string Aes128CbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    if (iv.size() != 16)
        throw CipherError(
            "CryptographicException: Specified initialization vector (IV) does not match the block size for "
            "this algorithm.");
    return Run(EVP_aes_128_cbc(), false, key, iv, cipher);
}
std::string AesEcbEncrypt(std::string_view key, std::string_view plain) {
    return Run(EVP_aes_256_ecb(), true, key, {}, plain);
}
std::string AesEcbDecrypt(std::string_view key, std::string_view cipher) {
    return Run(EVP_aes_256_ecb(), false, key, {}, cipher);
}

// The result depends only on the arguments, so the same ones derive the same key again; length is
// its size in bytes.
std::string Pbkdf2HmacSha1(std::string_view passphrase, std::string_view salt, int iterations,
                           std::size_t length) {
    std::string out(length, '\0');
    if (PKCS5_PBKDF2_HMAC(passphrase.data(), static_cast<int>(passphrase.size()), U(salt),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        throw CipherError("CryptographicException: key derivation failed");
    return out;
}

// The digest is 16 raw bytes, not text; ToHex makes 32 characters of it.
std::string Md5(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &n, EVP_md5(), nullptr) != 1)
        throw CipherError("CryptographicException: MD5 failed");
    return std::string(reinterpret_cast<char*>(digest), n);
}

std::string ToHex(std::string_view bytes, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // A signed char would give a negative index for bytes from 0x80 up. 0xAF splits into 10 and
    // 15, "af" in lower case.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string RandomBytes(std::size_t count) {
    std::string out(count, '\0');
    // A failure raises, since the string would otherwise go out as zeros; a count of 0 skips the
    // call.
    if (count && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1)
        throw CipherError("CryptographicException: no random bytes");
    return out;
}

}  // namespace frame::crypto
