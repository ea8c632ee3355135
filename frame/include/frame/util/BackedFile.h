// A save file with its last good copy beside it ("<path>.bak"). Writes are whole and atomic; before a write
// the current file becomes the last good copy, but only when it loaded (or was written) cleanly, so a damaged
// file never replaces the good copy. A load that fails falls back to that copy. Each of the two keeps its
// digest beside it (engine/DurableFile.h), so damage that still parses fails the load too; a file whose
// digest is gone fails it as well when it differs from a good copy.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace frame::util {

class BackedFile {
  public:
    explicit BackedFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    std::string backupPath() const { return path_ + ".bak"; }

    enum class Source { Primary, Backup, None };
    struct Loaded {
        Source source = Source::None;
        bool missing = false;  // neither the file nor its copy is there
        std::string error;     // why the file itself failed, empty when it loaded or is missing
    };

    // Reads the file and hands its bytes to `accept`, which throws when they are not a good record. When the
    // file is missing or rejected, the last good copy is tried the same way. Logs nothing.
    Loaded Load(const std::function<void(const std::string& bytes)>& accept);

    // Writes `bytes` whole; throws engine::Exception when the file can't be written (the last good copy
    // stays).
    void Write(const std::string& bytes);
    // Writes the file and its copy, for files written once and never again.
    void WriteWithCopy(const std::string& bytes);

    bool exists() const;
    // Removes the last good copy, so that a deliberate reset is not undone by a later fallback.
    void DropCopy();
    // Forget what the last load found (the next write then keeps the current copy).
    void Forget() { primaryGood_ = false; }

  private:
    std::string path_;
    bool primaryGood_ = false;
};

}  // namespace frame::util
