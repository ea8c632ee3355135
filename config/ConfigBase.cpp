/*
 * Works out where config files live, either in the writable root or in the streaming assets, and
 * reads and writes whole files. ConfigBase builds paths from curVersion and a file name, while the
 * ConfigFiles helpers do the file access and turn failures into engine::Exception.
 */
#include "config/ConfigBase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "config/ConfigFiles.h"
#include "config/ConfigRoot.h"
#include "engine/Application.h"
#include "engine/DurableFile.h"
#include "engine/Object.h"
#include "frame/crypto/DevicePaths.h"

namespace fs = std::filesystem;

namespace Zt::Data {

namespace {
// Adds a slash only where one is needed; an empty first part leaves the second unchanged, not
// rooted at "/".
std::string join(const std::string& a, const std::string& b) {
    if (a.empty() || a.back() == '/') return a + b;
    return a + "/" + b;
}
}  // namespace

std::string ConfigRoot::PersistRootPath() {
    return frame::crypto::DevicePaths::PersistRoot();
}
std::string ConfigRoot::StreamingPath() {
    return engine::Application::streamingAssetsPath();
}

// configPath() and ToString() both call this, so they throw as well unless a derived class
// supplies the name.
std::string ConfigBase::configFileName() const {
    throw engine::Exception("not implemented");
}
std::string ConfigBase::configPath() const {
    return "ReadWritePath/Config/" + configFileName();
}
bool ConfigBase::loadFromConfig() {
    throw engine::Exception("not implemented");
}

// Version 0 is the default folder; version 2 gives "ReadWritePath/v2/". The trailing slash
// matters, as ToString() appends the file name directly.
std::string ConfigBase::versionPath() {
    if (curVersion == 0) return "ReadWritePath/Config/";
    return "ReadWritePath/v" + std::to_string(curVersion) + "/";
}

// The game runs from the writable copy of its packed data, as on the phone.
std::string ConfigBase::getBasePath(const std::string& name) {
    std::string full = join(ConfigRoot::PersistRootPath(), name);
    std::error_code ec;
    return fs::is_regular_file(full, ec) ? full : std::string();
}

// The writable root wins only if the current version's folder directly holds at least one regular
// file; a missing or empty folder, or one with just subfolders, falls back to the streaming
// assets.
std::string ConfigBase::getBasePath() {
    std::string root = ConfigRoot::PersistRootPath();
    std::error_code ec;
    fs::path dir = fs::path(join(root, versionPath()));
    if (fs::is_directory(dir, ec)) {
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (e.is_regular_file(ec)) return root;
    }
    return ConfigRoot::StreamingPath();
}

std::string ConfigBase::ToString() const {
    return getBasePath() + "/" + versionPath() + configFileName();
}

namespace ConfigFiles {

// A negative descriptor means there is nothing to close.
File::~File() {
    if (fd_ >= 0) ::close(fd_);
}

File openOrThrow(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw engine::Exception("Can't open file: " + path);
    return File(fd);
}

// Reads from the descriptor's current position but expects the full file size, so pass a freshly
// opened File. An empty file gives an empty vector.
std::vector<std::uint8_t> readAll(File& file) {
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) throw engine::Exception("Can't read file");
    if (st.st_size > 2147483647)
        throw engine::Exception("Can't Read this file. file length is big than 2147483647");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(file.fd(), bytes.data() + got, bytes.size() - got);
        // A read may be interrupted or return fewer bytes than asked, hence the loop. Reaching the
        // end early, as when the file shrinks meanwhile, throws rather than returning a partly
        // filled buffer.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw engine::Exception("Can't read file");
        got += static_cast<std::size_t>(n);
    }
    return bytes;
}

std::vector<std::uint8_t> readAll(const std::string& path) {
    File f = openOrThrow(path);
    return readAll(f);
}

void writeWhole(const std::string& path, const std::string& content) {
    std::string error;
    if (!engine::DurableWrite(path, content, error)) throw engine::Exception("Can't write file: " + error);
}

}  // namespace ConfigFiles
}  // namespace Zt::Data
