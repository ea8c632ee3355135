/*
 * Keeps the pop-up panels of a scene as a stack and creates them on demand. PushPanel pauses the
 * top panel, gets the requested one through GetPanel and enters it; PopPanel runs the exit of the
 * top one and resumes the panel below. Blueprints are looked up by SetDic, live panels are kept
 * per type in panelDict, and pathOf_ remembers the path that the trace lines print. Loading a
 * scene empties the stack and both panel maps first.
 */
#include "screens/PanelManager.h"

#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "frame/ComEventCenter.h"
#include "merge/ComposeGameController.h"
#include "screens/Panels.h"

namespace screens {

const char* ComPanelTypeName(ComPanelType t) {
    // Indexed by the enum's numeric value, so the order here must follow ComPanelType. The names
    // also serve as blueprint names and path endings, so a changed spelling breaks the lookup. A
    // value past the end gives an empty string.
    static const char* names[] = {"RotateWheelPanel", "SpeedPanel",       "StorePanel",  "LevelUpPanel",
                                  "TimePropPanel",    "SignInPanel",      "ChartsPanel", "MissionPanel",
                                  "AirDropPanel",     "PlayerLevelPanel", "SelectPanel", "SettingPanel",
                                  "UnlockPanel",      "OfflinePanel",     "RewardPanel", "TutorialPanel",
                                  "GetFreeGunPanel",  "EvaluationPanel"};
    auto i = static_cast<std::size_t>(t);
    return i < std::size(names) ? names[i] : "";
}

engine::Transform* PanelManager::PanelParent() {
    if (!panelParent) {
        if (engine::GameObject* g = engine::GameObject::Find("PopUpWindows")) panelParent = &g->transform();
    }
    return panelParent.get();
}

void PanelManager::SetDic(ComPanelType type) {
    // The mark is set before the search and covers misses too: a type whose blueprint was not
    // found is not searched for again, and GetPanel reports it as missing from the stored null.
    if (looked_[type]) return;
    looked_[type] = true;
    const std::string name = ComPanelTypeName(type);
    engine::Blueprint* found = nullptr;
    if (auto* controller = ::ComposeGameController::Instance_noneCreate())
        for (const auto& b : controller->PanelList)
            if (b && b->name() == name) {
                found = b.get();
                break;
            }
    // A panel the merge scene's list does not name is found by its path.
    if (!found) found = engine::Resources::Load<engine::Blueprint>("UIBlueprintMerge/" + name);
    panelOcjectDic[type] = found;
}

PanelBase* PanelManager::GetPanel(ComPanelType type) {
    auto live = panelDict.find(type);
    // The second test matters because an entry can outlive its panel; in that case a new one is
    // instantiated below and replaces it.
    if (live != panelDict.end() && live->second) return live->second.get();
    SetDic(type);
    engine::Blueprint* bp = panelOcjectDic[type].get();
    if (!bp) {
        engine::Debug::LogError(std::string("PanelManager: no blueprint for ") + ComPanelTypeName(type));
        Trace(std::string("UIBlueprintMerge/") + ComPanelTypeName(type) + ": missing");
        return nullptr;
    }
    engine::GameObject* g = engine::Instantiate(bp, PanelParent(), false);
    PanelBase* p = g->GetComponent<PanelBase>();
    if (!p) {
        engine::Debug::LogError(std::string("PanelManager: the blueprint ") + ComPanelTypeName(type) +
                                " has no panel");
        // Without this the instance would stay under the pop-up parent with nothing in panelDict
        // pointing to it.
        engine::Destroy(g);
        return nullptr;
    }
    panelDict[type] = p;
    pathOf_[p] = std::string("UIBlueprintMerge/") + ComPanelTypeName(type);
    return p;
}

PanelBase* PanelManager::GetUI(ComPanelType type) const {
    auto it = panelDict.find(type);
    return it == panelDict.end() ? nullptr : it->second.get();
}

void PanelManager::SetDefaultPopPanel(ComPanelType type, PanelBase* panel) {
    panelDict[type] = panel;
    pathOf_[panel] = std::string("UIBlueprintMerge/") + ComPanelTypeName(type);
    // The panel goes on the stack as if pushed, but no enter hook runs and the one below is not
    // paused.
    panelBases.emplace_back(panel);
}

std::string PanelManager::PathOf(const PanelBase& p) const {
    auto it = pathOf_.find(&p);
    return it == pathOf_.end() ? p.gameObject().name() : it->second;
}

void PanelManager::Hook(PanelBase& p, const char* hook, void (PanelBase::*call)()) {
    // Traced before the call, so the line precedes whatever the hook itself traces.
    Trace(PathOf(p) + ": " + hook);
    (p.*call)();
}

void PanelManager::PushPanel(ComPanelType type, bool once) {
    SetDic(type);
    if (!panelBases.empty() && panelBases.back()) Hook(*panelBases.back(), "pause", &PanelBase::OnPause);
    if (!PanelParent()) return;
    PanelBase* p = GetPanel(type);
    if (!p) return;
    p->gameObject().SetActive(true);
    // With once set, the panel is activated and stacked but its enter hook is skipped.
    if (!once) Hook(*p, "enter", &PanelBase::OnEnter);
    panelBases.emplace_back(p);
}

void PanelManager::PopPanel() {
    if (panelBases.empty()) return;
    // Copied out before pop_back, which destroys the stack's own entry. The exit hook therefore
    // runs with the panel already off the stack, and the resume below reaches the new top.
    engine::Ref<PanelBase> top = panelBases.back();
    panelBases.pop_back();
    if (top) Hook(*top, "exit", &PanelBase::OnExit);
    if (!panelBases.empty() && panelBases.back()) Hook(*panelBases.back(), "resume", &PanelBase::OnResume);
}

void PanelManager::LoadScene(const std::string& sceneName) {
    panelDict.clear();
    panelBases.clear();
    // The keys are plain addresses, so an old entry could otherwise give its path to a later panel
    // created at the same address.
    pathOf_.clear();
    engine::SceneManager::LoadScene(sceneName);
}

void PanelManager::LoadScene(const std::string& sceneName, float seconds) {
    engine::Ref<PanelManager> self(this);
    StartCoroutine([self, sceneName, seconds]() -> engine::Routine {
        co_yield engine::WaitForSeconds{seconds};
        if (self) self->LoadScene(sceneName);
    }());
}

std::vector<PanelBase*> PanelManager::Stack() const {
    std::vector<PanelBase*> out;
    // Bottom first: the last element is the one PopPanel would take.
    for (auto& p : panelBases) out.push_back(p.get());
    return out;
}

}  // namespace screens
