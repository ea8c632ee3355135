// A material: its shader, named properties and keywords, all kept for reading back.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/rendering/Texture.h"

namespace engine {

class Shader;

// The values are bits that add up: DontSave is 4 + 16 + 32 = 52, and HideAndDontSave adds 1 and 8
// to reach 61, which leaves out HideInInspector (2). A scoped enum has no built-in | or &, so
// combining or testing bits takes a cast.
enum class HideFlags {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61
};

class Material : public Object {
  public:
    explicit Material(Shader* shader);
    Material(std::string name, Shader* shader);
    // A copy has the source's shader, properties and keywords, and its name.
    Material(const Material& other);

    Shader* shader() const { return shader_.get(); }
    // A null shader is refused with a log line.
    void setShader(Shader* s);
    HideFlags hideFlags() const { return hideFlags_; }
    void setHideFlags(HideFlags f) { hideFlags_ = f; }
    int renderQueue() const { return renderQueue_; }
    void setRenderQueue(int q) { renderQueue_ = q; }

    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;
    // Ints share the float map, so SetInt and SetFloat under one name overwrite each other. A
    // 32-bit float holds every whole number only up to 16,777,216; 16,777,217 reads back as
    // 16,777,216.
    void SetInt(const std::string& name, int v) { floats_[name] = static_cast<float>(v); }
    // The cast cuts toward zero: a stored 2.7 reads as 2, and -2.7 as -2.
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetColor(const std::string& name, Color c) { colors_[name] = c; }
    Color GetColor(const std::string& name) const;
    void SetVector(const std::string& name, Vector4 v) { vectors_[name] = v; }
    Vector4 GetVector(const std::string& name) const;
    // A null texture does not erase the name: the entry stays in the map with an empty reference.
    void SetTexture(const std::string& name, Texture* t) { textures_[name] = t; }
    Texture* GetTexture(const std::string& name) const;
    // Offsets and scales are kept apart from the textures, so they can be set before a texture is
    // and stay when it is replaced.
    void SetTextureOffset(const std::string& name, Vector2 o) { offsets_[name] = o; }
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureScale(const std::string& name, Vector2 s) { scales_[name] = s; }
    Vector2 GetTextureScale(const std::string& name) const;
    bool HasProperty(const std::string& name) const;

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    // Writes the ordinary "_Color" entry, so this and SetColor under that name always agree.
    void setColor(Color c) { SetColor("_Color", c); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(Texture* t) { SetTexture("_MainTex", t); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void setMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }

    // Keywords form a set: enabling one twice keeps a single entry, so one DisableKeyword turns it
    // off, and disabling an absent one does nothing.
    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }
    const std::set<std::string>& shaderKeywords() const { return keywords_; }

    // Copies the properties and keywords of another material, keeping this one's shader and name.
    void CopyPropertiesFromMaterial(const Material& other);

  private:
    Ref<Shader> shader_;
    HideFlags hideFlags_ = HideFlags::None;
    int renderQueue_ = 2000;
    // Each kind of value has its own map, so one name can hold a float and a colour at once
    // without either replacing the other.
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, Ref<Texture>> textures_;
    std::map<std::string, Vector2> offsets_;
    std::map<std::string, Vector2> scales_;
    std::set<std::string> keywords_;
};

}  // namespace engine
