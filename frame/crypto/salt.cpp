/*
 * Supplies a random salt of SALT_LENGTH bytes that stays the same between runs by being kept in a
 * file with a backup copy. getSalt chooses between making and reading it; reading prefers the main
 * file, then the copy, then whatever bytes the damaged file holds.
 */
#include "frame/crypto/salt.h"

#include <exception>
#include <filesystem>
#include <stdexcept>

#include "engine/Debug.h"
#include "engine/DurableFile.h"
#include "engine/Object.h"
#include "frame/crypto/Cipher.h"
#include "frame/crypto/DevicePaths.h"

salt::salt() : saltPath_(frame::crypto::DevicePaths::PersisitFullPath(SALT_NAME)), file_(saltPath_) {}

bool salt::isSaltExist() const {
    return file_.exists();
}

std::string salt::getSalt() {
    // A new salt is made only when both files are absent; with just the backup left, the salt is
    // read.
    if (!isSaltExist() && !std::filesystem::exists(file_.backupPath())) return generateSalt();
    return readSalt();
}

std::string salt::generateSalt() {
    std::string bytes = frame::crypto::RandomBytes(SALT_LENGTH);
    // Stored before it is returned, so if the write throws, no caller has used a salt that was
    // never saved.
    file_.WriteWithCopy(bytes);
    return bytes;
}

std::string salt::readSalt() {
    std::string got;
    auto loaded = file_.Load([&](const std::string& bytes) {
        if (bytes.size() < static_cast<std::size_t>(SALT_LENGTH))
            throw engine::Exception(std::to_string(bytes.size()) + " bytes");
        // Longer content is accepted and cut; only shorter content is refused.
        got = bytes.substr(0, SALT_LENGTH);
    });
    using Source = frame::util::BackedFile::Source;
    if (loaded.source == Source::Primary) return got;
    if (loaded.source == Source::Backup) {
        engine::Debug::LogError("salt: " + saltPath_ + " is damaged (" + loaded.error + "); using its copy");
        try {
            // A failed rewrite is only logged, because got already holds the copy's salt.
            file_.Write(got);  // the damaged file is replaced; its copy stays as it is
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("salt: ") + e.what());
        }
        return got;
    }
    if (loaded.missing) return generateSalt();
    // Damaged with no good copy: the bytes there are the best guess at the salt.
    engine::Debug::LogError("salt: " + saltPath_ + " is damaged (" + loaded.error + ")");
    std::string raw;
    bool missing = false;
    if (!engine::ReadWholeFile(saltPath_, raw, missing))
        throw std::runtime_error("IOException: can't read " + saltPath_);
    // Keeps the result SALT_LENGTH long whatever the file's size, and the same bytes give the same
    // salt each time.
    raw.resize(SALT_LENGTH, '\0');
    return raw;
}
