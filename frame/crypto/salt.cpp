#include "frame/crypto/salt.h"

#include <exception>
#include <stdexcept>

#include "engine/Debug.h"
#include "engine/DurableFile.h"
#include "frame/crypto/Cipher.h"
#include "frame/crypto/DevicePaths.h"

salt::salt() : saltPath_(frame::crypto::DevicePaths::PersisitFullPath(SALT_NAME)), file_(saltPath_) {}

bool salt::isSaltExist() const {
    return file_.exists();
}

std::string salt::getSalt() {
    if (isSaltExist()) return readSalt();
    std::string bak;
    bool missing = false;
    if (engine::ReadWholeFile(file_.backupPath(), bak, missing) && bak.size() >= SALT_LENGTH) {
        engine::Debug::LogError("salt: " + saltPath_ + " is missing; using its copy");
        std::string error;
        engine::DurableWrite(saltPath_, bak.substr(0, SALT_LENGTH), error);
        return bak.substr(0, SALT_LENGTH);
    }
    return generateSalt();
}

std::string salt::generateSalt() {
    std::string bytes = frame::crypto::RandomBytes(SALT_LENGTH);
    file_.WriteWithCopy(bytes);
    return bytes;
}

std::string salt::readSalt() {
    std::string raw;
    bool missing = false;
    if (!engine::ReadWholeFile(saltPath_, raw, missing))
        throw std::runtime_error("IOException: can't read " + saltPath_);
    if (raw.size() >= static_cast<std::size_t>(SALT_LENGTH)) return raw.substr(0, SALT_LENGTH);
    std::string bak;
    if (engine::ReadWholeFile(file_.backupPath(), bak, missing) && bak.size() >= SALT_LENGTH) {
        engine::Debug::LogError("salt: " + saltPath_ + " is damaged (" + std::to_string(raw.size()) +
                                " bytes); using its copy");
        return bak.substr(0, SALT_LENGTH);
    }
    engine::Debug::LogError("salt: " + saltPath_ + " is damaged (" + std::to_string(raw.size()) + " bytes)");
    raw.resize(SALT_LENGTH, '\0');
    return raw;
}
