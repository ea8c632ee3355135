/*
 * Restores meshes, shaders and animations of a loaded target from configuration rows. The name of
 * the asset file selects the row, and its entries name the bundles, assets and hierarchy paths to
 * use. The mesh and animation steps share two pools, one of opened bundles and one of hidden
 * copies, so repeated requests load nothing twice while the entries live. Clean empties both.
 */
#include "targets/Target_Missing.h"

#include "MissingRepairCalls.h"
#include "config/Missing_Anim_Config.h"
#include "config/loader/ResLoaderMgr.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "frame/scene/HostUtils.h"
#include "targets/TargetHooks.h"

namespace Zt::Missing {

using namespace detail;

namespace {

// A text field of a row's entry under its own name or the name the shipped rows use.
std::string Field(const nlohmann::json& j, const char* name, const char* shipped) {
    // A value that is not a string counts as absent, so the second name gets its turn; with
    // neither usable the result is empty.
    if (j.contains(name) && j[name].is_string()) return j[name].get<std::string>();
    if (j.contains(shipped) && j[shipped].is_string()) return j[shipped].get<std::string>();
    return {};
}

// Searches from the start after each removal, so a match formed by the removal goes too. The text
// to remove must not be empty, as it would be found at 0 forever.
void ReplaceAll(std::string& s, const std::string& what) {
    for (std::size_t at; (at = s.find(what)) != std::string::npos;) s.erase(at, what.size());
}

}  // namespace

// Certain prefixes share one row for their whole family: with the prefix CmsPlate any asset name
// gives PlateBig_Blue. With another prefix the asset name itself is the key.
std::string Target_Missing::getHandler(const std::string& assetName, const std::string& prefix) {
    static const std::map<std::string, std::string> shared = {{"CmsDistancesign", "Distance"},
                                                              {"CmsEtc", "DollWoodman"},
                                                              {"CmsBarrel", "Barrel"},
                                                              {"CmsPlate", "PlateBig_Blue"},
                                                              {"CmsMatryoshka", "Matryoshka_1"}};
    auto it = shared.find(prefix);
    return it == shared.end() ? assetName : it->second;
}

// Splits the file name at '@' and asks the hook for the row. A name that cannot be split is used
// whole with an empty prefix, which matches no family; an unset hook gives null.
std::shared_ptr<Zt::Data::Target_Missing_Config> Target_Missing::Row(const std::string& assetFile) {
    const std::string asset = HostUtils::findAssetName(assetFile, '@').value_or(assetFile);
    const std::string prefix = HostUtils::findDefaultHandle(assetFile, '@').value_or("");
    const std::string key = getHandler(asset, prefix);
    const auto& lookup = TargetHooks::Get().missingRow;
    return lookup ? lookup(key) : nullptr;
}

// Returns the pooled bundle or opens it under Target/. A pooled reference that has become null is
// loaded again, and a failure is not stored, so the next call tries once more.
engine::AssetBundle* Target_Missing::Bundle(const std::string& name) {
    auto it = AssetPool.find(name);
    if (it != AssetPool.end() && it->second) return it->second.get();
    engine::AssetBundle* bundle = Zt::Loader::ResLoaderMgr::Instance()->loadOnlyAb("Target/" + name);
    if (!bundle) return nullptr;
    ++bundlesOpened;
    AssetPool[name] = bundle;
    return bundle;
}

// The pool key is the asset name alone, so a name asked for again returns the first copy,
// whichever bundle is passed.
engine::GameObject* Target_Missing::Copy(engine::AssetBundle& bundle, const std::string& asset) {
    auto it = GoPool.find(asset);
    if (it != GoPool.end() && it->second) return it->second.get();
    engine::Object* loaded = bundle.LoadAsset(asset);
    engine::GameObject* copy = nullptr;
    // The asset may be a blueprint or a game object; another type leaves the copy null and is not
    // pooled.
    if (auto* bp = dynamic_cast<engine::Blueprint*>(loaded)) copy = engine::Instantiate(bp);
    if (auto* go = dynamic_cast<engine::GameObject*>(loaded)) copy = engine::Instantiate(go);
    if (!copy) return nullptr;
    GoPool[asset] = copy;
    return copy;
}

void Target_Missing::MakeUpMesh(const std::string& assetFile) {
    if (assetFile.empty()) return;
    auto row = Row(assetFile);
    if (!row || !row->mesh.is_array()) return;
    for (const auto& entry : row->mesh) {
        engine::AssetBundle* bundle = Bundle(Field(entry, "mesh_asset_file", "path"));
        if (!bundle) continue;
        // Open copies let the target's mesh references resolve; they stay out of sight.
        if (engine::GameObject* copy = Copy(*bundle, Field(entry, "mesh_asset_name", "mesh")))
            copy->SetActive(false);
    }
}

// Sets the shader of each renderer named by the row, with paths relative to root. An entry whose
// path is not found is skipped and the rest go on.
void Target_Missing::MakeUpShader(const std::string& assetFile, engine::GameObject* root) {
    if (assetFile.empty() || !root) return;
    auto row = Row(assetFile);
    if (!row || !row->shader.is_array()) return;
    for (const auto& entry : row->shader) {
        engine::Transform* t = root->transform().Find(Field(entry, "go_Hierarchy", "path"));
        if (!t) continue;
        const int mode = entry.value("mode", 0);
        // The cast gives both branches a common type, as the two renderer classes are siblings. An
        // entry without a mode counts as mode 0.
        engine::Renderer* r =
            mode == static_cast<int>(Render_Enum::Skinned_Mesh_Render)
                ? static_cast<engine::Renderer*>(t->gameObject().GetComponent<engine::SkinnedMeshRenderer>())
                : t->gameObject().GetComponent<engine::MeshRenderer>();
        SetShader(r, Field(entry, "shader_name", "shader"));
    }
}

// Walks two parallel lists: asset_makeup names the object that carries a clip, and
// gohierarchy_missing_anim at the same index says where the clip goes. A step that finds nothing
// skips its entry alone.
void Target_Missing::MakeUpAnimation(const std::string& assetFile, engine::GameObject* root) {
    if (!root) return;
    const auto& lookup = TargetHooks::Get().missingAnimRow;
    auto row = lookup ? lookup(assetFile) : nullptr;
    if (!row || row->asset_makeup.empty()) return;
    const std::string bundleName = Lower(HostUtils::findDefaultHandle(assetFile, '@').value_or(assetFile));
    for (std::size_t i = 0; i < row->asset_makeup.size(); ++i) {
        const std::string& source = row->asset_makeup[i];
        // Skipping the mark inside the loop keeps the index, so the later entries of both lists
        // still match.
        if (source == "#") continue;
        std::string place = i < row->gohierarchy_missing_anim.size() ? row->gohierarchy_missing_anim[i] : "";
        engine::AssetBundle* bundle = Bundle(bundleName);
        if (!bundle) continue;
        engine::GameObject* copy = Copy(*bundle, source);
        if (!copy) continue;
        // The copy serves as a source for its clip and stays hidden.
        copy->SetActive(false);
        auto* holder = copy->GetComponent<engine::Animation>();
        engine::AnimationClip* clip = holder ? holder->clip() : nullptr;
        if (!clip) continue;
        engine::GameObject* target = nullptr;
        // The place can carry two marks: @root selects the root itself, and @add# asks for a new
        // Animation component. So "@add#body/arm" adds one at body/arm, while plain "body/arm"
        // needs one that is already there.
        const bool add = place.find("@add#") != std::string::npos;
        if (place.find("@root") != std::string::npos) {
            target = root;
        } else {
            // The mark has to go before the lookup, as it is no part of the path.
            ReplaceAll(place, "@add#");
            engine::Transform* t = root->transform().Find(place);
            target = t ? &t->gameObject() : nullptr;
        }
        if (!target) continue;
        engine::Animation* anim =
            add ? target->AddComponent<engine::Animation>() : target->GetComponent<engine::Animation>();
        if (!anim) continue;
        clip->setWrapMode(engine::WrapMode::Loop);
        anim->setClip(clip);
        // Registered under its own name, because Play below starts it by that name.
        anim->AddClip(clip, clip->name());
        // The pose is corrected before the clip starts. The values written are absolute, so
        // running this once per entry gives the same pose as running it once.
        setTransform(assetFile, root);
        anim->Play(clip->name());
    }
}

// Corrects poses for two assets known by name; others are left unchanged, and so is a part whose
// path is not found.
void Target_Missing::setTransform(const std::string& assetFile, engine::GameObject* root) {
    if (!root) return;
    const std::string asset = HostUtils::findAssetName(assetFile, '@').value_or(assetFile);
    engine::Transform& r = root->transform();
    auto at = [&r](const char* path) { return r.Find(path); };
    if (asset == "MoveTargetCircleWave") {
        if (auto* d = at("move_target_B03/Dummy001")) {
            d->setLocalRotation(engine::Quaternion::identity());
            if (auto* s = d->Find("move target_B_S")) {
                s->setLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
                s->setLocalPosition({0, 0, 0});
            }
        }
        if (auto* b = at("move_target_B03/move target_B")) b->setLocalPosition({0, 9, 0});
    } else if (asset == "StageMoveTargeWaveLeftRight") {
        // After the rename the old path no longer finds the child, so a second call passes over
        // this step.
        if (auto* c = at("move target_B04/target_B_moving04/target_C_moving"))
            c->gameObject().setName("target_B_moving");
        if (auto* m = at("move target_B04/target_B_moving04")) {
            m->setLocalRotation(engine::Quaternion::Euler(-90, 90, 0));
            m->setLocalScale({1, -1, 1});
            m->setLocalPosition({-9, 2.5f, 9.65f});
        }
    }
}

// Entries whose bundle is already gone are skipped. Both pools and the counter are reset together,
// so the next request opens its bundle again.
void Target_Missing::Clean() {
    for (auto& [name, bundle] : AssetPool)
        if (bundle) bundle->Unload(false);
    AssetPool.clear();
    GoPool.clear();
    bundlesOpened = 0;
}

}  // namespace Zt::Missing
