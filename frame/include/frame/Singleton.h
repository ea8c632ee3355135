// The plain singleton: one object of T for the whole run, made on first use from any thread.
#pragma once

#include <atomic>
#include <mutex>

// T may keep its constructor private and befriend Singleton<T>.
template <class T>
class Singleton {
  public:
    static T* Instance() {
        T* p = _instance.load(std::memory_order_acquire);
        if (p) return p;
        std::lock_guard<std::mutex> lock(creationLock());
        p = _instance.load(std::memory_order_acquire);
        if (p) return p;
        // A constructor that throws leaves nothing stored; the next use tries again.
        p = new T();
        _instance.store(p, std::memory_order_release);
        return p;
    }

  private:
    static std::mutex& creationLock() {
        static std::mutex m;
        return m;
    }
    // Never cleared: the object lives to the end of the process.
    inline static std::atomic<T*> _instance{nullptr};
};
