#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace {

struct Runner : engine::Component {};

// A wait made in place in the co_yield must be destroyed exactly once: what its predicate holds comes back
// intact. (The predicates are named first: g++ 12 also destroys a lambda made inside a co_yield twice.)
TEST(RoutineYield, WaitsMadeInTheYieldAreDestroyedOnce) {
    auto held = std::make_shared<int>(7);
    auto* runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
    bool done = false;
    runner->StartCoroutine([](std::shared_ptr<int> h, bool& d) -> engine::Routine {
        std::function<bool()> until = [h] { return *h == 7; };
        auto whileNot = [h] { return *h != 7; };
        co_yield engine::WaitUntil{until};
        co_yield engine::WaitWhile{whileNot};
        d = true;
    }(held, done));
    engine::Application::StepFrames(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(*held, 7);
}

}  // namespace
