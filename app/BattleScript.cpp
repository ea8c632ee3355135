#include "BattleScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "PlayScript.h"
#include "battle/AwardRoomManager.h"
#include "battle/PracticeShootView.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "game/GameRandom.h"
#include "screens/PracticeMainPanel.h"
#include "screens/ScrollView3DUtil.h"

namespace host {

namespace {
// How long a one-off aim holds the finger on its part: the gun's fire delay and a bullet's flight fit in it.
constexpr int kAimHoldFrames = 30;
// How long a fight's finger waits for the next bullet before it lets go (a reload takes about a second).
constexpr int kFightHoldFrames = 150;
}  // namespace

void AddBattleVerbs() {
    // The carousel's arrows are 3D sprites hit by a ray from the menu's camera; a script turns it by page.
    PlayScript::AddVerb("battle-page", 1, 1, [](const std::vector<std::string>& a) -> std::string {
        int page = 0;
        if (!WholeNumber(a[0], page)) return BadWhole("battle-page", a[0]);
        auto* menu = engine::FindObjectOfType<screens::PracticeMainPanel>();
        if (!menu || !menu->scrollView3D) return "battle-page " + a[0] + " (no battle menu)";
        if (page < 0 || page >= static_cast<int>(menu->weaponList.size()))
            return "battle-page " + a[0] + " (no such page)";
        menu->scrollView3D->SetIndex(page);
        return "battle-page " + a[0];
    });
    // The rooms of a stage are drawn when it is entered: a seed before the entry makes the draw repeatable.
    PlayScript::AddVerb("battle-seed", 1, 1, [](const std::vector<std::string>& a) -> std::string {
        int seed = 0;
        if (!WholeNumber(a[0], seed)) return BadWhole("battle-seed", a[0]);
        GameRandom::Get().Seed(seed);
        return "battle-seed " + a[0];
    });
    // The battle's monsters walk: the aim puts the finger on where a part of the first one standing is now
    // (its body when none has the part); the script gives the drag its frames.
    PlayScript::AddVerb("battle-aim", 1, 1, [](const std::vector<std::string>& a) -> std::string {
        auto* view = engine::FindObjectOfType<PracticeShootView>();
        int id = 0;
        engine::Vector2 at;
        if (!view || !view->EnemyPoint(a[0], id, at)) return "battle-aim " + a[0] + " (no monster standing)";
        // The finger lands on the part and stays while the gun fires through it.
        engine::Input::TouchDown(0, at);
        for (int i = 0; i < kAimHoldFrames; ++i) engine::Input::TouchMove(0, at);
        engine::Input::TouchUp(0, at);
        return fmt::format("battle-aim {}: monster {} at ({:.0f}, {:.0f})", a[0], id, at.x, at.y);
    });
    // A fight the way a player keeps at it: whenever the gun can fire, the finger on the next part in turn
    // (head, body, a carrier's bomb, a zombie's limbs) of the first monster standing, until the player has
    // walked into ROOMS more rooms ("all": until the match is over) or FRAMES have gone by.
    PlayScript::AddTaskVerb("battle-fight", 2, 2, [](const std::vector<std::string>& a) -> PlayScript::Task {
        static constexpr int kLoadFrames = 1200;
        const bool all = a[0] == "all";
        int rooms = 0, frames = 0;
        const bool roomsRead = all || WholeNumber(a[0], rooms);
        if (!roomsRead || !WholeNumber(a[1], frames)) {
            const std::string said = BadWhole("battle-fight", roomsRead ? a[1] : a[0]);
            return [said]() -> std::optional<std::string> { return said; };
        }
        if (!all) rooms = std::max(1, rooms);
        frames = std::max(1, frames);
        struct Fight {
            int frame = 0, turn = 0, shots = 0, pause = 0, awardTaken = -1;
            // A press held on a part: its frames so far and the view's bullets when it landed (-1: none).
            int held = 0, firedBefore = -1;
            engine::Vector2 at;
            int from = -1;  // the rooms entered when the match view was first seen; its going ends the match
            // Found once and kept while they stay active, not looked up on every frame.
            engine::Ref<PracticeShootView> view;
            engine::Ref<AwardRoomManager> award;
        };
        // The one of a kind that is active now: the kept one while it stays so, else a new find.
        auto active = [](auto& kept) {
            using T = std::remove_pointer_t<decltype(kept.get())>;
            if (!kept || !kept->gameObject().activeInHierarchy()) kept = engine::FindObjectOfType<T>();
            return kept.get();
        };
        auto fight = std::make_shared<Fight>();
        return [=]() -> std::optional<std::string> {
            static constexpr const char* kParts[] = {"head", "body", "bomb", "armL", "legR", "chest"};
            auto* view = active(fight->view);
            const std::string said = fmt::format("battle-fight {} {}: ", a[0], a[1]);
            if (!view) {
                // A finger still held when the match goes is lifted.
                if (fight->firedBefore >= 0) {
                    finger::Up(fight->at);
                    fight->firedBefore = -1;
                }
                if (fight->from >= 0)
                    return said + fmt::format("the match is over after {} presses", fight->shots);
                // A stage loads in a few seconds; a script that never entered one stops waiting soon.
                if (++fight->frame > std::min(frames, kLoadFrames)) return said + "no battle came to fight";
                return std::nullopt;
            }
            if (fight->from < 0) fight->from = view->roomsEntered();
            const bool ending =
                (!all && view->roomsEntered() - fight->from >= rooms) || fight->frame >= frames;
            if (ending && fight->firedBefore >= 0) {
                finger::Up(fight->at);
                fight->firedBefore = -1;
            }
            if (!all && view->roomsEntered() - fight->from >= rooms)
                return said +
                       fmt::format("in room {} after {} presses", view->roomsEntered() + 1, fight->shots);
            if (++fight->frame > frames) return said + fmt::format("gave up after {} presses", fight->shots);
            // A fallen player offered a revive stops fighting: the script takes or leaves the offer.
            if (view->relivePanel && view->relivePanel->activeInHierarchy()) {
                if (fight->firedBefore >= 0) {
                    finger::Up(fight->at);
                    fight->firedBefore = -1;
                }
                return said + fmt::format("down in room {} after {} presses, a revive offered",
                                          view->roomsEntered() + 1, fight->shots);
            }
            // The finger stays on the part until the gun has fired through it (an arm that looses on the
            // release: until it aims, the zoom need not end), then lets go: a finger that moved would turn
            // the aim.
            if (fight->firedBefore >= 0) {
                const Shooter* s = view->MatchShooter();
                const bool drawn = s && s->weaponType() != tarnix::data::Machinegun &&
                                   s->Status() == Shooter::Shoot_Status::Aiming;
                if (view->shotsFired() > fight->firedBefore || drawn || ++fight->held > kFightHoldFrames ||
                    view->mChangingRoom) {
                    finger::Up(fight->at);
                    fight->firedBefore = -1;
                    fight->pause = 1;
                    ++fight->turn;
                } else {
                    finger::Move(fight->at);
                }
                return std::nullopt;
            }
            // The release takes its frame; the shot its own before the gun is free again.
            if (fight->pause > 0) {
                --fight->pause;
                return std::nullopt;
            }
            // The award room's gift is taken with its button once it is offered.
            if (auto* award = active(fight->award);
                award && award->mAwardItemData && award->btn && fight->awardTaken != view->roomsEntered() &&
                award->btn->interactable() && award->btn->isActiveAndEnabled()) {
                fight->awardTaken = view->roomsEntered();
                finger::Press(ObjectPath(award->btn->gameObject()));
                fight->pause = 4;
                return std::nullopt;
            }
            if (!view->ReadyToAim()) return std::nullopt;
            // An arm that looses on the release draws again once the shot camera is done with the last
            // bullet: a finger put down before would aim at where the monster stood a second ago.
            if (const Shooter* s = view->MatchShooter();
                s && s->weaponType() != tarnix::data::Machinegun && s->bulletFlying)
                return std::nullopt;
            int id = 0;
            engine::Vector2 at;
            if (!view->EnemyPoint(kParts[fight->turn % std::size(kParts)], id, at)) {
                ++fight->turn;
                return std::nullopt;
            }
            finger::Down(at);
            fight->at = at;
            fight->held = 0;
            fight->firedBefore = view->shotsFired();
            ++fight->shots;
            return std::nullopt;
        };
    });
}

}  // namespace host
