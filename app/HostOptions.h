// Command-line options of the game host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"

namespace host {

struct HostOptions {
    std::string builtinDataDir;  // the app's shipped data (packed archives, engine configuration)
    std::string persistentDir;   // writable per-user folder
    int frames = 60000;          // at most this many frames (1000 s at 60 frames per second)
    float frameSeconds = 1.0f / 60.0f;
    bool realtime = false;                  // pace frames to the wall clock
    bool quiet = false;                     // only the summary
    std::string scriptPath;                 // a play script; the built-in demo when empty
    std::string transcribePath;             // the script written back with its verbs' finger as plain lines
    int battleStage = 0;                    // a battle trial of that stage instead of the script
    long long clockOffsetSeconds = 0;       // the game clock ahead of the real one (ClockOffset.h)
    bool gameClock = false;                 // the game clock follows the frames' time (ClockOffset.h)
    std::string field;                      // a shooting test field to fire one shot of each weapon kind on
    int rangeLevel = 0;                     // a target level for the range demo; 0 for none
    std::optional<std::uint64_t> soakSeed;  // random play from this seed instead of the script
    int testGroup = 0;                      // the player's test group for this run; 0 keeps the stored one
    std::vector<int> testGroupFeatures;     // a group beside the shipped table: its feature numbers
    std::string language;                   // the device's system language by name; empty keeps English
    std::string platform;                   // the device kind by name (Android, IPhonePlayer); empty: Android
    bool help = false;
};

// Parses argv; on a bad argument returns nothing and fills `error`.
std::optional<HostOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();
// The device kinds the host plays as, by name; nothing for another name.
std::optional<engine::RuntimePlatform> PlatformFromName(const std::string& name);
// $XDG_DATA_HOME/skarnwell, else ~/.local/share/skarnwell, else a folder under the temporary folder.
std::string DefaultPersistentDir();

}  // namespace host
