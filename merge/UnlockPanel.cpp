/*
 * Shows the highest gun level reached with its model, name and diamond reward, and lets the player
 * take the gun, watch an ad for the diamonds as well, or close. OnEnter reads the level and reward
 * from the save record and the gun table, then ShowContent draws them. Both the get button and a
 * finished ad lead to ClickGet, which selects the gun, records it as in use and closes.
 * ShowContent creates weaponModel when there is none, and OnExit, OnDestroy and ClickClose destroy
 * it and clear the ref.
 */
#include "merge/UnlockPanel.h"

#include <string>

#include "PanelHelpers.h"
#include "data/Analytics.h"
#include "data/DataService.h"
#include "data/PlayerAnalytics.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "engine/ComponentTypes.h"
#include "engine/Resources.h"
#include "frame/ComEventCenter.h"
#include "frame/Game.h"
#include "frame/sound/ComAudio.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundManager.h"
#include "merge/BowsPool.h"
#include "merge/ComposeGameController.h"
#include "merge/DesignTables.h"
#include "merge/MergeWallet.h"
#include "merge/ShowRewardedAd.h"
#include "screens/PanelManager.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"

namespace {
// The tables must be ensured before the load. The result is null when the loaded object is not a
// BowsPool, so callers check it.
CompoundInterface::BowsPool* Bows() {
    CompoundInterface::EnsureTables();
    return dynamic_cast<CompoundInterface::BowsPool*>(engine::Resources::Load("Data/BowsPool"));
}
}  // namespace

namespace MergeWeapon {

void UnlockPanel::Start() {
    if (btn_Get) listeners_ += btn_Get->onClick.AddListener(Call(this, &UnlockPanel::ClickGet));
    if (btn_Ad) listeners_ += btn_Ad->onClick.AddListener(Call(this, &UnlockPanel::OnClickAd));
    if (btn_Close) listeners_ += btn_Close->onClick.AddListener(Call(this, &UnlockPanel::ClickClose));
    CreatFx(fxTrans.get());
}

void UnlockPanel::CreatFx(engine::GameObject* anchor) {
    // goFx makes this a one-time step, so a repeated call adds no second effect.
    if (goFx || !anchor) return;
    auto* bp = engine::Resources::Load<engine::Blueprint>("Particle/UnlockWeaponFx");
    if (!bp) return;
    goFx = engine::Instantiate(bp, &anchor->transform());
    engine::Transform& t = goFx->transform();
    t.setLocalPosition({0, 0, 0});
    t.setLocalEulerAngles({0, 0, 0});
    t.setLocalScale({1, 1, 1});
}

void UnlockPanel::CreatWeaponModel() {
    auto* bows = Bows();
    // Gun levels count from 1 and the table from 0, so level 5 reads entry 4; level 0 or one past
    // the table shows no model.
    if (!bows || gunLevel < 1 || gunLevel > static_cast<int>(bows->allBows.size())) return;
    auto pd = tarnix::DataService::instance()->gamePredata();
    auto w = pd->weapons().find(bows->allBows[static_cast<std::size_t>(gunLevel - 1)].weaponId);
    if (w == pd->weapons().end()) return;
    auto* bp = engine::Resources::Load<engine::Blueprint>("Gun3d/" + w->second.name());
    if (!bp) return;
    // Created without a parent, so it is destroyed explicitly when the panel exits, closes or is
    // destroyed.
    weaponModel = engine::Instantiate(bp);
    engine::Transform& t = weaponModel->transform();
    t.setLocalPosition({t.localPosition().x, 0.09f, 20});
}

void UnlockPanel::OnExit() {
    PanelBase::OnExit();
    if (weaponModel) engine::Destroy(weaponModel.get());
    // An empty ref makes ShowContent build a new model on the next entry, which may show another
    // level.
    weaponModel = {};
}

void UnlockPanel::OnDestroy() {
    if (weaponModel) engine::Destroy(weaponModel.get());
    weaponModel = {};
}

void UnlockPanel::SetButtons(bool on) {
    if (btn_Get) btn_Get->setInteractable(on);
    if (btn_Ad) btn_Ad->setInteractable(on);
}

void UnlockPanel::OnEnter() {
    PanelBase::OnEnter();
    // A successful ad leaves the buttons disabled, so each entry enables them again.
    SetButtons(true);
    gunLevel = SaveDataCom::Instance().MaxGunLevel();
    auto* bows = Bows();
    // A level outside the table gives a reward of 0 rather than an out-of-range read.
    diamondNum = bows && gunLevel >= 1 && gunLevel <= static_cast<int>(bows->allBows.size())
                     ? bows->allBows[static_cast<std::size_t>(gunLevel - 1)].diamondReward
                     : 0;
    tarnix::Analytics::Get().SetAccountLevel(gunLevel);
    if (SoundController::IsSoundOn())
        Zt::Sound::SoundManager::Instance()->PlaySoundfx(Zt::Sound::SoundEnum::UI_LEVELUP, false);
    ShowContent();
}

void UnlockPanel::ShowContent() {
    SetText(text_Diamond, "×  " + std::to_string(diamondNum));
    if (!weaponModel) CreatWeaponModel();
    SetText(text_Level, "Lv." + std::to_string(gunLevel));
    auto* bows = Bows();
    if (bows && gunLevel >= 1 && gunLevel <= static_cast<int>(bows->allBows.size()))
        SetText(text_Name, bows->allBows[static_cast<std::size_t>(gunLevel - 1)].name);
}

void UnlockPanel::ClickGet() {
    SaveDataCom& s = SaveDataCom::Instance();
    // SetWeaponInUse reads SelectGun, so the selection has to be stored first.
    s.SetSelectGun(s.MaxGunLevel());
    SetWeaponInUse();
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshSelectGun);
    ClickClose();
    ComEventCenter::Broadcast(ComEventTypeEnum::PlayUpGradeFx);
}

void UnlockPanel::SetWeaponInUse() {
    auto* bows = Bows();
    // SelectGun counts from 1; i is the zero-based index that OwnGunWeapon also takes.
    int i = SaveDataCom::Instance().SelectGun() - 1;
    if (!bows || i < 0 || i >= static_cast<int>(bows->allBows.size())) return;
    auto* m = morlen::SaveManager::Instance();
    m->playerConfig.weaponInUse = bows->allBows[static_cast<std::size_t>(i)].weaponId;
    m->SavePlayerCfg();
    merge::OwnGunWeapon(i);
}

void UnlockPanel::ClickClose() {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    if (weaponModel) engine::Destroy(weaponModel.get());
    // Clearing the ref keeps a later OnExit or OnDestroy from destroying the model twice.
    weaponModel = {};
    screens::PanelManager::Instance()->PopPanel();
    ComEventCenter::Broadcast(ComEventTypeEnum::OpenCommentPanel, true);
}

void UnlockPanel::OnClickAd() {
    // Blocks a second request while one is pending; both callbacks clear the flag if the panel
    // still exists.
    if (adLoading) return;
    adLoading = true;
    SetButtons(false);
    engine::Ref<UnlockPanel> self(this);
    merge::ShowRewardedAd(
        this,
        [self] {
            // The diamonds are the player's even when the panel has gone.
            merge::MergeWallet::Give({.diamonds = self ? self->diamondNum : 0}, "merge unlock");
            if (self) {
                self->adLoading = false;
                self->OnAdPlayComplete();
            }
        },
        [self] {
            if (!self) return;
            self->adLoading = false;
            screens::UITips::ShowNoAds();
            self->SetButtons(true);
        });
}

void UnlockPanel::OnAdPlayComplete() {
    ClickGet();
}

}  // namespace MergeWeapon

ENGINE_COMPONENT_TYPES(MergeUnlockPanel) {
    using namespace MergeWeapon;
    engine::ComponentTypes::Define<UnlockPanel>("MergeWeapon.UnlockPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &UnlockPanel::btn_Close)
        .Field("btn_Get", &UnlockPanel::btn_Get)
        .Field("btn_Ad", &UnlockPanel::btn_Ad)
        .Field("text_Name", &UnlockPanel::text_Name)
        .Field("text_Level", &UnlockPanel::text_Level)
        .Field("text_Diamond", &UnlockPanel::text_Diamond)
        .Field("fxTrans", &UnlockPanel::fxTrans);
}
