/*
 * Keeps typed JSON records in memory, filled once by the constructor and written back as a whole
 * by Sync. A missing file gives an empty store, a file that fails any check gives an empty store
 * with damaged_ set and an error logged, and a good one fills records_. Lookups go through Find,
 * which throws instead of returning a default.
 */
#include "engine/SaveFile.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"

namespace engine {

namespace {
constexpr const char* kFormat = "skarnwell-save";
constexpr int kVersion = 1;
}  // namespace

SaveFile::SaveFile(std::string path, const std::string& copyPath) : path_(std::move(path)) {
    std::string text;
    CheckedRead read =
        copyPath.empty() ? ReadChecked(path_, text) : ReadCheckedAgainstCopy(path_, copyPath, text);
    // A missing file is not damage: the store starts empty, with no error and damaged_ left alone.
    if (read == CheckedRead::Missing) return;
    if (read == CheckedRead::Unreadable) {
        damaged_ = true;
        Debug::LogError("SaveFile: can't read " + path_ + "; it opens empty.");
        return;
    }
    std::string why;
    if (read == CheckedRead::Mismatch || read == CheckedRead::DiffersFromCopy) {
        // Damage that may still parse: none of it is trusted.
        damaged_ = true;
        Debug::LogError("SaveFile: " + path_ + " is damaged (" + ToString(read) + "); it opens empty.");
        return;
    }
    // The false turns off parse exceptions, so bad text comes back as a discarded value, tested
    // below.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // Filled apart from records_, so a bad record halfway through leaves the store empty, not
    // partly loaded.
    std::map<std::string, Record> records;
    if (j.is_discarded()) {
        why = "not valid JSON";
    } else if (!j.is_object() || !j.contains("format") || j["format"] != kFormat || !j.contains("records") ||
               !j["records"].is_object()) {
        why = "not a save file";
    } else if (!j["version"].is_number_integer() || j["version"].get<int>() > kVersion) {
        // A missing version ends here too: operator[] on the non-const j adds a null, which is no
        // integer. With kVersion at 1, a file marked 2 is refused.
        why = "unknown version";
    } else {
        for (auto& [key, r] : j["records"].items()) {
            if (!r.is_object() || !r.contains("type") || !r["type"].is_string() || !r.contains("value")) {
                why = "record \"" + key + "\" has no type and value";
                break;
            }
            records[key] = Record{r["type"].get<std::string>(), r["value"]};
        }
    }
    if (!why.empty()) {
        damaged_ = true;
        Debug::LogError("SaveFile: " + path_ + " is damaged (" + why + "); it opens empty.");
        return;
    }
    records_ = std::move(records);
    // A file without a digest is accepted and given one now. The result is ignored, so a failed
    // digest write doesn't undo the load.
    if (read == CheckedRead::NoDigest) WriteDigest(path_, text, why);
}

std::string SaveFile::DefaultPath() {
    return (std::filesystem::path(Application::persistentDataPath()) / "SaveFile.sav").string();
}

std::vector<std::string> SaveFile::Keys() const {
    std::vector<std::string> out;
    for (const auto& [k, r] : records_) out.push_back(k);
    return out;
}

void SaveFile::Sync() {
    nlohmann::json records = nlohmann::json::object();
    for (const auto& [k, r] : records_) records[k] = {{"type", r.type}, {"value", r.value}};
    nlohmann::json j = {{"format", kFormat}, {"version", kVersion}, {"records", std::move(records)}};
    std::string error;
    // On failure this throws before damaged_ is cleared, so the flag changes only after a
    // completed write.
    if (!DurableWriteDigested(path_, j.dump(1), error)) throw Exception("SaveFile: " + error);
    damaged_ = false;
}

const SaveFile::Record& SaveFile::Find(const std::string& key) const {
    auto it = records_.find(key);
    if (it == records_.end()) throw Exception("SaveFile: no record \"" + key + "\" in " + path_);
    return it->second;
}

void SaveFile::Mismatch(const std::string& key, const std::string& stored, const std::string& wanted) const {
    throw Exception("SaveFile: the record \"" + key + "\" in " + path_ + " holds a " + stored + ", not a " +
                    wanted);
}

void SaveFile::Unreadable(const std::string& key, const std::string& type, const std::string& why) const {
    throw Exception("SaveFile: the record \"" + key + "\" in " + path_ + " can't be read as " + type + ": " +
                    why);
}

}  // namespace engine
