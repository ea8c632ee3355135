/*
 * A dropped item that grows in, spins, and after mHideTime flies to mPos and grants its buff.
 * InitData supplies the item id, scale and target; Start makes the effect and lets Update run;
 * PickUp ends the item's life, whether Update or an outside caller invokes it.
 */
#include "screens/AutoRotation.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/Tweens.h"
#include "frame/Game.h"

namespace screens {

void AutoRotation::InitData(int itemId, float scale, engine::Canvas* canvas, engine::Vector3 dest,
                            TargetManager* mgr, engine::Vector3 pos) {
    mItemID = itemId;
    mScale = scale;
    mCanvas = canvas;
    mdest = dest;
    mTargetMgr = mgr;
    mPos = pos;
}

void AutoRotation::Start() {
    auto* bp = engine::Resources::Load<engine::Blueprint>("Blueprints/Effect/" + mDisplayEffectName);
    if (!bp) {
        // Returning here leaves mBeginUpdate unset, so without its effect the item neither grows,
        // spins nor times out.
        engine::Debug::Log("AutoRotation effectBlueprint is null !!!");
        return;
    }
    mEffect = engine::Instantiate(bp, transform().position(), engine::Quaternion::identity());
    mEffect->transform().setLocalScale({1, 1, 1});
    mBeginUpdate = true;
}

void AutoRotation::Update() {
    if (!mBeginUpdate) return;
    float dt = engine::Time::deltaTime();
    mHideDletaTime += dt;
    if (mHideDletaTime > mHideTime) {
        PickUp();
        if (mTargetMgr) mTargetMgr->RemoveDropItem(this);
        return;
    }
    // Growth is linear and then holds: with mScale 2 and mScaleTime 0.5, the scale is 1 after 0.25
    // seconds and 2 from 0.5 on.
    float s = mScale * engine::Mathf::Clamp01(mHideDletaTime / mScaleTime);
    transform().setLocalScale({s, s, s});
    transform().Rotate(engine::Vector3::up(), -(dt * static_cast<float>(mAutoRotationSpeed)),
                       engine::Space::World);
}

void AutoRotation::PickUp() {
    if (pickedUp) return;
    pickedUp = true;
    mBeginUpdate = false;
    mHideDletaTime = 0;
    engine::Tweens::Move(transform(), mPos, 1).SetTarget(&gameObject());
    engine::Tweens::Scale(transform(), 0.1f, 1).SetTarget(&gameObject());
    engine::Ref<engine::GameObject> self(&gameObject());
    int id = mItemID;
    tarnix::Game::DelayedCall(
        [self, id] {
            if (self) engine::Destroy(self.get());
            // The id is captured by value and sent outside the check, so the buff is granted even
            // if the object has already gone.
            engine::Messenger::Broadcast("ADD_PLAYER_BUFF", id);
        },
        1);
}

void AutoRotation::OnDestroy() {
    // Covers items destroyed without timing out; after a timeout this is a second removal of the
    // same item.
    if (mTargetMgr) mTargetMgr->RemoveDropItem(this);
    if (mEffect) engine::Destroy(mEffect);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(AutoRotation) {
    engine::ComponentTypes::Define<screens::AutoRotation>("AutoRotation")
        .Base<engine::Component>()
        .Field("mAutoRotationSpeed", &screens::AutoRotation::mAutoRotationSpeed)
        .Field("mHideTime", &screens::AutoRotation::mHideTime)
        .Field("mDisplayEffectName", &screens::AutoRotation::mDisplayEffectName)
        .Field("mScaleTime", &screens::AutoRotation::mScaleTime);
}
