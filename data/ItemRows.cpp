#include "data/ItemRows.h"

#include <algorithm>
#include <cmath>

namespace tarnix {
namespace {

template <class T>
void AddOrReplace(T& value, T amount, data::ItemParamUseType use) {
    value = use == data::ReplaceValue ? amount : value + amount;
}

int HpPercent(float percent, int maxHp) {
    return static_cast<int>(std::ceil(percent * 0.01f * maxHp));
}

}  // namespace

ItemApplication ItemRows::Apply(const data::ItemData& item, BattleBuffValues& v, bool inAwardRoom) {
    ItemApplication out;
    if (item.itemtype() == data::NoWeaponFill) {
        v.endlessAmmo = true;
        v.clip = v.clipCapacity;
    }
    const auto param = item.paramtype();
    const bool gold = param == data::AddGold;
    const bool hp = param == data::AddHpValue || param == data::AddHpPercent;
    out.offerToTopList = !gold && item.displayintop();
    out.showBuffTip = !inAwardRoom && !gold && !hp;

    const float value = item.paramvalue();
    const auto use = item.paramusetype();
    switch (param) {
        case data::AttackValue:
            AddOrReplace(v.attackValue, static_cast<int>(value), use);
            break;
        case data::AttackPercent:
            AddOrReplace(v.attackPercent, value, use);
            break;
        case data::Crit:
            AddOrReplace(v.crit, value, use);
            break;
        case data::Accuracy:
            AddOrReplace(v.accuracy, value, use);
            break;
        case data::ReloadSpeed:
            AddOrReplace(v.reloadSpeed, value, use);
            break;
        case data::AddHpValue: {
            int amount = static_cast<int>(value);
            if (amount >= 1) {
                v.hp = std::min(v.maxHp, v.hp + amount);
                out.hpGained = amount;
            }
            break;
        }
        case data::AddHpPercent: {
            int amount = HpPercent(value, v.maxHp);
            v.hp = std::min(v.maxHp, v.hp + amount);
            out.hpGained = amount;
            break;
        }
        case data::AddGold:
            out.goldGained = static_cast<int>(value);
            v.coins += out.goldGained;
            break;
        case data::AddBullet:
            v.clipCapacity += static_cast<int>(std::ceil(v.clipCapacity * value * 0.01f));
            v.clip = v.clipCapacity;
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
