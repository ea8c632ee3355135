#pragma once

#include <cstdint>
#include <string>

#include "economy/RewardItemData.h"
#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy {

// One prize on screen (the reward box and the slot machine's reward panel): a dollar pile with its count, or
// a weapon's picture, grade and fragment bar (blue while incomplete, green when complete).
class RewardBoxItem : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/RewardBoxItem";
    engine::Ref<engine::GameObject> LevelBack, Icon_Dollar, WeaponObj, Progress, Progress_Blue,
        Progress_Green, Bg_A, Bg_B, Bg_S;
    engine::Ref<engine::Image> LevelImg, Icon_Weapon;
    engine::Ref<engine::Text> CountTxt, WeaponTxt, Progress_Txt;
    RewardItemData Data;

    void InitData(const RewardItemData& data);
    void InitStateDollars(const RewardItemData& data);
    void InitStateWeaponFagments(const RewardItemData& data, bool onlyUpdateData);
    void UpdateWeaponData(int32_t count);
    void LoadLevelImg(int grade);
    void LoadWeaponShowImg(int32_t weaponID);
    void LoadWeaponFagments(int32_t curr, int32_t sum);
    void OnDestroy() override;
    // Makes a prize object from its blueprint under `parent` (a bare one without the blueprint).
    static RewardBoxItem* Create(engine::Transform* parent);

  private:
    void Background(const engine::Ref<engine::GameObject>& shown);
};

}  // namespace economy
