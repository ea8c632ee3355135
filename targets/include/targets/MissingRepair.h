// Repairs of field, effect and target content whose bundles lost their shaders, meshes or animations: fixed
// shader tables of the fields and environment effects, and the table-driven repair of targets.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/MissingAssetConfigs.h"
#include "engine/AssetBundle.h"
#include "engine/GameObject.h"

namespace Zt::Missing {

struct MissingFieldSuit {
    std::string GoInHierarchy;
    std::string ShaderName;
};

class Field_Missing {
  public:
    // The shader table of a field by its name in any case; empty for a field without one.
    static std::vector<MissingFieldSuit> getMissing(const std::string& fieldName);
    static void MakeUp(const std::string& fieldName);
};

class Env_Missing_Rebuild {
  public:
    static std::vector<MissingFieldSuit> getHandler(const std::string& effectName);
    static void MakeUp(const std::string& effectName, engine::GameObject* root);
};

enum class Render_Enum { Mesh_Render = 0, Skinned_Mesh_Render = 1 };

class Target_Missing {
  public:
    static inline std::map<std::string, engine::Ref<engine::AssetBundle>> AssetPool;
    static inline std::map<std::string, engine::Ref<engine::GameObject>> GoPool;
    // How many bundle files the repairs opened (each once until Clean).
    static inline int bundlesOpened = 0;

    // The configuration key of a target asset: a few bundle prefixes share one row.
    static std::string getHandler(const std::string& assetName, const std::string& prefix);
    static void MakeUpMesh(const std::string& assetFile);
    static void MakeUpShader(const std::string& assetFile, engine::GameObject* root);
    static void MakeUpAnimation(const std::string& assetFile, engine::GameObject* root);
    static void setTransform(const std::string& assetFile, engine::GameObject* root);
    static void Clean();

  private:
    static engine::AssetBundle* Bundle(const std::string& name);
    static engine::GameObject* Copy(engine::AssetBundle& bundle, const std::string& asset);
    static std::shared_ptr<Zt::Data::Target_Missing_Config> Row(const std::string& assetFile);
};

}  // namespace Zt::Missing
