/*
 * Offers the player one weapon that the current balance can pay for. ExhibitionPurchasable reads
 * the balances, lets Choose pick, fills the widget and shows it; the button then pays through
 * Purchase::BuyWeapon, opens the success panel on Done and hides the offer whatever the outcome.
 * Ids already offered are kept in the shared UIManager::shownWeapons, so that a later call picks
 * another weapon.
 */
#include "economy/SuggestToBuyInfo.h"

#include <algorithm>
#include <utility>

#include "data/DataService.h"
#include "data/Player.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "frame/sound/SoundManager.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace economy {

namespace pd = tarnix::data;

namespace {
// The design weapons in the order the design file lists them (ascending for data made in memory).
std::vector<int32_t> WeaponsInMapOrder() {
    auto design = tarnix::DataService::instance()->designData();
    // Without design data the list is empty, and Choose then has nothing to offer.
    return design ? design->Keys(tarnix::Table::weapons) : std::vector<int32_t>{};
}
bool Offered(int32_t id) {
    const auto& shown = screens::UIManager::shownWeapons;
    return std::find(shown.begin(), shown.end(), id) != shown.end();
}
}  // namespace

// Keeps weapons that are in stock, not yet offered, not ad rewards and within the balance of their
// own currency. A diamond weapon is preferred to any dollar one: with 500 dollars and 20 diamonds,
// dollar weapons at 300 and 450 and a diamond weapon at 15, the dollar list starts with the 450
// one but the pick is the diamond weapon. If both lists are empty, weapon keeps its initial value.
SuggestChoice SuggestToBuyInfo::Choose(int32_t dollars, int32_t diamonds) {
    std::vector<std::pair<int32_t, int32_t>> byDollar, byDiamond;  // id, price
    for (int32_t id : WeaponsInMapOrder()) {
        const pd::Weapon* w = WeaponDesign(id);
        if (!w || Offered(id) || screens::UIManager::IsAdRewardWeapon(id) || WeaponStateOf(id) != pd::InStock)
            continue;
        if (w->currentcytype() == pd::Dollar && w->price() <= dollars) byDollar.emplace_back(id, w->price());
        if (w->currentcytype() == pd::Diamond && w->price() <= diamonds)
            byDiamond.emplace_back(id, w->price());
    }
    SuggestChoice c;
    auto dearestFirst = [](std::vector<std::pair<int32_t, int32_t>>& v, std::vector<int32_t>& out) {
        // The stable sort keeps design order among equal prices, so the same data gives the same
        // pick.
        std::stable_sort(v.begin(), v.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        for (const auto& [id, p] : v) out.push_back(id);
    };
    dearestFirst(byDollar, c.dollar);
    dearestFirst(byDiamond, c.diamond);
    if (!c.diamond.empty())
        c.weapon = c.diamond.front();
    else if (!c.dollar.empty())
        c.weapon = c.dollar.front();
    return c;
}

void SuggestToBuyInfo::Start() {
    engine::Ref<SuggestToBuyInfo> me(this);
    if (btn)
        listeners_ += btn->onClick.AddListener([me] {
            if (me) me->OnBuy();
        });
}

void SuggestToBuyInfo::OnDestroy() {
    weaponIdDollar.clear();
    weaponIdDiamond.clear();
}

void SuggestToBuyInfo::ExhibitionPurchasable() {
    const tarnix::Player& p = tarnix::Player::instance();
    SuggestChoice c = Choose(p.dollars(), p.diamonds());
    weaponIdDollar = std::move(c.dollar);
    weaponIdDiamond = std::move(c.diamond);
    // A negative id means nothing was chosen. The widget then stays as it was, although both id
    // lists have been replaced.
    const pd::Weapon* w = c.weapon < 0 ? nullptr : WeaponDesign(c.weapon);
    if (!w) return;
    weaponID = c.weapon;
    // Noted when shown, not when bought, so an offer the player ignored is not repeated while its
    // id stays in the list.
    screens::UIManager::shownWeapons.push_back(weaponID);
    Fill(*w);
    gameObject().SetActive(true);
    Zt::Sound::SoundManager::Instance()->Play("SE_PITH_ON", 2, false, 1);
    screens::Trace("SuggestToBuyInfo: offers weapon " + std::to_string(weaponID) + " for " +
                   std::to_string(w->price()) + " " + pd::CurrencyType_Name(type));
}

void SuggestToBuyInfo::Fill(const pd::Weapon& w) {
    // Set before the icon is chosen; the trace in ExhibitionPurchasable reads it as well.
    type = w.currentcytype();
    if (currency) {
        // Anything but Dollar gets the diamond icon, which suits Choose, as it yields only those
        // two currencies.
        currency->setSprite(type == pd::Dollar ? dollar.get() : diamond.get());
        currency->SetNativeSize();
    }
    if (price) price->setText(std::to_string(w.price()));
    if (weaponImg) {
        // The picture's name is path followed by the id, so id 12 loads path + "12". If nothing
        // loads, the old picture stays.
        if (auto* picture = engine::Resources::Load<engine::Sprite>(path + std::to_string(w.id())))
            weaponImg->setSprite(picture);
        weaponImg->SetNativeSize();
    }
}

void SuggestToBuyInfo::OnBuy() {
    const pd::Weapon* w = WeaponDesign(weaponID);
    if (!w) return;
    // The offer was affordable when made; the payment checks again, so a balance spent since then never
    // goes below zero and a weapon owned since then is not paid twice.
    lastOutcome = Purchase::BuyWeapon(weaponID, Purchase::ForWeapon);
    if (lastOutcome == Outcome::Done) {
        OnPurchaseSuccess(*w);
        // winOrLose is optional and is told only after the payment has gone through.
        if (winOrLose) winOrLose->SetCurrency();
    } else {
        engine::Debug::Log("SuggestToBuyInfo: weapon " + std::to_string(weaponID) +
                           " not bought: " + OutcomeName(lastOutcome));
    }
    // Either way the offer is over: bought, or no longer one the player can take.
    gameObject().SetActive(false);
}

void SuggestToBuyInfo::OnPurchaseSuccess(const pd::Weapon& weapon) {
    // Cleared first, so a blueprint that fails to load or lacks the component cannot leave the
    // panel of an earlier purchase in use. The purchase is logged whether or not a panel opens.
    purchaseSuss = nullptr;
    if (auto* bp = engine::Resources::Load<engine::Blueprint>(PurchaseSuccess::Path))
        if (engine::GameObject* go = engine::Instantiate(bp))
            purchaseSuss = engine::Ref<PurchaseSuccess>(go->GetComponent<PurchaseSuccess>());
    if (purchaseSuss) {
        purchaseSuss->OnShow(weapon.id());
        purchaseSuss->isWinPanel = true;
    }
    tarnix::PmzExt::LogWeaponPurchase(tarnix::Pmz::instance(), weapon.id());
}

}  // namespace economy

// weaponID, type, the id lists and lastOutcome are set while running, so they are not registered
// as fields.
ENGINE_COMPONENT_TYPES(SuggestToBuyInfo) {
    using namespace economy;
    engine::ComponentTypes::Define<SuggestToBuyInfo>("SuggestToBuyInfo")
        .Base<engine::Component>()
        .Field("weaponImg", &SuggestToBuyInfo::weaponImg)
        .Field("currency", &SuggestToBuyInfo::currency)
        .Field("dollar", &SuggestToBuyInfo::dollar)
        .Field("diamond", &SuggestToBuyInfo::diamond)
        .Field("btn", &SuggestToBuyInfo::btn)
        .Field("price", &SuggestToBuyInfo::price)
        .Field("winOrLose", &SuggestToBuyInfo::winOrLose)
        .Field("path", &SuggestToBuyInfo::path);
}
