#pragma once

#include <map>
#include <memory>
#include <string>

#include "config/Target_Missing_Config.h"
#include "engine/AssetBundle.h"
#include "engine/GameObject.h"

// The table-driven repair of targets whose bundles lost their shaders, meshes or animations.
namespace Zt::Missing {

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
