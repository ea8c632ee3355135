// Stored preferences: ints, floats and strings by key, kept in "prefs.json" in the persistent folder.
// The file is read on first use and written whole (atomically) on Save, at the end of every frame in
// which something changed, and when the app quits. A reset of the engine forgets what is in memory, so the
// next use reads the file again.
#pragma once

#include <string>

namespace engine {

class PlayerPrefs {
  public:
    // A key holding another type reads as the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // Setting a key replaces whatever type it held.
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file now if anything changed since it was last written; inside a frame, at the frame's end
    // with the frame's other saves.
    static void Save();

    // Where the preferences are kept.
    static std::string FilePath();
};

}  // namespace engine
