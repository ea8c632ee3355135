/*
 * Runs the developer tools of the command line: one table gives each tool its name, help text and
 * handler, and RunTool looks up the first argument there and passes the rest on. Handlers check
 * their arguments, do their work through the converter, sound, pack and digest classes, and return
 * 0 for success, 1 for a failed run or 2 for wrong usage. Helpers report failure by throwing,
 * which RunTool turns into one error line and the code 1. Tools whose converter needs a fixed
 * folder layout build it in a scratch folder, and read sources and check tables before they write
 * any output.
 */
#include "devtools/Tools.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "devtools/ConfigReader.h"
#include "devtools/DecryptConfig.h"
#include "devtools/Encryption.h"
#include "devtools/Md5Test.h"
#include "devtools/TmpSound.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"
#include "frame/crypto/MessageDigest_Algorithm.h"

namespace devtools {

namespace fs = std::filesystem;
using namespace Zt::Test;

namespace {

// The developer settings stay out of the shipped built-in folder: the environment names the file, else the
// source tree's content folder holds it.
std::string DeveloperSettingsPath() {
    // A variable that is set but empty counts as unset, so the path fixed at build time is used
    // then.
    if (const char* path = std::getenv("SKARNWELL_DEVTOOLS_SETTINGS"); path && *path) return path;
    return SKARNWELL_DEVTOOLS_SETTINGS_FILE;
}

// One row of the tool table. RunTool matches name and calls run with the arguments after the name;
// the int that run returns is passed on as the result. The args and what texts serve the usage
// listing alone and check nothing.
struct Tool {
    const char* name;
    const char* args;
    const char* what;
    std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)> run;
};

// Returns the content or throws, so callers need no check of their own; a missing file and an
// unreadable one give the same message.
std::string ReadText(const std::string& path) {
    std::string text;
    bool missing = false;
    if (!engine::ReadWholeFile(path, text, missing)) throw engine::Exception("can't read " + path);
    return text;
}

void Write(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    // A bare file name such as "out.txt" has no parent folder to make. Errors from making folders
    // are dropped here, and the write below decides the outcome.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::string error;
    if (!engine::DurableWrite(path.string(), bytes, error)) throw engine::Exception(error);
}

// A scratch folder outside the tool's output, gone whatever way the tool ends, so that a failing run leaves
// nothing behind.
class WorkFolder {
  public:
    explicit WorkFolder(const std::string& tool) {
        // Process id and counter together keep apart tools running at the same time and several
        // runs in one process: the first folder of process 4211 for convert ends in
        // "-convert-4211-1".
        static int made = 0;
        path_ = fs::temp_directory_path() /
                ("skarnwell-" + tool + "-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::error_code ec;
        // Process ids get reused, so a folder left by a killed process could bear this name; its
        // files must not mix with the new ones. The folder itself is not made here but by the
        // first write into it.
        fs::remove_all(path_, ec);
    }
    ~WorkFolder() {
        // The error_code form keeps a failed removal from throwing out of the destructor, which
        // would end the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

  private:
    fs::path path_;
};

// The source table whole, or the reason it is not.
std::string CheckedSource(const std::string& table, const std::string& path) {
    std::string text = ReadText(path);
    if (auto bad = StreamComposer::FindBadRow(table, text))
        throw engine::Exception(path + ": " + *bad + "; nothing written");
    return text;
}

// Options after the positional arguments: "--key value".
std::map<std::string, std::string> Options(const std::vector<std::string>& args,
                                           std::vector<std::string>& pos) {
    std::map<std::string, std::string> o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option takes the next argument whatever it looks like, and a repeated key keeps its
        // last value. {"dir", "--names", "f.txt"} gives pos {"dir"} and names = "f.txt". A last
        // "--names" with no value goes to pos instead, where the caller's count check can turn it
        // down. Unknown keys are stored without complaint.
        if (args[i].rfind("--", 0) == 0 && i + 1 < args.size()) {
            std::string key = args[i].substr(2);
            o[key] = args[++i];
        } else
            pos.push_back(args[i]);
    }
    return o;
}

int Convert(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    if (a.size() != 3) {
        err << "convert needs TABLE SOURCE OUT-FOLDER\n";
        return 2;
    }
    const std::string& name = a[0];
    fs::path outDir = a[2];
    // Asked before the source is read, so an unsupported table is reported as such even if the
    // source path is wrong too.
    if (!ConfigReader::CanConvert(name)) {
        err << "convert: no record family for the table " << name << "; nothing written\n";
        return 1;
    }
    std::string source = CheckedSource(name, a[1]);
    // The converter reads "<persistent>/or_cfg/<name>.cfg" and writes "<streaming>/ReadWritePath/Config/".
    WorkFolder work("convert");
    Write(work.path() / "or_cfg" / (name + ".cfg"), source);
    // All three roots are the scratch folder, so the converter's input and output both stay there.
    ConfigReader reader({work.str(), work.str(), work.str()});
    if (!reader.toProAOT(name)) throw engine::Exception("no record family for the table " + name);
    fs::path made = reader.configPath(work.str(), name + ".cfg");
    // The result is copied out only once conversion has succeeded. For FieldData the path runs
    // from the source to or_cfg/FieldData.cfg, then ReadWritePath/Config/FieldData.cfg, both in
    // scratch, and last to FieldData.cfg in the output folder.
    Write(outDir / (name + ".cfg"), ReadText(made.string()));
    out << "convert: " << a[1] << " -> " << (outDir / (name + ".cfg")).string() << "\n";
    return 0;
}

int ConvertField(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    if (a.size() != 2) {
        err << "convert-field needs SOURCE OUT-FOLDER\n";
        return 2;
    }
    auto table = StreamComposer::ComposeAs<TableHeader_FieldData>(CheckedSource("FieldData", a[0]));
    fs::path outDir = a[1];
    WorkFolder work("convert-field");
    ConfigReader reader({work.str(), work.str(), work.str()});
    // The family, the JSON lines and the protobuf message, each under its own name; all three are made
    // before any is written.
    reader.toProtobuf_AOT(table);
    // Read this back before toJson runs: both results are fetched from the same scratch file,
    // FieldData.cfg, and the later one would replace the family.
    std::string family = ReadText(reader.configPath(work.str(), "FieldData.cfg"));
    reader.toJson(table);
    std::string json = ReadText(reader.configPath(work.str(), "FieldData.cfg"));
    reader.toProtobuf(table);
    std::string proto = ReadText(reader.configPath(work.str(), "FieldDataP.cfg"));
    Write(outDir / "FieldData.cfg", family);
    Write(outDir / "FieldData.json", json);
    Write(outDir / "FieldDataP.cfg", proto);
    out << "convert-field: " << table.size() << " rows -> FieldData.cfg, FieldData.json, FieldDataP.cfg in "
        << outDir.string() << "\n";
    return 0;
}

// Steps frames until `done` holds, for the tools that run a routine of the frame loop.
bool StepFramesUntil(const std::function<bool()>& done) {
    // Ten minutes of game time: far beyond the few seconds the routines wait.
    constexpr int kMaxFrames = 60 * 600;
    // 36000 frames of 1/60 second each make up the 600 seconds. The caller takes false to mean
    // that the limit was reached first.
    return engine::Application::StepUntil(done, kMaxFrames, 1.0f / 60.0f);
}

int LoadTime(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> a;
    auto o = Options(args, a);
    if (a.size() != 1) {
        err << "loadtime needs a FOLDER holding FieldData.json, FieldDataP.cfg and FieldData.cfg [--source "
               "TABLE]\n";
        return 2;
    }
    // The timing operations read under "<persistent>/ReadWritePath/Config/".
    WorkFolder work("loadtime");
    fs::path cfg = work.path() / "ReadWritePath" / "Config";
    std::string jsonText = ReadText((fs::path(a[0]) / "FieldData.json").string());
    std::string protoText = ReadText((fs::path(a[0]) / "FieldDataP.cfg").string());
    std::string familyText = ReadText((fs::path(a[0]) / "FieldData.cfg").string());
    // Without --source, or with an empty source file, this stays empty and the reflection load
    // below is left out.
    std::string source = o.count("source") ? CheckedSource("FieldData", o["source"]) : std::string();
    // The names change on the way in: the JSON lines become FieldData.cfg and the family becomes
    // FieldDataPP.cfg, while FieldDataP.cfg keeps its name. Swapping two of them would hand a
    // loader the wrong encoding.
    Write(cfg / "FieldData.cfg", jsonText);
    Write(cfg / "FieldDataP.cfg", protoText);
    Write(cfg / "FieldDataPP.cfg", familyText);
    if (!source.empty()) Write(cfg / "Config.cfg", source);
    ConfigReader reader({work.str(), work.str(), work.str()});
    std::vector<std::string> lines;
    // Log messages are collected during the loads and printed at the end, once the checks have
    // passed.
    auto capture = engine::Debug::Redirect([&](const engine::LogEntry& e) { lines.push_back(e.message); });
    std::size_t json = reader.loadConfig_json().size();
    std::size_t proto = reader.loadConfig_protobuf().size();
    std::size_t aot = reader.loadConfig_protobuf_aot().size();
    if (!source.empty()) reader.loadConfig_reflection();
    // The two routines, on frames of their own.
    std::optional<std::size_t> host, started;
    reader.loadConfig_protobuf_host([&](std::size_t rows) { host = rows; });
    reader.startTest([&](std::size_t rows) { started = rows; });
    bool finished = StepFramesUntil([&] { return host && started; });
    capture.disconnect();
    if (!finished) throw engine::Exception("the timed loads did not finish");
    // A family that reads as nothing is no table to time.
    if (aot == 0 && !familyText.empty())
        throw engine::Exception((fs::path(a[0]) / "FieldData.cfg").string() + " holds no field records");
    for (const auto& l : lines) out << l << "\n";
    // Both optionals hold a value by now, since an unfinished run has thrown above.
    out << "loadtime: rows json " << json << ", protobuf " << proto << ", family " << aot << ", requested "
        << *host << ", started " << *started << "\n";
    return 0;
}

int GenerateConfig(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    if (a.size() != 1) {
        err << "generate-config needs a STREAMING folder holding FieldData.cfg\n";
        return 2;
    }
    // Called for its check alone; the text is dropped. This tool has no scratch folder: the reader
    // works directly in the folder the user gave.
    CheckedSource("FieldData", (fs::path(a[0]) / "FieldData.cfg").string());
    ConfigReader reader({a[0], a[0], a[0]});
    std::vector<std::string> lines;
    auto capture = engine::Debug::Redirect([&](const engine::LogEntry& e) { lines.push_back(e.message); });
    bool ok = reader.generateConfig();
    capture.disconnect();
    if (!ok) throw engine::Exception("no field table in " + a[0]);
    for (const auto& l : lines) out << l << "\n";
    out << "generate-config: -> " << reader.configPath(a[0], "FieldData.cfg") << "\n";
    return 0;
}

int TestFamily(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    if (a.size() != 2) {
        err << "test-family needs TABLE and a STREAMING folder holding ReadWritePath/Config/TABLE.cfg\n";
        return 2;
    }
    if (!ConfigReader::CanConvert(a[0])) throw engine::Exception("no record family for the table " + a[0]);
    ConfigReader reader({a[1], a[1], a[1]});
    std::string path = reader.configPath(a[1], a[0] + ".cfg");
    ReadText(path);  // a missing file is said as such
    std::vector<std::string> lines;
    auto capture = engine::Debug::Redirect([&](const engine::LogEntry& e) { lines.push_back(e.message); });
    // A parsing error by itself wouldn't say which file it came from, so it is thrown again with
    // the path and table name in front.
    try {
        reader.testProAOT(a[0]);
    } catch (const std::exception& e) {
        throw engine::Exception(path + " holds no " + a[0] + " record (" + e.what() + ")");
    }
    capture.disconnect();
    // The record arrives as the last log message. No message at all, or the JSON text "null",
    // means that the file gave no record.
    if (lines.empty() || lines.back() == "null")
        throw engine::Exception(path + " holds no " + a[0] + " record");
    out << lines.back() << "\n";
    return 0;
}

int CopyCheck(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    if (!a.empty()) {
        err << "copy-check takes no arguments\n";
        return 2;
    }
    // The log goes to a handler that does nothing, so the output holds just the text TestCopy
    // returns.
    auto capture = engine::Debug::Redirect([](const engine::LogEntry&) {});
    out << ConfigReader({}).TestCopy() << "\n";
    return 0;
}

int Sound(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    std::vector<std::string> pos;
    auto o = Options(a, pos);
    if (pos.size() != 1) {
        err << "sound needs a STREAMING-FOLDER [--names FILE]\n";
        return 2;
    }
    std::error_code ec;
    // Needed because toLocal makes missing folders: a mistyped path would otherwise grow a new
    // folder tree instead of an error.
    if (!fs::is_directory(pos[0], ec)) {
        err << "sound: no folder " << pos[0] << "; nothing written\n";
        return 1;
    }
    TmpSound tool = TmpSound();
    if (o.count("names")) {
        std::istringstream in(ReadText(o["names"]));
        std::vector<std::string> names;
        // One name per line, with blank lines skipped: "UI_BUY", an empty line and "VO_GO" give
        // two names. Nothing is trimmed, so a trailing space belongs to the name and makes its
        // lookup fail.
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) names.push_back(line);
        tool = TmpSound(names);
    }
    try {
        tool.toLocal(pos[0]);
    } catch (const SoundNameError& e) {
        err << "sound: " << e.what() << " Nothing was written.\n";
        return 1;
    }
    out << "sound: " << tool.ms().size() << " records -> "
        << (fs::path(pos[0]) / "ReadWritePath" / "Config" / "Sound.cfg").string() << "\n";
    return 0;
}

int Decrypt(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    std::vector<std::string> pos;
    auto o = Options(a, pos);
    if (pos.size() != 2) {
        err << "decrypt needs PACK OUT-TEXT [--pass PHRASE | --settings FILE]\n";
        return 2;
    }
    std::string pass;
    // The order of choice is --pass, then the file from --settings, then the default settings
    // path. With --pass no settings file is read, even if --settings is given too.
    if (o.count("pass")) {
        pass = o["pass"];
    } else {
        std::string settings = o.count("settings") ? o["settings"] : DeveloperSettingsPath();
        auto setting = DecryptConfig::PassPhraseSetting(settings);
        if (!setting) {
            err << "decrypt: no pass phrase: give --pass or a settings file with \"packPassPhrase\" ("
                << settings << ")\n";
            return 2;
        }
        pass = *setting;
    }
    auto entries = Encryption::ProcessDecryption(pos[0], pass);
    // An empty result is handled before the output path is touched, so an earlier output file
    // survives a wrong pass phrase.
    if (!entries) {
        err << "decrypt: " << pos[0]
            << " does not open (wrong pass phrase or a damaged pack); nothing written\n";
        return 1;
    }
    Write(pos[1], DecryptConfig::EntriesText(*entries));
    out << "decrypt: " << entries->size() << " entries -> " << pos[1] << "\n";
    for (const auto& [key, bytes] : *entries) out << "  " << key << " (" << bytes.size() << " bytes)\n";
    return 0;
}

int Manifest(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    if (a.size() != 1) {
        err << "manifest needs a PROJECT folder\n";
        return 2;
    }
    std::vector<std::string> lines, errors;
    // Errors are kept apart from the other messages, warnings included, because a failed run
    // prints the errors alone.
    auto capture = engine::Debug::Redirect([&](const engine::LogEntry& e) {
        (e.type == engine::LogType::Error ? errors : lines).push_back(e.message);
    });
    bool ok = Md5Test::generateAbMd5(a[0]);
    capture.disconnect();
    if (!ok) {
        for (const auto& l : errors) err << "manifest: " << l << "\n";
        return 1;
    }
    for (const auto& l : lines) out << l << "\n";
    fs::path cfg = fs::path(a[0]) / "StreamingAssets" / "ReadWritePath" / "Config" / "Engine.cfg";
    // The count is taken from the file on disk, not from the generator, so it shows what can be
    // read back. A manifest that doesn't parse, or has no list, counts as 0 bundles.
    auto manifest = Md5Test::ReadManifest(ReadText(cfg.string()));
    std::size_t n = manifest && manifest->F ? manifest->F->size() : 0;
    out << "manifest: " << n << " bundles -> " << cfg.string() << "\n";
    return 0;
}

int Md5(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    // Tested first, since two arguments are valid only in this form. A lone "--text" falls through
    // and is taken as a file name.
    if (a.size() == 2 && a[0] == "--text") {
        out << MessageDigest_Algorithm::getMd5Hash(a[1]) << "\n";
        return 0;
    }
    if (a.size() != 1) {
        err << "md5 needs FILE or --text TEXT\n";
        return 2;
    }
    std::string d = MessageDigest_Algorithm::getFileMd5Hash(a[0]);
    // An empty digest is how a failed read shows itself here.
    if (d.empty()) {
        err << "md5: can't read " << a[0] << "\n";
        return 1;
    }
    out << d << "  " << a[0] << "\n";
    return 0;
}

// A new tool needs a handler and a row here; lookup and usage both follow from the table. Rows are
// listed in this order, and of two rows with one name only the first could run.
const std::vector<Tool>& Tools() {
    static const std::vector<Tool> t = {
        {"convert", "TABLE SOURCE OUT", "a semicolon table into its record family OUT/TABLE.cfg", &Convert},
        {"convert-field", "SOURCE OUT", "the field table into its family, JSON lines and protobuf files",
         &ConvertField},
        {"loadtime", "FOLDER [--source TABLE]", "times the loads of the field table's encodings", &LoadTime},
        {"generate-config", "STREAMING", "STREAMING/FieldData.cfg into its family under ReadWritePath/Config",
         &GenerateConfig},
        {"test-family", "TABLE STREAMING", "the first record of a family file, as JSON", &TestFamily},
        {"copy-check", "", "copies a row into a record by its column names and prints the record",
         &CopyCheck},
        {"sound", "STREAMING [--names FILE]", "generates ReadWritePath/Config/Sound.cfg from sound names",
         &Sound},
        {"decrypt", "PACK OUT [--pass P|--settings F]",
         "opens a developer pack into one text file (settings: $SKARNWELL_DEVTOOLS_SETTINGS, else "
         "content/DevTools.json)",
         &Decrypt},
        {"manifest", "PROJECT", "writes the bundle manifest behind Engine.cfg's object", &Manifest},
        {"md5", "FILE | --text TEXT", "the MD5 digest of a file or a text", &Md5},
    };
    return t;
}

}  // namespace

std::string ToolsUsage() {
    std::string s = "developer tools (skarnwell tool <name> ...):\n";
    for (const auto& t : Tools()) {
        std::string head = std::string("  ") + t.name + " " + t.args;
        // Short heads are padded so that the descriptions line up: "  md5 FILE | --text TEXT" has
        // 24 characters and gets 20 spaces. The test matters because resize would cut off a head
        // longer than 44.
        if (head.size() < 44) head.resize(44, ' ');
        s += head + " " + t.what + "\n";
    }
    return s;
}

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << ToolsUsage();
        return 2;
    }
    for (const auto& t : Tools()) {
        if (args[0] != t.name) continue;
        try {
            // The handler gets the arguments without the tool's name, so its a[0] is the first
            // real argument.
            return t.run(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
        } catch (const std::exception& e) {
            err << t.name << ": " << e.what() << "\n";
            return 1;
        }
    }
    err << "unknown tool '" << args[0] << "'\n" << ToolsUsage();
    return 2;
}

}  // namespace devtools
