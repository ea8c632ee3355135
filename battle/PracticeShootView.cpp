#include "battle/PracticeShootView.h"

#include <algorithm>
#include <climits>

#include "battle/BattleRoomManager.h"
#include "battle/HpBars.h"
#include "battle/ReviveOffers.h"
#include "economy/AdGates.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/input/DragProcessor.h"
#include "match/ShootMediator.h"
#include "services/AdManager.h"
#include "shooting/PlayerInfo.h"
#include "shooting/Shooter.h"
#include "shooting/weapons/ArmController.h"
#include "targets/TargetManager.h"

namespace {
using tarnix::data::ItemParamType;
using tarnix::data::ItemType;
}  // namespace

PlayerInfo* PracticeShootView::Player() const {
    if (world.player) return world.player();
    return mMediator ? mMediator->CurPlayer().get() : nullptr;
}

TargetManager* PracticeShootView::Targets() const {
    return world.targets ? world.targets() : TargetManager::Instance();
}

ArmController* PracticeShootView::Arm() const {
    if (world.arm) return world.arm();
    Shooter* s = Shooter::Bound();
    return s ? s->armCtrl.get() : nullptr;
}

const tarnix::data::StageData* PracticeShootView::Stage() const {
    if (world.stage) return world.stage();
    const auto* view = BattleRoomManager::Instance().stage();
    return view ? view->row : nullptr;
}

bool PracticeShootView::UnlimitedFirepower() const {
    const auto* stage = Stage();
    return stage && stage->stagetype() == tarnix::data::UnlimitedFirepower;
}

void PracticeShootView::SetStopShoot(bool on) {
    stopShoot = on;
    if (Shooter* s = Shooter::Bound()) s->isStopShoot = on;
}

bool PracticeShootView::IsStopShoot() const {
    Shooter* s = Shooter::Bound();
    return s ? s->isStopShoot : stopShoot;
}

void PracticeShootView::Log(const std::string& line) const {
    if (world.log)
        world.log(line);
    else
        engine::Debug::Log(line);
}

void PracticeShootView::Awake() {
    if (btn_changeMagazine) btn_changeMagazine->gameObject().setName(btnName);
}

void PracticeShootView::Start() {
    if (btn_changeMagazine)
        channels += btn_changeMagazine->onClick.AddListener([this] { OnChangeMagazine(); });
    if (const auto* stage = Stage()) mChangeRoundTime = stage->wavesteptime();
    if (levelText) levelText->setText("Level " + std::to_string(Player() ? Player()->choosenFieldID : 0));
    for (const char* ch :
         {"HIT_PLAYER", "CHECK_MATCHEND", "End_AwardRoom", "CHECK_FIRE_ANIM", "ADD_PLAYER_BUFF"})
        engine::Messenger::MarkAsPermanent(ch);
    channels += (engine::Messenger::Listen("HIT_PLAYER", [this](int d, bool z) { OnPlayerBeAttack(d, z); }));
    channels += (engine::Messenger::Listen("CHECK_MATCHEND", [this] { OnCheckMatchend(); }));
    channels += (engine::Messenger::Listen("End_AwardRoom", [this] { AwardRoomMatchend(); }));
    channels += (engine::Messenger::Listen("CHECK_FIRE_ANIM", [this] { OnCheckFireAnimUpdate(); }));
    channels += (engine::Messenger::Listen("ADD_PLAYER_BUFF", [this](int id) { OnAddPlayerBuff(id); }));
    mIsMatching = false;
    ShowCurHp();
    ShowCurBullets();
}

void PracticeShootView::OnDestroy() {
    channels.DisconnectAll();
}

int PracticeShootView::GetMaxRound(int) {
    return BattleRoomManager::Instance().GetMaxRound();
}

void PracticeShootView::RoundStart() {
    if (TargetManager* t = Targets(); t && Player()) t->showRoundTarget(Player()->curRound);
}

void PracticeShootView::Update() {
    float dt = engine::Time::deltaTime();
    if (mCheckFireAnim) {
        mFireAnimDeltaTime += dt;
        if (mFireAnimDeltaTime > mFireAnimLength) {
            mFireAnimDeltaTime = 0;
            mCheckFireAnim = false;
            Zt::Util::DragProcessor::IsActivated = false;
            ShootFinished();
        }
    }
    OnEnterReload(dt);
    PlayerInfo* p = Player();
    if (!p || p->curHp <= 0) return;
    UpdateWaves(dt);
    UpdateLeaveRoom();
}

// HP.

void PracticeShootView::ShowCurHp() {
    PlayerInfo* p = Player();
    if (playHp && p) playHp->SetPlayerHp(static_cast<float>(std::max(p->curHp, 0)));
}

void PracticeShootView::OnPlayerBeAttack(int damage, bool isZombie) {
    PlayerInfo* p = Player();
    if (!p || p->curHp < 1) return;
    p->curHp -= damage;
    ShowCurHp();
    if (p->curHp < 1) {
        bool offer = world.canOfferRevive ? world.canOfferRevive() : [] {
            auto* ads = morlen::KPAdManager::Instance();
            return !ads->useReliveAD && ads->CanPlayReliveAD() && tarnix::AdManager::IsInitialized() &&
                   tarnix::AdManager::Instance()->HasLoadedRewardedAd();
        }();
        if (offer) {
            auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/RelivePanel");
            engine::GameObject* panel = bp ? engine::Instantiate(bp, &transform()) : nullptr;
            auto* relive = panel ? panel->GetComponentInChildren<ReliveAdController>(true) : nullptr;
            if (relive) {
                panel->transform().setLocalPosition({0, 0, 0});
                relivePanel = panel;
                relive->Show(this);
                Zt::Util::DragProcessor::IsActivated = false;
                SetStopShoot(true);
                engine::Time::setTimeScale(0);
                return;
            }
            if (panel) engine::Destroy(panel);
        }
        PlayerRealDead();
        return;
    }
    if (UnlimitedFirepower()) return;
    if (attackedAni && !attackedAni->IsPlaying("PracticeShootBossShineAni")) {
        if (pawPrint) pawPrint->SetActive(isZombie);
        attackedAni->Play("PracticeShootBossShineAni");
    }
}

void PracticeShootView::PlayerRealDead() {
    ++deaths;
    relivePanel = nullptr;
    if (world.matchEnd)
        world.matchEnd();
    else if (mMediator)
        mMediator->MatchEnd();
}

void PracticeShootView::PlayerRelive() {
    if (world.useRevive)
        world.useRevive();
    else
        morlen::KPAdManager::Instance()->useReliveAD = true;
    relivePanel = nullptr;
    Zt::Util::DragProcessor::IsActivated = true;
    SetStopShoot(false);
    engine::Time::setTimeScale(1);
    if (PlayerInfo* p = Player()) p->curHp = p->MaxHp;
    ShowCurHp();
}

// Waves.

bool PracticeShootView::CheckSceneMonsterCount() {
    TargetManager* t = Targets();
    const auto* stage = Stage();
    PlayerInfo* p = Player();
    if (!t || !stage || !p) return false;
    return t->GetRemainEnemys(p->curRound) < stage->sametimemaxmonstercount();
}

void PracticeShootView::UpdateWaves(float dt) {
    PlayerInfo* p = Player();
    int maxRound = mMediator ? mMediator->MaxRound : (p ? p->maxRoundIndex : 0);
    if (!p || mChangeRoundTime <= 0 || p->curRound >= maxRound) return;
    mRoundDeltaTime += dt;
    bool flying = world.bulletFlying && world.bulletFlying();
    if (mRoundDeltaTime > mChangeRoundTime && !flying && !IsStopShoot()) {
        if (CheckSceneMonsterCount())
            OnRoundChanged();
        else
            mChangeRoundTime = checkMonsterCountInterval;
    }
}

void PracticeShootView::OnRoundChanged() {
    PlayerInfo* p = Player();
    if (!p) return;
    mRoundDeltaTime = 0;
    p->curRound += 1;
    if (TargetManager* t = Targets()) {
        t->ResetRoundTargets(p->curRound);
        t->showRoundTarget(p->curRound);
    }
}

void PracticeShootView::OnCheckMatchend() {
    PlayerInfo* p = Player();
    TargetManager* t = Targets();
    if (!p || !t || !t->CheckAllMonsterAndBullets(p->curRound)) return;
    if (p->curRound < p->maxRoundIndex) {
        mRoundDeltaTime = mChangeRoundTime;
        return;
    }
    const auto* room = BattleRoomManager::Instance().GetCurRoomData();
    if (!room || room->roomData.roomtype() != tarnix::data::AwardRoom) mIsMatching = true;
}

void PracticeShootView::UpdateLeaveRoom() {
    bool flying = world.bulletFlying && world.bulletFlying();
    if (!mIsMatching || flying || IsStopShoot()) return;
    if (BattleRoomManager::Instance().isFinishAllRoom()) {
        mIsMatching = false;
        SetStopShoot(true);
        if (world.matchEnd)
            world.matchEnd();
        else if (mMediator)
            mMediator->MatchEnd();
        return;
    }
    mChangingRoom = true;
    SetStopShoot(true);
    if (ManualChangeClip()) {
        mIsMatching = false;
        if (TargetManager* t = Targets()) t->PickUpItem();
        if (onChangeRoom) onChangeRoom();
    }
}

// Weapon cycle.

void PracticeShootView::InitFireAnimLength() {
    fireAnimLengthInited = true;
    ArmController* arm = Arm();
    mFireAnimLength = 0;
    if (arm && arm->armView) {
        arm->armView->SetFireSpeed(1);
        mFireAnimLength = arm->armView->GetAnimLen("Fire");
    }
    if (mFireAnimLength == 0) Log("get fire animation error");
    if (arm && arm->fireSpeed > 0) mFireAnimLength /= arm->fireSpeed;
}

void PracticeShootView::OnModifyShootSpeed(float rate) {
    shootSpeedRate = rate;
    if (rate <= 0) return;
    if (ArmController* arm = Arm()) {
        arm->shootingDelay /= rate;
        arm->recoilOffsetTime /= rate;
        if (arm->armView) arm->armView->SetFireSpeed(rate);
    }
    mFireAnimLength /= rate;
}

void PracticeShootView::ShowCurrentBullets(int bulletsInClip) {
    shownBullets = bulletsInClip;
    ShowCurBullets();
}

void PracticeShootView::OnHeadShot() {
    if (PlayerInfo* p = Player()) ++p->headShot;
}

int PracticeShootView::ClipTarget(const PlayerInfo& p) {
    long left = p.initedArrowCnt >= 1 ? static_cast<long>(p.initedArrowCnt) - p.curArrow : INT_MAX;
    return static_cast<int>(std::max(0L, std::min(static_cast<long>(p.currClipCapcity), left)));
}

void PracticeShootView::OnCheckFireAnimUpdate() {
    mCheckFireAnim = true;
    SetStopShoot(true);
}

void PracticeShootView::ShootFinished() {
    PlayerInfo* p = Player();
    if (!p) return;
    ArmController* arm = Arm();
    if (p->bulletsInClip < 1) {
        p->bulletsInClip = ClipTarget(*p);
        if (!p->isInfiniteCartridge) {
            if (arm)
                arm->OnWeaponFill(
                    p->bulletsInClip, [](int) {}, [this] { OnFillBulletsEnd(); });
            else
                OnFillBulletsEnd();
            return;
        }
    }
    if (arm) arm->OnReload();
    IsReloading = true;
}

void PracticeShootView::OnEnterReload(float dt) {
    if (!IsReloading) return;
    ArmController* arm = Arm();
    if (arm && !arm->CanIgnorerReload) {
        reloadTimer += dt;
        if (reloadTimer >= arm->reloadTime && (!arm->armView || arm->armView->isReload())) {
            IsReloading = false;
            reloadTimer = 0;
            OnReloadToAim();
        }
        return;
    }
    IsReloading = false;
    OnReloadToAim();
}

void PracticeShootView::OnReloadToAim() {
    Zt::Util::DragProcessor::IsActivated = true;
    SetStopShoot(false);
}

bool PracticeShootView::ManualChangeClip() {
    PlayerInfo* p = Player();
    if (p && !p->isInfiniteCartridge) {
        int target = ClipTarget(*p);
        int missing = target - p->bulletsInClip;
        if (missing > 0) {
            if (!mChangingRoom) {
                Zt::Util::DragProcessor::IsActivated = false;
                SetStopShoot(true);
            }
            p->bulletsInClip = target;
            if (ArmController* arm = Arm())
                arm->OnWeaponFill(
                    missing, [](int) {}, [this] { OnFillBulletsEnd(); });
            else
                OnFillBulletsEnd();
            return false;
        }
    }
    return true;
}

void PracticeShootView::OnFillBulletsEnd() {
    Zt::Util::DragProcessor::IsActivated = true;
    SetStopShoot(false);
    ShowCurBullets();
    if (Shooter* s = Shooter::Bound()) s->isFillingBullets = false;
}

void PracticeShootView::OnChangeMagazine() {
    PlayerInfo* p = Player();
    if (!p || p->curHp <= 0 || isPause || IsStopShoot()) return;
    ArmController* arm = Arm();
    if (arm && arm->armView && !arm->armView->isManualFill()) return;
    ManualChangeClip();
}

void PracticeShootView::ShowCurBullets() {
    PlayerInfo* p = Player();
    if (!p || !remainBullets) return;
    if (p->isInfiniteCartridge) {
        if (magazineClipImg) magazineClipImg->setFillAmount(1);
        remainBullets->setText(std::to_string(p->currClipCapcity));
    } else {
        remainBullets->setText(std::to_string(std::max(p->bulletsInClip, 0)));
    }
}

// Item buffs.

void PracticeShootView::OnAddPlayerBuff(int itemID) {
    const tarnix::data::ItemData* item = nullptr;
    // A copy of the run's row: the design data may go with the run.
    tarnix::data::ItemData row;
    if (itemID > 0 && world.item) {
        item = world.item(itemID);
    } else if (itemID > 0) {
        if (auto design = BattleRoomManager::Instance().Design()) {
            const auto& rows = design->root().itemdatas();
            if (auto it = rows.find(itemID); it != rows.end()) {
                row = it->second;
                item = &row;
            }
        }
    }
    if (!item) {
        Log("PracticeShootView OnAddPlayerBuff itemID is not exist:" + std::to_string(itemID));
        return;
    }
    PlayerInfo* p = Player();
    ArmController* arm = Arm();
    auto holds = [&](int weaponId) {
        return std::find(item->gunids().begin(), item->gunids().end(), weaponId) != item->gunids().end();
    };
    switch (item->itemtype()) {
        case ItemType::PartOfGun:
            if (arm && p && holds(p->weapon().id()))
                arm->AttachToGun(item->modelblueprint(), item->modelattach());
            break;
        case ItemType::NoWeaponFill:
            if (p) {
                p->isInfiniteCartridge = true;
                p->bulletsInClip = p->currClipCapcity;
            }
            ShowCurBullets();
            break;
        case ItemType::GunMagzine:
            if (arm && p && holds(p->weapon().id()))
                arm->DisplayGunMagzine(item->modelblueprint(), item->modelattach());
            break;
        default:
            break;
    }
    AddPlayerProperties(*item);
}

void PracticeShootView::AddPlayerProperties(const tarnix::data::ItemData& item) {
    float value = item.paramvalue();
    bool replace = item.paramusetype() == tarnix::data::ReplaceValue;
    ArmController* arm = Arm();
    PlayerInfo* p = Player();
    const auto* room = BattleRoomManager::Instance().GetCurRoomData();
    bool awardRoom = room && room->roomData.roomtype() == tarnix::data::AwardRoom;
    auto heartTip = [&](int amount) {
        if (item.displaymodelblueprint().empty() && !awardRoom) return;
        lastHeartTip = amount;
    };
    switch (item.paramtype()) {
        case ItemParamType::AttackValue:
            if (arm)
                replace ? arm->ReplaceAttackVal(static_cast<int>(value))
                        : arm->AddAttackVal(static_cast<int>(value));
            break;
        case ItemParamType::AttackPercent:
            if (arm) replace ? arm->ReplaceAttackPercent(value) : arm->AddAttackPercent(value);
            break;
        case ItemParamType::Crit:
            if (arm) replace ? arm->ReplaceCurrentCrit(value) : arm->AddCurrentCrit(value);
            break;
        case ItemParamType::Accuracy:
            if (arm) replace ? arm->ReplaceCurrentAccuracy(value) : arm->AddCurrentAccuracy(value);
            break;
        case ItemParamType::ReloadSpeed:
            if (arm) replace ? arm->ReplaceReloadSpeed(value) : arm->AddReloadSpeed(value);
            break;
        case ItemParamType::AddHpValue:
            if (p) {
                p->AddHpValue(static_cast<int>(value));
                ShowCurHp();
                heartTip(static_cast<int>(value));
            }
            break;
        case ItemParamType::AddHpPercent:
            if (p) {
                int amount = p->AddHpPercent(value);
                ShowCurHp();
                heartTip(amount);
            }
            break;
        case ItemParamType::AddGold:
            if (world.addCoins) world.addCoins(static_cast<int>(value));
            break;
        case ItemParamType::AddBullet:
            if (p) p->AddBulletsClip(value);
            ShowCurBullets();
            break;
        default:
            break;
    }
}

ENGINE_COMPONENT_TYPES(PracticeShootView) {
    engine::ComponentTypes::Define<PracticeShootView>("PracticeShootView")
        .Base<BaseShootView>()
        .Field("playHp", &PracticeShootView::playHp)
        .Field("levelText", &PracticeShootView::levelText)
        .Field("remainBullets", &PracticeShootView::remainBullets)
        .Field("magazineClipImg", &PracticeShootView::magazineClipImg)
        .Field("attackedAni", &PracticeShootView::attackedAni)
        .Field("pawPrint", &PracticeShootView::pawPrint)
        .Field("bossComeAni", &PracticeShootView::bossComeAni)
        .Field("btn_changeMagazine", &PracticeShootView::btn_changeMagazine);
}
