/*
 * Keeps a random identifier in a persistent file and hands out the MD5 hash of its text. The first
 * request loads the file, creates it when missing, or falls back on its copy or raw bytes when it
 * is damaged. Later requests return the hash held by the singleton without touching the file.
 */
#include "frame/crypto/UniqueGUID.h"

#include <memory>

#include "engine/Debug.h"
#include "engine/DurableFile.h"
#include "frame/crypto/Cipher.h"
#include "frame/crypto/DevicePaths.h"
#include "frame/crypto/MessageDigest_Algorithm.h"

// file_ is built from UNIQUE_PATH, so UNIQUE_PATH must stay declared before it in the class.
UniqueGUID::UniqueGUID()
    : UNIQUE_PATH(frame::crypto::DevicePaths::PersisitFullPath(UNIQUE_NAME)), file_(UNIQUE_PATH) {}

UniqueGUID& UniqueGUID::getInstance() {
    return *Singleton<UniqueGUID>::Instance();
}

void UniqueGUID::ResetForTest() {
    Singleton<UniqueGUID>::Drop();
}

bool UniqueGUID::isExist() const {
    return file_.exists();
}

std::string UniqueGUID::NewIdentifier() {
    std::string b = frame::crypto::RandomBytes(16);
    b[6] = static_cast<char>((b[6] & 0x0f) | 0x40);  // version 4
    b[8] = static_cast<char>((b[8] & 0x3f) | 0x80);  // variant 1
    std::string hex = frame::crypto::ToHex(b);
    // The 32 hex digits are cut 8-4-4-4-12, which with four dashes makes the 36 characters
    // IsIdentifier checks.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

// Upper-case digits and trailing characters such as a newline are refused; the version and variant
// digits aren't checked.
bool UniqueGUID::IsIdentifier(const std::string& t) {
    if (t.size() != 36) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = t[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

const std::string& UniqueGUID::getUniqueIdetify() {
    if (!_unique.empty()) return _unique;
    std::string text;
    auto loaded = file_.Load([&](const std::string& bytes) {
        if (!IsIdentifier(bytes)) throw engine::Exception("not an identifier");
        // Reached only by bytes that passed the check, so text never holds a rejected candidate.
        text = bytes;
    });
    if (loaded.source == frame::util::BackedFile::Source::None && loaded.missing) {
        text = NewIdentifier();
        file_.WriteWithCopy(text);
    } else if (loaded.source == frame::util::BackedFile::Source::None) {
        // Damaged with no good copy: keep the identity it stands for as it is.
        engine::Debug::LogError("UniqueGUID: " + UNIQUE_PATH + " is damaged (" + loaded.error + ")");
        bool missing = false;
        if (!engine::ReadWholeFile(UNIQUE_PATH, text, missing)) text.clear();
    } else if (loaded.source == frame::util::BackedFile::Source::Backup) {
        engine::Debug::LogError("UniqueGUID: " + UNIQUE_PATH + " is damaged (" + loaded.error +
                                "); using its copy");
    }
    // The dashes are hashed too, so a change in the identifier's text form would change the
    // identity.
    _unique = MessageDigest_Algorithm::getMd5Hash(text);
    return _unique;
}
