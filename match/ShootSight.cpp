#include "match/ShootSight.h"

#include "shooting/Shooter.h"

namespace {
// How far ahead of the eye the ray point lies: the depth of the crosshair's plane, well short of any target.
constexpr float kRayPointDepth = 10.0f;
}  // namespace

ShootSight::~ShootSight() {
    if (node_) engine::Destroy(node_.get());
    if (rayPoint_) engine::Destroy(rayPoint_.get());
}

void ShootSight::Bind(Shooter& shooter, engine::Camera* eye) {
    eye_ = eye;
    if (!node_) {
        node_ = engine::GameObject::Create("TouchSight");
        view_ = node_->AddComponent<engine::Camera>();
        // Only its projection is used: it draws nothing.
        view_->setEnabled(false);
    }
    if (!rayPoint_) rayPoint_ = engine::GameObject::Create("TouchRayPoint");
    shooter.SetTransScope(&node_->transform(), &rayPoint_->transform());
    if (shooter.aimCtrl) shooter.aimCtrl->scope = shooter.m_transScopePos;
}

void ShootSight::Place(engine::Vector2 screen, bool fresh) {
    if (!node_ || !eye_ || !view_) return;
    // The zoom and the aim's turn during the draw do not move what lies under the finger.
    if (fresh) {
        view_->transform().setPosition(eye_->transform().position());
        view_->transform().setRotation(eye_->transform().rotation());
        view_->setFieldOfView(eye_->fieldOfView());
    }
    const engine::Ray ray = view_->ScreenPointToRay({screen.x, screen.y, 0});
    node_->transform().setPosition(eye_->transform().position() + ray.direction);
    if (rayPoint_)
        rayPoint_->transform().setPosition(eye_->transform().position() + ray.direction * kRayPointDepth);
}

engine::Vector3 ShootSight::position() const {
    return node_ ? node_->transform().position() : engine::Vector3::zero();
}
