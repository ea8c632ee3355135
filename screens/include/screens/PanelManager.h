// The stack of the merge screens' pop-up panels: each type's panel is made once per scene from its
// blueprint, parented under "PopUpWindows", and then only hidden and shown again.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Resources.h"
#include "frame/LiveSingleton.h"
#include "screens/PanelBase.h"

namespace screens {

enum class ComPanelType : std::int32_t {
    RotateWheelPanel = 0,
    SpeedPanel = 1,
    StorePanel = 2,
    LevelUpPanel = 3,
    TimePropPanel = 4,
    SignInPanel = 5,
    ChartsPanel = 6,
    MissionPanel = 7,
    AirDropPanel = 8,
    PlayerLevelPanel = 9,
    SelectPanel = 10,
    SettingPanel = 11,
    UnlockPanel = 12,
    OfflinePanel = 13,
    RewardPanel = 14,
    TutorialPanel = 15,
    GetFreeGunPanel = 16,
    EvaluationPanel = 17,
};
// The value's name, which is also the name of the blueprint that shows it.
const char* ComPanelTypeName(ComPanelType t);

class PanelManager : public LiveSingleton<PanelManager> {
  public:
    engine::Transform* PanelParent();
    void SetDic(ComPanelType type);
    PanelBase* GetPanel(ComPanelType type);
    PanelBase* GetUI(ComPanelType type) const;
    void SetDefaultPopPanel(ComPanelType type, PanelBase* panel);
    void PushPanel(ComPanelType type, bool once);
    void PopPanel();
    void LoadScene(const std::string& sceneName);
    void LoadScene(const std::string& sceneName, float seconds);

    // For the transcript and tests: the stack from the bottom.
    std::vector<PanelBase*> Stack() const;
    // The transcript's name of a panel: its blueprint path, else its object's name.
    std::string PathOf(const PanelBase& p) const;

  private:
    void Hook(PanelBase& p, const char* hook, void (PanelBase::*call)());

    std::map<ComPanelType, engine::Ref<engine::Blueprint>> panelOcjectDic;
    std::map<ComPanelType, bool> looked_;  // entries that were looked up, found or not
    std::map<ComPanelType, engine::Ref<PanelBase>> panelDict;
    std::vector<engine::Ref<PanelBase>> panelBases;
    engine::Ref<engine::Transform> panelParent;
    std::map<const PanelBase*, std::string> pathOf_;  // the transcript's name of each live panel
};

}  // namespace screens
