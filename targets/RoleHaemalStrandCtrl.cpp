/*
 * Creates a target's life bar and keeps it above the target, turned the way the camera is. Init
 * loads the bar, passes the life on to its HaemalStrandInfo and stores the camera; Update then
 * places the bar and does nothing while there is none.
 */
#include "targets/RoleHaemalStrandCtrl.h"

#include "config/loader/ResLoaderMgr.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/rendering/Camera.h"

namespace {
// Found by name through the built-in store, not cached: the bar is made once per target.
constexpr int kBarLoadMode = Zt::Loader::No_Cache | Zt::Loader::Blueprint;

// The camera every bar faces, under the camera rig: looked up again only once the rig is gone, not for
// every target.
engine::Transform* TrackorCamera() {
    static engine::Ref<engine::GameObject> trackor;
    static engine::Ref<engine::Camera> camera;
    engine::GameObject* rig = trackor.get();
    // An inactive or renamed rig counts as gone too.
    if (!rig || !rig->activeInHierarchy() || rig->name() != "Trackor") {
        rig = engine::GameObject::Find("Trackor");
        trackor = rig;
        // The old camera belonged to the old rig, so it is dropped and looked up again under the
        // new one.
        camera = nullptr;
    }
    if (rig && !camera) camera = rig->GetComponentInChildren<engine::Camera>(true);
    return camera ? &camera->transform() : nullptr;
}

}  // namespace

void RoleHaemalStrandCtrl::Init(int life) {
    auto* loader = Zt::Loader::ResLoaderMgr::Instance();
    engine::Object* loaded = loader ? loader->Load(path, "", kBarLoadMode) : engine::Resources::Load(path);
    engine::GameObject* bar = nullptr;
    // The asset may be a blueprint or a plain game object; anything else, null included, leaves
    // the target without a bar.
    if (auto* bp = dynamic_cast<engine::Blueprint*>(loaded))
        bar = engine::Instantiate(bp);
    else if (auto* obj = dynamic_cast<engine::GameObject*>(loaded))
        bar = engine::Instantiate(obj);
    if (!bar) return;
    hPTrans = &bar->transform();
    // HaemalStrandInfo sits on the first child, so hiding it leaves the root active for Update to
    // move.
    if (hPTrans->childCount() > 0)
        haemalStrandInfo = hPTrans->GetChild(0)->gameObject().GetComponent<HaemalStrandInfo>();
    if (haemalStrandInfo) haemalStrandInfo->OnInit(life);
    if (engine::Transform* cam = TrackorCamera()) mCamera = cam;
}

void RoleHaemalStrandCtrl::Update() {
    if (!hPTrans) return;
    const engine::Vector3 at = haemalStrandPos ? haemalStrandPos->position() : transform().position();
    const float y = bonePoint ? bonePoint->position().y : at.y;
    // x and z come from the anchor, the height from the bone when there is one: anchor (2, 0, 5)
    // with the bone at height 1.5 puts the bar at (1.5, 3.5, 5).
    hPTrans->setPosition({at.x - 0.5f, y + 2, at.z});
    if (mCamera) hPTrans->setEulerAngles(mCamera->eulerAngles());
}

ENGINE_COMPONENT_TYPES(RoleHaemalStrandCtrl) {
    using engine::ComponentTypes;
    ComponentTypes::Define<RoleHaemalStrandCtrl>("RoleHaemalStrandCtrl")
        .Base<engine::Component>()
        .Field("haemalStrandPos", &RoleHaemalStrandCtrl::haemalStrandPos)
        .Field("bonePoint", &RoleHaemalStrandCtrl::bonePoint);
}
