/*
 * Writes files so that a reader finds either the old contents or the new, and checks them against
 * SHA-256 digests kept beside them. A direct write goes to a temporary file, is synced, is renamed
 * over the target, and then the folder is synced. While a SaveCommit is open, writes are offered
 * to it through the Gather functions, and ReadWholeFile asks it before looking at the disk.
 * Outside a commit, FinishCutOffCommit runs before the disk is read or written.
 */
#include "engine/DurableFile.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "detail/SaveJournal.h"
#include "engine/SaveCommit.h"

namespace engine {

namespace {
std::atomic<void (*)(const std::string&)> observer{nullptr};
// These count attempts, not successes: each is raised just before its system call.
std::atomic<long> fileSyncs{0}, folderSyncs{0}, renames{0};
}  // namespace

DurableCounts DurableWriteCounts() {
    return {fileSyncs.load(), folderSyncs.load(), renames.load()};
}

// Nothing follows the system call, so errno is still intact for PlaceTemp to report.
int detail::Rename(const std::string& from, const std::string& to) {
    ++renames;
    return ::rename(from.c_str(), to.c_str());
}

void SetDurableWriteObserver(void (*fn)(const std::string& path)) {
    observer.store(fn);
}

// The pointer is loaded once into fn; testing and calling it through two loads could meet a null
// set in between by another thread.
void detail::NotifyWritten(const std::string& path) {
    if (auto fn = observer.load()) fn(path);
}

// When the commit takes the write, the function ends there and nothing is written directly.
bool DurableWrite(const std::string& path, const std::string& contents, std::string& error) {
    if (detail::GatherWrite(path, contents)) return true;
    detail::FinishCutOffCommit();
    return detail::WriteNow(path, contents, error);
}

// Leaves the target untouched: only the temporary file is created, and it is removed again on
// failure. With sync off the bytes may still be in the system's cache when this returns.
bool detail::WriteTemp(const std::string& path, const std::string& contents, std::string& error, bool sync) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    // A failure here is not reported on its own, because the open below then fails too and
    // supplies the message.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = TempPath(path);
    // O_TRUNC lets a temporary file left by an interrupted write be reused.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "can't create " + temp + ": " + std::strerror(errno);
        return false;
    }
    const char* p = contents.data();
    std::size_t left = contents.size();
    bool ok = true;
    // write may take fewer bytes than offered: of 10000 bytes it might accept 4096, leaving 5904
    // for the next round. An interrupted call is repeated, and empty contents skip the loop,
    // giving an empty file.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (ok && sync) {
        ++fileSyncs;
        if (::fsync(fd) != 0) ok = false;
    }
    // The message is built before close, which could overwrite errno.
    if (!ok) error = "can't write " + temp + ": " + std::strerror(errno);
    // Some file systems report a write error only at close, so its result counts as well. The
    // descriptor is closed in either case, and an earlier message is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "can't write " + temp + ": " + std::strerror(errno);
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

// In the same folder as the target, hence on the same file system, which rename requires. "a.dat"
// gives "a.dat.tmp".
std::string detail::TempPath(const std::string& path) {
    return path + ".tmp";
}

// rename replaces an existing target in one step. On failure the old target stays and the
// temporary file is dropped.
bool detail::PlaceTemp(const std::string& path, std::string& error) {
    const std::string temp = TempPath(path);
    if (Rename(temp, path) == 0) return true;
    error = "can't replace " + path + ": " + std::strerror(errno);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
}

// Best effort: a folder that can't be opened or synced is not reported. A bare file name such as
// "a.dat" has no parent, so "." is synced.
void detail::SyncFolderOf(const std::string& path) {
    const std::filesystem::path p(path);
    const std::string folder = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ++folderSyncs;
        ::fsync(dir);
        ::close(dir);
    }
}

bool detail::WriteNow(const std::string& path, const std::string& contents, std::string& error,
                      bool syncFolder) {
    // Short-circuiting keeps the order strict: if the temporary file could not be completed, the
    // rename is never tried and the target keeps its old contents.
    if (!WriteTemp(path, contents, error) || !PlaceTemp(path, error)) return false;
    // The rename is only durable once the folder's entry is on disk too.
    if (syncFolder) SyncFolderOf(path);
    detail::NotifyWritten(path);
    return true;
}

// On a false result, missing tells an absent file from one that can't be read. out is assigned
// only on success.
bool detail::ReadNow(const std::string& path, std::string& out, bool& missing) {
    std::error_code ec;
    missing = !std::filesystem::exists(path, ec);
    if (missing) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    // Streaming an empty file sets the fail bit on ss and not on in, so it still reads as an empty
    // string.
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

// The commit's pending state wins over the disk: a file it has removed is reported as missing even
// while it still exists there.
bool ReadWholeFile(const std::string& path, std::string& out, bool& missing) {
    switch (detail::GatheredFile(path, out)) {
        case detail::Gathered::Written:
            missing = false;
            return true;
        case detail::Gathered::Removed:
            missing = true;
            return false;
        case detail::Gathered::No:
            break;
    }
    detail::FinishCutOffCommit();
    return detail::ReadNow(path, out, missing);
}

// The result is "sha256 " followed by two lower-case digits per byte, high half first: 0x3f gives
// 3 and then f.
std::string detail::Sha256Hex(const std::string& bytes) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out = "sha256 ";
    for (unsigned int i = 0; i < len; ++i) {
        out += hex[md[i] >> 4];
        out += hex[md[i] & 15];
    }
    return out;
}

std::string DigestPath(const std::string& path) {
    return path + ".digest";
}

// An absent digest gives None, while one that exists but can't be read counts as Mismatch. Line
// ends are stripped first because the writers add a newline.
DigestCheck CheckDigest(const std::string& path, const std::string& contents) {
    std::string stored;
    bool missing = false;
    if (!ReadWholeFile(DigestPath(path), stored, missing))
        return missing ? DigestCheck::None : DigestCheck::Mismatch;
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) stored.pop_back();
    return stored == detail::Sha256Hex(contents) ? DigestCheck::Match : DigestCheck::Mismatch;
}

bool WriteDigest(const std::string& path, const std::string& contents, std::string& error) {
    return DurableWrite(DigestPath(path), detail::Sha256Hex(contents) + "\n", error);
}

// The digest is computed from the bytes in memory and not read back from the file, so a file that
// ends up different fails its check.
bool DurableWriteDigested(const std::string& path, const std::string& contents, std::string& error) {
    const std::string digest = detail::Sha256Hex(contents) + "\n";
    // The digest needs no sync of its own: one lost to a machine stop fails the check, and the file's
    // reader takes its last good copy instead.
    if (SaveCommit::Open())
        return DurableWrite(path, contents, error) && detail::GatherWrite(DigestPath(path), digest, false);
    detail::FinishCutOffCommit();
    return detail::WriteDigestedNow(path, contents, digest, error);
}

// out is filled for NoDigest and Mismatch as well, so callers must look at the result before using
// it.
CheckedRead ReadChecked(const std::string& path, std::string& out) {
    bool missing = false;
    if (!ReadWholeFile(path, out, missing)) return missing ? CheckedRead::Missing : CheckedRead::Unreadable;
    const DigestCheck check = CheckDigest(path, out);
    if (check == DigestCheck::Match) return CheckedRead::Good;
    // A save stopped between the new file's rename and its digest's: the digest waits beside, and matches.
    const std::string pending = detail::TempPath(DigestPath(path));
    std::string waiting;
    // The waiting digest is accepted only if it fits the contents just read, newline included. It
    // is then put in its place, by the open commit or by a rename, so that later reads match
    // directly.
    if (detail::ReadNow(pending, waiting, missing) && waiting == detail::Sha256Hex(out) + "\n" &&
        (detail::GatherWrite(DigestPath(path), waiting, false) ||
         detail::Rename(pending, DigestPath(path)) == 0))
        return CheckedRead::Good;
    return check == DigestCheck::None ? CheckedRead::NoDigest : CheckedRead::Mismatch;
}

// Only a file without a digest is compared with its copy; other results are returned as they are.
// The copy must itself read as Good. If both hold the same bytes, the file is given a digest, so
// the comparison is not needed next time.
CheckedRead ReadCheckedAgainstCopy(const std::string& path, const std::string& copyPath, std::string& out) {
    CheckedRead read = ReadChecked(path, out);
    if (read != CheckedRead::NoDigest) return read;
    std::string copy;
    if (ReadChecked(copyPath, copy) != CheckedRead::Good) return read;  // nothing to check it against
    if (copy != out) return CheckedRead::DiffersFromCopy;
    std::string error;
    WriteDigest(path, out, error);  // a failed write only means the next read checks it again
    return CheckedRead::Good;
}

const char* ToString(CheckedRead r) {
    switch (r) {
        case CheckedRead::Good:
            return "good";
        case CheckedRead::NoDigest:
            return "no digest";
        case CheckedRead::Mismatch:
            return "does not match its digest";
        case CheckedRead::Missing:
            return "missing";
        case CheckedRead::Unreadable:
            return "can't be read";
        case CheckedRead::DiffersFromCopy:
            return "no digest, and not the same as its last good copy";
    }
    return "?";
}

// Turns the current file into the copy. Outside a commit it is a plain move, so path no longer
// exists afterwards until it is written again.
void KeepAsCopy(const std::string& path, const std::string& copyPath) {
    if (SaveCommit::Open()) {
        // Copied rather than moved: the gathered writes land together, so the file is never gone between.
        auto keep = [](const std::string& from, const std::string& to) {
            std::string bytes;
            bool missing = false;
            // A file that the commit already holds has its gathered bytes written to the copy; one
            // only on disk is gathered as a move.
            if (detail::GatheredFile(from, bytes) == detail::Gathered::No) {
                // As it is on disk: moved when the commit lands, its bytes kept for a journal to replay.
                if (ReadWholeFile(from, bytes, missing)) return detail::GatherMove(from, to, bytes);
            } else if (ReadWholeFile(from, bytes, missing)) {
                return detail::GatherWrite(to, bytes);
            }
            return false;
        };
        // If the file itself can't be kept, the copy's digest is left alone so that it still
        // belongs to the old copy.
        if (!keep(path, copyPath)) return;
        // A digest beside either file is from before digests went inside.
        std::error_code ec;
        if (!keep(DigestPath(path), DigestPath(copyPath)) &&
            std::filesystem::exists(DigestPath(copyPath), ec))
            detail::GatherRemove(DigestPath(copyPath));
        return;
    }
    std::error_code ec;
    // A digest left from the previous copy would not fit the bytes moved in, so it is removed when
    // there is none to replace it.
    if (std::filesystem::exists(DigestPath(path), ec))
        detail::Rename(DigestPath(path), DigestPath(copyPath));
    else
        std::filesystem::remove(DigestPath(copyPath), ec);
    detail::Rename(path, copyPath);
}

}  // namespace engine
