// The scene of a weapon just bought on the battle mode's main menu: its model where the purchase shows it,
// its name and the settle bursts; continue or close takes it away and gives the menu its carousel back.
#pragma once

#include <string>

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
namespace screens {
class PracticeMainPanel;
}

namespace economy {

class OnShopBuy : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/Dungeon/OnPurchaseSuccess";
    static inline const std::string PathHorizontal = "UnPack/DungeonPorTrait/OnPurchaseSuccess";
    // The one for this layout.
    static const std::string& PathForLayout();

    engine::Ref<screens::PracticeMainPanel> mainPanel;
    engine::Ref<engine::Button> btnContinue, btnClose;
    engine::Ref<engine::Text> weaponName;
    engine::Ref<engine::GameObject> goFx;
    engine::Ref<engine::GameObject> goWeapon, go_fx_left, go_fx_right;

    void Start() override;
    void OnDestroy() override;
    void OnInit(screens::PracticeMainPanel* panel, const tarnix::data::Weapon& curWeapon);
    void OnPurchaseSucc();
    void PlaySettleFx();

  private:
    engine::Connections listeners_;
    engine::RoutineHandle rightFx_;
};

}  // namespace economy
