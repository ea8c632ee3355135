/*
 * Fills and animates one prize card, showing either dollars or weapon fragments. Create makes the
 * card, InitData stores the prize and sets the matching look, and UpdateWeaponData later refreshes
 * a fragment card and makes its text pulse. The fragment bar reads the player's current total, so
 * a refresh after a payout moves it.
 */
#include "economy/RewardBoxItem.h"

#include <algorithm>

#include "data/Player.h"
#include "economy/Purchase.h"
#include "economy/RewardBoxViwe.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "game/UiSteps.h"
#include "screens/Panels.h"

namespace economy {

namespace pd = tarnix::data;

namespace {
tarnix::Player& P() {
    return tarnix::Player::instance();
}
using game::ui::Say;
using game::ui::Shown;
}  // namespace

// A blueprint that can't be loaded, or one without this component, still yields an item: a bare
// object or an added component fills the gap. Widget references may then be null.
RewardBoxItem* RewardBoxItem::Create(engine::Transform* parent) {
    engine::GameObject* go = nullptr;
    if (auto* bp = engine::Resources::Load<engine::Blueprint>(Path)) go = engine::Instantiate(bp, parent);
    if (!go) go = engine::GameObject::Create("RewardBoxItem", parent);
    auto* item = go->GetComponent<RewardBoxItem>();
    if (!item) item = go->AddComponent<RewardBoxItem>();
    return item;
}

void RewardBoxItem::InitData(const RewardItemData& data) {
    Data = data;
    if (data.Type == RewardItemType::WeaponFagments) {
        if (CountTxt) CountTxt->gameObject().SetActive(false);
        Shown(WeaponObj, true);
        InitStateWeaponFagments(data, false);
    } else {
        InitStateDollars(data);
    }
}

void RewardBoxItem::Background(const engine::Ref<engine::GameObject>& shown) {
    for (const auto* bg : {&Bg_A, &Bg_B, &Bg_S}) Shown(*bg, bg->get() == shown.get());
}

void RewardBoxItem::InitStateDollars(const RewardItemData& data) {
    Shown(Progress, false);
    Shown(LevelBack, false);
    Shown(WeaponObj, false);
    if (Icon_Weapon) Icon_Weapon->gameObject().SetActive(false);
    if (CountTxt) CountTxt->gameObject().SetActive(true);
    Say(CountTxt, "x " + std::to_string(data.Count));
    Shown(Icon_Dollar, true);
    // Counts up to 999 get Bg_B, 1000 to 1999 get Bg_A and 2000 or more get Bg_S.
    Background(data.Count <= 999 ? Bg_B : data.Count <= 1999 ? Bg_A : Bg_S);
}

// An id with no design leaves the widgets as they were. With onlyUpdateData the pictures stay, and
// just the bar and the count change. The bar shows what the player owns, the text the size of the
// prize: a prize of 5 with 12 of 20 owned reads "x 5" and "12/20".
void RewardBoxItem::InitStateWeaponFagments(const RewardItemData& data, bool onlyUpdateData) {
    const pd::Weapon* w = WeaponDesign(data.Id);
    if (!w) return;
    if (!onlyUpdateData) {
        LoadLevelImg(w->grade());
        LoadWeaponShowImg(w->id());
    }
    LoadWeaponFagments(P().GetFragmentCounts(w->id()), w->maxfragmentcount());
    Say(WeaponTxt, "x " + std::to_string(data.Count));
}

void RewardBoxItem::UpdateWeaponData(int32_t count) {
    if (Data.Type == RewardItemType::WeaponFagments) {
        Data.Count = count;
        InitStateWeaponFagments(Data, true);
    }
    if (!WeaponTxt) return;
    // The callback holds its own reference and tests it, because the text may be gone when the
    // first half of the pulse ends.
    engine::Ref<engine::Text> txt = WeaponTxt;
    engine::Tweens::Scale(txt->transform(), engine::Vector3{1.3f, 1.3f, 1}, 0.2f).OnComplete([txt] {
        if (txt) engine::Tweens::Scale(txt->transform(), engine::Vector3{1, 1, 1}, 0.2f);
    });
}

void RewardBoxItem::LoadLevelImg(int grade) {
    static const char* const letters[] = {"C", "B", "A", "S", "SS", "SSS"};
    Shown(LevelBack, true);
    std::string name;
    // Grade 3 loads "Weapon/WeaponLevel/S". A grade outside 0 to 5 is logged and leaves the name
    // empty, which keeps the array access in range.
    if (grade >= 0 && grade <= 5)
        name = letters[grade];
    else
        engine::Debug::LogError(">>>>>>>>没有这个等级枪");
    if (LevelImg) {
        if (auto* sprite = engine::Resources::Load<engine::Sprite>("Weapon/WeaponLevel/" + name))
            LevelImg->setSprite(sprite);
        LevelImg->SetNativeSize();
    }
    Background(grade < pd::A ? Bg_B : grade == pd::A ? Bg_A : Bg_S);
}

void RewardBoxItem::LoadWeaponShowImg(int32_t weaponID) {
    // Comes before the null test, so the dollar picture is hidden even without a weapon icon.
    Shown(Icon_Dollar, false);
    if (!Icon_Weapon) return;
    Icon_Weapon->gameObject().SetActive(true);
    Icon_Weapon->transform().setLocalScale({0.35f, 0.35f, 1});
    if (auto* sprite =
            engine::Resources::Load<engine::Sprite>("Weapon/WeaponDiagram/" + std::to_string(weaponID)))
        Icon_Weapon->setSprite(sprite);
    Icon_Weapon->SetNativeSize();
}

void RewardBoxItem::LoadWeaponFagments(int32_t curr, int32_t sum) {
    Shown(Progress, true);
    Shown(WeaponObj, true);
    // Owning 25 of 20 shows "20/20" on the green bar, while 5 of 20 scales the blue bar to 0.25. A
    // sum of zero skips the tween and so the division.
    curr = std::min(curr, sum);
    const bool complete = curr >= sum;
    Shown(Progress_Blue, !complete);
    Shown(Progress_Green, complete);
    const engine::Ref<engine::GameObject>& bar = complete ? Progress_Green : Progress_Blue;
    if (bar && sum > 0)
        engine::Tweens::ScaleX(bar->transform(), static_cast<float>(curr) / static_cast<float>(sum), 0.4f);
    Say(Progress_Txt, std::to_string(curr) + "/" + std::to_string(sum));
}

// Stops tweens that may still be running on these transforms, so that they don't outlive the card.
void RewardBoxItem::OnDestroy() {
    for (const auto* bar : {&Progress_Blue, &Progress_Green})
        if (*bar) engine::Tweens::Kill(&(*bar)->transform());
    if (WeaponTxt) engine::Tweens::Kill(&WeaponTxt->transform());
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(RewardBoxItem) {
    using economy::RewardBoxItem;
    engine::ComponentTypes::Define<RewardBoxItem>("RewardBoxItem")
        .Base<engine::Component>()
        .Field("LevelBack", &RewardBoxItem::LevelBack)
        .Field("LevelImg", &RewardBoxItem::LevelImg)
        .Field("Icon_Dollar", &RewardBoxItem::Icon_Dollar)
        .Field("Icon_Weapon", &RewardBoxItem::Icon_Weapon)
        .Field("CountTxt", &RewardBoxItem::CountTxt)
        .Field("WeaponTxt", &RewardBoxItem::WeaponTxt)
        .Field("WeaponObj", &RewardBoxItem::WeaponObj)
        .Field("Progress", &RewardBoxItem::Progress)
        .Field("Progress_Blue", &RewardBoxItem::Progress_Blue)
        .Field("Progress_Green", &RewardBoxItem::Progress_Green)
        .Field("Progress_Txt", &RewardBoxItem::Progress_Txt)
        .Field("Bg_A", &RewardBoxItem::Bg_A)
        .Field("Bg_B", &RewardBoxItem::Bg_B)
        .Field("Bg_S", &RewardBoxItem::Bg_S);
}
