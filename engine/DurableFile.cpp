#include "engine/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
std::atomic<void (*)(const std::string&)> observer{nullptr};
}  // namespace

void SetDurableWriteObserver(void (*fn)(const std::string& path)) {
    observer.store(fn);
}

bool DurableWrite(const std::string& path, const std::string& contents, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "can't create " + temp + ": " + std::strerror(errno);
        return false;
    }
    const char* p = contents.data();
    std::size_t left = contents.size();
    bool ok = true;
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
    if (ok && ::fsync(fd) != 0) ok = false;
    if (!ok) error = "can't write " + temp + ": " + std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "can't write " + temp + ": " + std::strerror(errno);
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = "can't replace " + path + ": " + std::strerror(errno);
    }
    if (!ok) {
        fs::remove(temp, ec);
        return false;
    }
    // The rename is only durable once the folder's entry is on disk too.
    std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (auto fn = observer.load()) fn(path);
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& out, bool& missing) {
    std::error_code ec;
    missing = !std::filesystem::exists(path, ec);
    if (missing) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

}  // namespace engine
