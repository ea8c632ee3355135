// A drag processor on a scene object, the frame step the touches need, and a log of the three drag events.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "frame/input/DragProcessor.h"
#include "frame/input/MoveEndStatus.h"

namespace dragtest {

using engine::Vector2;
using engine::Vector3;

struct DragEvent {
    char kind;  // 's' start, 'd' dragging, 'e' end
    Vector3 pos;
    bool operator==(const DragEvent& o) const { return kind == o.kind && pos == o.pos; }
};
inline std::ostream& operator<<(std::ostream& os, const DragEvent& e) {
    return os << e.kind << e.pos;
}

inline DragEvent S(float x, float y) {
    return {'s', {x, y, 0}};
}
inline DragEvent D(float x, float y) {
    return {'d', {x, y, 0}};
}
inline DragEvent E(float x, float y) {
    return {'e', {x, y, 0}};
}

class DragTest : public ::testing::Test {
  protected:
    using DragProcessor = Zt::Util::DragProcessor;

    std::vector<DragEvent> log;
    engine::Connections bound;

    void OnStart(Vector3 p) { log.push_back({'s', p}); }
    void OnDragging(Vector3 p) { log.push_back({'d', p}); }
    MoveEndStatus OnEnd(Vector3 p) {
        log.push_back({'e', p});
        return MoveEndStatus::Loosing;
    }

    // Binds the log straight to the processor's events.
    void BindLog() {
        bound += DragProcessor::OnDragStart.Add([this](Vector3 p) { OnStart(p); });
        bound += DragProcessor::OnDragging.Add([this](Vector3 p) { OnDragging(p); });
        bound += DragProcessor::OnDragEnd.Add([this](Vector3 p) { return OnEnd(p); });
    }

    template <class T = DragProcessor>
    T* AddProcessor() {
        return engine::GameObject::Create("Drag")->AddComponent<T>();
    }

    static void Step(int frames = 1) { engine::Application::StepFrames(frames); }

    // The events of the next frames, emptying the log first.
    std::vector<DragEvent> Frames(int frames = 1) {
        log.clear();
        Step(frames);
        return log;
    }
};

}  // namespace dragtest
