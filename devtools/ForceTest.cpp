/*
 * Pushes a rigid body along z on request, with gravity off until a collision; Reset restores the
 * pose saved at Start and turns gravity off again.
 */
#include "devtools/ForceTest.h"

#include "engine/GameObject.h"

void ForceTest::Start() {
    ori_pos = transform().position();
    ori_rotate = transform().rotation();
    mRigid = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    if (mRigid) mRigid->setUseGravity(false);
}

void ForceTest::OnCollisionEnter(const engine::Collision&) {
    if (mRigid) mRigid->setUseGravity(true);
}

void ForceTest::Force() {
    if (mRigid) mRigid->AddForce({0, 0, force}, fm);
}

void ForceTest::Reset() {
    transform().setPosition(ori_pos);
    transform().setRotation(ori_rotate);
    if (mRigid) mRigid->setUseGravity(false);
}
