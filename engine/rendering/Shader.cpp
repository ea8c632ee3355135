/*
 * Keeps shaders in a registry by name, which owns them; Find and Register hand out plain pointers.
 */
#include "engine/rendering/Shader.h"

#include "engine/Debug.h"

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<Shader>>& Registry() {
    // Never deleted, so it outlives other statics at exit.
    static auto* r = new std::map<std::string, std::unique_ptr<Shader>>;
    return *r;
}
}  // namespace

Shader* Shader::Find(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Debug::LogWarning("Shader.Find: no shader named \"" + name + "\".");
        return nullptr;
    }
    return it->second.get();
}

Shader* Shader::Register(const std::string& name) {
    auto& slot = Registry()[name];
    // Registering a name again returns the existing shader, so earlier pointers stay valid.
    if (!slot) slot = std::make_unique<Shader>(name);
    return slot.get();
}

void Shader::Unregister(const std::string& name) {
    // Destroys the shader, ending the life of its pointers.
    Registry().erase(name);
}

}  // namespace engine
