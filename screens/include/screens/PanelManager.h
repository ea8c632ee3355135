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

class PanelBase : public engine::Component {
  public:
    engine::Color color_Green{0.20784314f, 0.7882353f, 0.34901962f, 1};
    engine::Color color_Grey{0.5882353f, 0.5882353f, 0.5882353f, 1};
    engine::Color color_Orange{1, 0.7607843f, 0, 1};

    // Hides the merge screen's weapon model while the panel is in front.
    virtual void OnEnter();
    virtual void OnPause() {}
    virtual void OnResume() {}
    // Shows the weapon model again and gives the ad service its chance of an interstitial.
    virtual void OnExit();

    void ToBig();
    void ToSmall();
};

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
