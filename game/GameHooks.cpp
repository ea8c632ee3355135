/*
 * Holds the process's one hook set and hands out its parts. Each part's Get forwards to
 * GameHooks::Get, so they all see a set as soon as it is assigned there. GameRandom's defaults
 * call the engine's generator, and an engine reset at the Game stage restores the defaults unless
 * Installed is true.
 */
#include "game/GameHooks.h"

#include "engine/Application.h"
#include "engine/Random.h"

// Returned by reference to be assigned over; the object stays in place, so references to its parts
// remain valid but read the new hooks.
GameHooks& GameHooks::Get() {
    static GameHooks installed;
    return installed;
}

bool& GameHooks::Installed() {
    static bool installed = false;
    return installed;
}

std::vector<std::string> GameHooks::Unfilled() const {
    std::vector<std::string> out;
    shooting.Unfilled(out);
    targets.Unfilled(out);
    screens.Unfilled(out);
    match.Unfilled(out);
    battle.Unfilled(out);
    merge.Unfilled(out);
    economy.Unfilled(out);
    services.Unfilled(out);
    return out;
}

ShootingHooks& ShootingHooks::Get() {
    return GameHooks::Get().shooting;
}
TargetHooks& TargetHooks::Get() {
    return GameHooks::Get().targets;
}
ScreenHooks& ScreenHooks::Get() {
    return GameHooks::Get().screens;
}
MatchHooks& MatchHooks::Get() {
    return GameHooks::Get().match;
}
BattleHooks& BattleHooks::Get() {
    return GameHooks::Get().battle;
}
MergeHooks& MergeHooks::Get() {
    return GameHooks::Get().merge;
}
EconomyHooks& EconomyHooks::Get() {
    return GameHooks::Get().economy;
}
ServiceHooks& ServiceHooks::Get() {
    return GameHooks::Get().services;
}
GameRandom& GameRandom::Get() {
    return GameHooks::Get().random;
}

GameRandom::GameRandom()
    : whole([](int a, int b) { return engine::Random::Range(a, b); }),
      real([](float a, float b) { return engine::Random::Range(a, b); }),
      seed([](int s) { engine::Random::InitState(s); }) {}

// An emptied whole, real or seed makes its call throw std::bad_function_call; Unfilled does not
// check random.
int GameRandom::Range(int minInclusive, int maxExclusive) const {
    return whole(minInclusive, maxExclusive);
}
float GameRandom::Range(float minInclusive, float maxInclusive) const {
    return real(minInclusive, maxInclusive);
}
// Goes through real, so a scripted source decides this too.
float GameRandom::value() const {
    return real(0.0f, 1.0f);
}
void GameRandom::Seed(int s) const {
    seed(s);
}
engine::Quaternion GameRandom::rotation() const {
    return engine::Random::rotation();
}
engine::Vector3 GameRandom::insideUnitSphere() const {
    return engine::Random::insideUnitSphere();
}
engine::Vector3 GameRandom::onUnitSphere() const {
    return engine::Random::onUnitSphere();
}
engine::Vector2 GameRandom::insideUnitCircle() const {
    return engine::Random::insideUnitCircle();
}

namespace {
// Unit tests set single hooks without a host: each test starts from the defaults again.
[[maybe_unused]] const bool resetRegistered = [] {
    // Registered during static initialisation; the set is looked up when the reset runs, not here.
    engine::Application::OnReset(engine::ResetStage::Game, [] {
        if (!GameHooks::Installed()) GameHooks::Get() = GameHooks{};
    });
    return true;
}();
}  // namespace
