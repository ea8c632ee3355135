#include "config/loader/AbWriter.h"

#include <zip.h>

#include <filesystem>

#include "config/loader/AbFormat.h"

namespace Zt::Loader {

AbWriter& AbWriter::Text(const std::string& name, std::string data) {
    assets_[name] = {{"kind", "text"}};
    entries_[name] = std::move(data);
    return *this;
}

AbWriter& AbWriter::Bytes(const std::string& name, std::string data) {
    assets_[name] = {{"kind", "bytes"}};
    entries_[name] = std::move(data);
    return *this;
}

AbWriter& AbWriter::Audio(const std::string& name, float length) {
    assets_[name] = {{"kind", "audio"}, {"length", length}};
    return *this;
}

AbWriter& AbWriter::Animation(const std::string& name, float length,
                              const std::vector<engine::AnimationEvent>& events) {
    nlohmann::json ev = nlohmann::json::array();
    for (const auto& e : events)
        ev.push_back({{"time", e.time},
                      {"function", e.functionName},
                      {"string", e.stringParameter},
                      {"int", e.intParameter},
                      {"float", e.floatParameter}});
    assets_[name] = {{"kind", "animation"}, {"length", length}, {"events", ev}};
    return *this;
}

AbWriter& AbWriter::Material(const std::string& name, const std::string& shader,
                             const std::map<std::string, float>& properties) {
    assets_[name] = {{"kind", "material"}, {"shader", shader}, {"properties", properties}};
    return *this;
}

AbWriter& AbWriter::Texture(const std::string& name, int width, int height) {
    assets_[name] = {{"kind", "texture"}, {"width", width}, {"height", height}};
    return *this;
}

AbWriter& AbWriter::Blueprint(const std::string& name, const std::string& resourcePath) {
    assets_[name] = {{"kind", "blueprint"}, {"resource", resourcePath}};
    return *this;
}

AbWriter& AbWriter::BlueprintFile(const std::string& name, std::string fileText) {
    assets_[name] = {{"kind", "blueprint"}};
    entries_[name] = std::move(fileText);
    return *this;
}

AbWriter& AbWriter::Scene(const std::string& scenePath) {
    scenes_.push_back(scenePath);
    return *this;
}

AbWriter& AbWriter::RawEntry(const std::string& name, std::string data) {
    entries_[name] = std::move(data);
    return *this;
}

bool AbWriter::Write(const std::string& path) const {
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    zipFile z = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!z) return false;
    auto add = [&](const std::string& name, const std::string& data) {
        zip_fileinfo info{};
        if (zipOpenNewFileInZip64(z, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, 0) != ZIP_OK)
            return false;
        bool ok = zipWriteInFileInZip(z, data.data(), static_cast<unsigned>(data.size())) == ZIP_OK;
        return zipCloseFileInZip(z) == ZIP_OK && ok;
    };
    nlohmann::json index = {{"assets", assets_}, {"scenes", scenes_}};
    bool ok = add(AbFormat::IndexEntry, index.dump());
    for (const auto& [name, data] : entries_) ok = add(name, data) && ok;
    return zipClose(z, nullptr) == ZIP_OK && ok;
}

}  // namespace Zt::Loader
