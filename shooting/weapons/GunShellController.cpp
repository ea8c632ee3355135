/*
 * Throws spent shells out of a gun. SpawnFromWeapon takes a shell from the pool, places it at the
 * outlet with a random rotation and passes a random force to its Configure. Configure resets the
 * rigid body, pushes and spins it, then schedules its return to the pool and may play the casing
 * sound. Random draws made on the way run inside a ShellDraws scope, which keeps them out of the
 * game's own sequence.
 */
#include "shooting/weapons/GunShellController.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "frame/ObjectPools.h"
#include "frame/sound/SoundController.h"
#include "shooting/ShootingHooks.h"

using engine::Vector3;

namespace {

// Shell cases are looks only. Their draws come from a sequence of their own, so a gun that throws shells
// leaves the game's sequence (a battle's drops, hits and dodges from its seed) where it was.
class ShellDraws {
  public:
    // A throw configures its shell inside its own draws: only the outermost one swaps the sequences.
    ShellDraws() : outer_(depth_++ == 0) {
        if (!outer_) return;
        game_ = engine::Random::state();
        engine::Random::setState(own());
    }
    ~ShellDraws() {
        --depth_;
        if (!outer_) return;
        // The advanced shell state is saved before the game's state is put back; in the other
        // order the shell sequence would be overwritten with the game's.
        own() = engine::Random::state();
        engine::Random::setState(game_);
    }
    ShellDraws(const ShellDraws&) = delete;
    ShellDraws& operator=(const ShellDraws&) = delete;

  private:
    static engine::Random::State& own() {
        static engine::Random::State state = [] {
            const engine::Random::State game = engine::Random::state();
            // Seeding replaces the global state, so the game's state is saved before it and
            // restored after it. This runs once, on first use, and later throws continue the
            // sequence.
            engine::Random::InitState(45);
            const engine::Random::State first = engine::Random::state();
            engine::Random::setState(game);
            return first;
        }();
        return state;
    }
    static inline int depth_ = 0;
    bool outer_;
    engine::Random::State game_{};
};

}  // namespace

void GunShellController::SpawnFromWeapon(engine::Transform* shellOuter, const engine::Blueprint* shellObj,
                                         bool isDisorderly) {
    if (!shellObj || !shellOuter) return;
    engine::GameObject* shell = tarnix::ObjectPools::GetObject(shellObj);
    if (!shell) return;
    // Opened before the first draw and alive until the function returns, so the scope inside
    // Configure is a nested one and swaps nothing.
    const ShellDraws draws;
    shell->transform().setRotation(engine::Random::rotation());
    shell->transform().setPosition(shellOuter->position());
    // The force varies by a quarter either way: a shelloutForce of 100 gives 75 to 125.
    float f = engine::Random::Range(0.75f * shelloutForce, 1.25f * shelloutForce);
    // A disorderly throw uses fixed axes with a random sideways part, while a normal one follows
    // the direction of the outlet.
    Vector3 force =
        isDisorderly ? Vector3(f, 0, engine::Random::Range(-5.0f, 35.0f)) : shellOuter->forward() * f;
    if (auto* c = shell->GetComponent<GunShellController>()) c->Configure(force / 45.0f);
}

void GunShellController::Awake() {
    shellTrans = &transform();
}

// A pooled shell may still carry the pose and motion of its last throw, so everything is set again
// here.
void GunShellController::Configure(Vector3 outForce) {
    if (!shellRigi) return;
    const ShellDraws draws;
    shellRigi->transform().setLocalPosition(Vector3::zero());
    shellRigi->transform().setLocalRotation(engine::Quaternion::identity());
    shellRigi->setUseGravity(true);
    // The body must be non-kinematic before the impulse, since kinematic bodies do not respond to
    // forces.
    shellRigi->setIsKinematic(false);
    shellRigi->AddForce(outForce, engine::ForceMode::Impulse);
    shellRigi->setMaxAngularVelocity(engine::Random::Range(26.0f, 38.0f));
    shellRigi->setAngularVelocity(Vector3(0, 2.5f, 0));
    shellRigi->setVelocity(Vector3(0, 2.5f, 0));
    shellRigi->setConstraints(engine::RigidbodyConstraints::None);
    AddTorque(engine::Random::Range(-0.25f, 0.4f));
    RemoveShell();
}

void GunShellController::AddTorque(float value) {
    if (!shellRigi) return;
    const ShellDraws draws;
    Vector3 euler = engine::Random::rotation().eulerAngles();
    // The sign is drawn at random, so shells spin either way: an angle of 90 with value 0.2 gives
    // 18 or -18.
    shellRigi->AddRelativeTorque(euler * (engine::Random::value() > 0.5f ? value : -value));
}

void GunShellController::RemoveShell() {
    // The return is scheduled before the sound checks, because their early exits would otherwise
    // leave the shell out of the pool.
    Invoke([this] { ReturnObjToPool(); }, 0.5f);
    if (!SoundController::IsSoundOn()) return;
    const auto& hooks = ShootingHooks::Get();
    // One casing sound at a time is enough when many shells fall. Both hooks are optional and are
    // tested before being called.
    if (hooks.casingPlaying && hooks.casingPlaying()) return;
    if (hooks.playCasing) hooks.playCasing(0.2f);
}

void GunShellController::ReturnObjToPool() {
    tarnix::ObjectPools::Destroy(&gameObject());
}

ENGINE_COMPONENT_TYPES(GunShellController) {
    engine::ComponentTypes::Define<GunShellController>("GunShellController")
        .Base<engine::Component>()
        .Field("lifetime", &GunShellController::lifetime)
        .Field("shellRigi", &GunShellController::shellRigi);
}
