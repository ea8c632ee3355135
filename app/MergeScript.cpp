#include "MergeScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "PlayScript.h"
#include "data/SaveDataCom.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "merge/Draggable.h"
#include "merge/SpacesManager.h"

namespace host {

namespace {
std::string Balances() {
    SaveDataCom& s = SaveDataCom::Instance();
    const auto& drops = s.ParachuteRewards();
    int guns = 0;
    for (int32_t space : s.SpaceUseList().value_or(std::vector<int32_t>{})) guns += space >= 0;
    return fmt::format(
        "merge balances coins={:.2f} diamonds={} max-gun={} income={} speed={} air-drop-guns={} guns={}",
        s.CoinsNum(), s.DiamondNum(), s.MaxGunLevel(), s.income(), s.speed(), drops ? drops->size() : 0,
        guns);
}

// "name=value": diamonds, max-gun (the highest gun level reached), merges (today's merges).
std::string SetMerge(const std::vector<std::string>& args) {
    // Every pair is checked before any is set, so a bad one leaves the board as it was.
    std::vector<std::pair<std::string, int>> pairs;
    for (const std::string& a : args) {
        const auto eq = a.find('=');
        if (eq == std::string::npos) return "dev-merge: '" + a + "' is not name=value";
        const std::string name = a.substr(0, eq);
        if (name != "diamonds" && name != "max-gun" && name != "merges")
            return "dev-merge: unknown name '" + name + "'";
        int value = 0;
        if (!WholeNumber(a.substr(eq + 1), value)) return BadWhole("dev-merge", a);
        if (name == "max-gun" && (value < 1 || value > 43))
            return "dev-merge: max-gun " + std::to_string(value) + " is not 1 to 43";
        if (value < 0) return "dev-merge: " + name + " " + std::to_string(value) + " is below none";
        pairs.emplace_back(name, value);
    }
    SaveDataCom& s = SaveDataCom::Instance();
    std::string done = "dev-merge";
    SaveDataCom::Batch batch;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& [name, value] = pairs[i];
        if (name == "diamonds") {
            s.SetDiamondNum(value);
        } else if (name == "max-gun") {
            s.SetMaxGunLevel(value);
        } else {
            s.SetMergeTimes(value);
        }
        done += " " + args[i];
    }
    return done;
}

// Whether a finger at the object's screen point reaches it (or a child) and nothing in front of it.
bool OnTop(const engine::GameObject& object, engine::Vector2& at) {
    if (!engine::EventSystem::ScreenPointOf(object, at)) return false;
    auto hits = engine::EventSystem::current().RaycastAll(at);
    return !hits.empty() && hits.front().gameObject &&
           hits.front().gameObject->transform().IsChildOf(object.transform());
}

bool CanPress(const engine::Selectable* widget) {
    engine::Vector2 at;
    return widget && widget->interactable() && widget->isActiveAndEnabled() &&
           OnTop(widget->gameObject(), at);
}

bool CanPress(const std::string& path) {
    engine::GameObject* g = engine::GameObject::Find(path);
    return g && CanPress(g->GetComponent<engine::Selectable>());
}

// The pop-ups a climb meets besides the new level's, each closed the way that keeps the board's own course:
// the level-up offer left for the bought gun, the rating prompt refused.
constexpr std::array<const char*, 2> kClimbPopUps = {
    "PopUpWindows/LevelUpPanel(Clone)/BtnClose",
    "PopUpWindows/EvaluationPanel(Clone)/BtnRefuse",
};
constexpr const char* kUnlockGet = "PopUpWindows/UnlockPanel(Clone)/BtnGet";
constexpr const char* kUnlockClose = "PopUpWindows/UnlockPanel(Clone)/BtnClose";

// Frames a climb's finger waits after each act: a press lands, a drag's drop lands and a merge's new gun
// settles on its space, the pop-up's close takes its animation.
constexpr int kAfterBuy = 4;
constexpr int kDragFrames = 12;
constexpr int kAfterMerge = 30;
constexpr int kAfterPopUp = 10;
// Frames a short purse waits for the board's income before the buy is tried again.
constexpr int kEarnFrames = 60;

// The board played as a player climbs it: while a pop-up is up, its button; else the two lowest equal guns
// merged by a drag between their spaces; else, with a space free and the price at hand, the buy button.
// Ends once the highest gun reaches LEVEL and no pop-up is left, or after FRAMES. A new level up to ARM (all,
// without it) is taken into use on its panel, a later one's panel closed: the gun in use stays the one the
// player fights best with.
PlayScript::Task Climb(const std::vector<std::string>& a) {
    int level = 0, frames = 0, arm = CompoundInterface::Draggable::MaxIndex + 1;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!WholeNumber(a[i], i == 0 ? level : i == 1 ? frames : arm)) {
            const std::string said = BadWhole("merge-climb", a[i]);
            return [said]() -> std::optional<std::string> { return said; };
        }
    struct State {
        int frame = 0, wait = 0, buys = 0, merges = 0, popUps = 0, idle = 0;
    };
    auto st = std::make_shared<State>();
    std::string said = "merge-climb";
    for (const std::string& w : a) said += " " + w;
    said += ": ";
    return [=]() -> std::optional<std::string> {
        SaveDataCom& s = SaveDataCom::Instance();
        auto tally = [&] {
            return fmt::format("{} buys, {} merges, {} pop-ups closed, highest gun {}", st->buys, st->merges,
                               st->popUps, s.MaxGunLevel());
        };
        if (++st->frame > frames) return said + "gave up after " + tally();
        if (st->wait > 0) {
            --st->wait;
            return std::nullopt;
        }
        const std::array<const char*, 3> popUps = {s.MaxGunLevel() <= arm ? kUnlockGet : kUnlockClose,
                                                   kClimbPopUps[0], kClimbPopUps[1]};
        for (const char* path : popUps)
            if (CanPress(path)) {
                finger::Press(path);
                ++st->popUps;
                st->wait = kAfterPopUp;
                return std::nullopt;
            }
        if (s.MaxGunLevel() >= level) return said + "reached after " + tally();
        auto* ui = engine::FindObjectOfType<CompoundInterface::ComposeUIManager>();
        if (!ui || !ui->isActiveAndEnabled()) {
            if (++st->idle > 600) return said + "no board to play; " + tally();
            return std::nullopt;
        }
        // The guns a finger can pick up now, by level; within a level in the board's order.
        std::map<int, std::vector<engine::Vector2>> guns;
        std::size_t count = 0;
        for (auto* d : engine::FindObjectsOfType<CompoundInterface::Draggable>()) {
            engine::Vector2 at;
            if (!d->isActiveAndEnabled()) continue;
            ++count;
            if (d->ID < CompoundInterface::Draggable::MaxIndex && OnTop(d->gameObject(), at))
                guns[d->ID].push_back(at);
        }
        for (auto& [id, points] : guns) {
            if (points.size() < 2) continue;
            std::sort(points.begin(), points.end(), [](engine::Vector2 p, engine::Vector2 q) {
                return std::tie(p.y, p.x) < std::tie(q.y, q.x);
            });
            finger::Drag(points[1], points[0], kDragFrames);
            ++st->merges;
            st->idle = 0;
            st->wait = kDragFrames + kAfterMerge;
            return std::nullopt;
        }
        ComposeGameController* c = ComposeGameController::Instance_noneCreate();
        const bool room = c && c->spacesManager && !c->spacesManager->GetUnoccupied().empty();
        if (room && ui->buyAffordable && CanPress(ui->btnBuy.get())) {
            finger::Press(ObjectPath(ui->btnBuy->gameObject()));
            ++st->buys;
            st->idle = 0;
            st->wait = kAfterBuy;
            return std::nullopt;
        }
        // Nothing to do but let the board earn (or a box open, a gun settle).
        if ((st->idle += kEarnFrames) > 60 * 60 * 10)
            return fmt::format("{}stuck with {} guns on the board; {}", said, count, tally());
        st->wait = kEarnFrames;
        return std::nullopt;
    };
}
// Where the lowest gun a finger can pick up now stands; nothing with no gun on the board.
std::optional<engine::Vector2> LowestGun() {
    std::optional<engine::Vector2> lowest;
    int level = CompoundInterface::Draggable::MaxIndex;
    for (auto* d : engine::FindObjectsOfType<CompoundInterface::Draggable>()) {
        engine::Vector2 at;
        if (d->isActiveAndEnabled() && d->ID < level && OnTop(d->gameObject(), at)) {
            level = d->ID;
            lowest = at;
        }
    }
    return lowest;
}

// The free level-up offer met as a player meets it: round after round the first space's box tapped open, its
// gun sold by a drag onto the sell place and a new one bought there, until the offer comes; each offer takes
// the next of BUTTONS ("BtnClose,BtnGet,BtnFree") on its panel. Ends once every button was pressed, or after
// FRAMES.
PlayScript::Task Offers(const std::vector<std::string>& a) {
    int frames = 0;
    if (!WholeNumber(a[1], frames)) {
        const std::string said = BadWhole("merge-offers", a[1]);
        return [said]() -> std::optional<std::string> { return said; };
    }
    std::vector<std::string> buttons;
    for (std::size_t from = 0; from <= a[0].size();) {
        const std::size_t comma = std::min(a[0].find(',', from), a[0].size());
        if (comma > from) buttons.push_back(a[0].substr(from, comma - from));
        from = comma + 1;
    }
    struct State {
        int frame = 0, wait = 0, step = 0, rounds = 0;
        std::size_t pressed = 0;
    };
    auto st = std::make_shared<State>();
    const std::string said = "merge-offers " + a[0] + " " + a[1] + ": ";
    static constexpr engine::Vector2 kFirstSpace{240, 1260}, kSellPlace{160, 360};
    static constexpr const char* kPanel = "PopUpWindows/LevelUpPanel(Clone)/";
    return [=]() -> std::optional<std::string> {
        if (++st->frame > frames)
            return said + fmt::format("gave up after {} rounds, {} offers taken", st->rounds, st->pressed);
        if (st->wait > 0) {
            --st->wait;
            return std::nullopt;
        }
        if (st->pressed < buttons.size() && CanPress(kPanel + buttons[st->pressed])) {
            finger::Press(kPanel + buttons[st->pressed]);
            ++st->pressed;
            st->wait = 5;
            st->step = 0;
            return std::nullopt;
        }
        if (st->pressed == buttons.size())
            return said + fmt::format("{} offers taken in {} rounds", st->pressed, st->rounds);
        switch (st->step) {
            case 0:
                finger::Tap(kFirstSpace);
                st->wait = 5;
                break;
            case 1:
                finger::Drag(kFirstSpace, kSellPlace, kDragFrames);
                st->wait = kDragFrames + 10;
                break;
            default:
                if (auto* ui = engine::FindObjectOfType<CompoundInterface::ComposeUIManager>();
                    ui && CanPress(ui->btnBuy.get())) {
                    if (ui->buyAffordable) {
                        finger::Press(ObjectPath(ui->btnBuy->gameObject()));
                    } else if (auto lowest = LowestGun()) {
                        // Short of coins: the lowest gun on the board goes to the sell place too.
                        finger::Drag(*lowest, kSellPlace, kDragFrames);
                        st->wait = kDragFrames + 10;
                        return std::nullopt;
                    }
                }
                ++st->rounds;
                st->wait = 10;
                break;
        }
        st->step = (st->step + 1) % 3;
        return std::nullopt;
    };
}
}  // namespace

void AddMergeVerbs() {
    PlayScript::AddVerb("dev-merge", 1, 8, SetMerge);
    PlayScript::AddTaskVerb("merge-climb", 2, 3, Climb);
    PlayScript::AddTaskVerb("merge-offers", 2, 2, Offers);
    PlayScript::AddVerb("merge-balances", 0, 0, [](const std::vector<std::string>&) { return Balances(); });
}

}  // namespace host
