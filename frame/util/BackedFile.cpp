#include "frame/util/BackedFile.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "engine/DurableFile.h"
#include "engine/Object.h"

namespace frame::util {

namespace {
// Empty when `accept` took the bytes, else why not.
std::string TryAccept(const std::string& path, const std::function<void(const std::string&)>& accept,
                      bool& missing) {
    std::string bytes;
    if (!engine::ReadWholeFile(path, bytes, missing)) return missing ? "missing" : "can't be read";
    try {
        accept(bytes);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}
}  // namespace

BackedFile::Loaded BackedFile::Load(const std::function<void(const std::string&)>& accept) {
    Loaded out;
    primaryGood_ = false;
    bool missing = false;
    std::string why = TryAccept(path_, accept, missing);
    if (why.empty()) {
        primaryGood_ = true;
        out.source = Source::Primary;
        return out;
    }
    bool copyMissing = false;
    std::string copyWhy = TryAccept(backupPath(), accept, copyMissing);
    if (!missing)
        out.error = why;
    else if (!copyMissing)
        out.error = "missing";  // lost between a rotation and the write after it
    if (copyWhy.empty()) {
        out.source = Source::Backup;
        return out;
    }
    out.missing = missing && copyMissing;
    return out;
}

void BackedFile::Write(const std::string& bytes) {
    if (primaryGood_) {
        // The file on storage is good: it becomes the last good copy.
        std::rename(path_.c_str(), backupPath().c_str());
    }
    std::string error;
    if (!engine::DurableWrite(path_, bytes, error)) {
        primaryGood_ = false;
        throw engine::Exception(error);
    }
    primaryGood_ = true;
}

void BackedFile::WriteWithCopy(const std::string& bytes) {
    std::string error;
    if (!engine::DurableWrite(backupPath(), bytes, error)) throw engine::Exception(error);
    if (!engine::DurableWrite(path_, bytes, error)) throw engine::Exception(error);
    primaryGood_ = true;
}

void BackedFile::DropCopy() {
    std::error_code ec;
    std::filesystem::remove(backupPath(), ec);
}

bool BackedFile::exists() const {
    std::error_code ec;
    return std::filesystem::exists(path_, ec);
}

}  // namespace frame::util
