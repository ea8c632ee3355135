/*
 * Refills stamina one point per interval up to Global::physicalStandard, counting the time the
 * game was closed. Init credits the time since the saved stamp, Update starts a countdown when the
 * value is below full, and CountDown adds a point and restarts itself until full. The value is
 * kept through the player hooks, or in keptHp without them, and the stamp in PlayerPrefs.
 */
#include "economy/PhysicalContrl.h"

#include <fmt/format.h>

#include "economy/EconomyHooks.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "frame/boot/Global.h"

namespace {
int keptHp = 5;
}

int PhysicalContrl::Now() {
    return EconomyHooks::Get().staminaNow();
}
int PhysicalContrl::Hp() {
    const auto& hp = EconomyHooks::Get().playerHp;
    return hp ? hp() : keptHp;
}
void PhysicalContrl::SetHp(int v) {
    if (const auto& set = EconomyHooks::Get().setPlayerHp)
        set(v);
    else
        keptHp = v;
}
void PhysicalContrl::StoreTimeStamp() {
    engine::PlayerPrefs::SetInt(Global::timeStampChange, preTimeStamp);
}

void PhysicalContrl::Init() {
    physicalVaule = Hp();
    int t = Now();
    if (engine::PlayerPrefs::HasKey(Global::timeStampChange)) {
        preTimeStamp = engine::PlayerPrefs::GetInt(Global::timeStampChange);
    } else {
        preTimeStamp = t;
        StoreTimeStamp();
    }
    // Whole intervals only: with intervals at 300, 700 s away gives 2 points, and the odd 100 s
    // shorten the first countdown instead.
    int periods = (t - preTimeStamp) / intervals;
    if (physicalVaule + periods < Global::physicalStandard) {
        physicalVaule += periods;
        isShow = true;
    } else {
        physicalVaule = Global::physicalStandard;
        // At full, leftover time earns nothing, so the stamp moves to now.
        preTimeStamp = t;
        SetHp(Global::physicalStandard);
        StoreTimeStamp();
        isShow = false;
    }
}

void PhysicalContrl::Start() {
    Init();
}

void PhysicalContrl::Update() {
    isShow = physicalVaule < Global::physicalStandard;
    SetPhysicalVaule();
    if (OnChange) OnChange(physicalVaule, countDown_text, isShow);
}

void PhysicalContrl::SetPhysicalVaule() {
    // Update comes here every frame; isCountDown keeps a second countdown from running beside the
    // first.
    if (isCountDown || !isShow) return;
    // Waits out the rest of the current interval: 700 s gone at 300 each leaves 200 s.
    StartCoroutine(CountDown(intervals - ((Now() - preTimeStamp) % intervals)));
}

engine::Routine PhysicalContrl::CountDown(int countdownTime) {
    isCountDown = true;
    int t = countdownTime;
    while (t > 0 && physicalVaule < Global::physicalStandard) {
        countDown_text = fmt::format("{:02d}:{:02d}", t / 60, t % 60);
        co_yield engine::WaitForSeconds{1.0f};
        t -= 1;
    }
    physicalVaule += 1;
    preTimeStamp = Now();
    StoreTimeStamp();
    if (physicalVaule < Global::physicalStandard) {
        // isCountDown stays true across the restart, so Update does not start another one.
        StartCoroutine(CountDown(intervals));
    } else {
        isShow = false;
        isCountDown = false;
        // A Refill during the wait ends the loop early and the added point overshoots. The value
        // is cut back here, before SetHp stores it.
        physicalVaule = Global::physicalStandard;
    }
    SetHp(physicalVaule);
}

void PhysicalContrl::Spend() {
    // From full, the first interval starts at this moment. Below full the stamp stays, so time
    // already waited still counts.
    if (physicalVaule >= Global::physicalStandard) {
        preTimeStamp = Now();
        StoreTimeStamp();
    }
    physicalVaule -= 1;
    SetHp(physicalVaule);
}

void PhysicalContrl::Refill() {
    physicalVaule = Global::physicalStandard;
    SetHp(Global::physicalStandard);
    preTimeStamp = Now();
    StoreTimeStamp();
}

namespace {
// The engine's reset takes back the stamina kept for the run; the player record's hooks are the host's.
[[maybe_unused]] const bool resetRegistered = [] {
    engine::Application::OnReset(engine::ResetStage::Game, [] {
        PhysicalContrl::physicalVaule = 0;
        PhysicalContrl::preTimeStamp = 0;
        keptHp = 5;
    });
    return true;
}();
}  // namespace

void PhysicalContrl::ResetStatics() {
    physicalVaule = 0;
    preTimeStamp = 0;
    keptHp = 5;
}
