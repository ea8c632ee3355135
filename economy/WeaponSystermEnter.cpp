/*
 * Runs the in-match button that opens the weapon panel. Start settles the level's weapon type and
 * the list of usable weapons, then dresses the button to match. OpenPanel creates a
 * WeaponSysBattle and hands it this object and the button's rect; the panel calls back into
 * PauseMatch and later slides the button home.
 */
#include "economy/WeaponSystermEnter.h"

#include <algorithm>

#include "WeaponSystemSlide.h"
#include "config/DataCore.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "data/PlayerProxy.h"
#include "economy/RewardRandomInfo.h"
#include "economy/WeaponSysBattle.h"
#include "engine/ComponentTypes.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "match/QuitDialog.h"
#include "match/TargetPause.h"
#include "screens/Panels.h"

namespace pd = tarnix::data;
using weapon_system::SlideX;

namespace {
// Falls back to 0 when there is no player proxy.
int ChosenLevel() {
    auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
    return proxy ? proxy->param().choosenFieldID : 0;
}
}  // namespace

// Sets the weapon type from the level, then lists the owned weapons of that type and adds the
// level's prize weapon if it fits. For a level missing from the table, weapon_Type keeps its
// previous value.
void WeaponSystermEnter::SettleWeapons(int level) {
    tarnix::Player& p = tarnix::Player::instance();
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& levels = design->levels();
    auto it = levels.find(level);
    if (it != levels.end()) weapon_Type = it->second.fittedweapon();
    // The list is built once and kept until OnDestroy empties it; the type above is still updated
    // on each call.
    if (!owendWeaponList.empty()) return;
    // The design weapons in map order (by id), so the list reads the same on every start.
    std::vector<int32_t> ids;
    for (const auto& [id, w] : design->weapons()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (int32_t id : ids) {
        const auto& w = design->weapons().at(id);
        if (p.IsWeaponOwn(id) && w.weapontype() == weapon_Type) owendWeaponList.push_back(id);
    }
    const int prize = economy::RewardRandomInfo::GetRewardItemID(level);
    if (economy::RewardRandomInfo::GetRewardType(prize) != economy::LotteryResults::RewardWeapon) return;
    const auto& weapons = design->weapons();
    auto w = weapons.find(prize);
    if (w == weapons.end() || w->second.weapontype() != weapon_Type) return;
    // The prize joins even when the player does not own it, and the search keeps an owned one from
    // appearing twice.
    if (std::find(owendWeaponList.begin(), owendWeaponList.end(), prize) == owendWeaponList.end())
        owendWeaponList.push_back(prize);
}

// Answers from the design table and the player, without needing SettleWeapons first. A fitting
// prize weapon is enough by itself; otherwise the player needs two owned common weapons of the
// type, so that there is a choice. An unknown level counts as a rifle level.
bool WeaponSystermEnter::Offered(int level) {
    auto design = tarnix::DataService::instance()->gamePredata();
    if (!design) return false;
    auto it = design->levels().find(level);
    const pd::WeaponType type = it != design->levels().end() ? it->second.fittedweapon() : pd::Riflt;
    const auto& weapons = design->weapons();
    const int prize = economy::RewardRandomInfo::GetRewardItemID(level);
    // Prize ids outside 1 to 99 are not looked up as weapons.
    if (prize >= 1 && prize <= 99)
        if (auto w = weapons.find(prize); w != weapons.end() && w->second.weapontype() == type) return true;
    tarnix::Player& p = tarnix::Player::instance();
    int common = 0;
    for (const auto& [id, w] : weapons)
        if (w.weapontype() == type && w.iscommon() && p.IsWeaponOwn(id)) ++common;
    return common >= 2;
}

void WeaponSystermEnter::Start() {
    if (!btn) btn = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (!rect) rect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
    engine::Ref<WeaponSystermEnter> me(this);
    if (btn)
        listeners_ += btn->onClick.AddListener([me] {
            if (me) me->OpenPanel();
        });
    // Must run before the sprite is chosen, since it sets weapon_Type.
    SettleWeapons(ChosenLevel());
    if (btnImg) {
        engine::Sprite* pick = weapon_Type == pd::Shotgun ? shotGun.get()
                               : weapon_Type == pd::Riflt ? rifle.get()
                                                          : nullptr;
        // Another weapon type, or an unset sprite, leaves the button's image as it was.
        if (pick) {
            btnImg->setSprite(pick);
            btnImg->SetNativeSize();
        }
    }
    // The hand points at the button in the first match after installation only.
    if (!engine::PlayerPrefs::HasKey(TipsKey)) {
        engine::PlayerPrefs::SetInt(TipsKey, 1);
        if (hand_PromptClick) hand_PromptClick->SetActive(true);
    }
}

void WeaponSystermEnter::OnDestroy() {
    owendWeaponList.clear();
}

// WeaponSysBattle calls this with true when its opening clip ends and with false as soon as it is
// closed. Without a view or pauseCtrl nothing happens.
void WeaponSystermEnter::PauseMatch(bool pause) {
    if (!view || !view->pauseCtrl) return;
    view->pauseCtrl->PauseOrStart(pause);
    screens::Trace(PanelPath + (pause ? ": the match is paused" : ": the match goes on"));
}

void WeaponSystermEnter::OpenPanel() {
    // One panel at a time: further taps are ignored while the Ref still holds the open one.
    if (panel) return;
    if (hand_PromptClick && hand_PromptClick->activeSelf()) hand_PromptClick->SetActive(false);
    auto* bp = engine::Resources::Load<engine::Blueprint>(PanelPath);
    if (!bp) return;
    // Moves the button to x = 150, out of the panel's way; this comes after the blueprint check,
    // so a failed load leaves it in place.
    SlideX(rect.get(), 150, 0.5f);
    engine::GameObject* go = engine::Instantiate(bp);
    screens::Trace(PanelPath + ": open");
    auto* sys = go ? go->GetComponent<WeaponSysBattle>() : nullptr;
    if (!sys) return;
    panel = engine::Ref<WeaponSysBattle>(sys);
    // Both links go in before Open, because the panel's delayed steps pause the match through
    // weaponSys and slide rectBtn back.
    sys->weaponSys = engine::Ref<WeaponSystermEnter>(this);
    sys->rectBtn = rect;
    sys->Open();
}

ENGINE_COMPONENT_TYPES(WeaponSystermEnter) {
    engine::ComponentTypes::Define<WeaponSystermEnter>("WeaponSystermEnter")
        .Base<engine::Component>()
        .Field("btn", &WeaponSystermEnter::btn)
        .Field("rect", &WeaponSystermEnter::rect)
        .Field("view", &WeaponSystermEnter::view)
        .Field("hand_PromptClick", &WeaponSystermEnter::hand_PromptClick)
        .Field("btnImg", &WeaponSystermEnter::btnImg)
        .Field("shotGun", &WeaponSystermEnter::shotGun)
        .Field("rifle", &WeaponSystermEnter::rifle);
}
