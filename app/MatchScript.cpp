#include "MatchScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "PlayScript.h"
#include "config/DataCore.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/Player.h"
#include "data/PlayerProxy.h"
#include "economy/PhysicalContrl.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "match/BaseShootView.h"
#include "match/RecMediator.h"
#include "match/RecView.h"
#include "match/ShootView.h"
#include "match/WatchMatchImporter.h"

namespace host {

void AddMatchVerbs() {
    PlayScript::AddVerb("progress", 0, 0, [](const std::vector<std::string>&) {
        auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
        return fmt::format("progress stamina={} stored-stamina={} practice-passed={}",
                           PhysicalContrl::physicalVaule, tarnix::Player::instance().hp(),
                           proxy ? proxy->maxLevelPractice() : 0);
    });
    PlayScript::AddVerb("records", 0, 0, [](const std::vector<std::string>&) {
        auto list = Zt::Record::WatchMatchImporter::List(RecordFolder());
        std::string names;
        for (const auto& r : list) names += " " + r.shownName();
        return fmt::format("records {}{}", list.size(), names);
    });
    // The replay screen is reached from the developer tools; a script goes there directly.
    PlayScript::AddVerb("replays", 0, 0, [](const std::vector<std::string>&) {
        auto* loader = Zt::Loader::ResLoaderMgr::Instance();
        if (!loader) return std::string("replays: no resource loader");
        loader->LoadSceneAsync("Rec", 4, {}, {});
        return std::string("replays: the Rec screen");
    });
    // A range match the way a player keeps at it: whenever the bow or gun is ready, a drag to the first
    // target of the round still standing, until the match is over or FRAMES have gone by. Any level the card
    // offers plays.
    PlayScript::AddTaskVerb("range-fight", 1, 1, [](const std::vector<std::string>& a) -> PlayScript::Task {
        static constexpr int kLoadFrames = 1200, kDragFrames = 10, kIdleFrames = 60;
        int frames = 0;
        if (!WholeNumber(a[0], frames)) {
            const std::string said = BadWhole("range-fight", a[0]);
            return [said]() -> std::optional<std::string> { return said; };
        }
        frames = std::max(1, frames);
        struct Fight {
            int frame = 0, shots = 0, pause = 0, idle = 0, tries = 0;
            engine::Vector2 last;
            bool seen = false;
        };
        auto fight = std::make_shared<Fight>();
        return [=]() -> std::optional<std::string> {
            auto* view = engine::FindObjectOfType<ShootView>();
            const std::string said = "range-fight " + a[0] + ": ";
            if (!view || view->over()) {
                if (fight->seen) return said + fmt::format("the match is over after {} drags", fight->shots);
                // A level loads in a few seconds; a script that never started one stops waiting soon.
                if (++fight->frame > std::min(frames, kLoadFrames)) return said + "no match came to fight";
                return std::nullopt;
            }
            fight->seen = true;
            if (++fight->frame > frames) return said + fmt::format("gave up after {} drags", fight->shots);
            if (fight->pause > 0) {
                --fight->pause;
                return std::nullopt;
            }
            if (!view->readyToAim()) return std::nullopt;
            // A round whose targets never show (they exist by round) goes on after a shot where they would
            // be.
            engine::Vector2 at;
            if (!view->TargetPoint(at) && (++fight->idle < kIdleFrames || !view->TargetPoint(at, false)))
                return std::nullopt;
            fight->idle = 0;
            // Shots that keep missing the same target walk down and back up from its centre, as a player
            // tries another part of it.
            const bool again =
                fight->shots > 0 && std::abs(at.x - fight->last.x) < 4 && std::abs(at.y - fight->last.y) < 4;
            fight->tries = again ? fight->tries + 1 : 0;
            fight->last = at;
            static constexpr float kWalk[] = {0, -20, -40, -60, 20};
            at.y += kWalk[fight->tries % static_cast<int>(std::size(kWalk))];
            finger::Drag({540, 600}, at, kDragFrames);
            ++fight->shots;
            fight->pause = kDragFrames + 2;
            return std::nullopt;
        };
    });
}

}  // namespace host
