// Reads "ReadWritePath/Config/Engine.cfg" from the built-in data as a stepwise routine.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/EngineCfg.h"
#include "engine/Component.h"

namespace Zt::Data {

class EngineCfgReader {
  public:
    using Done = std::function<void(std::shared_ptr<EngineCfg>)>;
    static EngineCfgReader& instance();

    // Starts the read on `worker` (nothing without one); `ReadFinished` gets the configuration, or null when
    // the file cannot be read or parsed.
    void ReadCfg(engine::Component* worker, Done ReadFinished);

    static std::string cfgPath();
    // Parses the JSON value at the start of the text (what follows it, such as the bundle manifest, is not
    // read); null (with the reason logged) when it is not an engine configuration.
    static std::shared_ptr<EngineCfg> Parse(const std::string& text, const std::string& path);

  private:
    static engine::Routine ReadAsync(Done done);
};

}  // namespace Zt::Data
