// The rules the two result panels share apart from their objects, and the hand-over of a finished match's
// result to its panel.
#pragma once

#include <functional>
#include <string>

#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

// The rules the two result panels share, apart from their objects.
namespace results {
// The panel of a finished target-range match. The backpack variant's track takes the results it pays a key
// or a box for, unless the level's own reward is still to be taken, which only the range's panel gives.
std::string TargetPanelPath(const Zt::Data::PlayerShootParam& result);

// The resource of the result panel for a game type: the backpack build has its own target-range panel.
std::string PanelPath(Zt::Data::GameType type, bool backpack);

// The parachute reward after a win: offered from level 15 on, with a rewarded ad loaded and at most five
// showings today; level 15 reached for the first time always, other levels not ending in 6 or 0 when the
// draw in [1, 10.01] is 2.5 or less. `draw` is asked only when it decides.
bool ParachuteOffered(int level, int maxLevel, bool adLoaded, int shownToday,
                      const std::function<float()>& draw);

// What follows 2.3 s after a won level is left: a gift, the rating prompt or the next level's entry card.
struct FollowUp {
    enum class Kind { LevelCard, RatingPrompt, CurrencyGift, WeaponGift } kind = Kind::LevelCard;
    int weapon = 0;
    bool pureFree = false;
    bool operator==(const FollowUp&) const = default;
};
FollowUp ChooseFollowUp(int challengeId, bool promptLevel, int maxLevel, bool alreadyReceived,
                        const std::function<bool(int weapon)>& owned);

// The result music: the result sound at once, the lobby music looped after `delay` seconds.
void ResultMusic(const std::string& sound, float delay);
// Leaves the result for `level`: remembers it, schedules the follow-up and lets the main screen come back.
void LevelSwitch(int level);
// The follow-up of a level (capped at the last challenge record) after 2.3 s, kept in the UI hub's slot.
void OnPhysicalVauleNone(int level);
// The level entry card of `level` (the next one for a passed timed level) with the level start as its action.
void CreatEnterPanel(int level);
// "ready" to the main screen.
void SendReady();

}  // namespace results

namespace results {
// The try-again of a result: the played level started again, capped at the last challenge record.
std::function<void()> TryAgain(int level);
// Hands the result to the result panel made from `panel` (either kind); without `tryMore` the played level
// is started again. The panel sends "ready" when it is left. False when the object holds no result panel.
bool HandOver(engine::GameObject* panel, const Zt::Data::PlayerShootParam& result,
              std::function<void()> tryMore = nullptr, engine::GameObject* levelMap = nullptr);
// Opens the result panel for the finished match from its resource path and hands it the result. Null (and
// logged) when the panel is missing.
engine::Component* OpenResultPanel(const Zt::Data::PlayerShootParam& result, Zt::Data::GameType type,
                                   std::function<void()> tryMore = nullptr,
                                   engine::GameObject* levelMap = nullptr);
}  // namespace results
