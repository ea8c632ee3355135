// The plain singleton: one object of T, made on first use from any thread, dropped by the engine's reset.
#pragma once

#include <atomic>
#include <mutex>

#include "engine/Application.h"

namespace frame {

// The stage of the engine's reset that drops T's singleton; T may name it as
// `static constexpr engine::ResetStage resetStage`. The frame's own stage otherwise.
template <class T>
constexpr engine::ResetStage ResetStageOf() {
    if constexpr (requires { T::resetStage; })
        return T::resetStage;
    else
        return engine::ResetStage::Frame;
}

// Registers `reset` with the engine's reset the first time it is called for Kind; later calls do nothing.
template <class Kind>
void ResetWithEngine(engine::ResetStage stage, void (*reset)()) {
    static std::once_flag once;
    std::call_once(once, [&] { engine::Application::OnReset(stage, reset); });
}

}  // namespace frame

// T may keep its constructor private and befriend Singleton<T>.
template <class T>
class Singleton {
  public:
    static T* Instance() {
        T* p = _instance.load(std::memory_order_acquire);
        if (p) return p;
        frame::ResetWithEngine<Singleton<T>>(frame::ResetStageOf<T>(), &Drop);
        std::lock_guard<std::mutex> lock(creationLock());
        p = _instance.load(std::memory_order_acquire);
        if (p) return p;
        // A constructor that throws leaves nothing stored; the next use tries again.
        p = new T();
        _instance.store(p, std::memory_order_release);
        return p;
    }

    // The object when one was made, without making one.
    static T* Existing() { return _instance.load(std::memory_order_acquire); }

    // Deletes the object; the next use makes a new one. The engine's reset calls it, when no other thread
    // uses the object any more.
    static void Drop() {
        std::lock_guard<std::mutex> lock(creationLock());
        delete _instance.exchange(nullptr, std::memory_order_acq_rel);
    }

  private:
    static std::mutex& creationLock() {
        static std::mutex m;
        return m;
    }
    inline static std::atomic<T*> _instance{nullptr};
};
