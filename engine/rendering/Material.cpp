/*
 * Stores a shader reference and named property values in one map per kind. Getters return a
 * default for a name that was never set and do not add it. Copying a material duplicates the maps,
 * but shader and textures stay shared.
 */
#include "engine/rendering/Material.h"

#include "engine/Debug.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"

namespace engine {

Material::Material(Shader* shader) : Object(""), shader_(shader) {}
Material::Material(std::string name, Shader* shader) : Object(std::move(name)), shader_(shader) {}
Material::Material(const Material& o)
    : Object(o),
      shader_(o.shader_),
      hideFlags_(o.hideFlags_),
      renderQueue_(o.renderQueue_),
      floats_(o.floats_),
      colors_(o.colors_),
      vectors_(o.vectors_),
      textures_(o.textures_),
      offsets_(o.offsets_),
      scales_(o.scales_),
      keywords_(o.keywords_) {}

// Null is refused with a warning and the current shader stays in place.
void Material::setShader(Shader* s) {
    if (!s) {
        Debug::LogWarning("Material.shader: a null shader was refused for material \"" + name() + "\".");
        return;
    }
    shader_ = s;
}

float Material::GetFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.0f : it->second;
}
Color Material::GetColor(const std::string& n) const {
    auto it = colors_.find(n);
    return it == colors_.end() ? Color::white() : it->second;
}
// Falls back to a colour of the same name, with r, g, b, a as the four components. GetColor has no
// such fallback to vectors.
Vector4 Material::GetVector(const std::string& n) const {
    auto it = vectors_.find(n);
    if (it != vectors_.end()) return it->second;
    auto c = colors_.find(n);
    return c == colors_.end() ? Vector4{} : Vector4{c->second.r, c->second.g, c->second.b, c->second.a};
}
Texture* Material::GetTexture(const std::string& n) const {
    auto it = textures_.find(n);
    return it == textures_.end() ? nullptr : it->second.get();
}
Vector2 Material::GetTextureOffset(const std::string& n) const {
    auto it = offsets_.find(n);
    return it == offsets_.end() ? Vector2{} : it->second;
}
Vector2 Material::GetTextureScale(const std::string& n) const {
    auto it = scales_.find(n);
    // Defaults to 1, not 0, so that an unset scale leaves the texture at its normal size.
    return it == scales_.end() ? Vector2{1, 1} : it->second;
}
bool Material::HasProperty(const std::string& n) const {
    // A texture offset or scale alone does not make a property exist.
    return floats_.count(n) || colors_.count(n) || vectors_.count(n) || textures_.count(n);
}

// Replaces these maps outright, so values set only on this material are lost. Name, shader, render
// queue and hide flags stay.
void Material::CopyPropertiesFromMaterial(const Material& o) {
    floats_ = o.floats_;
    colors_ = o.colors_;
    vectors_ = o.vectors_;
    textures_ = o.textures_;
    offsets_ = o.offsets_;
    scales_ = o.scales_;
    keywords_ = o.keywords_;
}

}  // namespace engine
