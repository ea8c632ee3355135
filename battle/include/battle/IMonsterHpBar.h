#pragma once

// A monster's HP bar as the hit handlers tell it; a component on the monster's model.
class IMonsterHpBar {
  public:
    virtual ~IMonsterHpBar() = default;
    virtual void OnAttacked(int life) = 0;
    virtual void OnDie() = 0;
};
