// Shaders by name. Nothing compiles or draws; a shader is a registered name with its tags.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Object.h"

namespace engine {

class Shader : public Object {
  public:
    explicit Shader(std::string name) : Object(std::move(name)) {}

    // The registered shader of that name, or null (with a log line) when there is none.
    static Shader* Find(const std::string& name);
    // Registers (or returns the already registered) shader of that name. Registrations survive Reset.
    static Shader* Register(const std::string& name);
    static void Unregister(const std::string& name);

    // Tags a replacement pass selects by ("RenderType" = "Opaque").
    void SetTag(const std::string& key, std::string value) { tags_[key] = std::move(value); }
    std::string GetTag(const std::string& key) const {
        auto it = tags_.find(key);
        return it == tags_.end() ? std::string() : it->second;
    }
    bool isSupported() const { return true; }

  private:
    std::map<std::string, std::string> tags_;
};

}  // namespace engine
