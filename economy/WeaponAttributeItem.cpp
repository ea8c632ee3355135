/*
 * Drives one weapon property row: it shows the level and the price of the next step, and takes
 * that step for coins or for a rewarded ad. properOrder selects the property, and Refresh rebuilds
 * the row from the player's current property id and the design table. Upgrade and PlayAd both end
 * in UpgradeAttribute, after which the row is refreshed. OnSetAdState swaps the paid button for
 * the ad button, whose clip Update repeats while it is visible.
 */
#include "economy/WeaponAttributeItem.h"

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <string>

#include "GamePredata.pb.h"
#include "WeaponScreenHelpers.h"
#include "data/DataService.h"
#include "economy/Purchase.h"
#include "economy/RewardedAd.h"
#include "economy/WeaponRules.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "frame/sound/SoundManager.h"
#include "game/UiSteps.h"
#include "screens/AlertTips.h"
#include "screens/ErrorView.h"
#include "screens/OfflinePanel.h"
#include "screens/Panels.h"
#include "screens/PracticeMainPanel.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace economy {

namespace pd = tarnix::data;
using namespace weapon_screens;

// Finds the ad button under go_btn_Ad when none is assigned, including an inactive one. It has to
// be known before Start, which attaches its listener.
void WeaponAttributeItem::Awake() {
    if (!btnAd && go_btn_Ad)
        btnAd = engine::Ref<engine::Button>(go_btn_Ad->GetComponentInChildren<engine::Button>(true));
}

void WeaponAttributeItem::Start() {
    engine::Ref<WeaponAttributeItem> me(this);
    if (btnUpgrade)
        listeners_ += btnUpgrade->onClick.AddListener([me] {
            if (me) me->Upgrade(false);
        });
    if (btnAd)
        listeners_ += btnAd->onClick.AddListener([me] {
            if (me) me->PlayAd();
        });
    Refresh();
}

namespace {
// The battle menu a row sits on; the standalone rows have none.
screens::PracticeMainPanel* MenuOf(const engine::Component& row) {
    // Climbs from the row itself to the root and returns the nearest menu.
    for (const engine::Transform* t = &row.transform(); t; t = t->parent())
        if (auto* menu = t->gameObject().GetComponent<screens::PracticeMainPanel>()) return menu;
    return nullptr;
}
}  // namespace

// Replays the ad button's clip each time curTime passes timer. The value must be exceeded: with a
// timer of 3 and frames of 0.5 seconds, the clip plays at 3.5. Time during which the button is
// hidden is not counted.
void WeaponAttributeItem::Update() {
    // The container is preferred; without one, the button's own object stands for it. OnSetAdState
    // uses the same rule, so both act on one object.
    engine::GameObject* ad = go_btn_Ad ? go_btn_Ad.get() : btnAd ? &btnAd->gameObject() : nullptr;
    if (!ad || !ad->activeInHierarchy()) return;
    curTime += engine::Time::deltaTime();
    if (curTime <= timer) return;
    curTime = 0;
    if (btnAnimation && btnAnimation->GetState(AdBtnClip)) {
        // Rewound first, so each round begins at the clip's first frame.
        btnAnimation->Rewind(AdBtnClip);
        btnAnimation->Play(AdBtnClip);
    }
    screens::Trace(fmt::format("UnPack/WeaponAttributes: row {} ad button plays {}", properOrder, AdBtnClip));
}

// Shows either the ad button or the upgrade button. Under a battle menu the call is ignored, for
// false as well as true, when there is no current weapon or IsUpgradeWeapon refuses it. Standalone
// rows skip that test.
void WeaponAttributeItem::OnSetAdState(bool show) {
    if (screens::PracticeMainPanel* menu = MenuOf(*this))
        if (!menu->curWeapon || !P().IsUpgradeWeapon(menu->curWeapon->id())) return;
    engine::GameObject* up = go_btn_Upgrade ? go_btn_Upgrade.get()
                             : btnUpgrade   ? &btnUpgrade->gameObject()
                                            : nullptr;
    engine::GameObject* ad = go_btn_Ad ? go_btn_Ad.get() : btnAd ? &btnAd->gameObject() : nullptr;
    if (up) up->SetActive(!show);
    if (ad) ad->SetActive(show);
    isShowAdBtn = show;
    if (!show) {
        // The next showing then waits a full timer before its first clip.
        curTime = 0;
        if (btnAnimation) btnAnimation->Stop();
    }
}

// Redraws the whole row. A nextproid above 0 means another level can be bought; otherwise, or when
// the property has no design row, the complete look is shown without a price.
void WeaponAttributeItem::Refresh() {
    const auto order = static_cast<pd::PropertyOrder>(properOrder);
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& rows = design->weaponpropertiesdatas();
    auto it = rows.find(P().GetWeaponProperty(order));
    const bool more = it != rows.end() && it->second.nextproid() > 0;
    Show(onUpgarde, more);
    Show(onUpgradeComplete, !more);
    Say(price, more ? "$" + std::to_string(it->second.costgold()) : "");
    if (it == rows.end()) return;
    // At level 3 with a further step, entries 0 to 2 light up and the rest go dark. At the last
    // level lit is 0, so all entries are dark while onUpgradeComplete is shown.
    const int lit = more ? it->second.plevel() : 0;
    for (std::size_t i = 0; i < mTransList.size(); ++i)
        if (mTransList[i] && mTransList[i]->childCount() > 0)
            mTransList[i]->GetChild(0)->gameObject().SetActive(static_cast<int>(i) < lit);
    SetPropertyType(it->second.ptype());
    // Only a row with a next step has a price to compare with the player's coins.
    if (more) RefreshTipState();
    screens::Trace(fmt::format(
        "UnPack/WeaponAttributes: row {} {} level {}{}", properOrder,
        descriptionText ? descriptionText->text() : "", it->second.plevel(),
        more ? fmt::format(", ${}{}", it->second.costgold(), GetCostTipState() ? " (affordable)" : "")
             : ", complete"));
}

// Sets the icon and the word for a property type. The table stores pointers to members, so one
// static map serves all rows, and this-> picks the row's own sprite. A type not in the table keeps
// its icon and word.
void WeaponAttributeItem::SetPropertyType(pd::WeaponProperType type) {
    static const std::map<pd::WeaponProperType,
                          std::pair<const char*, engine::Ref<engine::Sprite> WeaponAttributeItem::*>>
        kinds = {{pd::WeaponBaseAttack, {"Attack", &WeaponAttributeItem::damage}},
                 {pd::ShootSpeedRate, {"Speed", &WeaponAttributeItem::shootSpeed}},
                 {pd::ClipNumber, {"Clip", &WeaponAttributeItem::clip}},
                 {pd::ChangeClipSpeed, {"Reload", &WeaponAttributeItem::reloadSpeed}}};
    if (auto k = kinds.find(type); k != kinds.end()) {
        if (propertyImg && (this->*(k->second.second)))
            propertyImg->setSprite((this->*(k->second.second)).get());
        // The landscape layout keeps the blueprint's word.
        if (!screens::UIManager::isHorizontalVersion) Say(descriptionText, k->second.first);
    }
    if (propertyImg) propertyImg->SetNativeSize();
}

// True when a next step exists and the coins cover it; exactly enough counts, so 200 coins pay for
// a cost of 200. Ids below 1 are treated as no property.
bool WeaponAttributeItem::GetCostTipState() const {
    const int32_t id = P().GetWeaponProperty(static_cast<pd::PropertyOrder>(properOrder));
    if (id < 1) return false;
    auto design = tarnix::DataService::instance()->gamePredata();
    auto it = design->weaponpropertiesdatas().find(id);
    return it != design->weaponpropertiesdatas().end() && it->second.nextproid() > 0 &&
           P().coins() >= it->second.costgold();
}

void WeaponAttributeItem::RefreshTipState() {
    const bool affordable = GetCostTipState();
    Show(tip, affordable);
    if (btnImg) {
        engine::Sprite* bg = affordable ? btnBgBlue.get() : btnBgGray.get();
        // An unassigned background keeps the current picture.
        if (bg) btnImg->setSprite(bg);
    }
    // Colour channels run from 0 to 1, so 164, 164, 180 out of 255 become about 0.64, 0.64, 0.71,
    // a slightly bluish gray.
    if (btnArrow)
        btnArrow->setColor(affordable ? engine::Color(1, 1, 1, 1)
                                      : engine::Color(164 / 255.0f, 164 / 255.0f, 180 / 255.0f, 1));
}

// Redraws after a refusal too, so the price and the affordable mark match the current balance.
void WeaponAttributeItem::Upgrade(bool byAd) {
    lastOutcome = UpgradeAttribute(static_cast<pd::PropertyOrder>(properOrder), byAd);
    if (lastOutcome == Outcome::Done)
        Zt::Sound::SoundManager::Instance()->Play("UI_TIMERACE_ENTRYFEE", 2, false, 1);
    Refresh();
}

void WeaponAttributeItem::PlayAd() {
    // isAdPaly blocks a second request while one is running. Each way out below, the result,
    // giving up and a failed start, has to clear it, or the row would refuse ads from then on.
    if (isAdPaly || (goLoading && goLoading->activeSelf())) return;
    isAdPaly = true;
    // The loading look, or the play look back with the button free again.
    auto loading = [this](bool on) {
        Show(goLoading, on);
        Show(goPlay, !on);
        if (btnAd) btnAd->setInteractable(!on);
    };
    loading(true);
    AdRequest r;
    r.times = TimesOf("WeaponAttributeItem");
    // The step is the reward: granted once, also when the row is gone meanwhile.
    const auto order = static_cast<pd::PropertyOrder>(properOrder);
    r.grant = [order] { UpgradeAttribute(order, true); };
    // Unlike grant, which captures only the order, this and onGiveUp use the row itself, so they
    // may run only while it exists. The row is passed to RewardedAd::Start for that request.
    r.onResult = [this, loading](bool success) {
        loading(false);
        if (success) {
            Zt::Sound::SoundManager::Instance()->Play("UI_TIMERACE_ENTRYFEE", 2, false, 1);
            tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "KP_LEVELUP");
        } else {
            screens::UITips::ShowNoAds();
        }
        isAdPaly = false;
        Refresh();
        // After a failure the ad button stays up for another try; after a success the paid button
        // is asked back.
        if (!success) return;
        OnSetAdState(false);
        // The menu follows the free step as it follows a paid one.
        if (screens::PracticeMainPanel* menu = MenuOf(*this)) menu->FollowUpgrade();
    };
    r.onGiveUp = [this, loading] {
        loading(false);
        screens::UITips::ShowNoAds();
        isAdPaly = false;
    };
    // When Start returns false, the flag and the loading look are undone here instead of in the
    // callbacks.
    if (!RewardedAd::Start(*this, std::move(r))) {
        isAdPaly = false;
        loading(false);
    }
}

}  // namespace economy

// curTime, isShowAdBtn, isAdPaly and lastOutcome are running state and are not registered. A
// lookup by name must use the strings exactly as spelled here, "onUpgarde" included.
ENGINE_COMPONENT_TYPES(WeaponAttributeItem) {
    using namespace economy;
    engine::ComponentTypes::Define<WeaponAttributeItem>("WeaponAttributeItem")
        .Base<engine::Component>()
        .Field("btnUpgrade", &WeaponAttributeItem::btnUpgrade)
        .Field("btnAd", &WeaponAttributeItem::btnAd)
        .Field("go_btn_Upgrade", &WeaponAttributeItem::go_btn_Upgrade)
        .Field("go_btn_Ad", &WeaponAttributeItem::go_btn_Ad)
        .Field("goPlay", &WeaponAttributeItem::goPlay)
        .Field("btnAnimation", &WeaponAttributeItem::btnAnimation)
        .Field("timer", &WeaponAttributeItem::timer)
        .Field("onUpgarde", &WeaponAttributeItem::onUpgarde)
        .Field("onUpgradeComplete", &WeaponAttributeItem::onUpgradeComplete)
        .Field("goLoading", &WeaponAttributeItem::goLoading)
        .Field("price", &WeaponAttributeItem::price)
        .Field("properOrder", &WeaponAttributeItem::properOrder)
        .Field("mTransList", &WeaponAttributeItem::mTransList)
        .Field("damage", &WeaponAttributeItem::damage)
        .Field("shootSpeed", &WeaponAttributeItem::shootSpeed)
        .Field("clip", &WeaponAttributeItem::clip)
        .Field("reloadSpeed", &WeaponAttributeItem::reloadSpeed)
        .Field("btnBgBlue", &WeaponAttributeItem::btnBgBlue)
        .Field("btnBgGray", &WeaponAttributeItem::btnBgGray)
        .Field("propertyImg", &WeaponAttributeItem::propertyImg)
        .Field("btnImg", &WeaponAttributeItem::btnImg)
        .Field("btnArrow", &WeaponAttributeItem::btnArrow)
        .Field("descriptionText", &WeaponAttributeItem::descriptionText)
        .Field("tip", &WeaponAttributeItem::tip);
}
