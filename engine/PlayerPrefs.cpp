/*
 * Stores preferences as typed values in memory, backed by a JSON file with a digest and a last
 * good copy. The first access loads the file through Loaded, which also installs the frame, quit
 * and reset hooks. Setters and deletes only change the map and mark it dirty; the end of the frame
 * or Save writes it out. One State is shared by all of this, and its mutex must be held around
 * Loaded and WriteNow, which don't lock for themselves.
 */
#include "engine/PlayerPrefs.h"

#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"
#include "engine/SaveCommit.h"

namespace engine {

namespace {
using Value = std::variant<int, float, std::string>;

struct State {
    std::recursive_mutex mutex;
    bool installed = false;
    bool loaded = false;
    bool dirty = false;
    bool fileGood = false;  // the file on storage loaded cleanly: the next write keeps it as the copy
    std::string path;       // the file read, and written back
    std::map<std::string, Value> values;
};
State& S() {
    static State s;
    return s;
}

void WriteNow(State& s);

void Install(State& s) {
    // The hooks are added once per process. A reset clears the loaded state but not this flag, or
    // they would pile up.
    if (s.installed) return;
    s.installed = true;
    Application::AddSystem(FramePhase::EndOfFrame, [] {
        State& st = S();
        std::lock_guard lock(st.mutex);
        // A failed write leaves the dirty flag set, so this runs again at the next frame's end.
        if (st.dirty) WriteNow(st);
    });
    Application::AddQuitHook([] { PlayerPrefs::Save(); });
    // A reset is a fresh start of the app: what was not saved is gone, the file is read again.
    Application::AddResetHook([] {
        State& st = S();
        std::lock_guard lock(st.mutex);
        st.loaded = false;
        st.dirty = false;
        st.values.clear();
        st.path.clear();
    });
}

// Reads entries shaped like {"type": "int", "value": 3}. One bad entry rejects the whole text, and
// `out` may then be partly filled, so callers pass a scratch map and use it only on success.
bool Parse(const std::string& text, std::map<std::string, Value>& out, std::string& why) {
    // With exceptions turned off, bad JSON comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        why = "not valid JSON";
        return false;
    }
    if (!j.is_object()) {
        why = "not a JSON object";
        return false;
    }
    for (auto& [key, entry] : j.items()) {
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
            !entry["type"].is_string()) {
            why = "entry \"" + key + "\" has no type and value";
            return false;
        }
        const std::string type = entry["type"].get<std::string>();
        const auto& v = entry["value"];
        if (type == "int" && v.is_number_integer())
            out[key] = v.get<int>();
        else if (type == "float" && v.is_number())
            out[key] = v.get<float>();
        else if (type == "float" && v.is_null())
            out[key] = std::numeric_limits<float>::quiet_NaN();  // JSON has no NaN: it was written as null
        else if (type == "string" && v.is_string())
            out[key] = v.get<std::string>();
        else {
            why = "entry \"" + key + "\" holds no valid " + type;
            return false;
        }
    }
    return true;
}

State& Loaded() {
    State& s = S();
    Install(s);
    if (s.loaded) return s;
    // Set before reading, so a file that can't be read is reported once and not tried again until
    // a reset.
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
    s.path = PlayerPrefs::FilePath();
    s.fileGood = false;
    const std::string copy = s.path + ".bak";
    // Empty when the file was taken, else why not.
    auto take = [&](const std::string& path) -> std::string {
        std::string text;
        CheckedRead read =
            path == s.path ? ReadCheckedAgainstCopy(path, copy, text) : ReadChecked(path, text);
        if (read != CheckedRead::Good && read != CheckedRead::NoDigest) return ToString(read);
        std::map<std::string, Value> values;
        std::string why;
        if (!Parse(text, values, why)) return why;
        // Replaced only after a full parse, so a rejected file leaves no values behind for the
        // copy to mix with.
        s.values = std::move(values);
        // A file without a digest is accepted if it parses, and is given one for later checks.
        // Failing to write the digest doesn't fail the load.
        if (read == CheckedRead::NoDigest) WriteDigest(path, text, why);
        return {};
    };
    std::string why = take(s.path);
    if (why.empty()) {
        s.fileGood = true;
        return s;
    }
    std::error_code ec;
    bool hadCopy = std::filesystem::exists(copy, ec);
    // Neither file nor copy is the normal first run: start empty without logging an error.
    if (why == "missing" && !hadCopy) return s;
    std::string copyWhy = hadCopy ? take(copy) : std::string("missing");
    const std::string what = why == "missing" ? " is missing" : " is damaged (" + why + ")";
    Debug::LogError("PlayerPrefs: " + s.path + what +
                    (copyWhy.empty() ? "; using its last good copy." : "; starting with no preferences."));
    // fileGood stays false here even if the copy was used, so the next write won't replace that
    // copy with the damaged file.
    return s;
}

void WriteNow(State& s) {
    // Without a load the map is empty for lack of reading, and writing it would wipe the saved
    // preferences.
    if (!s.loaded) return;
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, v] : s.values) {
        if (auto* i = std::get_if<int>(&v))
            j[key] = {{"type", "int"}, {"value", *i}};
        else if (auto* f = std::get_if<float>(&v))
            j[key] = {{"type", "float"}, {"value", *f}};
        else
            j[key] = {{"type", "string"}, {"value", std::get<std::string>(v)}};
    }
    std::string error;
    // The copy is taken before the write, while the file still holds the last good contents.
    if (s.fileGood) KeepAsCopy(s.path, s.path + ".bak");
    // Cleared until the write succeeds: after a failure the retry must not copy a file in doubt
    // over the good copy.
    s.fileGood = false;
    if (DurableWriteDigested(s.path, j.dump(1), error)) {
        s.dirty = false;
        s.fileGood = true;
    } else {
        Debug::LogError("PlayerPrefs: saving failed: " + error);  // stays dirty: the next frame tries again
    }
}

template <class T>
T Get(const std::string& key, const T& def) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return def;
    // Types aren't converted: a key stored as int 3 gives GetFloat its default, not 3.0.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

template <class T>
void Set(const std::string& key, T value) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    Loaded();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        // Storing an equal value of the same type doesn't cause a write. NaN never equals itself,
        // so storing it again does.
        if (auto* v = std::get_if<T>(&it->second); v && *v == value) return;
    }
    // A key can change type here: the new value replaces the old one whatever it held.
    s.values[key] = std::move(value);
    s.dirty = true;
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int def) {
    return Get<int>(key, def);
}
float PlayerPrefs::GetFloat(const std::string& key, float def) {
    return Get<float>(key, def);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    return Get<std::string>(key, def);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set<int>(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set<float>(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set<std::string>(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return Loaded().values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Deleting an absent key leaves the file alone.
    if (Loaded().values.erase(key)) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    Loaded();
    s.values.clear();
    // Marked even if the map was already empty, so a file is still written, holding an empty
    // object.
    s.dirty = true;
}

// Outside a frame, or with a SaveCommit open on this thread, changes are written right away.
// Otherwise the dirty flag stays set for the end-of-frame hook. Nothing is loaded just to be
// saved.
void PlayerPrefs::Save() {
    // Inside a frame the file goes with the frame's other saves, as one unit, when the frame ends.
    if (Application::isInFrame() && !SaveCommit::Open()) return;
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.loaded && s.dirty) WriteNow(s);
}

std::string PlayerPrefs::FilePath() {
    return (std::filesystem::path(Application::persistentDataPath()) / "prefs.json").string();
}

}  // namespace engine
