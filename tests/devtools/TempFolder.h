// A fresh folder under the temporary folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/DurableFile.h"

namespace devtest {

// Gives a test its own directory: the constructor creates it under a name with two random numbers,
// Write and Read take paths relative to it, and the destructor deletes the whole tree.
class TempFolder {
  public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("skarnwell-dev-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With an error_code a failed removal is reported there and not thrown, as an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& rel) const { return (path_ / rel).string(); }

    void Write(const std::string& rel, const std::string& bytes) const {
        auto p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so a following Read finds the
        // bytes written out.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& rel) const {
        std::string out;
        bool missing = false;
        engine::ReadWholeFile((path_ / rel).string(), out, missing);
        return out;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace devtest
