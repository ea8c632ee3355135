/*
 * Computes MD5 digests as hex text, for bytes in memory or for a file read in chunks, and compares
 * a digest with given text.
 */
#include "frame/crypto/MessageDigest_Algorithm.h"

#include <openssl/evp.h>

#include <cctype>
#include <fstream>
#include <memory>

#include "frame/crypto/Cipher.h"

std::string MessageDigest_Algorithm::getMd5Hash(std::string_view input) {
    return frame::crypto::ToHex(frame::crypto::Md5(input));
}

// Only the given hash is lower-cased, so a match relies on getMd5Hash returning lower-case
// letters.
bool MessageDigest_Algorithm::verifyMd5Hash(std::string_view input, std::string_view hash) {
    std::string mine = getMd5Hash(input);
    if (mine.size() != hash.size()) return false;
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(hash[i])) != mine[i]) return false;
    return true;
}

std::string MessageDigest_Algorithm::getFileMd5Hash(const std::string& pathName) {
    std::ifstream in(pathName, std::ios::binary);
    // An empty result means failure; an empty file still gets a digest, since the final step runs
    // without any update.
    if (!in) return {};
    struct Free {
        void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
    };
    std::unique_ptr<EVP_MD_CTX, Free> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) return {};
    char buf[64 * 1024];
    while (in) {
        // The last read may fall short and set the fail bit, yet its bytes count: a 70000-byte
        // file gives 65536, then 4464.
        in.read(buf, sizeof buf);
        if (in.bad()) return {};
        if (in.gcount() > 0 && EVP_DigestUpdate(ctx.get(), buf, static_cast<std::size_t>(in.gcount())) != 1)
            return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &n) != 1) return {};
    return frame::crypto::ToHex(std::string_view(reinterpret_cast<char*>(digest), n), true);
}
