/*
 * Steps a linked list of coroutines once per UpdateAllRoutines call. A node either runs at every
 * step or waits for a frame number, a time or another node; Advance resumes it and turns the value
 * it yields into its next wait. A node that ends is marked finished before it is unlinked, which
 * is how routines waiting on it learn that they may go on.
 */
#include "frame/RoutineScheduler.h"

#include <cmath>
#include <variant>

#include "engine/Debug.h"

namespace Zt::Framework {

RoutineScheduler::~RoutineScheduler() {
    StopAllRoutines();
}

std::shared_ptr<RoutineNode> RoutineScheduler::AddRoutine(SchedulerRoutine routine) {
    if (!routine.Valid()) return nullptr;
    auto node = std::make_shared<RoutineNode>(std::move(routine));
    // New nodes go to the head, so a routine added during a step first runs at the next one.
    node->listNext = first;
    if (first) first->listPrevious = node.get();
    first = node;
    return node;
}

void RoutineScheduler::StopAllRoutines() {
    // Unlink iteratively: a long chain of shared links must not unwind recursively.
    std::shared_ptr<RoutineNode> n = std::move(first);
    while (n) {
        std::shared_ptr<RoutineNode> next = std::move(n->listNext);
        n->listPrevious = nullptr;
        n->finished = true;
        n = std::move(next);
    }
}

// Newer nodes come first, so a child started by a waiting parent runs before it; when the child
// ends, the parent resumes within the same step.
void RoutineScheduler::UpdateAllRoutines(int frame, float time) {
    currentFrame = frame;
    currentTime = time;
    std::shared_ptr<RoutineNode> node = first;
    while (node) {
        // Advance may unlink node and clear its listNext, so the successor is taken first.
        std::shared_ptr<RoutineNode> next = node->listNext;
        if (node->waitForFrame >= 1 && node->waitForFrame <= frame) {
            node->waitForFrame = -1;
            Advance(*node);
        } else if (node->waitForTime > 0.0f && node->waitForTime <= time) {
            node->waitForTime = -1.0f;
            Advance(*node);
        } else if (node->waitForRoutine && node->waitForRoutine->finished) {
            node->waitForRoutine.reset();
            Advance(*node);
        } else if (node->waitForFrame == -1 && std::fabs(node->waitForTime + 1.0f) < Approximate &&
                   !node->waitForRoutine) {
            Advance(*node);
        }
        node = std::move(next);
    }
}

void RoutineScheduler::Unlink(RoutineNode& node) {
    // The list link may be the last owner of the node; this keeps it alive until the function is
    // done.
    std::shared_ptr<RoutineNode> keep = node.shared_from_this();
    if (node.listPrevious)
        node.listPrevious->listNext = node.listNext;
    else if (first.get() == &node)
        first = node.listNext;
    if (node.listNext) node.listNext->listPrevious = node.listPrevious;
    node.listPrevious = nullptr;
    node.listNext.reset();
}

std::shared_ptr<RoutineNode> RoutineScheduler::FindInList(const RoutineNode* target) const {
    // Only addresses are compared, so target may point to a node that no longer exists.
    for (RoutineNode* n = first.get(); n; n = n->listNext.get())
        if (n == target) return n->shared_from_this();
    return nullptr;
}

void RoutineScheduler::Advance(RoutineNode& node) {
    if (!node.fiber.MoveNext()) {
        node.finished = true;
        Unlink(node);
        return;
    }
    SchedulerRoutine::Yield& value = node.fiber.Current();
    if (auto* frames = std::get_if<int>(&value)) {
        // The wait is absolute: yielding 3 at frame 10 stores 13, and the first update with frame
        // 13 or later resumes the routine.
        node.waitForFrame = currentFrame + *frames;
    } else if (auto* seconds = std::get_if<float>(&value)) {
        node.waitForTime = currentTime + *seconds;
    } else if (auto* wait = std::get_if<WaitForNode>(&value)) {
        // A node that has already finished sets no wait, so the routine goes on at the next step.
        if (wait->node && !wait->node->finished) node.waitForRoutine = wait->node;
    } else if (auto* raw = std::get_if<RoutineNode*>(&value)) {
        // A plain pointer is trusted only while the node is still in this list; one that has left it has
        // finished.
        std::shared_ptr<RoutineNode> awaited = FindInList(*raw);
        if (awaited && !awaited->finished) node.waitForRoutine = std::move(awaited);
    } else {
        engine::Debug::Log("AssetBundleCreateRequest");
    }
}

}  // namespace Zt::Framework
