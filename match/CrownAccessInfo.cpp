/*
 * Runs the crown indicator during a match: a heart that can break for one weapon, or an energy bar
 * that fills cell by cell for another. ShowFor finds the component under a view, hides it unless
 * the challenge has a crown level record, and lets Init choose the layout. After that ShotFinished
 * drives the heart, while PlayFlyAnimation and FillCell drive the bar. They rely on weapon and
 * crownPower from Init, so Init has to run first.
 */
#include "match/CrownAccessInfo.h"

#include <cmath>
#include <memory>

#include "config/DataCore.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "detail/CrownSettleHelpers.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "frame/Game.h"
#include "frame/sound/SoundManager.h"
#include "match/Settlement.h"
#include "match/ShootView.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"

using crown::detail::LevelRecord;
using crown::detail::PlayClip;
using crown::detail::Shown;

// --- the indicator

tarnix::data::WeaponType CrownAccessInfo::Init(const tarnix::data::Level& level) {
    weapon = level.fittedweapon();
    crownPower = level.crownpower();
    if (weapon == tarnix::data::Riflt) {
        Shown(go_heart.get(), true);
        Shown(go_heart_red.get(), true);
        Shown(go_heart_gray.get(), false);
        Shown(go_energy.get(), false);
    } else if (weapon == tarnix::data::Shotgun) {
        Shown(go_heart.get(), false);
        Shown(go_energy.get(), true);
        // Cells 0 to crownPower stay; the layout keeps one more than the bar fills.
        if (energyParent) {
            auto& t = energyParent->transform();
            // With crownPower 3, cells 0 to 3 stay visible, though PlayFlyAnimation only ever aims
            // at cells 2, 1 and 0.
            for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(i <= crownPower);
        }
    } else {
        engine::Debug::Log("Crown  Access  Info  Error");
    }
    return weapon;
}

CrownAccessInfo* CrownAccessInfo::ShowFor(engine::Component& view,
                                          const Zt::Protobuf::ProChallengeData& challenge) {
    auto* info = view.GetComponentInChildren<CrownAccessInfo>(true);
    if (!info) return nullptr;
    // Crown IDs run from LevelFlag to 433; for any other ID the record lookup is skipped.
    const bool crownLevel = challenge.ID >= screens::UIManager::LevelFlag && challenge.ID < 434;
    auto level = crownLevel ? LevelRecord(challenge.ID) : nullptr;
    // A missing record hides the indicator just as an ID out of range does, so Init never runs
    // without a level.
    info->gameObject().SetActive(level != nullptr);
    if (!level) return nullptr;
    info->Init(*level);
    engine::Debug::Log(std::string("match: crown ") +
                       (info->weapon == tarnix::data::Riflt ? "heart shown"
                        : info->weapon == tarnix::data::Shotgun
                            ? "energy bar of " + std::to_string(info->crownPower)
                            : "not kept by this weapon"));
    return info;
}

void CrownAccessInfo::ShotFinished(const PlayerInfo& player, bool isBelleDie) {
    auto* info = engine::FindObjectOfType<CrownAccessInfo>();
    // The weapon passed on is the one Init stored, not one taken from the player.
    if (info) info->OnShootFinished(&player, info->weapon, isBelleDie);
}

void CrownAccessInfo::OnShootFinished(const PlayerInfo*, tarnix::data::WeaponType type, bool isBelleDie) {
    // Only the heart layout reacts, and isDie lets the heart break once however many later shots
    // report a death.
    if (type != tarnix::data::Riflt || !isBelleDie || isDie) return;
    isDie = true;
    engine::Debug::Log("match: crown heart broken");
    settlement::Sound("SE_HEART_BROKEN");
    PlayClip(ani.get(), "HeartBrokenAni");
    Shown(go_heart_red.get(), false);
    Shown(go_heart_gray.get(), true);
}

void CrownAccessInfo::PlayFlyAnimation(ShootView*, const PlayerInfo*, engine::GameObject* icon) {
    // The bar fills from the highest index down: with crownPower 3 and energyCount going 0, 1, 2,
    // the cells are 2, 1, 0. Once it is full the index is -1 and the call does nothing.
    const int index = crownPower - energyCount - 1;
    if (!energyParent || index < 0 || index >= energyParent->transform().childCount()) return;
    engine::Transform& cell = *energyParent->transform().GetChild(index);
    // With no icon to fly, the cell fills at once, so the count still advances.
    if (!icon) return FillCell(index);
    // The flight takes half a second, in which the indicator or the icon may be destroyed; both
    // are held through Ref and tested when it lands.
    engine::Ref<CrownAccessInfo> me(this);
    engine::Ref<engine::GameObject> flying(icon);
    tweens_.push_back(engine::Tweens::Scale(icon->transform(), 1.0f, 0.5f));
    tweens_.push_back(
        engine::Tweens::Move(icon->transform(), cell.position(), 0.5f).OnComplete([me, flying, index] {
            if (flying) flying->SetActive(false);
            if (me) me->FillCell(index);
        }));
}

void CrownAccessInfo::FillCell(int index) {
    if (energyParent && index < energyParent->transform().childCount())
        if (auto* a =
                energyParent->transform().GetChild(index)->gameObject().GetComponent<engine::Animation>())
            PlayClip(a, "EneryAni");
    // The count rises even if the cell has no animation to play, because completion depends on the
    // number of fills and not on the clips.
    ++energyCount;
    // Testing for equality makes the completion effect start only at the fill that reaches
    // crownPower, not at later ones.
    if (energyCount != crownPower) return;
    engine::Ref<CrownAccessInfo> me(this);
    // This call is not kept in tweens_, so OnDestroy does not stop it; the check of me covers an
    // indicator destroyed in the meantime.
    tarnix::Game::DelayedCall(
        [me] {
            if (!me) return;
            settlement::Sound("SE_PITH_ON");
            PlayClip(me->ani.get(), "EnergyCollectedAni");
        },
        0.5f);
}

void CrownAccessInfo::OnDestroy() {
    for (auto& t : tweens_) t.Kill();
}

ENGINE_COMPONENT_TYPES(CrownAccessInfo) {
    using engine::ComponentTypes;
    ComponentTypes::Define<CrownAccessInfo>("CrownAccessInfo")
        .Base<engine::Component>()
        .Field("go_heart", &CrownAccessInfo::go_heart)
        .Field("go_heart_red", &CrownAccessInfo::go_heart_red)
        .Field("go_heart_gray", &CrownAccessInfo::go_heart_gray)
        .Field("go_energy", &CrownAccessInfo::go_energy)
        .Field("energyParent", &CrownAccessInfo::energyParent)
        .Field("ani", &CrownAccessInfo::ani);
}
