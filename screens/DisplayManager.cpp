/*
 * Shows one spinning 3D item at a time, starting with the saved gun and switching when a Set3DItem
 * event brings another id. An item is instantiated on first use, named after its id and kept in
 * DisplayShowList, where later requests find it again. go is the item on show, and tween is the
 * spin that runs on it.
 */
#include "screens/DisplayManager.h"

#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/Tweens.h"
#include "frame/ComEventCenter.h"

namespace screens {

void DisplayManager::Start() {
    engine::Ref<DisplayManager> self(this);
    listeners_ += ComEventCenter::Listen<int>(ComEventTypeEnum::Set3DItem, EventCallBack<int>([self](int id) {
                                                  if (self) self->ShowItem(id);
                                              }));
    ShowItem(SaveDataCom::Instance().SelectGun());
}

void DisplayManager::OnDestroy() {
    listeners_.DisconnectAll();
    // The spin loops without end, so it has to be killed explicitly.
    if (tween) tween.Kill();
}

void DisplayManager::Spin() {
    if (tween) tween.Kill();
    // Each one-second loop adds 10 degrees to the last angle, which gives a steady turn instead of
    // a jump back to 0.
    tween = engine::Tweens::LocalRotate(go->transform(), {0, 10, 0}, 1)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Incremental)
                .SetTarget(go);
}

void DisplayManager::ShowItem(int id) {
    if (go) go->SetActive(false);
    const std::string name = std::to_string(id);
    for (engine::GameObject* shown : DisplayShowList) {
        if (!shown || shown->name() != name) continue;
        go = shown;
        go->transform().setLocalEulerAngles({0, 0, 0});
        Spin();
        go->SetActive(true);
        return;
    }
    auto* bp = engine::Resources::Load<engine::Blueprint>("3DItem/" + name);
    // The previous item is already hidden at this point, so an id without a blueprint leaves the
    // display empty.
    if (!bp) {
        go = nullptr;
        return;
    }
    engine::GameObject* made = engine::Instantiate(bp);
    // Position and scale are read before the parent changes and written back after it, so the
    // blueprint's local values hold under the new parent.
    engine::Vector3 lp = made->transform().localPosition(), ls = made->transform().localScale();
    made->transform().SetParent(&transform(), false);
    made->transform().setLocalPosition(lp);
    made->transform().setLocalScale(ls);
    made->transform().setLocalEulerAngles({0, 0, 0});
    made->setName(name);
    go = made;
    Spin();
    DisplayShowList.push_back(made);
    go->SetActive(true);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(DisplayManager) {
    engine::ComponentTypes::Define<screens::DisplayManager>("DisplayManager").Base<engine::Component>();
}
