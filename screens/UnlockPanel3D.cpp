/*
 * Presents unlocked weapons as models in a row, or earned currency as a count. BatchActive must
 * come first: it stores the ids, creates the carousel and fills the model slots that PopupAni then
 * hands over and shows. The carousel and the models are separate objects, so OnDestroy removes
 * them along with the panel.
 */
#include "screens/UnlockPanel3D.h"

#include <algorithm>

#include "data/Player.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/PurchaseSuccess.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "game/UiSteps.h"
#include "match/BattleResultItem.h"
#include "match/BattleResultPanel.h"
#include "match/WinOrLosePanel.h"
#include "screens/ScrollView3DUtil.h"
#include "screens/ScrollableAreaController.h"
#include "screens/ScrollableCell.h"
#include "screens/UnlockShared.h"

namespace pd = tarnix::data;

using unlock::ShowRewardCount;
using unlock::Spin;
using unlock::TurnOut;

namespace {
using game::ui::Shown;
}  // namespace

void UnlockPanel3D::SetWeaponState(const std::vector<int32_t>& ids) {
    for (int32_t id : ids) {
        const pd::Weapon* w = economy::WeaponDesign(id);
        if (!w) continue;
        // The mark is stored under the weapon's name, so two weapons with one name would share it.
        engine::PlayerPrefs::SetInt(w->name(), -1);
        tarnix::Player::instance().SetWeaponInStock(id);
    }
}

engine::GameObject* UnlockPanel3D::CreatWeapons(int32_t id) {
    auto* bp = engine::Resources::Load<engine::Blueprint>(ModelPath + std::to_string(id));
    // A weapon with no model gives null, which the caller has to test.
    return bp ? engine::Instantiate(bp) : nullptr;
}

void UnlockPanel3D::BatchActive(const std::vector<int32_t>& ids) {
    if (weaponUnlockInfo) {
        weaponUnlockInfo->weaponID = ids;
        weaponUnlockInfo->winorlose = winOrLose;
    }
    if (auto* bp = engine::Resources::Load<engine::Blueprint>(CarouselPath)) {
        engine::GameObject* row = engine::Instantiate(bp);
        scrollView3D = row->GetComponent<screens::ScrollView3DUtil>();
        // The carousel's item width and the models' spacing below use the same distance, so that
        // one scroll step matches one model.
        if (scrollView3D) scrollView3D->SingleItemWidth = clearanceDistance;
    }
    if (winOrLose) winOrLose->isUnlockWeapon = true;
    // All the ids are recorded before any model is made, so a weapon whose model is missing still
    // goes into stock.
    SetWeaponState(ids);
    for (int32_t id : ids) {
        engine::GameObject* model = CreatWeapons(id);
        if (!model) {
            engine::Debug::Log("can not found weapon model");
            continue;
        }
        // The slot is the number of models stored so far, not the place of the id in the list, so
        // a missing model leaves no gap. With three ids and no model for the second, the others
        // take slots 0 and 1, at offsets 0 and one clearanceDistance.
        const int k = weaponUnlockInfo ? static_cast<int>(weaponUnlockInfo->dicWeaponModel.size()) : 0;
        if (weaponUnlockInfo) weaponUnlockInfo->dicWeaponModel[k] = model;
        model->SetActive(false);
        Spin(model, false);
        if (scrollView3D) model->transform().SetParent(&scrollView3D->transform(), false);
        // The position is local, so it is set after the parent and counts from the carousel.
        model->transform().setLocalPosition({clearanceDistance * static_cast<float>(k), 0, 0});
        model->transform().setLocalRotation(engine::Quaternion::identity());
    }
}

void UnlockPanel3D::PopupAni() {
    if (!weaponUnlockInfo) return;
    // Init gets the ids and the carousel left by BatchActive, and runs before the object is
    // switched on and its entry animation starts.
    weaponUnlockInfo->Init(weaponUnlockInfo->weaponID, scrollView3D.get());
    TurnOut();
    weaponUnlockInfo->gameObject().SetActive(true);
    weaponUnlockInfo->PlayEnterAni();
}

void UnlockPanel3D::RewardCurrency(int dollars, int diamonds, std::function<void()> onPaid) {
    Shown(go_Currency, true);
    TurnOut();
    if (CountdownSettlement* s = ShowRewardCount(countDownSettle.get(), winOrLose.get(), dollars, diamonds))
        s->onPaid = std::move(onPaid);
    Shown(box, false);
    if (countDownSettle) countDownSettle->PalyEnterAni();
}

void UnlockPanel3D::SetscrollView3DActive(bool on) {
    if (scrollView3D) scrollView3D->gameObject().SetActive(on);
}

void UnlockPanel3D::OnDestroy() {
    if (weaponUnlockInfo)
        for (auto& [slot, model] : weaponUnlockInfo->dicWeaponModel)
            if (model) engine::Destroy(model.get());
    if (scrollView3D) engine::Destroy(&scrollView3D->gameObject());
    if (winOrLose) winOrLose->ShowPurchaseTips();
}

ENGINE_COMPONENT_TYPES(UnlockPanel3D) {
    engine::ComponentTypes::Define<UnlockPanel3D>("UnlockPanel3D")
        .Base<engine::Component>()
        .Field("go_Currency", &UnlockPanel3D::go_Currency)
        .Field("box", &UnlockPanel3D::box)
        .Field("countDownSettle", &UnlockPanel3D::countDownSettle)
        .Field("winOrLose", &UnlockPanel3D::winOrLose)
        .Field("clearanceDistance", &UnlockPanel3D::clearanceDistance)
        .Field("weaponUnlockInfo", &UnlockPanel3D::weaponUnlockInfo);
}
