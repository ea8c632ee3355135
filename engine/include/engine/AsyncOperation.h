// An operation that completes over frames (scene loads, resource loads, asset-bundle loads).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
  public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    // Why the operation failed once it is done; empty when it succeeded.
    const std::string& error() const { return error_; }
    float progress() const { return progress_; }
    // While false, a scene load stops at progress 0.9 and does not activate.
    bool allowSceneActivation = true;
    int priority = 0;
    // Called once, in the frame the operation completes (at once when added after completion).
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

    // Starts an operation that takes `frames` frames; `finish` runs when it completes.
    static std::shared_ptr<AsyncOperation> Start(int frames, std::function<void()> finish);
    // An operation that completes in the next frame with `error`, so that waiting callers still resume.
    static std::shared_ptr<AsyncOperation> Fail(std::string error);

  protected:
    friend class AsyncOperations;
    // Advances one frame. Returns true when the operation has completed.
    virtual bool Advance();
    void Complete();

    int framesTotal_ = 1;
    int framesDone_ = 0;
    bool holdsForActivation_ = false;  // scene loads wait at 0.9 for allowSceneActivation
    std::function<void()> finish_;

  private:
    bool done_ = false;
    std::string error_;
    float progress_ = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

// The pending operations, advanced once per frame by the frame loop.
class AsyncOperations {
  public:
    static void Add(std::shared_ptr<AsyncOperation> op, int frames, std::function<void()> finish,
                    bool holdsForActivation = false);
    static void AdvanceAll();
    static void Clear();
    static std::size_t Pending();
};

}  // namespace engine
