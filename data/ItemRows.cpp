/*
 * Turns an item row into effects on an ItemReceiver and into what is shown for it. ApplyType and
 * ApplyParam pass the effect on, and ApplyParam also reports healing and gold to its caller. Shows
 * and TipAmount just read the row.
 */
#include "data/ItemRows.h"

#include <cmath>

namespace tarnix {
namespace {

// Rounds up, so a small positive share still counts: 25 percent of 10 is 2.5 and gives 3.
int HpPercent(float percent, int maxHp) {
    return static_cast<int>(std::ceil(percent * 0.01f * maxHp));
}

}  // namespace

ItemShows ItemRows::Shows(const data::ItemData& item, bool inAwardRoom) {
    const auto param = item.paramtype();
    const bool gold = param == data::AddGold;
    const bool hp = param == data::AddHpValue || param == data::AddHpPercent;
    ItemShows out;
    // Gold is kept off the top list whatever displayintop says; the buff tip is left out for gold,
    // for healing and in the award room.
    out.offerToTopList = !gold && item.displayintop();
    out.showBuffTip = !inAwardRoom && !gold && !hp;
    return out;
}

void ItemRows::ApplyType(const data::ItemData& item, ItemReceiver& to) {
    if (item.itemtype() == data::NoWeaponFill) to.FillEndless();
}

ItemApplication ItemRows::ApplyParam(const data::ItemData& item, ItemReceiver& to) {
    ItemApplication out;
    const float value = item.paramvalue();
    // Passed on by the five stat cases; healing, gold and the clip ignore it.
    const bool replace = item.paramusetype() == data::ReplaceValue;
    switch (item.paramtype()) {
        case data::AttackValue:
            to.AttackValue(static_cast<int>(value), replace);
            break;
        case data::AttackPercent:
            to.AttackPercent(value, replace);
            break;
        case data::Crit:
            to.Crit(value, replace);
            break;
        case data::Accuracy:
            to.Accuracy(value, replace);
            break;
        case data::ReloadSpeed:
            to.ReloadSpeed(value, replace);
            break;
        case data::AddHpValue: {
            // Set even when the amount below comes to nothing, so heals alone does not mean hp was
            // gained.
            out.heals = true;
            const int amount = static_cast<int>(value);
            // Below one point nothing is gained.
            if (amount >= 1) {
                to.AddHp(amount);
                out.hpGained = amount;
            }
            break;
        }
        case data::AddHpPercent:
            out.heals = true;
            // The receiver works out the points and returns them, unlike TipAmount, which computes
            // them from maxHp.
            out.hpGained = to.AddHpPercent(value);
            break;
        case data::AddGold:
            out.goldGained = static_cast<int>(value);
            to.AddCoins(out.goldGained);
            break;
        case data::AddBullet:
            to.GrowClip(value);
            break;
        default:
            break;  // NoParam and ShootDelay change nothing
    }
    return out;
}

int ItemRows::TipAmount(const data::ItemData& item, int maxHp) {
    switch (item.paramtype()) {
        case data::AddGold:
        case data::AddHpValue:
            return static_cast<int>(item.paramvalue());
        case data::AddHpPercent:
            return HpPercent(item.paramvalue(), maxHp);
        default:
            return 0;
    }
}

}  // namespace tarnix
