/*
 * Loads the engine configuration from the streaming assets in a coroutine and hands it to a
 * callback. ReadCfg starts ReadAsync on the worker; ReadAsync reads the file and lets Parse turn
 * the text into an object. A file that is missing or does not parse is logged and arrives as a
 * null pointer, so the callback has to test for it.
 */
#include "config/EngineCfgReader.h"

#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace Zt::Data {

EngineCfgReader& EngineCfgReader::instance() {
    static EngineCfgReader reader;
    return reader;
}

// The slash is added only where the root lacks one: both /app and /app/ give
// /app/ReadWritePath/Config/Engine.cfg.
std::string EngineCfgReader::cfgPath() {
    std::string root = engine::Application::streamingAssetsPath();
    if (!root.empty() && root.back() != '/') root += '/';
    return root + "ReadWritePath/Config/Engine.cfg";
}

void EngineCfgReader::ReadCfg(engine::Component* worker, Done ReadFinished) {
    // Without a worker no coroutine starts and ReadFinished is not called.
    if (!worker) return;
    worker->StartCoroutine(ReadAsync(std::move(ReadFinished)));
}

std::shared_ptr<EngineCfg> EngineCfgReader::Parse(const std::string& text, const std::string& path) {
    try {
        // The manifest tool places its bytes right after the object: only the first JSON value is read.
        std::istringstream in(text);
        nlohmann::json j;
        in >> j;
        // A new object for each call, so keys absent from the text keep EngineCfg's initial
        // values.
        auto cfg = std::make_shared<EngineCfg>();
        from_json(j, *cfg);
        return cfg;
    } catch (const std::exception& e) {
        engine::Debug::LogError("EngineCfgReader: " + path + " is not an engine configuration: " + e.what());
        return nullptr;
    }
}

engine::Routine EngineCfgReader::ReadAsync(Done done) {
    std::string path = cfgPath();
    // The request for the local file answers in a later frame.
    co_yield nullptr;
    std::shared_ptr<EngineCfg> cfg;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("ReadAsync WWW error: file not found. srcPath: " + path);
    } else {
        std::ostringstream s;
        s << in.rdbuf();
        cfg = Parse(s.str(), path);
    }
    if (done) done(std::move(cfg));
}

}  // namespace Zt::Data
