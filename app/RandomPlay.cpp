#include "RandomPlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "battle/PracticeShootView.h"
#include "config/DataCore.h"
#include "data/PlayerProxy.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/GameRandom.h"
#include "match/BaseShootView.h"
#include "match/ShootView.h"
#include "merge/Draggable.h"

namespace host {

namespace {
// Whether a finger at this point of the screen reaches the object (or a child of it) and nothing in front.
bool OnTop(const engine::GameObject& object, engine::Vector2& at) {
    if (!engine::EventSystem::ScreenPointOf(object, at)) return false;
    auto hits = engine::EventSystem::current().RaycastAll(at);
    return !hits.empty() && hits.front().gameObject &&
           hits.front().gameObject->transform().IsChildOf(object.transform());
}

// Whether a finger could press the widget now: active, enabled, interactable, on the screen and not covered
// there by something in front (an overlay, a pop-up).
bool CanPress(engine::Selectable& widget) {
    engine::Vector2 at;
    return widget.interactable() && widget.isActiveAndEnabled() && OnTop(widget.gameObject(), at);
}

// The quit dialog's ways out end the game or leave a match without its result, which would end what the soak
// plays; the dialog's own script presses them.
bool Leaves(const std::string& path) {
    return path.find("QuitRootPaneNew") != std::string::npos &&
           (path.ends_with("/BtnQuit") || path.ends_with("/BtnHome"));
}

// Whether a finger at this point would land on one of those ways out.
bool LeavesAt(engine::Vector2 at) {
    auto hits = engine::EventSystem::current().RaycastAll(at);
    if (hits.empty() || !hits.front().gameObject) return false;
    for (engine::Transform* t = &hits.front().gameObject->transform(); t; t = t->parent())
        if (Leaves(ObjectPath(t->gameObject()))) return true;
    return false;
}

// The widgets a finger could press now, with their object paths.
std::vector<std::pair<std::string, engine::GameObject*>> Pressable() {
    std::vector<std::pair<std::string, engine::GameObject*>> out;
    for (auto* widget : engine::FindObjectsOfType<engine::Selectable>())
        if (CanPress(*widget)) out.emplace_back(ObjectPath(widget->gameObject()), &widget->gameObject());
    // The engine's object order is stable; sorting by path keeps a seed's run the same across builds.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

// The buttons that lead into a mode, by the end of their object path.
struct Entry {
    std::string_view path;
    RandomPlay::Mode mode;
};
constexpr std::array<Entry, 6> kEntries = {{
    {"GameRootNew(Clone)/BtnLevel", RandomPlay::Mode::Range},
    {"LeveLEnterInfo(Clone)/Card/BtnPlay", RandomPlay::Mode::Range},
    {"CompoundMainPanel(Clone)/BtnStart", RandomPlay::Mode::Battle},
    {"BattleEnter/BtnEnter", RandomPlay::Mode::Battle},
    {"WinButtons/BtnReplay", RandomPlay::Mode::Battle},
    {"CompoundMainPanel(Clone)/BtnBuy", RandomPlay::Mode::Merge},
}};

std::optional<RandomPlay::Mode> EntryOf(const std::string& path) {
    for (const auto& e : kEntries)
        if (path.size() >= e.path.size() &&
            path.compare(path.size() - e.path.size(), e.path.size(), e.path) == 0)
            return e.mode;
    return std::nullopt;
}

// Where the match views' drags start: the finger goes down below the field and is pulled onto the aim.
constexpr engine::Vector2 kAimFrom{540, 600};
}  // namespace

RandomPlay::RandomPlay(std::uint64_t seed, Transcript& transcript) : random_(seed) {
    heard_ = transcript.Watch([this](std::string_view topic, std::string_view text) { Hear(topic, text); });
}

bool RandomPlay::ExpectedError(const std::string& message) {
    // Panels the sample data leaves out.
    static constexpr std::array<std::string_view, 8> expected = {
        "no blueprint for",
        "missing resource",
        // A level fitted for a weapon type the player has none in use of arms the first of that type.
        "so give you a default weapon",
        // The ad provider reports every cancelled rewarded ad (a watchdog, a closed offer) at error level.
        "CancelRewardedAdLoadAndPlay CancelCall",
        // The gun carousel prints the selected gun, and below its strip's offset, at error level.
        "SaveDataCom.Instance.SelectGun=",
        // A range level fitted for a weapon with no match bonus (sniper, bow, crossbow) says so at error
        // level.
        "weapon type error",
        // The bought-weapon scene's built-in placement table has no row for the sample battle line's gun 31.
        "Model data error:weaponId:31::MainPanelBuy",
        // The ad provider traces every pause and resume of the app at error level.
        "IronsrcAdProvider OnApplicationPause 0000",
    };
    if (std::any_of(expected.begin(), expected.end(),
                    [&](std::string_view e) { return message.find(e) != std::string::npos; }))
        return true;
    // The carousel's select button prints the chosen and the highest gun level ("1   2") at error level.
    if (const auto gap = message.find("   "); gap != std::string::npos) {
        int chosen = 0, highest = 0;
        const char* text = message.data();
        auto [a, ea] = std::from_chars(text, text + gap, chosen);
        auto [b, eb] = std::from_chars(text + gap + 3, text + message.size(), highest);
        if (ea == std::errc() && a == text + gap && eb == std::errc() && b == text + message.size())
            return true;
    }
    float offset = 0;
    auto [end, ec] = std::from_chars(message.data(), message.data() + message.size(), offset);
    return !message.empty() && ec == std::errc() && end == message.data() + message.size();
}

std::string RandomPlay::ScreenOf(const std::string& path) {
    static constexpr std::string_view clone = "(Clone)";
    std::size_t end = path.rfind(clone);
    if (end == std::string::npos) return path.substr(0, path.find('/'));
    std::size_t begin = path.rfind('/', end);
    begin = begin == std::string::npos ? 0 : begin + 1;
    return path.substr(begin, end - begin);
}

void RandomPlay::Hear(std::string_view topic, std::string_view text) {
    auto starts = [&](std::string_view s) { return text.substr(0, s.size()) == s; };
    std::lock_guard lock(mutex_);
    if (topic == "exception") {
        findings_.push_back(fmt::format("frame {}: exception: {}", engine::Time::frameCount(), text));
    } else if (topic == "error") {
        if (!ExpectedError(std::string(text)))
            findings_.push_back(fmt::format("frame {}: error: {}", engine::Time::frameCount(), text));
    } else if (topic == "log") {
        // The match reports its start once its field is loaded and its end once it is decided.
        if (starts("match: level ") && text.find(" started: ") != std::string_view::npos) {
            auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
            match_ = proxy && proxy->param().gameType == Zt::Data::GameType::ActualCombat ? Mode::Battle
                                                                                          : Mode::Range;
            matchSince_ = engine::Time::time();
        } else if (starts("match: end ") && match_) {
            bool won = starts("match: end win");
            if (*match_ == Mode::Battle) {
                ++tally_.battlesPlayed;
                tally_.battlesWon += won;
            } else {
                ++tally_.rangePlayed;
                tally_.rangeWon += won;
            }
            match_.reset();
        }
    } else if (topic == "panel") {
        static constexpr std::string_view merged = ": merge";
        if (starts("merge: bought level "))
            ++tally_.mergeBuys;
        else if (starts("merge: drop level ") && text.size() >= merged.size() &&
                 text.substr(text.size() - merged.size()) == merged)
            ++tally_.merges;
    }
}

std::vector<std::string> RandomPlay::findings() const {
    std::lock_guard lock(mutex_);
    return findings_;
}

RandomPlay::Tally RandomPlay::tally() const {
    std::lock_guard lock(mutex_);
    return tally_;
}

int RandomPlay::Played(Mode mode) const {
    std::lock_guard lock(mutex_);
    switch (mode) {
        case Mode::Range:
            return tally_.rangePlayed;
        case Mode::Battle:
            return tally_.battlesPlayed;
        case Mode::Merge:
            // Buying is the way to a merge, not yet the board played.
            return tally_.merges;
    }
    return 0;
}

std::string RandomPlay::Report(std::uint64_t seed, int frames) const {
    Tally t = tally();
    std::string screens;
    for (const auto& s : t.screens) screens += (screens.empty() ? "" : ", ") + s;
    std::string underWay;
    {
        std::lock_guard lock(mutex_);
        // A run that ends inside a match says so: a long one may be a field that cannot be finished.
        if (match_)
            underWay = fmt::format("; a {} under way for {:.0f} s",
                                   *match_ == Mode::Battle ? "battle" : "range level",
                                   engine::Time::time() - matchSince_);
    }
    return fmt::format(
        "soak seed {}: {} frames, {} actions, {} findings; screens reached {}: {}; range levels played {} "
        "(won {}), "
        "battles {} (won {}), merge buys {}, merges {}{}",
        seed, frames, actions_, findings().size(), t.screens.size(), screens, t.rangePlayed, t.rangeWon,
        t.battlesPlayed, t.battlesWon, t.mergeBuys, t.merges, underWay);
}

bool RandomPlay::AnyPressable() {
    // As !Pressable().empty(), with as few hit tests as can be, since they are what a frame of the soak
    // costs: the widget found pressable last time mostly still is.
    if (lastPressable_ && CanPress(*lastPressable_)) return true;
    lastPressable_.reset();
    for (auto* widget : engine::FindObjectsOfType<engine::Selectable>())
        if (CanPress(*widget)) {
            lastPressable_ = widget;
            return true;
        }
    return false;
}

void RandomPlay::Tick(const PlayScript::Reporter& report) {
    if (stuck_) return;
    // Game time stops under a pause; the wall of game seconds is counted unscaled.
    idleSeconds_ = AnyPressable() ? 0 : idleSeconds_ + engine::Time::unscaledDeltaTime();
    if (idleSeconds_ >= kStuckSeconds) {
        stuck_ = true;
        std::string finding = fmt::format("stuck: nothing to press for {:.0f} s in the scene {}",
                                          kStuckSeconds, engine::SceneManager::GetActiveScene().name());
        {
            std::lock_guard lock(mutex_);
            findings_.push_back(finding);
        }
        report(finding);
        return;
    }
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    Act(report);
}

bool RandomPlay::Shoot(const PlayScript::Reporter& report) {
    std::uniform_int_distribution<int> percent(0, 99);
    auto between = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); };
    engine::Vector2 at;
    int settle = 0;                   // frames after the drag before the next action
    int minSteps = 3, maxSteps = 12;  // the drag's frames
    const char* aim = "the field";
    if (auto* battle = engine::FindObjectOfType<PracticeShootView>();
        battle && battle->isActiveAndEnabled()) {
        static constexpr std::array<const char*, 6> parts = {"head", "body", "bomb", "armL", "legR", "chest"};
        int monster = 0;
        const char* part = parts[std::uniform_int_distribution<std::size_t>(0, parts.size() - 1)(random_)];
        if (percent(random_) < 70 && battle->EnemyPoint(part, monster, at))
            aim = "a monster";
        else
            at = {between(60, 1020), between(700, 1150)};
        settle = std::uniform_int_distribution<int>(4, 24)(random_);
        // A battle gun fires only once it is drawn (a rifle's draw takes about 45 frames; a machine gun fires
        // while it is held): the finger stays longer.
        minSteps = 50;
        maxSteps = 70;
    } else if (auto* range = engine::FindObjectOfType<ShootView>(); range && range->isActiveAndEnabled()) {
        if (percent(random_) < 70 && range->TargetPoint(at)) {
            aim = "a target";
            at = {at.x + between(-25, 25), at.y + between(-25, 25)};
        } else {
            at = {between(250, 830), between(900, 1150)};
        }
        // The shot lands and the round moves on before the gun is ready again.
        settle = std::uniform_int_distribution<int>(30, 70)(random_);
    } else {
        return false;
    }
    int steps = std::uniform_int_distribution<int>(minSteps, maxSteps)(random_);
    engine::Input::Drag(kAimFrom, at, steps);
    report(fmt::format("shoot at {} {:.0f} {:.0f} over {} frames", aim, at.x, at.y, steps));
    cooldown_ = steps + settle;
    return true;
}

bool RandomPlay::DragGun(const PlayScript::Reporter& report) {
    struct Gun {
        int level;
        engine::Vector2 at;
    };
    std::vector<Gun> guns;
    for (auto* d : engine::FindObjectsOfType<CompoundInterface::Draggable>()) {
        engine::Vector2 at;
        if (d->isActiveAndEnabled() && OnTop(d->gameObject(), at)) guns.push_back({d->ID, at});
    }
    if (guns.size() < 2) return false;
    std::sort(guns.begin(), guns.end(),
              [](const Gun& a, const Gun& b) { return std::tie(a.at.y, a.at.x) < std::tie(b.at.y, b.at.x); });
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); };
    std::vector<std::pair<std::size_t, std::size_t>> equal;
    for (std::size_t a = 0; a < guns.size(); ++a)
        for (std::size_t b = 0; b < guns.size(); ++b)
            if (a != b && guns[a].level == guns[b].level) equal.emplace_back(a, b);
    std::size_t from = 0, to = 0;
    // Mostly a merge, else any gun onto another (an exchange).
    if (!equal.empty() && std::uniform_int_distribution<int>(0, 99)(random_) < 75) {
        std::tie(from, to) = equal[pick(equal.size())];
    } else {
        from = pick(guns.size());
        to = (from + 1 + pick(guns.size() - 1)) % guns.size();
    }
    int steps = std::uniform_int_distribution<int>(6, 16)(random_);
    engine::Input::Drag(guns[from].at, guns[to].at, steps);
    report(fmt::format("drag the gun of level {} at {:.0f} {:.0f} onto the one of level {} at {:.0f} {:.0f}",
                       guns[from].level, guns[from].at.x, guns[from].at.y, guns[to].level, guns[to].at.x,
                       guns[to].at.y));
    cooldown_ = steps + std::uniform_int_distribution<int>(10, 40)(random_);
    return true;
}

void RandomPlay::Press(const PlayScript::Reporter& report,
                       const std::vector<std::pair<std::string, engine::GameObject*>>& pressable) {
    // A button into a mode played least this run (at first: not played yet) is preferred, one into a mode
    // played more (a result panel's replay) avoided, so a run keeps going round the modes.
    static constexpr double kLeastPlayedWeight = 12, kPlayedMoreWeight = 0.25;
    const int least = std::min({Played(Mode::Range), Played(Mode::Battle), Played(Mode::Merge)});
    std::vector<double> weights;
    for (const auto& [path, g] : pressable) {
        auto mode = EntryOf(path);
        weights.push_back(Leaves(path)             ? 0.0
                          : !mode                  ? 1.0
                          : Played(*mode) == least ? kLeastPlayedWeight
                                                   : kPlayedMoreWeight);
    }
    if (std::all_of(weights.begin(), weights.end(), [](double w) { return w == 0; })) return;
    std::size_t i = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_);
    engine::EventSystem::current().Press(*pressable[i].second);
    report("press " + pressable[i].first);
    cooldown_ = std::uniform_int_distribution<int>(3, 30)(random_);
}

void RandomPlay::Act(const PlayScript::Reporter& report) {
    ++actions_;
    auto pressable = Pressable();
    {
        std::lock_guard lock(mutex_);
        for (const auto& p : pressable) tally_.screens.insert(ScreenOf(p.first));
    }
    std::uniform_int_distribution<int> percent(0, 99);
    // On a match's field a player mostly shoots, on the merge board mostly moves guns.
    if (percent(random_) < 70 && Shoot(report)) return;
    if (percent(random_) < 30 && DragGun(report)) return;
    float width = static_cast<float>(engine::Screen::width());
    float height = static_cast<float>(engine::Screen::height());
    auto point = [&] {
        return engine::Vector2{std::uniform_real_distribution<float>(0, width)(random_),
                               std::uniform_real_distribution<float>(0, height)(random_)};
    };
    int roll = percent(random_);
    if (roll < 60 && !pressable.empty()) {
        Press(report, pressable);
    } else if (roll < 78) {
        auto at = point();
        if (LeavesAt(at)) return;
        engine::Input::Tap(at);
        report(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
        cooldown_ = std::uniform_int_distribution<int>(2, 20)(random_);
    } else if (roll < 97) {
        auto from = point();
        auto to = point();
        if (LeavesAt(from) || LeavesAt(to)) return;
        int steps = std::uniform_int_distribution<int>(4, 30)(random_);
        engine::Input::Drag(from, to, steps);
        report(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f} over {} frames", from.x, from.y, to.x, to.y,
                           steps));
        cooldown_ = steps + 2;
    } else {
        engine::Input::PressKey(engine::KeyCode::Escape);
        report("key Escape");
        cooldown_ = 10;
    }
}

SoakResult RunSoak(std::uint64_t seed, const FrameLoop& loop, Transcript& transcript) {
    RandomPlay play(seed, transcript);
    auto report = [&](const std::string& what) { transcript.Line("soak", what); };
    // The game's draws start from the same seed, so a soak's run replays from it.
    GameRandom::Get().Seed(static_cast<int>(seed & 0x7fffffff));
    int ran = 0;
    for (; ran < loop.frames && !play.stuck() && !engine::Application::isQuitting(); ++ran) {
        play.Tick(report);
        engine::Application::Step(loop.frameSeconds);
        if (!loop.realtime) WaitForWorker();
    }
    SoakResult result{play.findings(), play.Report(seed, ran)};
    report(result.report);
    return result;
}

}  // namespace host
