/*
 * Draws one cell of the slot machine: a prize icon, its count, a tier background, and the marks
 * for being lit or won. InitState comes first, as it picks between the dollar look and the weapon
 * fragment look and sets the background from the count. After that UpdateSelect switches the light
 * as it passes, and UpdateComplete marks a win and pulses the transform.
 */
#include "economy/SlotMachineItem.h"

#include <string>

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "game/UiSteps.h"

namespace economy {

namespace {
using game::ui::PlaySound;
using game::ui::Say;
using game::ui::Shown;
}  // namespace

// Compares by identity, so showing one background also hides the other two and no earlier tier
// stays on when a cell is filled again.
void SlotMachineItem::Background(const engine::Ref<engine::GameObject>& shown) {
    for (const auto* bg : {&IconB, &IconA, &IconS}) Shown(*bg, bg->get() == shown.get());
}

void SlotMachineItem::InitState(const RewardItemData& data, int id) {
    Id = id;
    Data = data;
    const bool fragments = data.Type == RewardItemType::WeaponFagments;
    Shown(Icon, !fragments);
    Shown(StateTxt, !fragments);
    if (IconWeapon) IconWeapon->gameObject().SetActive(fragments);
    Shown(StateImgTxt, fragments);
    if (fragments) {
        if (IconWeapon) {
            // A failed load leaves the sprite as it was instead of setting null.
            if (auto* sprite = engine::Resources::Load<engine::Sprite>("Weapon/WeaponDiagram/" +
                                                                       std::to_string(data.Id)))
                IconWeapon->setSprite(sprite);
            IconWeapon->SetNativeSize();
        }
        Say(StateImgTxt_Txt, std::to_string(data.Count));
        SetWeaponIconBg(data.Count);
    } else {
        Say(StateTxt_Txt, std::to_string(data.Count));
        SetDollarIconBg(data.Count);
    }
}

// Up to 2 fragments give IconB, 3 or 4 give IconA, 5 or more give IconS.
void SlotMachineItem::SetWeaponIconBg(int count) {
    Background(count <= 2 ? IconB : count <= 4 ? IconA : IconS);
}

// Dollars use wider tiers: 999 still gives IconB, 1000 to 1999 give IconA, and 2000 gives IconS.
void SlotMachineItem::SetDollarIconBg(int count) {
    Background(count <= 999 ? IconB : count <= 1999 ? IconA : IconS);
}

void SlotMachineItem::UpdateSelect(bool able) {
    Shown(SelectImg, able);
}

void SlotMachineItem::UpdateComplete(bool able) {
    Shown(CompleteImg, able);
    Shown(CompleteMask, able);
    PlaySound("SE_GETCURRENCY");
    // The shrink back starts in a callback 0.1 seconds later, when the cell may be gone, so the
    // callback holds a Ref and checks it.
    engine::Ref<SlotMachineItem> me(this);
    engine::Tweens::Scale(transform(), engine::Vector3{1.2f, 1.2f, 1}, 0.1f).OnComplete([me] {
        if (me) engine::Tweens::Scale(me->transform(), engine::Vector3{1, 1, 1}, 0.1f);
    });
}

void SlotMachineItem::OnDestroy() {
    engine::Tweens::Kill(&transform());
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(SlotMachineItem) {
    using economy::SlotMachineItem;
    engine::ComponentTypes::Define<SlotMachineItem>("SlotMachineItem")
        .Base<engine::Component>()
        .Field("IconB", &SlotMachineItem::IconB)
        .Field("IconA", &SlotMachineItem::IconA)
        .Field("IconS", &SlotMachineItem::IconS)
        .Field("SelectImg", &SlotMachineItem::SelectImg)
        .Field("CompleteImg", &SlotMachineItem::CompleteImg)
        .Field("CompleteMask", &SlotMachineItem::CompleteMask)
        .Field("Icon", &SlotMachineItem::Icon)
        .Field("IconWeapon", &SlotMachineItem::IconWeapon)
        .Field("StateTxt", &SlotMachineItem::StateTxt)
        .Field("StateTxt_Txt", &SlotMachineItem::StateTxt_Txt)
        .Field("StateImgTxt", &SlotMachineItem::StateImgTxt)
        .Field("StateImgTxt_Img", &SlotMachineItem::StateImgTxt_Img)
        .Field("StateImgTxt_Txt", &SlotMachineItem::StateImgTxt_Txt);
}
