#include "frame/util/BackedFile.h"

#include <exception>
#include <filesystem>

#include "engine/DurableFile.h"
#include "engine/Object.h"

namespace frame::util {

namespace {
// Empty when `accept` took the bytes, else why not. Bytes that don't match their digest are never offered,
// nor bytes without a digest that differ from the good copy at `copyPath` (empty for the copy itself); a file
// written before digests is offered, and given its digest once taken.
std::string TryAccept(const std::string& path, const std::string& copyPath,
                      const std::function<void(const std::string&)>& accept, bool& missing) {
    std::string bytes;
    engine::CheckedRead read = copyPath.empty() ? engine::ReadChecked(path, bytes)
                                                : engine::ReadCheckedAgainstCopy(path, copyPath, bytes);
    missing = read == engine::CheckedRead::Missing;
    if (read != engine::CheckedRead::Good && read != engine::CheckedRead::NoDigest)
        return engine::ToString(read);
    try {
        accept(bytes);
    } catch (const std::exception& e) {
        return e.what();
    }
    std::string error;
    if (read == engine::CheckedRead::NoDigest) engine::WriteDigest(path, bytes, error);
    return {};
}
}  // namespace

BackedFile::Loaded BackedFile::Load(const std::function<void(const std::string&)>& accept) {
    Loaded out;
    primaryGood_ = false;
    bool missing = false;
    std::string why = TryAccept(path_, backupPath(), accept, missing);
    if (why.empty()) {
        primaryGood_ = true;
        out.source = Source::Primary;
        return out;
    }
    bool copyMissing = false;
    std::string copyWhy = TryAccept(backupPath(), {}, accept, copyMissing);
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
        engine::KeepAsCopy(path_, backupPath());
    }
    std::string error;
    if (!engine::DurableWriteDigested(path_, bytes, error)) {
        primaryGood_ = false;
        throw engine::Exception(error);
    }
    primaryGood_ = true;
}

void BackedFile::WriteWithCopy(const std::string& bytes) {
    std::string error;
    if (!engine::DurableWriteDigested(backupPath(), bytes, error)) throw engine::Exception(error);
    if (!engine::DurableWriteDigested(path_, bytes, error)) throw engine::Exception(error);
    primaryGood_ = true;
}

void BackedFile::DropCopy() {
    std::error_code ec;
    std::filesystem::remove(backupPath(), ec);
    std::filesystem::remove(engine::DigestPath(backupPath()), ec);
}

bool BackedFile::exists() const {
    std::error_code ec;
    return std::filesystem::exists(path_, ec);
}

}  // namespace frame::util
