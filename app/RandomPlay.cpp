#include "RandomPlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/GameRandom.h"

namespace host {

namespace {
// Widgets a finger could press now: active, enabled, interactable, on the screen and not covered there by
// something in front (an overlay, a pop-up).
std::vector<engine::GameObject*> Pressable() {
    std::vector<engine::GameObject*> out;
    for (auto* widget : engine::FindObjectsOfType<engine::Selectable>()) {
        if (!widget->interactable() || !widget->isActiveAndEnabled()) continue;
        engine::Vector2 at;
        if (!engine::EventSystem::ScreenPointOf(widget->gameObject(), at)) continue;
        auto hits = engine::EventSystem::current().RaycastAll(at);
        if (hits.empty() || !hits.front().gameObject ||
            !hits.front().gameObject->transform().IsChildOf(widget->transform()))
            continue;
        out.push_back(&widget->gameObject());
    }
    // The engine's object order is stable; sorting by path keeps a seed's run the same across builds.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return ObjectPath(*a) < ObjectPath(*b); });
    return out;
}
}  // namespace

RandomPlay::RandomPlay(std::uint64_t seed) : random_(seed) {
    log_ = engine::Debug::Redirect([this](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Exception)
            findings_.push_back(
                fmt::format("frame {}: exception: {}", engine::Time::frameCount(), e.message));
        else if (e.type == engine::LogType::Error && !ExpectedError(e.message))
            findings_.push_back(fmt::format("frame {}: error: {}", engine::Time::frameCount(), e.message));
    });
}

bool RandomPlay::ExpectedError(const std::string& message) {
    // Panels the sample data leaves out.
    static constexpr std::array<std::string_view, 5> expected = {
        "no blueprint for",
        "missing resource",
        // A level fitted for a weapon type the player has none in use of arms the first of that type.
        "so give you a default weapon",
        // A first start has no save records yet.
        "exception=SaveFile: no record \"",
        // The ad provider reports every cancelled rewarded ad (a watchdog, a closed offer) at error level.
        "CancelRewardedAdLoadAndPlay CancelCall",
    };
    return std::any_of(expected.begin(), expected.end(),
                       [&](std::string_view e) { return message.find(e) != std::string::npos; });
}

void RandomPlay::Tick(const PlayScript::Reporter& report) {
    if (stuck_) return;
    bool canPress = !Pressable().empty();
    // Game time stops under a pause; the wall of game seconds is counted unscaled.
    idleSeconds_ = canPress ? 0 : idleSeconds_ + engine::Time::unscaledDeltaTime();
    if (idleSeconds_ >= kStuckSeconds) {
        stuck_ = true;
        findings_.push_back(fmt::format("stuck: nothing to press for {:.0f} s in the scene {}", kStuckSeconds,
                                        engine::SceneManager::GetActiveScene().name()));
        report(findings_.back());
        return;
    }
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    Act(report);
}

void RandomPlay::Act(const PlayScript::Reporter& report) {
    ++actions_;
    std::uniform_int_distribution<int> percent(0, 99);
    float width = static_cast<float>(engine::Screen::width());
    float height = static_cast<float>(engine::Screen::height());
    auto point = [&] {
        return engine::Vector2{std::uniform_real_distribution<float>(0, width)(random_),
                               std::uniform_real_distribution<float>(0, height)(random_)};
    };
    int roll = percent(random_);
    auto pressable = Pressable();
    if (roll < 60 && !pressable.empty()) {
        auto* target =
            pressable[std::uniform_int_distribution<std::size_t>(0, pressable.size() - 1)(random_)];
        engine::EventSystem::current().Press(*target);
        report("press " + ObjectPath(*target));
        cooldown_ = std::uniform_int_distribution<int>(3, 30)(random_);
    } else if (roll < 78) {
        auto at = point();
        engine::Input::Tap(at);
        report(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
        cooldown_ = std::uniform_int_distribution<int>(2, 20)(random_);
    } else if (roll < 97) {
        auto from = point();
        auto to = point();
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

std::vector<std::string> RunSoak(std::uint64_t seed, const FrameLoop& loop,
                                 const PlayScript::Reporter& report) {
    RandomPlay play(seed);
    // The game's draws start from the same seed, so a soak's run replays from it.
    GameRandom::Get().Seed(static_cast<int>(seed & 0x7fffffff));
    int ran = 0;
    for (; ran < loop.frames && !play.stuck() && !engine::Application::isQuitting(); ++ran) {
        play.Tick(report);
        engine::Application::Step(loop.frameSeconds);
    }
    report(fmt::format("random play from seed {}: {} frames, {} actions, {} findings", seed, ran,
                       play.actions(), play.findings().size()));
    return play.findings();
}

}  // namespace host
