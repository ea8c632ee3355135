// The weapon-system button of the target-range match view and the panel it opens over the running match: the
// button slides aside, the panel opens with its animation and the match pauses; a tap on the panel's
// background resumes the match, closes the panel and slides the button back. At start the button settles the
// weapon type of the level being played and the weapons of that type the player may pick from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "match/BaseShootView.h"
#include "match/ShootView.h"

class WeaponSysBattle;

class WeaponSystermEnter : public engine::Component {
  public:
    static inline const std::string PanelPath = "UnPack/WeaponSystermNew";
    static inline const std::string TipsKey = "SHOP_TIPS";

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::RectTransform> rect;
    // Kept across matches: the list until an entry button is destroyed, the type until the next one starts.
    static inline std::vector<int32_t> owendWeaponList;
    static inline tarnix::data::WeaponType weapon_Type = tarnix::data::Riflt;
    engine::Ref<ShootView> view;
    engine::Ref<engine::GameObject> hand_PromptClick;
    engine::Ref<engine::Image> btnImg;
    engine::Ref<engine::Sprite> shotGun, rifle;
    // The panel while it is open.
    engine::Ref<WeaponSysBattle> panel;

    void Start() override;
    void OnDestroy() override;
    void OpenPanel();
    // The level's fitted weapon type and, when the list is empty, the owned weapons of that type and the
    // level's stored lottery weapon of that type.
    static void SettleWeapons(int level);
    // Whether a match of this level offers the button: the level's stored lottery prize is a weapon of the
    // level's type, or the player owns at least two common weapons of that type to pick from.
    static bool Offered(int level);
    // The match view's pause control, when there is one.
    void PauseMatch(bool pause);

  private:
    engine::Connections listeners_;
};
