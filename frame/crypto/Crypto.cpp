/*
 * Encrypts and decrypts strings with AES-256-CBC under a key derived from a pass phrase and the
 * salt. The output is Base64 of a 4-byte IV length, the IV and the cipher text, so decryption
 * needs only the pass phrase and the same salt. One shared state keeps the salt and the last key;
 * CipherSettings supplies the initial salt and drops that key when it is set.
 */
#include "frame/crypto/Crypto.h"

#include <openssl/crypto.h>

#include <mutex>

#include "frame/Singleton.h"
#include "frame/compress/Base64.h"
#include "frame/crypto/CipherSettings.h"
#include "frame/util/ArgumentNullError.h"

namespace {

struct State {
    std::string salt = frame::crypto::CipherSettings::Current().initialSalt;
    // Once setSalt has run, new cipher settings no longer replace the salt.
    bool saltSet = false;
    // The key of the last pass phrase and salt.
    std::string keySecret, keySalt, key;
    bool haveKey = false;
    std::uint64_t derivations = 0;
};

State& state() {
    frame::ResetWithEngine<Crypto>(engine::ResetStage::Frame, &Crypto::ResetForTest);
    static State s;
    return s;
}

void WriteLength(std::string& out, std::uint32_t n) {
    // Lowest byte first, whatever the machine: 16 becomes 10 00 00 00 in hex, the order
    // ReadByteArray expects.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xff);
}

void Wipe(std::string& s) {
    if (!s.empty()) OPENSSL_cleanse(s.data(), s.size());
}

}  // namespace

// Derives only when the pass phrase or salt differs from the last one. The reference points into
// the state, so a call with another pass phrase, a reset or new settings overwrite what it shows.
const std::string& Crypto::Key(std::string_view sharedSecret) {
    State& s = state();
    if (!s.haveKey || s.keySecret != sharedSecret || s.keySalt != s.salt) {
        Wipe(s.key);
        s.key = frame::crypto::Pbkdf2HmacSha1(sharedSecret, s.salt, Iterations, KeySize);
        s.keySecret = std::string(sharedSecret);
        s.keySalt = s.salt;
        s.haveKey = true;
        ++s.derivations;
    }
    return s.key;
}

std::string Crypto::EncryptStringAES(std::string_view plainText, std::string_view sharedSecret) {
    if (plainText.empty()) throw frame::util::ArgumentNullError("plainText");
    if (sharedSecret.empty()) throw frame::util::ArgumentNullError("sharedSecret");
    const std::string& key = Key(sharedSecret);
    // A fresh IV makes the same text encrypt differently each time. "hello" gives 4 + 16 + 16 = 36
    // bytes, or 48 characters of Base64.
    std::string iv = frame::crypto::RandomBytes(16);
    std::string buffer;
    WriteLength(buffer, static_cast<std::uint32_t>(iv.size()));
    buffer += iv;
    buffer += frame::crypto::AesCbcEncrypt(key, iv, plainText);
    return Zt::Util::Base64Encode(buffer);
}

std::string Crypto::DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret) {
    if (cipherText.empty()) throw frame::util::ArgumentNullError("cipherText");
    if (sharedSecret.empty()) throw frame::util::ArgumentNullError("sharedSecret");
    std::string bytes = Zt::Util::Base64Decode(cipherText);
    std::size_t pos = 0;
    std::string iv = ReadByteArray(bytes, pos);
    if (iv.size() != 16)
        throw frame::crypto::CipherError(
            "CryptographicException: Specified initialization vector (IV) does not match the block size for "
            "this algorithm.");
    const std::string& key = Key(sharedSecret);
    std::string plain = frame::crypto::AesCbcDecrypt(key, iv, std::string_view(bytes).substr(pos));
    // A leading UTF-8 byte order mark is not part of the text, so it is dropped.
    if (plain.size() >= 3 && plain.compare(0, 3, "\xEF\xBB\xBF") == 0) plain.erase(0, 3);
    return plain;
}

std::string Crypto::ReadByteArray(std::string_view data, std::size_t& pos) {
    if (data.size() < pos + 4)
        throw frame::crypto::CipherError("Stream did not contain properly formatted byte array");
    std::uint32_t n = 0;
    // Without the unsigned char step, a byte from 0x80 up could be sign-extended and set the
    // higher bits.
    for (int i = 0; i < 4; ++i)
        n |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[pos + i])) << (8 * i);
    pos += 4;
    // pos is at most the size here, so the subtraction can't wrap.
    if (data.size() - pos < n) throw frame::crypto::CipherError("Did not read byte array properly");
    std::string out(data.substr(pos, n));
    pos += n;
    return out;
}

const std::string& Crypto::salt() {
    return state().salt;
}

void Crypto::setSalt(std::string bytes) {
    // The cached key may stay: Key notices the different salt and derives anew.
    state().salt = std::move(bytes);
    state().saltSet = true;
}

std::uint64_t Crypto::keyDerivations() {
    return state().derivations;
}

void Crypto::ResetForTest() {
    State& s = state();
    Wipe(s.key);
    // The new State takes its salt from the current cipher settings again.
    s = State{};
}

namespace frame::crypto {

namespace {
CipherSettings& current() {
    static CipherSettings settings;
    return settings;
}
}  // namespace

const CipherSettings& CipherSettings::Current() {
    return current();
}

void CipherSettings::Set(CipherSettings settings) {
    // Stored first, because the first call of state() builds its salt from these settings.
    current() = std::move(settings);
    State& s = state();
    Wipe(s.key);
    // Wipe left zeros in the cached key, so the next call must derive it again.
    s.haveKey = false;
    if (!s.saltSet) s.salt = current().initialSalt;
}

}  // namespace frame::crypto
