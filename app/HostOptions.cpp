/*
 * Turns the command line into a HostOptions value, or into one error text for the first argument
 * that cannot be used. ParseOptions fills in the two default folders, then walks the arguments
 * once from left to right, so a repeated option keeps its last value. Numbers must use up their
 * whole text and lie in range, and platform and language names are checked here but stored as
 * text. Nothing is printed, created on disk or applied to the engine here; the caller acts on the
 * result.
 */
#include "HostOptions.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "ClockOffset.h"
#include "engine/Application.h"
#include "engine/SystemLanguage.h"

#ifndef SKARNWELL_DEFAULT_BUILTIN_DIR
// A build may define this macro itself; the guard keeps that value. ParseOptions only uses it as
// the starting value that --data replaces.
#define SKARNWELL_DEFAULT_BUILTIN_DIR ""
#endif

namespace host {

namespace {
// A whole number of 1 or more, all of the text.
bool PositiveInt(const std::string& text, int& out) {
    // stoi throws on text with no number and on one too large for an int, such as 3000000000; both
    // exceptions derive from std::exception and end as false. It stops quietly at the first
    // character it cannot read, so the count of characters used is compared with the length: "12x"
    // reads 12 with 2 of 3 used and is refused. On false, out may already hold the rejected
    // number.
    try {
        std::size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size() && out >= 1;
    } catch (const std::exception&) {
        return false;
    }
}

// "G" or "G:F,F,...".
bool ParseTestGroup(const std::string& v, int& group, std::vector<int>& features) {
    // The vector belongs to the options being built, so a second --test-group must drop the
    // features of the first: "2:5" followed by "3" leaves group 3 with no features.
    features.clear();
    const std::size_t colon = v.find(':');
    // Without a colon, find gives npos and substr(0, npos) is the whole text, so one call reads
    // the group in both forms.
    if (!PositiveInt(v.substr(0, colon), group)) return false;
    if (colon == std::string::npos) return true;
    std::string rest = v.substr(colon + 1);
    if (rest.empty()) return false;
    // The bound includes rest.size() so that a trailing comma is caught. For "3,5" the position
    // goes 0, 2, 4 and the loop ends with 3 and 5 stored; for "3," it reaches 2, equal to the
    // size, and the empty piece there is refused.
    for (std::size_t at = 0; at <= rest.size();) {
        std::size_t comma = rest.find(',', at);
        if (comma == std::string::npos) comma = rest.size();
        int f = 0;
        if (!PositiveInt(rest.substr(at, comma - at), f)) return false;
        features.push_back(f);
        at = comma + 1;
    }
    return true;
}
}  // namespace

// Matches the exact spelling, case included. ParseOptions uses it only to accept or refuse a name,
// so a kind added here also belongs in the help text and in the --platform error.
std::optional<engine::RuntimePlatform> PlatformFromName(const std::string& name) {
    if (name == "Android") return engine::RuntimePlatform::Android;
    if (name == "IPhonePlayer") return engine::RuntimePlatform::IPhonePlayer;
    return std::nullopt;
}

std::string DefaultPersistentDir() {
    namespace fs = std::filesystem;
    // getenv gives null for an unset variable, so the pointer is tested before its first
    // character; a variable set to nothing counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "skarnwell").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "skarnwell").string();
    return (fs::temp_directory_path() / "skarnwell-data").string();
}

// The default folder is worked out at each call, so the help shows the one for the current
// environment. The defaults 60000 and 1/60 are plain text here and must be changed together with
// the initial values in HostOptions.
std::string UsageText() {
    return "usage: skarnwell [options]\n"
           "       skarnwell tool <name> ...   a developer tool (listed below)\n"
           "  --data DIR        the built-in data folder (default: the one built with the host)\n"
           "  --persistent DIR  the writable per-user folder (default: " +
           DefaultPersistentDir() +
           ")\n"
           "  --frames N        at most this many frames (default 60000; the script may end the run sooner)\n"
           "  --dt SECONDS      length of one frame (default 1/60)\n"
           "  --realtime        pace frames to the wall clock\n"
           "  --game-clock      the game's clock advances with the frames, not the wall clock\n"
           "  --battle STAGE    play a battle stage room by room without the screens, then quit\n"
           "  --script FILE     a play script (waits, presses, taps, drags, keys); the built-in demo by "
           "default\n"
           "  --transcribe OUT  play the script and write it to OUT with each developer verb that plays the\n"
           "                    finger (range-fight, battle-fight) replaced by plain lines of the same "
           "input\n"
           "  --field NAME      load the shooting test field NAME and fire one shot of each weapon kind\n"
           "  --range-level N   load target level N's field after the login, list its first round's targets\n"
           "                    and shoot the first of them (the script only logs in, unless one is given)\n"
           "  --soak SEED       random play from SEED for --frames frames: presses, taps, drags, the back "
           "key;\n"
           "                    fails on an exception, an unexpected error or a screen with nothing to "
           "press\n"
           "  --quiet           print only the summary\n"
           "  --clock-offset T  run the game clock T ahead (seconds, or with s, m, h, d; negative: behind)\n"
           "  --test-group G    play as test group G (stored as the player's group); G:F,F,... adds group G\n"
           "                    with those feature numbers beside the shipped table first\n"
           "  --language NAME   the device's system language (English, Arabic, ChineseSimplified, ...)\n"
           "  --platform NAME   the device kind: Android (default) or IPhonePlayer, whose gift screen buys\n"
           "                    through its restore panel\n"
           "  --help            this text\n";
}

std::optional<HostOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    HostOptions o;
    o.builtinDataDir = SKARNWELL_DEFAULT_BUILTIN_DIR;
    o.persistentDir = DefaultPersistentDir();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, which lets "--clock-offset -60" pass a
        // negative number. Moving i on keeps the loop from reading the value as an option, while a
        // still refers to the option's own name. It fills error itself, so callers only return.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument behind --help still makes the whole
            // parse fail.
            o.help = true;
        } else if (a == "--data") {
            if (!value(o.builtinDataDir)) return std::nullopt;
        } else if (a == "--persistent") {
            if (!value(o.persistentDir)) return std::nullopt;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            try {
                std::size_t used = 0;
                o.frames = std::stoi(v, &used);
                // Throwing here sends a trailing character or a negative count to the same handler
                // as stoi's own failures, giving one message for all. The bad number already in o
                // does no harm, because o is dropped on return.
                if (used != v.size() || o.frames < 0) throw std::invalid_argument(v);
            } catch (const std::exception&) {
                error = "--frames needs a whole number of 0 or more, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--dt") {
            if (!value(v)) return std::nullopt;
            try {
                std::size_t used = 0;
                o.frameSeconds = std::stof(v, &used);
                // Written as not above 0 because a NaN, which stof can read from text, fails every
                // comparison and would slip past a test for 0 or less. "1/60" is refused, since
                // stof reads only the 1; a decimal such as 0.02 passes.
                if (used != v.size() || !(o.frameSeconds > 0.0f) || o.frameSeconds > 1.0f)
                    throw std::invalid_argument(v);
            } catch (const std::exception&) {
                error = "--dt needs seconds above 0 and at most 1, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--range-level") {
            if (!value(v)) return std::nullopt;
            try {
                std::size_t used = 0;
                o.rangeLevel = std::stoi(v, &used);
                // 0 is the field's value for no range demo, so it cannot be asked for as a level.
                if (used != v.size() || o.rangeLevel < 1) throw std::invalid_argument(v);
            } catch (const std::exception&) {
                error = "--range-level needs a level number of 1 or more, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!value(o.scriptPath)) return std::nullopt;
        } else if (a == "--transcribe") {
            if (!value(o.transcribePath)) return std::nullopt;
        } else if (a == "--battle") {
            if (!value(v)) return std::nullopt;
            try {
                std::size_t used = 0;
                o.battleStage = std::stoi(v, &used);
                if (used != v.size() || o.battleStage < 1) throw std::invalid_argument(v);
            } catch (const std::exception&) {
                error = "--battle needs a stage id of 1 or more, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--soak") {
            if (!value(v)) return std::nullopt;
            try {
                std::size_t used = 0;
                // stoull accepts a minus sign and wraps the result, turning -1 into
                // 18446744073709551615, so the sign is refused before the conversion.
                if (v.empty() || v[0] == '-') throw std::invalid_argument(v);
                o.soakSeed = std::stoull(v, &used);
                if (used != v.size()) throw std::invalid_argument(v);
            } catch (const std::exception&) {
                error = "--soak needs a seed, a whole number of 0 or more, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--field") {
            if (!value(o.field)) return std::nullopt;
        } else if (a == "--clock-offset") {
            if (!value(v)) return std::nullopt;
            auto offset = ParseClockOffset(v);
            // Tests whether an offset came back, not whether it is zero.
            if (!offset) {
                error = "--clock-offset needs whole seconds (or with s, m, h, d), not '" + v + "'";
                return std::nullopt;
            }
            o.clockOffsetSeconds = *offset;
        } else if (a == "--language") {
            if (!value(v)) return std::nullopt;
            if (engine::SystemLanguageFromName(v) == engine::SystemLanguage::Unknown) {
                error = "--language needs a system language name such as English or Arabic, not '" + v + "'";
                return std::nullopt;
            }
            o.language = v;
        } else if (a == "--platform") {
            if (!value(v)) return std::nullopt;
            if (!PlatformFromName(v)) {
                error = "--platform needs Android or IPhonePlayer, not '" + v + "'";
                return std::nullopt;
            }
            o.platform = v;
        } else if (a == "--test-group") {
            if (!value(v)) return std::nullopt;
            // Writes group and features straight into o, even when it fails partway; returning
            // nothing discards them.
            if (!ParseTestGroup(v, o.testGroup, o.testGroupFeatures)) {
                error =
                    "--test-group needs a group id of 1 or more, optionally ':' and feature numbers "
                    "separated by commas, not '" +
                    v + "'";
                return std::nullopt;
            }
        } else if (a == "--realtime") {
            o.realtime = true;
        } else if (a == "--game-clock") {
            o.gameClock = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace host
