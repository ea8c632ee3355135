#pragma once

#include "engine/Component.h"

// Pays the board's income: every 1 / speed seconds the income per second shown on the main screen.
class GoldOutputController : public engine::Component {
  public:
    // The income per tick (the main screen writes it) and the price of the offered gun.
    static inline double TotalMoney = 0;
    static inline double nowBuyMoney = 0;
    float AddMoneytime = 0;
    void Update() override;
    // The board earns while this runs: the time away starts when the game stops.
    void OnApplicationQuit() override;
    // Pays the ticks due after `dt` more seconds; the part of a period left over carries to the next tick.
    int Tick(float dt);
};
