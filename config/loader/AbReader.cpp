/*
 * Turns a zip archive into an engine asset bundle. Read opens the archive, ReadOpen parses its
 * JSON index, and MakeAsset builds one object for each described asset, fetching file data through
 * ReadEntry where the kind needs it. The steps share one zip handle with a single current entry,
 * so entries are read one after another. A missing archive or a damaged index yields null, while
 * an asset that can't be built is logged and left out of the bundle. Install has to run before the
 * engine can use this reader for bundle files.
 */
#include "config/loader/AbReader.h"

#include <unzip.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "config/loader/AbFormat.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"

namespace Zt::Loader {

namespace {

using json = nlohmann::json;

// Gives no value both for a missing entry and for one that can't be read in full. The 1 makes the
// name match case-sensitive.
std::optional<std::string> ReadEntry(unzFile zip, const std::string& name) {
    if (unzLocateFile(zip, name.c_str(), 1) != UNZ_OK) return std::nullopt;
    if (unzOpenCurrentFile(zip) != UNZ_OK) return std::nullopt;
    std::string out;
    char chunk[4096];
    int n = 0;
    // The loop ends on 0 at the end of the entry and on a negative number after an error, so n is
    // looked at again afterwards.
    while ((n = unzReadCurrentFile(zip, chunk, sizeof chunk)) > 0)
        out.append(chunk, static_cast<std::size_t>(n));
    // A bad checksum shows when the entry is closed.
    bool ok = n == 0 && unzCloseCurrentFile(zip) == UNZ_OK;
    if (!ok) return std::nullopt;
    return out;
}

// The entry called name is looked up only for text, bytes and blueprints; the other kinds are
// built from the index alone.
std::shared_ptr<engine::Object> MakeAsset(unzFile zip, const std::string& name, const json& desc,
                                          const std::string& path) {
    const std::string kind = desc.value("kind", "");
    if (kind == "text" || kind == "bytes") {
        auto data = ReadEntry(zip, name);
        if (!data) {
            engine::Debug::LogError("Asset bundle " + path + " lacks the data of \"" + name + "\"");
            return nullptr;
        }
        return std::make_shared<engine::TextAsset>(name, std::move(*data));
    }
    if (kind == "audio")
        return std::make_shared<engine::AudioClip>(name, desc.value("length", 0.0f),
                                                   desc.value("frequency", 44100), desc.value("channels", 2));
    if (kind == "animation") {
        auto clip = std::make_shared<engine::AnimationClip>(name, desc.value("length", 0.0f),
                                                            desc.value("frameRate", 60.0f));
        if (auto ev = desc.find("events"); ev != desc.end() && ev->is_array())
            for (const json& e : *ev)
                clip->AddEvent(engine::AnimationEvent(e.value("time", 0.0f), e.value("function", ""),
                                                      e.value("string", ""), e.value("int", 0),
                                                      e.value("float", 0.0f)));
        return clip;
    }
    if (kind == "material") {
        engine::Shader* shader = engine::Shader::Find(desc.value("shader", ""));
        // Register is called only for a name that Find does not know, so materials naming the same
        // shader can share it.
        if (!shader) shader = engine::Shader::Register(desc.value("shader", ""));
        auto mat = std::make_shared<engine::Material>(name, shader);
        if (auto props = desc.find("properties"); props != desc.end() && props->is_object())
            for (auto& [k, v] : props->items())
                if (v.is_number()) mat->SetFloat(k, v.get<float>());
        return mat;
    }
    if (kind == "texture")
        return std::make_shared<engine::Texture2D>(name, desc.value("width", 0), desc.value("height", 0));
    if (kind == "blueprint") {
        // The entry named after the asset holds the blueprint file; an index without one names a
        // blueprint registered in code.
        if (auto data = ReadEntry(zip, name)) {
            auto bp = engine::Blueprints::Make(name, engine::Blueprints::Parse(*data, path + ":" + name));
            if (!bp)
                engine::Debug::LogError("Asset bundle " + path + ": the blueprint \"" + name + "\" is bad");
            // A bad blueprint file ends here with null; it does not fall back to a blueprint
            // registered in code.
            return bp;
        }
        auto* bp = engine::Resources::Load<engine::Blueprint>(desc.value("resource", ""));
        if (!bp) {
            engine::Debug::LogError("Asset bundle " + path + ": no blueprint \"" +
                                    desc.value("resource", "") + "\" for \"" + name + "\"");
            return nullptr;
        }
        // A new object under the bundle's own asset name, using the builder of the registered
        // blueprint.
        return std::make_shared<engine::Blueprint>(name, bp->builder());
    }
    engine::Debug::LogError("Asset bundle " + path + ": unknown kind \"" + kind + "\" of \"" + name + "\"");
    return nullptr;
}

engine::AssetBundle* ReadOpen(unzFile zip, const std::string& path) {
    auto indexText = ReadEntry(zip, AbFormat::IndexEntry);
    if (!indexText) {
        engine::Debug::LogError("Asset bundle " + path + " has no readable index");
        return nullptr;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches.
    json index = json::parse(*indexText, nullptr, false);
    if (index.is_discarded() || !index.is_object()) {
        engine::Debug::LogError("Asset bundle " + path + " has a damaged index");
        return nullptr;
    }
    std::map<std::string, std::shared_ptr<engine::Object>> assets;
    if (auto list = index.find("assets"); list != index.end() && list->is_object())
        for (auto& [name, desc] : list->items())
            if (desc.is_object())
                if (auto asset = MakeAsset(zip, name, desc, path)) assets.emplace(name, std::move(asset));
    std::vector<std::string> scenes;
    if (auto list = index.find("scenes"); list != index.end() && list->is_array())
        for (const json& s : *list)
            if (s.is_string()) scenes.push_back(s.get<std::string>());
    // The bundle is named after the last part of the path: packs/ui.ab gives ui.ab.
    engine::AssetBundle* bundle =
        engine::AssetBundle::FromAssets(std::filesystem::path(path).filename().string(), std::move(assets));
    bundle->setScenePaths(std::move(scenes));
    return bundle;
}

}  // namespace

engine::AssetBundle* AbReader::Read(const std::string& path) {
    std::error_code ec;
    // The error code keeps the file check from throwing; a missing path or a directory leaves zip
    // null.
    unzFile zip = std::filesystem::is_regular_file(path, ec) ? unzOpen64(path.c_str()) : nullptr;
    if (!zip) {
        engine::Debug::LogError("Unable to open archive file: " + path);
        return nullptr;
    }
    engine::AssetBundle* bundle = ReadOpen(zip, path);
    // The assets hold their own copies of the data, so none of them needs the archive after this.
    unzClose(zip);
    return bundle;
}

void AbReader::Install() {
    engine::AssetBundle::InstallFileReader(&AbReader::Read);
}

}  // namespace Zt::Loader
