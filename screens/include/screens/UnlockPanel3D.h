#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "screens/WeaponUnlockInfo3D.h"

namespace screens {
class ScrollView3DUtil;
}
class WinOrLosePanel;
class CountdownSettlement;

// The unlock view of a won level: the carousel of the weapons it unlocked, or the currency it pays.
class UnlockPanel3D : public engine::Component {
  public:
    static inline const std::string CarouselPath = "UnPack/ItemDisplayedContent";
    static inline const std::string ModelPath = "Weapon/WeaponBlueprintUnlock/";

    engine::Ref<engine::GameObject> go_Currency, box;
    engine::Ref<CountdownSettlement> countDownSettle;
    engine::Ref<WinOrLosePanel> winOrLose;
    engine::Ref<screens::ScrollView3DUtil> scrollView3D;
    float clearanceDistance = 50;
    engine::Ref<WeaponUnlockInfo3D> weaponUnlockInfo;

    // Builds the hidden carousel of the weapons' models and marks them new.
    void BatchActive(const std::vector<int32_t>& ids);
    void PopupAni();
    // Hands the currency reward to the count panel; `onPaid` runs once it was paid.
    void RewardCurrency(int dollars, int diamonds, std::function<void()> onPaid = nullptr);
    void SetscrollView3DActive(bool on);
    // The new mark (-1) of each weapon, which the weapon shop shows until it is bought or seen.
    static void SetWeaponState(const std::vector<int32_t>& ids);
    static engine::GameObject* CreatWeapons(int32_t id);

    void OnDestroy() override;
};
