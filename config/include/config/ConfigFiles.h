// Whole-file reads and writes for the table proxies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zt::Data::ConfigFiles {

// An open file, closed when it goes.
class File {
  public:
    explicit File(int fd) : fd_(fd) {}
    File(File&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();
    int fd() const { return fd_; }

  private:
    int fd_;
};

// Throws engine::Exception when the file cannot be opened.
File openOrThrow(const std::string& path);
// Reads all bytes of an open file; throws when it cannot be read or is too long.
std::vector<std::uint8_t> readAll(File& file);
std::vector<std::uint8_t> readAll(const std::string& path);
// Writes to a temporary file beside the target, then renames it over the target.
void writeWhole(const std::string& path, const std::string& content);

}  // namespace Zt::Data::ConfigFiles
