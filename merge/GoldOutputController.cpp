/*
 * Pays the merge income on a timer and stamps the time at which the application quits. Update
 * feeds the frame time to Tick, which pays TotalMoney when a period is full and then announces the
 * new coins and whether nowBuyMoney can be afforded.
 */
#include "merge/GoldOutputController.h"

#include <fmt/format.h>

#include "data/SaveDataCom.h"
#include "economy/Purchase.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "frame/ComEventCenter.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeWallet.h"
#include "screens/Panels.h"

void GoldOutputController::OnApplicationQuit() {
    // Quitting must not create a controller, so only an existing one is asked. Otherwise the time
    // is written here, provided the save data is loaded and the time moves forward.
    if (ComposeGameController* c = ComposeGameController::Instance_noneCreate())
        c->StampQuitTime();
    else if (SaveDataCom::isInitComplete() && merge::LocalNow() > SaveDataCom::Instance().LastOpenGameTime())
        SaveDataCom::Instance().SetLastOpenGameTime(merge::LocalNow());
}

void GoldOutputController::Update() {
    Tick(engine::Time::deltaTime());
}

int GoldOutputController::Tick(float dt) {
    SaveDataCom& s = SaveDataCom::Instance();
    // A speed of zero or less counts as 1, which keeps the division below valid. A speed of 2
    // gives a period of 0.5 seconds.
    float speed = s.speed() > 0 ? s.speed() : 1.0f;
    AddMoneytime += dt;
    if (AddMoneytime < 1.0f / speed) return 0;
    // One tick per due frame: time beyond the period is dropped, so a long frame or a speed change pays once.
    AddMoneytime = 0;
    double paid = TotalMoney;
    merge::MergeWallet::Give({.coins = paid}, "merge income");
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
    ComEventCenter::Broadcast(ComEventTypeEnum::ChangeBuyButtonSprite,
                              merge::MergeWallet::Check({.coins = nowBuyMoney}) == economy::Outcome::Done);
    screens::Trace(
        fmt::format("merge: income 1 x {} = {} coins, balance {}", TotalMoney, paid, s.CoinsNum()));
    return 1;
}

ENGINE_COMPONENT_TYPES(GoldOutputController) {
    engine::ComponentTypes::Define<GoldOutputController>("GoldOutputController").Base<engine::Component>();
}
