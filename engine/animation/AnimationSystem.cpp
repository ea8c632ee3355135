#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace engine::animation_detail {

namespace {
// The live players in registration order. A player that goes leaves a hole, found through the index, so
// that making and destroying many targets stays linear; the holes are squeezed out once they are half.
struct LiveList {
    std::vector<Component*> order;
    std::unordered_map<Component*, std::size_t> index;
    std::size_t holes = 0;

    void Compact() {
        std::size_t w = 0;
        for (Component* c : order)
            if (c) {
                index[c] = w;
                order[w++] = c;
            }
        order.resize(w);
        holes = 0;
    }
};

LiveList& Live() {
    static auto* v = new LiveList;
    return *v;
}

void AdvanceAll() {
    float dt = Time::deltaTime();
    // Players may come and go while the others advance: walk a snapshot, kept between frames so that a
    // frame allocates nothing. An advance from inside a player (a clip's event) takes one of its own.
    static std::vector<Ref<Component>> kept;
    static bool inAdvance = false;
    std::vector<Ref<Component>> nested;
    auto& snapshot = inAdvance ? nested : kept;
    struct Walk {
        std::vector<Ref<Component>>& list;
        bool outer;
        ~Walk() {
            list.clear();
            if (outer) inAdvance = false;
        }
    } walk{snapshot, !inAdvance};
    inAdvance = true;
    for (Component* c : Live().order)
        if (c) snapshot.emplace_back(c);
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
    if (v.index.count(c)) return;
    v.index[c] = v.order.size();
    v.order.push_back(c);
}

void Unregister(Component* c) {
    auto& v = Live();
    auto it = v.index.find(c);
    if (it == v.index.end()) return;
    v.order[it->second] = nullptr;
    v.index.erase(it);
    if (++v.holes * 2 > v.order.size()) v.Compact();
}

}  // namespace engine::animation_detail
