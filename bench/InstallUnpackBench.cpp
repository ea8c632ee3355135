// The first start's unpack of the two packed archives (copied to the persistent folder, then unzipped)
// against an in-memory inflate of the same entries straight from the built-in archives plus plain file
// writes.
#ifdef SKARNWELL_BENCH_BUILTIN
#include <benchmark/benchmark.h>
#include <unzip.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "Ratio.h"
#include "config/CopyOnInstall.h"
#include "engine/Debug.h"

namespace {

namespace fs = std::filesystem;
using Zt::Data::CopyOnInstall;

const fs::path builtin = SKARNWELL_BENCH_BUILTIN;

fs::path freshRoot() {
    fs::path root = fs::temp_directory_path() / "skarnwell-bench-install";
    fs::remove_all(root);
    fs::create_directories(root);
    return root;
}

void InstallUnpack_subject(benchmark::State& state) {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    for (auto _ : state) {
        state.PauseTiming();
        fs::path root = freshRoot();
        state.ResumeTiming();
        std::string why;
        bool ok =
            CopyOnInstall::copyArchive(builtin.string(), root.string(), CopyOnInstall::ConfigArchive, why) &&
            CopyOnInstall::copyArchive(builtin.string(), root.string(), CopyOnInstall::ResourceArchive,
                                       why) &&
            CopyOnInstall::unpackArchive(root.string(), CopyOnInstall::ConfigArchive, root.string(), why) &&
            CopyOnInstall::unpackArchive(root.string(), CopyOnInstall::ResourceArchive,
                                         (root / "StreamingAssets").string(), why);
        if (!ok) state.SkipWithError(why.c_str());
    }
}

// Every entry inflated into memory, then written as a plain file under `target`.
bool inflateAll(const fs::path& archive, const fs::path& target) {
    unzFile z = unzOpen64(archive.string().c_str());
    if (!z) return false;
    std::vector<char> buf;
    bool ok = true;
    for (int rc = unzGoToFirstFile(z); rc == UNZ_OK && ok; rc = unzGoToNextFile(z)) {
        unz_file_info64 info{};
        char name[512];
        if (unzGetCurrentFileInfo64(z, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            return false;
        std::string n = name;
        if (n.empty() || n.back() == '/') continue;
        buf.resize(info.uncompressed_size);
        ok = unzOpenCurrentFile(z) == UNZ_OK &&
             unzReadCurrentFile(z, buf.data(), static_cast<unsigned>(buf.size())) ==
                 static_cast<int>(buf.size());
        unzCloseCurrentFile(z);
        fs::path out = target / n;
        fs::create_directories(out.parent_path());
        std::ofstream(out, std::ios::binary).write(buf.data(), static_cast<std::streamsize>(buf.size()));
    }
    unzClose(z);
    return ok;
}

void InstallUnpack_baseline(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        fs::path root = freshRoot();
        state.ResumeTiming();
        if (!inflateAll(builtin / CopyOnInstall::ConfigArchive, root) ||
            !inflateAll(builtin / CopyOnInstall::ResourceArchive, root / "StreamingAssets"))
            state.SkipWithError("cannot inflate the archives");
    }
}

}  // namespace

BENCHMARK(InstallUnpack_subject)->Name("InstallUnpack/subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(InstallUnpack_baseline)->Name("InstallUnpack/baseline")->Unit(benchmark::kMicrosecond);
SKARNWELL_RATIO_TARGET("InstallUnpack", 2.0);
#endif
