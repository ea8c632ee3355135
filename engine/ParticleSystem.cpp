/*
 * Keeps a particle system's play state, clock and particle list, and registers its settings as
 * named properties. Play, Stop, Pause and Clear change that state on one system or, through
 * ForTree, on a tree of them. Update advances the particles and the clock and hands Emit the whole
 * particles that the rate has built up. playing_ and paused_ are never both true; both false means
 * stopped.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"

namespace engine {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

std::vector<ParticleSystem*> ParticleSystem::FindAll(const GameObject& root, bool includeInactive) {
    return root.GetComponentsInChildren<ParticleSystem>(includeInactive);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        // Resuming from a pause keeps the clock and the emission carry; any other Play restarts
        // both. Live particles stay in either case.
        if (!ps.paused_) {
            ps.time_ = 0.0f;
            ps.emitCarry_ = 0.0f;
        }
        ps.playing_ = true;
        ps.paused_ = false;
        ++ps.playCount_;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& ps) {
        ps.playing_ = false;
        // Dropping the pause as well makes the next Play a restart, not a resume.
        ps.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
        ++ps.stopCount_;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        // Only a playing system can be paused, so a stopped one stays stopped and its next Play
        // starts from zero.
        if (!ps.playing_) return;
        ps.playing_ = false;
        ps.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        ps.time_ = 0.0f;
        ps.particles_.clear();
    });
}

bool ParticleSystem::isEmitting() const {
    if (!playing_ || !emission_.enabled) return false;
    // The delay counts towards the end: with a delay of 1 and a duration of 5, a system that
    // doesn't loop reports true until its clock reaches 6.
    return main_.loop || time_ < main_.startDelay + main_.duration;
}

void ParticleSystem::Emit(int count) {
    Vector3 pos = transform().position();
    Vector3 vel = transform().forward() * main_.startSpeed;
    // Emission ends quietly at maxParticles, and a count of zero or less adds nothing. The play
    // state isn't checked, so a stopped system can emit too.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main_.maxParticles; ++i)
        particles_.push_back({pos, vel, main_.startLifetime, main_.startLifetime, main_.startSize});
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    // Copies no more than the caller's span holds; entries beyond the returned number are left
    // untouched.
    std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> in, int count) {
    // A negative count takes the whole span.
    std::size_t n = count < 0 ? in.size() : std::min(in.size(), static_cast<std::size_t>(count));
    // A negative maxParticles is raised to 0 first, as the cast would turn it into a huge limit.
    n = std::min(n, static_cast<std::size_t>(std::max(0, main_.maxParticles)));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::Start() {
    // The play count keeps a system that was played and stopped before Start from being started
    // again.
    if (main_.playOnAwake && !playing_ && playCount_ == 0) Play(false);
}

void ParticleSystem::Update() {
    if (paused_) return;
    const float dt = Time::deltaTime() * main_.simulationSpeed;
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.position += p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    // Expired particles go before new ones are emitted, which frees room under maxParticles; new
    // particles first age on the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    // A stopped system gets this far, so its remaining particles still move and die, but its clock
    // stands still.
    if (!playing_) return;
    const float before = time_;
    time_ += dt;
    const float start = main_.startDelay, end = main_.startDelay + main_.duration;
    if (emission_.enabled && emission_.rateOverTime > 0) {
        // Emission time this step: after the delay, and within the duration unless looping.
        float from = std::max(before, start), to = main_.loop ? time_ : std::min(time_, end);
        if (to > from) {
            // The fraction is carried over: at rate 10 and steps of 0.016 each step adds 0.16, so
            // the seventh reaches 1.12, emits one and keeps 0.12.
            emitCarry_ += (to - from) * emission_.rateOverTime;
            // A little slack so that rate x time landing just under a whole number still emits it.
            int n = static_cast<int>(emitCarry_ + 1e-4f);
            // All of n is taken off, even if Emit hits the limit: particles refused there are not
            // made up later.
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
    }
    // A system that does not loop stops once its duration has passed and its last particle has died.
    if (!main_.loop && time_ >= end && particles_.empty()) playing_ = false;
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(ParticleSystem) {
    using namespace engine;
    using P = ParticleSystem;
    // Turns a pointer to a MainModule member into a getter and setter pair; decay_t strips the
    // reference so that the setter takes a plain value.
    auto main = [](auto member) {
        return std::pair{
            [member](const P& p) { return p.main().*member; },
            [member](P& p, std::decay_t<decltype(P::MainModule{}.*member)> v) { p.main().*member = v; }};
    };
    auto defineMain = [&](TypeBuilder<P>& t, const char* name, auto member) {
        auto [get, set] = main(member);
        t.Prop(std::string("main.") + name, get, set);
    };
    TypeBuilder<P> t = ComponentTypes::Define<P>("ParticleSystem");
    t.Base<Component>();
    defineMain(t, "duration", &P::MainModule::duration);
    defineMain(t, "loop", &P::MainModule::loop);
    defineMain(t, "playOnAwake", &P::MainModule::playOnAwake);
    defineMain(t, "startDelay", &P::MainModule::startDelay);
    defineMain(t, "startLifetime", &P::MainModule::startLifetime);
    defineMain(t, "startSpeed", &P::MainModule::startSpeed);
    defineMain(t, "startSize", &P::MainModule::startSize);
    defineMain(t, "simulationSpeed", &P::MainModule::simulationSpeed);
    defineMain(t, "maxParticles", &P::MainModule::maxParticles);
    // The emission settings are spelled out because the helper above only reaches into main().
    t.Prop(
        "emission.enabled", [](const P& p) { return p.emission().enabled; },
        [](P& p, bool v) { p.emission().enabled = v; });
    t.Prop(
        "emission.rateOverTime", [](const P& p) { return p.emission().rateOverTime; },
        [](P& p, float v) { p.emission().rateOverTime = v; });
}
