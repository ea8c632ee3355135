#include "engine/SaveCommit.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include "detail/SaveJournal.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

constexpr const char* kJournalHead = "skarnwell save journal 1\n";
constexpr std::size_t kDigestLine = 7 + 64 + 1;  // "sha256 " + hex + newline

struct Op {
    char kind = 'W';  // W: write the bytes, R: remove the file, M: move `from` here (its bytes are `bytes`)
    std::string path;
    std::string bytes;
    std::string from;
    bool sync = true;  // false: a digest, whose loss fails its file's check
};

struct ThreadCommit {
    int depth = 0;
    std::vector<Op> ops;    // one per file, the latest change, in the order first changed
    std::vector<Op> retry;  // a commit that failed, written again with the next one
};

thread_local ThreadCommit tc;
// The journal is one file: one commit or recovery at a time.
std::mutex journalMutex;
bool recoveryFailed = false;  // a journal that could not be finished is not tried at every read

// An absolute path with no empty, "." or ".." part (a trailing slash aside) is already normal. The saves ask
// for keys several times a write, and the file system's normalisation splits the path each time.
bool IsNormalAbsolute(std::string_view p) {
    if (p.empty() || p.front() != '/') return false;
    for (std::size_t at = 1; at < p.size();) {
        std::size_t end = p.find('/', at);
        if (end == std::string_view::npos) end = p.size();
        const std::string_view part = p.substr(at, end - at);
        if (part.empty() || part == "." || part == "..") return false;
        at = end + 1;
    }
    return true;
}

std::string Key(const std::string& path) {
    if (IsNormalAbsolute(path)) return path;
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    return (ec ? fs::path(path) : p).lexically_normal().string();
}

void Put(std::vector<Op>& ops, Op op) {
    for (auto& o : ops)
        if (o.path == op.path) {
            o = std::move(op);
            return;
        }
    ops.push_back(std::move(op));
}

bool InsideFolder(const std::string& path, const std::string& folder) {
    if (folder.empty()) return false;
    const std::string root = Key(folder), key = Key(path);
    if (IsNormalAbsolute(root) && IsNormalAbsolute(key)) {
        // Both normal: inside is a longer path that starts with the folder and a slash.
        const std::size_t n = root.back() == '/' ? root.size() - 1 : root.size();
        return key.size() > n + 1 && key.compare(0, n, root, 0, n) == 0 && key[n] == '/';
    }
    const fs::path rel = fs::path(key).lexically_relative(root);
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

using detail::SyncFolderOf;

bool Apply(const Op& op, std::string& error, bool syncFolder = true) {
    if (op.kind == 'M') {
        // Nothing to write when the file is still there to move; a journal's replay writes its bytes.
        if (detail::Rename(op.from, op.path) == 0) {
            if (syncFolder) SyncFolderOf(op.path);
            detail::NotifyWritten(op.path);
            return true;
        }
        return detail::WriteNow(op.path, op.bytes, error, syncFolder);
    }
    if (op.kind == 'W') return detail::WriteNow(op.path, op.bytes, error, syncFolder);
    std::error_code ec;
    fs::remove(op.path, ec);
    if (ec) {
        error = "can't remove " + op.path + ": " + ec.message();
        return false;
    }
    return true;
}

// A move as a journal replays it: the bytes written where it goes, and the file it came from removed unless
// the unit writes that file again.
std::vector<Op> AsReplayed(const std::vector<Op>& ops) {
    std::vector<Op> out;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const Op& op = ops[i];
        if (op.kind != 'M') {
            out.push_back(op);
            continue;
        }
        out.push_back(Op{'W', op.path, op.bytes, {}});
        bool again = false;
        for (std::size_t j = i + 1; j < ops.size(); ++j) again |= ops[j].path == op.from;
        if (!again) out.push_back(Op{'R', op.from, {}, {}});
    }
    return out;
}

std::string Encode(const std::vector<Op>& ops) {
    std::string out = kJournalHead;
    for (const auto& op : AsReplayed(ops)) {
        out += op.kind;
        out += std::to_string(op.path.size()) + " " + std::to_string(op.bytes.size()) + "\n";
        out += op.path;
        out += op.bytes;
    }
    out += detail::Sha256Hex(out) + "\n";
    return out;
}

bool Decode(const std::string& text, std::vector<Op>& ops) {
    const std::string head = kJournalHead;
    if (text.size() < head.size() + kDigestLine || text.compare(0, head.size(), head) != 0) return false;
    const std::string body = text.substr(0, text.size() - kDigestLine);
    if (text.compare(body.size(), kDigestLine, detail::Sha256Hex(body) + "\n") != 0) return false;
    std::size_t at = head.size();
    while (at < body.size()) {
        Op op;
        op.kind = body[at++];
        if (op.kind != 'W' && op.kind != 'R') return false;
        std::size_t end = body.find('\n', at);
        if (end == std::string::npos) return false;
        std::size_t pathSize = 0, byteSize = 0;
        if (std::sscanf(body.substr(at, end - at).c_str(), "%zu %zu", &pathSize, &byteSize) != 2)
            return false;
        at = end + 1;
        if (pathSize > body.size() - at || byteSize > body.size() - at - pathSize) return false;
        op.path = body.substr(at, pathSize);
        op.bytes = body.substr(at + pathSize, byteSize);
        at += pathSize + byteSize;
        ops.push_back(std::move(op));
    }
    return true;
}

// Under journalMutex.
bool RecoverLocked() {
    const std::string journal = SaveCommit::JournalPath();
    if (journal.empty() || recoveryFailed) return false;
    std::error_code ec;
    if (!fs::exists(journal, ec)) return false;
    std::string text;
    bool missing = false;
    std::vector<Op> ops;
    // A journal only takes its name once it is whole, so one that doesn't decode was damaged on disk.
    if (!detail::ReadNow(journal, text, missing) || !Decode(text, ops)) {
        Debug::LogError("SaveCommit: " + journal + " is damaged; the files it names stay as they are");
        fs::remove(journal, ec);
        return true;
    }
    const std::string folder = Application::persistentDataPath();
    std::size_t done = 0;
    for (const auto& op : ops) {
        // Only the save folder's own files: the journal is a file a hand could change.
        if (!InsideFolder(op.path, folder)) {
            Debug::LogError("SaveCommit: " + journal + " names " + op.path +
                            ", outside the save folder; left alone");
            continue;
        }
        std::string error;
        if (!Apply(op, error)) {
            recoveryFailed = true;
            Debug::LogError("SaveCommit: the save that the last stop cut off can't be finished (" + error +
                            ")");
            return true;
        }
        ++done;
    }
    fs::remove(journal, ec);
    SyncFolderOf(journal);
    Debug::Log("SaveCommit: finished the save of " + std::to_string(done) +
               " file(s) that the last stop cut off");
    return true;
}

// The file at `from` also becomes `to` (its last good copy) while it stays where it is: a second name for
// the same bytes. The old copy goes first; meanwhile the file itself is good, so no reader needs the copy.
// Where links can't be made, its bytes are written there.
bool LinkAside(const Op& op, std::string& error) {
    std::error_code ec;
    fs::remove(op.path, ec);
    if (::link(op.from.c_str(), op.path.c_str()) == 0) {
        detail::NotifyWritten(op.path);
        return true;
    }
    return detail::WriteNow(op.path, op.bytes, error, false);
}

// One file written with its digest, its last good copy kept: no journal is needed. Both new files are made
// beside, the copy takes the old file's bytes by a link while the old file stays, then the new file's rename
// is the moment the save happens and its digest follows (a reader finishes that last step after a stop, see
// ReadChecked). The file is synced, the folder once at the end. False, with `error` empty, when the unit
// is not of that shape.
bool WriteRotated(const std::vector<Op>& ops, std::string& error) {
    std::vector<const Op*> writes;
    for (const auto& op : ops)
        if (op.kind == 'W') writes.push_back(&op);
    if (writes.empty() || writes.size() > 2) return false;
    if (writes.size() == 2 && writes[0]->path == DigestPath(writes[1]->path)) std::swap(writes[0], writes[1]);
    const Op* file = writes[0];
    const Op* digest = writes.size() == 2 ? writes[1] : nullptr;
    const std::string digestPath = DigestPath(file->path);
    if (digest && digest->path != digestPath) return false;
    auto isDigest = [](const std::string& p) {
        return p.size() > 7 && p.compare(p.size() - 7, 7, ".digest") == 0;
    };
    for (const auto& op : ops) {
        if (op.kind == 'M' && op.from != file->path && op.from != digestPath) return false;
        if (op.kind == 'R' && !isDigest(op.path)) return false;
    }
    std::error_code ec;
    auto dropTemps = [&] {
        fs::remove(detail::TempPath(file->path), ec);
        if (digest) fs::remove(detail::TempPath(digest->path), ec);
    };
    if (!detail::WriteTemp(file->path, file->bytes, error, file->sync)) return false;
    if (digest && !detail::WriteTemp(digest->path, digest->bytes, error, digest->sync)) {
        dropTemps();
        return false;
    }
    std::vector<std::string> folders{fs::path(file->path).parent_path().string()};
    for (const auto& op : ops) {
        if (op.kind == 'W') continue;
        if (!(op.kind == 'M' ? LinkAside(op, error) : Apply(op, error, false))) {
            dropTemps();
            return false;
        }
        const std::string f = fs::path(op.path).parent_path().string();
        if (std::find(folders.begin(), folders.end(), f) == folders.end()) folders.push_back(f);
    }
    if (!detail::PlaceTemp(file->path, error)) {
        dropTemps();
        return false;
    }
    detail::NotifyWritten(file->path);
    if (digest && !detail::PlaceTemp(digest->path, error)) return false;
    for (const auto& f : folders) SyncFolderOf(f + "/.");
    if (digest) detail::NotifyWritten(digest->path);
    return true;
}

void Commit() {
    std::vector<Op> ops;
    ops.swap(tc.retry);
    for (auto& op : tc.ops) Put(ops, std::move(op));
    tc.ops.clear();
    if (ops.empty()) return;

    std::lock_guard lock(journalMutex);
    RecoverLocked();  // an older cut-off save goes first, under this one
    const std::string journal = SaveCommit::JournalPath();
    const std::string folder = Application::persistentDataPath();
    std::vector<Op> journaled, direct;
    for (auto& op : ops) (InsideFolder(op.path, folder) ? journaled : direct).push_back(op);
    std::string error;
    auto fail = [&](const std::string& why) {
        Debug::LogError("SaveCommit: " + std::to_string(ops.size()) + " file change(s) can't be saved (" +
                        why + "); trying again at the next save");
        tc.retry = AsReplayed(ops);  // a move may have happened already: written again instead
    };
    // Files outside the save folder have no journal to finish them: each one is whole on its own.
    if (!WriteRotated(direct, error)) {
        if (!error.empty()) return fail(error);
        for (const auto& op : direct)
            if (!Apply(op, error)) return fail(error);
    }
    // One file with its digest and copy needs no journal.
    if (WriteRotated(journaled, error)) {
        recoveryFailed = false;
        return;
    }
    if (!error.empty()) return fail(error);
    const bool withJournal = journaled.size() > 1;
    if (withJournal && !detail::WriteNow(journal, Encode(journaled), error)) return fail(error);
    // With the journal on disk each folder is synced once, after all its files, before the journal goes.
    std::vector<std::string> folders;
    for (const auto& op : journaled) {
        if (!Apply(op, error, !withJournal))
            return fail(error);  // the journal stays: the next start finishes it
        const std::string f = fs::path(op.path).parent_path().string();
        if (std::find(folders.begin(), folders.end(), f) == folders.end()) folders.push_back(f);
    }
    if (withJournal) {
        for (const auto& f : folders) SyncFolderOf(f + "/.");
        std::error_code ec;
        fs::remove(journal, ec);
        SyncFolderOf(journal);
    }
    recoveryFailed = false;
}

}  // namespace

SaveCommit::SaveCommit() {
    ++tc.depth;
}

SaveCommit::~SaveCommit() {
    if (--tc.depth > 0) return;
    try {
        Commit();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("SaveCommit: ") + e.what());
    }
}

bool SaveCommit::Open() {
    return tc.depth > 0;
}

std::string SaveCommit::JournalPath() {
    const std::string& folder = Application::persistentDataPath();
    if (folder.empty()) return {};
    return (fs::path(folder) / "save.journal").string();
}

bool SaveCommit::Recover() {
    std::lock_guard lock(journalMutex);
    return RecoverLocked();
}

namespace detail {

bool GatherWrite(const std::string& path, const std::string& contents, bool sync) {
    if (tc.depth == 0) return false;
    Put(tc.ops, Op{'W', Key(path), contents, {}, sync});
    return true;
}

bool WriteDigestedNow(const std::string& path, const std::string& contents, const std::string& digest,
                      std::string& error) {
    const std::vector<Op> ops{Op{'W', path, contents, {}}, Op{'W', DigestPath(path), digest, {}, false}};
    std::lock_guard lock(journalMutex);
    return WriteRotated(ops, error);
}

bool GatherRemove(const std::string& path) {
    if (tc.depth == 0) return false;
    Put(tc.ops, Op{'R', Key(path), {}, {}});
    return true;
}

bool GatherMove(const std::string& from, const std::string& to, const std::string& bytes) {
    if (tc.depth == 0) return false;
    Put(tc.ops, Op{'M', Key(to), bytes, Key(from)});
    return true;
}

Gathered GatheredFile(const std::string& path, std::string& contents) {
    if (tc.depth == 0 || tc.ops.empty()) return Gathered::No;
    const std::string key = Key(path);
    for (const auto& op : tc.ops)
        if (op.path == key) {
            if (op.kind == 'R') return Gathered::Removed;
            contents = op.bytes;
            return Gathered::Written;
        }
    for (const auto& op : tc.ops)
        if (op.kind == 'M' && op.from == key) return Gathered::Removed;  // moved to its copy
    return Gathered::No;
}

void FinishCutOffCommit() {
    const std::string journal = SaveCommit::JournalPath();
    if (journal.empty()) return;
    std::error_code ec;
    if (!fs::exists(journal, ec)) return;
    SaveCommit::Recover();
}

void ForgetFailedCommit() {
    tc.retry.clear();
    std::lock_guard lock(journalMutex);
    recoveryFailed = false;
}

}  // namespace detail

}  // namespace engine
