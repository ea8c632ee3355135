/*
 * Runs operations that take a set number of frames. Add puts an operation in the shared pending
 * list, AdvanceAll gives each pending one a frame, and an operation leaves the list once its
 * Advance reports completion. Completing runs the finish callback first, then marks the operation
 * done, then calls the handlers.
 */
#include "engine/AsyncOperation.h"

#include <vector>

#include "engine/Debug.h"

namespace engine {

namespace {
std::vector<std::shared_ptr<AsyncOperation>>& PendingOps() {
    static std::vector<std::shared_ptr<AsyncOperation>> ops;
    return ops;
}
}  // namespace

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (done_) {
        fn(*this);
        return;
    }
    completed_.push_back(std::move(fn));
}

std::shared_ptr<AsyncOperation> AsyncOperation::Start(int frames, std::function<void()> finish) {
    auto op = std::make_shared<AsyncOperation>();
    AsyncOperations::Add(op, frames, std::move(finish));
    return op;
}

std::shared_ptr<AsyncOperation> AsyncOperation::Fail(std::string error) {
    auto op = std::make_shared<AsyncOperation>();
    op->error_ = std::move(error);
    // The error is readable at once, but completion waits for the next advance, so a caller can
    // still attach handlers.
    AsyncOperations::Add(op, 1, nullptr);
    return op;
}

bool AsyncOperation::Advance() {
    if (framesDone_ < framesTotal_) ++framesDone_;
    float share = static_cast<float>(framesDone_) / static_cast<float>(framesTotal_);
    if (holdsForActivation_) {
        // With 4 frames, progress goes 0.225, 0.45, 0.675, 0.9 and then stays at 0.9 until
        // allowSceneActivation is true.
        progress_ = 0.9f * share;
        if (framesDone_ < framesTotal_ || !allowSceneActivation) return false;
    } else {
        progress_ = share;
        if (framesDone_ < framesTotal_) return false;
    }
    Complete();
    return true;
}

void AsyncOperation::Complete() {
    if (done_) return;
    if (finish_) {
        auto f = std::move(finish_);
        // A std::exception from the callback is logged and the operation still completes.
        try {
            f();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    progress_ = 1.0f;
    done_ = true;
    // One added meanwhile runs at once, as the operation is done.
    auto handlers = std::move(completed_);
    completed_.clear();
    for (auto& h : handlers) h(*this);
}

void AsyncOperations::Add(std::shared_ptr<AsyncOperation> op, int frames, std::function<void()> finish,
                          bool holdsForActivation) {
    // At least one frame, as Advance divides by this count.
    op->framesTotal_ = frames < 1 ? 1 : frames;
    op->framesDone_ = 0;
    op->holdsForActivation_ = holdsForActivation;
    op->finish_ = std::move(finish);
    PendingOps().push_back(std::move(op));
}

void AsyncOperations::AdvanceAll() {
    // Operations started while advancing wait for the next frame.
    auto batch = PendingOps();
    std::vector<std::shared_ptr<AsyncOperation>> keep;
    for (auto& op : batch)
        if (!op->Advance()) keep.push_back(op);
    auto& pending = PendingOps();
    // Entries past the batch's size were appended by callbacks during the loop; they go behind the
    // unfinished ones.
    for (std::size_t i = batch.size(); i < pending.size(); ++i) keep.push_back(pending[i]);
    pending.swap(keep);
}

void AsyncOperations::Clear() {
    PendingOps().clear();
}
std::size_t AsyncOperations::Pending() {
    return PendingOps().size();
}

}  // namespace engine
