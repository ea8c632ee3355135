/*
 * Stores a DataObject as JSON text in the file named by its Path, encrypted on request, and reads
 * it back through a callback. Both directions go through one BackedFile per path, kept in files_.
 * Failures to save are logged and come back as false, not as exceptions.
 */
#include "data/SharedPrefs.h"

#include "engine/DurableFile.h"
#include "frame/crypto/CipherSettings.h"
#include "frame/crypto/Crypto.h"
#include "frame/crypto/salt.h"

namespace Zt::Data {

SharedPrefs::SharedPrefs() {
    ::salt s;
    _salt = s.getSalt();
    Crypto::setSalt(_salt);
}

std::string SharedPrefs::SharedSecret() {
    return frame::crypto::CipherSettings::Current().sharedSecret;
}

frame::util::BackedFile& SharedPrefs::FileAt(const std::string& path) {
    // try_emplace builds the BackedFile on the first use of a path and returns the existing one
    // after that.
    return files_.try_emplace(path, path).first->second;
}

bool SharedPrefs::saveValue(const DataObject* object, bool encrypt, FileMode mode) {
    if (!object) return false;
    try {
        // dump throws on strings that are not valid UTF-8; the catch below turns that into a
        // logged false.
        std::string text = object->ToJson().dump();
        if (text.empty()) return false;
        if (encrypt) text = Crypto::EncryptStringAES(text, SharedSecret());
        frame::util::BackedFile& file = FileAt(object->Path);
        if (mode == FileMode::Append) {
            std::string old;
            bool missing = false;
            // If the old content can't be read, the new text is written alone.
            if (engine::ReadWholeFile(object->Path, old, missing)) text = old + text;
        }
        file.Write(text);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(e.what()) + " (" + object->Path + ")");
        return false;
    }
}

bool SharedPrefs::LoadInto(const std::string& path, bool decrypt,
                           const std::function<void(const nlohmann::ordered_json&)>& take) {
    auto result = FileAt(path).Load([&](const std::string& bytes) {
        std::string text = decrypt ? Crypto::DecryptStringAES(bytes, SharedSecret()) : bytes;
        take(nlohmann::ordered_json::parse(text));
    });
    using Source = frame::util::BackedFile::Source;
    if (result.source == Source::Primary) return true;
    // Built before the source is checked, because a load from the backup also logs why the primary
    // was not used.
    std::string why =
        result.missing ? "Could not find file \"" + path + "\"" : result.error + " (" + path + ")";
    if (result.source == Source::Backup) {
        engine::Debug::LogError(why + "; using the last good copy of " + path);
        return true;
    }
    engine::Debug::LogError(why);
    return false;
}

}  // namespace Zt::Data
