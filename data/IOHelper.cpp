/*
 * Checks and creates folders, and turns save text into encrypted Base64 and back. Seal encrypts
 * and then encodes; Unseal undoes this in reverse order. Both take comSaveKey from the current
 * CipherSettings at each call, so text must be opened under the key it was sealed with.
 */
#include "data/IOHelper.h"

#include <filesystem>

#include "frame/compress/Base64.h"
#include "frame/crypto/Cipher.h"
#include "frame/crypto/CipherSettings.h"

void IOHelper::CreateDirectory(const std::string& path) {
    std::error_code ec;
    // The error code keeps the check from throwing, but create_directories throws when the folder
    // cannot be made.
    if (!std::filesystem::is_directory(path, ec)) std::filesystem::create_directories(path);
}

bool IOHelper::IsFileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool IOHelper::IsDirectoryExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

std::string IOHelper::RijndaelEncrypt(std::string_view plain) {
    return frame::crypto::AesEcbEncrypt(frame::crypto::CipherSettings::Current().comSaveKey, plain);
}

std::string IOHelper::RijndaelDecrypt(std::string_view cipher) {
    return frame::crypto::AesEcbDecrypt(frame::crypto::CipherSettings::Current().comSaveKey, cipher);
}

std::string IOHelper::Seal(std::string_view json) {
    return Zt::Util::Base64Encode(RijndaelEncrypt(json));
}

std::string IOHelper::Unseal(std::string_view fileText) {
    // One line of text: a trailing line end is not part of the Base64.
    while (!fileText.empty() && (fileText.back() == '\n' || fileText.back() == '\r'))
        fileText.remove_suffix(1);
    // Tested after the trim, so a file of bare line ends counts as empty too.
    if (fileText.empty()) throw frame::crypto::CipherError("the file is empty");
    return RijndaelDecrypt(Zt::Util::Base64Decode(fileText));
}
