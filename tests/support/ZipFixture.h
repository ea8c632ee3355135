// Writes small ZIP archives for tests, including hostile entry names and link entries, and damages them.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

struct ZipEntry {
    std::string name;
    std::string data;
    bool link = false;    // a unix symbolic link whose target is `data`
    bool stored = false;  // no compression
};

inline void WriteZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile z = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!z) throw std::runtime_error("cannot create " + path);
    for (const auto& e : entries) {
        zip_fileinfo info{};
        if (e.link) info.external_fa = static_cast<uLong>(S_IFLNK | 0777) << 16;
        // version made by: unix (3) in the high byte, so the mode bits count.
        int rc =
            zipOpenNewFileInZip4_64(z, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    e.stored ? 0 : Z_DEFLATED, e.stored ? 0 : Z_DEFAULT_COMPRESSION, 0,
                                    -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 3 << 8, 0, 0);
        if (rc != ZIP_OK) throw std::runtime_error("cannot add " + e.name);
        zipWriteInFileInZip(z, e.data.data(), static_cast<unsigned>(e.data.size()));
        zipCloseFileInZip(z);
    }
    zipClose(z, nullptr);
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Ways an archive gets damaged on its way to the device.
enum class ZipDamage { CutShort, BadCrc, BadCentralDirectory, BadData };

// Damages the archive at `path`; `marker` is a text inside one entry's stored data (for BadCrc).
inline void DamageZip(const std::string& path, ZipDamage d, const std::string& marker = "") {
    std::string b = ReadBytes(path);
    switch (d) {
        case ZipDamage::CutShort:
            b.resize(b.size() - 10);
            break;
        case ZipDamage::BadCrc: {
            auto at = b.find(marker);
            if (at == std::string::npos) throw std::runtime_error("no " + marker + " in " + path);
            b[at] = static_cast<char>(b[at] ^ 0x01);
            break;
        }
        case ZipDamage::BadCentralDirectory: {
            auto at = b.rfind(std::string("PK\x01\x02", 4));
            if (at == std::string::npos) throw std::runtime_error("no central directory in " + path);
            b[at + 3] = 0x7f;
            break;
        }
        case ZipDamage::BadData: {
            // The first entry's packed bytes follow its local header, name and extra field.
            auto u16 = [&](std::size_t at) {
                return static_cast<std::size_t>(static_cast<unsigned char>(b[at])) |
                       static_cast<std::size_t>(static_cast<unsigned char>(b[at + 1])) << 8;
            };
            std::size_t data = 30 + u16(26) + u16(28);
            for (std::size_t i = data + 2; i < data + 40 && i < b.size(); ++i) b[i] = static_cast<char>(0xff);
            break;
        }
    }
    WriteBytes(path, b);
}

// Text that packs to about half its size (random hexadecimal digits): large entries that no ratio limit
// refuses.
inline std::string HexNoise(std::size_t n, unsigned seed = 7) {
    std::mt19937 rng(seed);
    std::string out(n, '0');
    for (auto& c : out) c = "0123456789abcdef"[rng() & 15];
    return out;
}

// Runs `work` in a child process whose files may not grow past `maxFileBytes`: the kernel kills it
// (SIGXFSZ) in the middle of the first write that would, as a power cut or a killed app would stop it.
// True when the child was killed that way.
inline bool KilledWhileWriting(std::size_t maxFileBytes, const std::function<void()>& work) {
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{maxFileBytes, maxFileBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

}  // namespace testsupport
