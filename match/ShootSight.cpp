#include "match/ShootSight.h"

#include "shooting/Shooter.h"

ShootSight::~ShootSight() {
    if (node_) engine::Destroy(node_.get());
}

void ShootSight::Bind(Shooter& shooter, engine::Camera* eye) {
    eye_ = eye;
    if (!node_) {
        node_ = engine::GameObject::Create("TouchSight");
        view_ = node_->AddComponent<engine::Camera>();
        // Only its projection is used: it draws nothing.
        view_->setEnabled(false);
    }
    shooter.m_transScopePos = &node_->transform();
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
}

engine::Vector3 ShootSight::position() const {
    return node_ ? node_->transform().position() : engine::Vector3::zero();
}
