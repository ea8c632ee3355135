// The game host: sets up the engine's folders, registers the scenes, loads "Splash" and steps frames,
// printing a transcript of what happens.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "BattleTrial.h"
#include "ClockOffset.h"
#include "EconomyScript.h"
#include "FrameLoop.h"
#include "GameHookWiring.h"
#include "HostOptions.h"
#include "PlayScript.h"
#include "RandomPlay.h"
#include "Scenes.h"
#include "ScriptVerbs.h"
#include "ShootingField.h"
#include "Transcript.h"
#include "Wiring.h"
#include "devtools/Tools.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/DurableFile.h"
#include "engine/SaveCommit.h"
#include "engine/Scene.h"

// Runs one host session from the command line to the exit status. Status 2 means the options or
// the script could not be used, 1 that the persistent folder could not be made or that a trial,
// soak, field run or transcription failed, and 0 that nothing was reported.
int main(int argc, char** argv) {
    // Developer tools run on their own, never inside a game start.
    if (argc > 1 && std::string(argv[1]) == "tool") {
        // An empty option list is parsed just to get the default built-in data folder, so its
        // error text is dropped. The tool then receives what follows the program name and the word
        // "tool".
        std::string unused;
        if (auto defaults = host::ParseOptions({}, unused))
            engine::Application::setStreamingAssetsPath(defaults->builtinDataDir);
        return devtools::RunTool(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    }
    std::string error;
    auto options = host::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "skarnwell: " << error << "\n" << host::UsageText();
        return 2;
    }
    if (options->help) {
        std::cout << host::UsageText() << devtools::ToolsUsage();
        return 0;
    }

    // A range level above 0 swaps the demo script for the range script. A script file, when one is
    // named, replaces either of them, while the range level set below still holds.
    std::string scriptText = options->rangeLevel > 0 ? host::RangeScript() : host::DemoScript();
    host::RangeLevel() = options->rangeLevel;
    if (!options->scriptPath.empty()) {
        std::ifstream in(options->scriptPath);
        if (!in) {
            std::cerr << "skarnwell: cannot read the script " << options->scriptPath << "\n";
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        scriptText = text.str();
    }
    // The extra verbs are added before the text is parsed. Parsing comes ahead of the folders and
    // the engine's paths, so a bad script ends with 2 and leaves nothing behind on disk, even in a
    // mode that never plays the script.
    host::AddScriptVerbs();
    auto script = host::PlayScript::Parse(scriptText, error);
    if (!script) {
        std::cerr << "skarnwell: " << (options->scriptPath.empty() ? "demo script" : options->scriptPath)
                  << ": " << error << "\n";
        return 2;
    }

    namespace fs = std::filesystem;
    std::error_code ec;
    // With an error code passed in, a failure is reported here instead of thrown. A folder that
    // already exists is no error.
    fs::create_directories(options->persistentDir, ec);
    if (ec) {
        std::cerr << "skarnwell: cannot create the persistent folder " << options->persistentDir << ": "
                  << ec.message() << "\n";
        return 1;
    }
    fs::path cache = fs::path(options->persistentDir) / "cache";
    fs::create_directories(cache, ec);

    engine::Application::setStreamingAssetsPath(options->builtinDataDir);
    engine::Application::setPersistentDataPath(options->persistentDir);
    engine::Application::setTemporaryCachePath(cache.string());
    engine::Application::setDataPath(options->builtinDataDir);

    host::Transcript transcript(std::cout, options->quiet);
    transcript.Attach();
    transcript.WatchSound();
    transcript.Line("host", fmt::format("built-in data {}, persistent data {}",
                                        options->builtinDataDir.empty() ? "(none)" : options->builtinDataDir,
                                        options->persistentDir));
    engine::SaveCommit::Recover();  // a save that the last stop cut off is finished before anything reads

    // These results live outside the block because they are printed after it, when the wiring is
    // gone and the engine has been reset.
    int frames = 0;
    float seconds = 0;
    int status = 0;
    std::vector<std::string> account;
    std::string soakReport;
    {
        if (options->clockOffsetSeconds != 0) {
            host::ApplyClockOffset(options->clockOffsetSeconds);
            transcript.Line("host",
                            fmt::format("the game clock runs {} s ahead", options->clockOffsetSeconds));
        }
        if (options->gameClock) {
            host::FollowGameTime(options->clockOffsetSeconds);
            transcript.Line("host", "the game clock follows the frames");
        }
        // The wiring belongs to this block. Its destructor empties the hooks and detaches the
        // listeners at the closing brace, before Application::Reset clears the state of the run.
        host::Wiring wiring = host::Wiring::Install(host::BuildServices(&transcript));
        host::RegisterScenes();
        if (!options->platform.empty()) {
            engine::Application::setPlatform(*host::PlatformFromName(options->platform));
            transcript.Line("host", "the device is an " + options->platform);
        }
        if (!options->language.empty()) {
            engine::Device::setSystemLanguage(engine::SystemLanguageFromName(options->language));
            transcript.Line("host", "the device's system language is " + options->language);
        }
        if (options->testGroup > 0)
            transcript.Line("host", host::UseTestGroup(options->testGroup, options->testGroupFeatures));
        // One mode runs, and the first match wins: battle trial, soak, shooting field, then the
        // script. With both a battle stage and a soak seed given, the soak is not run.
        if (options->battleStage > 0) {
            engine::SceneManager::LoadScene("Splash");
            if (!host::RunBattleTrial(options->battleStage,
                                      [&](const std::string& what) { transcript.Line("battle", what); }))
                status = 1;
        } else if (options->soakSeed) {
            // The seed is tested for being present, not for its value, so a seed of 0 starts a
            // soak too.
            engine::SceneManager::LoadScene("Splash");
            auto soak = host::RunSoak(
                *options->soakSeed, {options->frames, options->frameSeconds, options->realtime}, transcript);
            for (const auto& f : soak.findings) transcript.Summary("soak finding: " + f);
            if (!soak.findings.empty()) status = 1;
            soakReport = soak.report;
        } else if (!options->field.empty()) {
            // A negative result is the failure; 0 and above leave the status alone. Unlike the
            // other modes, this one does not load "Splash" here.
            if (host::RunShootingField(options->field, transcript) < 0) status = 1;
        } else {
            engine::SceneManager::LoadScene("Splash");
            // Transcribing is switched on before the first frame, since the text written at the
            // end is asked of this same script object.
            script->SetTranscribing(!options->transcribePath.empty());
            host::RunFrames(
                &*script, {options->frames, options->frameSeconds, options->realtime},
                [&](const std::string& what) { transcript.Line("script", what); },
                options->gameClock ? std::function<void()>(host::GameClockFrameDone)
                                   : std::function<void()>());
        }
        // The closing account is taken while the hooks are still installed and before Quit, then
        // kept as plain strings for printing after the reset.
        account = host::ClosingAccount();
        transcript.Line("host", "quit");
        engine::Application::Quit();
        // Read before Reset, so that the summary gets the figures of this run.
        frames = engine::Time::frameCount();
        seconds = engine::Time::time();
    }
    engine::Application::Reset();
    // The debug sink is removed while the transcript still exists; the summary lines below go to
    // the transcript directly.
    engine::Debug::SetSink(nullptr);
    for (const auto& line : account) transcript.Summary(line);
    transcript.Summary(fmt::format("skarnwell: ran {} frames ({:.2f} s of game time), {} transcript lines",
                                   frames, seconds, transcript.lines()));
    if (!options->transcribePath.empty()) {
        std::string written;
        // The transcription is built from the script text that was parsed above. No text leaves
        // the reason in error, a failed write leaves it in written, and either one turns a good
        // run's status into 1.
        auto plain = script->Transcription(scriptText, error);
        if (!plain || !engine::DurableWrite(options->transcribePath, *plain, written)) {
            std::cerr << "skarnwell: cannot transcribe the script: " << (plain ? written : error) << "\n";
            status = 1;
        }
    }
    // A soak's report is its output's last line.
    if (!soakReport.empty()) transcript.Summary(soakReport);
    return status;
}
