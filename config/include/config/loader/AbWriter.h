// Writes ".ab" files: for tests and the content tools.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace Zt::Loader {

class AbWriter {
  public:
    AbWriter& Text(const std::string& name, std::string data);
    AbWriter& Bytes(const std::string& name, std::string data);
    AbWriter& Audio(const std::string& name, float length);
    AbWriter& Animation(const std::string& name, float length,
                        const std::vector<engine::AnimationEvent>& events = {});
    AbWriter& Material(const std::string& name, const std::string& shader,
                       const std::map<std::string, float>& properties = {});
    AbWriter& Texture(const std::string& name, int width, int height);
    AbWriter& Blueprint(const std::string& name, const std::string& resourcePath);
    // A blueprint carried as its file's text.
    AbWriter& BlueprintFile(const std::string& name, std::string fileText);
    AbWriter& Scene(const std::string& scenePath);
    // Adds a raw entry beside the indexed ones (tests of damaged files).
    AbWriter& RawEntry(const std::string& name, std::string data);

    // Creates the folders on the way; false when the file cannot be written.
    bool Write(const std::string& path) const;

  private:
    nlohmann::json assets_ = nlohmann::json::object();
    std::vector<std::string> scenes_;
    std::map<std::string, std::string> entries_;
};

}  // namespace Zt::Loader
