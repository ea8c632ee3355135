// The values an item row changes in a battle run.
#pragma once

namespace tarnix {

// The values an item changes; the battle view answers with the arm's and the match player's own steps.
class ItemReceiver {
  public:
    virtual ~ItemReceiver() = default;
    // The gun's values: `replace` sets the value, otherwise the amount is added.
    virtual void AttackValue(int amount, bool replace) = 0;
    virtual void AttackPercent(float percent, bool replace) = 0;
    virtual void Crit(float percent, bool replace) = 0;
    virtual void Accuracy(float amount, bool replace) = 0;
    virtual void ReloadSpeed(float amount, bool replace) = 0;
    // The player's hit points; the percentage answers the points it gave.
    virtual void AddHp(int amount) = 0;
    virtual int AddHpPercent(float percent) = 0;
    virtual void AddCoins(int amount) = 0;
    // The clip's capacity grows by the percentage and the clip is filled.
    virtual void GrowClip(float percent) = 0;
    // Endless ammunition for the rest of the run, the clip filled at once.
    virtual void FillEndless() = 0;
};

}  // namespace tarnix
