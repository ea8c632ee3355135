// A job queue served by one thread of its own. Items are taken first in, first out; a default-made
// (empty) item is the stop marker and is never passed to the callback.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace Zt::Util {

enum class QueuePoolState { Working = 1, Eagering = 2 };

template <class T>
class QueuePool {
  public:
    explicit QueuePool(std::function<void(T)> callback) : worker(std::move(callback)) {
        WorkThread = std::thread([this] { Run(); });
    }

    // A pool going away stops its thread first, so no joinable thread is ever left behind.
    ~QueuePool() {
        QuitQueuePool();
        if (WorkThread.joinable()) {
            if (WorkThread.get_id() == std::this_thread::get_id())
                WorkThread.detach();
            else
                WorkThread.join();
        }
    }

    QueuePool(const QueuePool&) = delete;
    QueuePool& operator=(const QueuePool&) = delete;

    QueuePoolState State() const { return _state.load(std::memory_order_acquire); }

    void Enqueue(T item) {
        std::lock_guard<std::mutex> lock(_locker);
        Pool.push_back(std::move(item));
        _wake.notify_one();
    }

    T Dequeue() {
        std::unique_lock<std::mutex> lock(_locker);
        _wake.wait(lock, [this] { return !Pool.empty() || !Loop; });
        _state.store(QueuePoolState::Working, std::memory_order_release);
        if (Pool.empty()) return T{};
        T item = std::move(Pool.front());
        Pool.pop_front();
        _running = static_cast<bool>(item);
        return item;
    }

    // Ends the thread once the items queued so far are done; the state stays Working. Called from another
    // thread, it also waits for the thread to end.
    void QuitQueuePool() {
        {
            std::lock_guard<std::mutex> lock(_locker);
            Loop = false;
            // Busy for good, also when the thread was between jobs and never takes the stop marker.
            _state.store(QueuePoolState::Working, std::memory_order_release);
            Pool.push_back(T{});
            _wake.notify_all();
            _idle.notify_all();
        }
        if (WorkThread.joinable() && WorkThread.get_id() != std::this_thread::get_id()) WorkThread.join();
    }

    // Empties the queue and waits until woken.
    void ResetQueuePool() {
        std::unique_lock<std::mutex> lock(_locker);
        Pool.clear();
        _state.store(QueuePoolState::Eagering, std::memory_order_release);
        _wake.wait(lock);
    }

    bool IsRunning() const { return WorkThread.joinable(); }

    // Waits until every job queued so far has run (or the pool quits), at most `limit`; true when idle.
    bool WaitIdle(std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> lock(_locker);
        return _idle.wait_for(lock, limit, [this] { return !Loop || (!_running && !HasJobs()); });
    }

  private:
    // Runs until it takes the stop marker, so every item queued before the quit still gets its turn.
    void Run() {
        for (;;) {
            T item = Dequeue();
            if (!item) {
                if (!IsLooping()) return;
                continue;
            }
            if (worker) worker(std::move(item));
            FinishJob();
        }
    }

    void FinishJob() {
        std::lock_guard<std::mutex> lock(_locker);
        _running = false;
        if (Loop) _state.store(QueuePoolState::Eagering, std::memory_order_release);
        _idle.notify_all();
    }

    // Under _locker. A stop marker is not a job.
    bool HasJobs() const {
        for (const T& item : Pool)
            if (item) return true;
        return false;
    }

    bool IsLooping() {
        std::lock_guard<std::mutex> lock(_locker);
        return Loop;
    }

    std::deque<T> Pool;
    std::mutex _locker;
    std::condition_variable _wake;
    std::condition_variable _idle;
    bool Loop = true;       // guarded by _locker
    bool _running = false;  // a job is running; guarded by _locker
    std::function<void(T)> worker;
    std::atomic<QueuePoolState> _state{QueuePoolState::Eagering};
    std::thread WorkThread;  // last, so that it starts after everything it reads is made
};

}  // namespace Zt::Util
