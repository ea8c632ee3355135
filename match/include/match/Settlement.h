// What the in-match settlements (the win and the crown result) share: their ending and their panels' steps.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "screens/Panels.h"

// The end of an in-match settlement: an interstitial when one is loaded (its close hides `button` and runs
// `callback`; the button comes back 2 s later), else `callback` at once. Returns the button's return call.
engine::RoutineHandle SettleWithInterstitial(engine::Ref<engine::Button> button,
                                             std::function<void()> callback);

// What the in-match settlements (the win and the crown result) share besides their ending.
namespace settlement {
// A settlement panel made from its file; null when the file has no `Panel`, and then `callback` runs at once
// so that the view's settlement goes on.
template <class Panel>
Panel* Open(const std::string& path, const std::function<void()>& callback) {
    engine::GameObject* go = screens::OpenPanel(path);
    auto* panel = go ? go->GetComponentInChildren<Panel>(true) : nullptr;
    if (!panel && callback) callback();
    return panel;
}
// The level the player proxy names; 0 without the proxy.
int PlayedLevel();
void Sound(const std::string& name);
// The lottery badge's picture for a coin factor: "buff_1" for 2, "buff_2" for 3, "buff_4" for 4; the
// backpack build's art ends in "_new".
std::string BuffSprite(int factor, bool backpack);
// Shows the lottery badge with `sprite` (at its own size, when that picture loads) and plays its clip at
// `speed`; the clip's length, 0 without it.
float ShowDoubleTips(engine::GameObject* badge, const std::string& sprite,
                     const std::string& clip = "DoubleTips", float speed = 0.8f);
}  // namespace settlement
