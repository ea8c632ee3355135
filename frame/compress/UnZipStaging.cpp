/*
 * Finishes or undoes an unpack whose files wait under temporary names: Commit renames them into
 * place, Discard deletes them and the folders made for them. The destructor discards whatever was
 * not committed.
 */
#include "frame/compress/UnZipStaging.h"

#include <filesystem>

#include "engine/Debug.h"

namespace Zt::Util {

namespace fs = std::filesystem;

UnZipStaging::~UnZipStaging() {
    Discard();
}

bool UnZipStaging::Commit() {
    std::error_code ec;
    bool ok = true;
    for (const auto& [file, temp] : entries_) {
        // After the first failed rename, that temporary file and those after it are deleted; files
        // already renamed stay.
        if (ok) {
            fs::rename(temp, file, ec);
            if (!ec) continue;
            engine::Debug::LogError("UnZip could not put " + file + " in place: " + ec.message());
            ok = false;
        }
        fs::remove(temp, ec);
    }
    // Emptied lists leave the destructor nothing to undo.
    entries_.clear();
    madeFolders_.clear();
    return ok;
}

void UnZipStaging::Discard() {
    std::error_code ec;
    for (const auto& e : entries_) fs::remove(e.second, ec);
    // Deepest first; a folder that holds anything else stays.
    for (auto it = madeFolders_.rbegin(); it != madeFolders_.rend(); ++it) fs::remove(*it, ec);
    entries_.clear();
    madeFolders_.clear();
}

}  // namespace Zt::Util
