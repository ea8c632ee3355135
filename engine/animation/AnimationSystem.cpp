#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace engine::animation_detail {

namespace {
std::vector<Component*>& Live() {
    static auto* v = new std::vector<Component*>;
    return *v;
}

void AdvanceAll() {
    float dt = Time::deltaTime();
    std::vector<Ref<Component>> snapshot(Live().begin(), Live().end());
    for (auto& ref : snapshot) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            if (auto* a = dynamic_cast<Animation*>(c))
                a->Advance(dt);
            else if (auto* m = dynamic_cast<Animator*>(c))
                m->Update(dt);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}
}  // namespace

void Register(Component* c) {
    static bool installed = [] {
        Application::AddSystem(FramePhase::AfterUpdate, AdvanceAll, 10);
        return true;
    }();
    (void)installed;
    auto& v = Live();
    if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
}

void Unregister(Component* c) {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
}

}  // namespace engine::animation_detail
