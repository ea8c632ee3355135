// Stamina: one point back every period up to full, also while the game was closed, with a countdown to the
// next point that displays follow once a frame.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

class PhysicalContrl : public engine::Component {
  public:
    static inline int physicalVaule = 0;
    static inline int preTimeStamp = 0;

    int intervals = 1800;
    std::string countDown_text;
    bool isShow = false;
    bool isCountDown = false;
    // Told every frame: value, countdown text, whether the countdown shows.
    std::function<void(int, const std::string&, bool)> OnChange;

    // Catches up on the periods that passed while the game was not running.
    void Init();
    void SetPhysicalVaule();
    engine::Routine CountDown(int countdownTime);

    // Spends one point on a failed level.
    static void Spend();
    // Fills up after a rewarded ad.
    static void Refill();
    // The result screen's play button starts the level only with a point left.
    static bool CanEnter() { return physicalVaule >= 1; }

    void Start() override;
    void Update() override;

    static void ResetStatics();

  private:
    static int Now();
    static int Hp();
    static void SetHp(int v);
    static void StoreTimeStamp();
};
