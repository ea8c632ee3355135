/*
 * Builds the paths below the persistent root, reads and writes whole files there, and serves the
 * design data. designData asks the installed hook first, then the cached parse, then
 * GamePredata.bin, and finally falls back to built-in defaults.
 */
#include "data/DataService.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/DataHooks.h"
#include "data/PersistRoot.h"
#include "engine/Application.h"
#include "engine/DurableFile.h"

namespace tarnix {
namespace {

std::string PersistentRoot() {
    std::string root = PersistRoot::Path();
    if (!root.empty() && root.back() != '/') root += '/';
    return root;
}

}  // namespace

std::string DataService::predataFolderPath() {
    return PersistentRoot() + "ReadWritePath/Config/";
}

std::string DataService::CfgPath(const std::string& name) {
    return PersistentRoot() + "ReadWritePath/Config/" + name + ".cfg";
}

std::shared_ptr<DesignData> DataService::designData() {
    // The hook is asked on every call and its result is not cached; a null result falls through to
    // the file.
    if (const auto& source = DataHooks::Get().designData)
        if (auto given = source()) return given;
    if (gamePredata_) return gamePredata_;
    std::string path = predataFolderPath() + "GamePredata.bin";
    std::error_code ec;
    // The defaults are not cached either, so a file that appears later is picked up by the next
    // call.
    if (!std::filesystem::is_regular_file(path, ec)) return DesignData::Default();
    gamePredata_ = DesignData::Parse(ReadAll(path));
    return gamePredata_;
}

std::shared_ptr<data::GamePredata> DataService::gamePredata() {
    auto d = designData();
    // The aliasing constructor points at the root message but shares ownership of the whole
    // DesignData, which keeps the root alive.
    return std::shared_ptr<data::GamePredata>(d, &d->root());
}

std::string DataService::ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw engine::Exception("FileNotFoundException: Could not find file \"" + path + "\"");
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) throw engine::Exception("IOException: could not read \"" + path + "\"");
    return std::move(out).str();
}

void DataService::WriteAll(const std::string& path, const std::string& bytes) {
    std::string error;
    if (!engine::DurableWrite(path, bytes, error))
        throw engine::Exception("IOException: could not write \"" + path + "\"");
}

}  // namespace tarnix
