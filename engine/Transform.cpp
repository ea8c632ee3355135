/*
 * Maintains the transform tree and converts between local and world space. Local position,
 * rotation and scale are the source; world values are derived from the parent chain by Keep and
 * held until a change drops them, for the transform and its descendants. World setters convert
 * back to local values through the parent and then call Moved. SetParent relinks the tree and the
 * World's root lists together, and sibling order lives in children_ or, for roots, in the scene's
 * root list.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "detail/World.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
// A zero scale gives 0 instead of infinity, so a flattened axis maps back to 0 in the inverse
// transforms and in SetParent.
float SafeInverse(float f) {
    return f == 0.0f ? 0.0f : 1.0f / f;
}
}  // namespace

void Transform::Unkeep() {
    cached_ = false;
    // The children's world values were built from this one's, so they must be dropped as well.
    for (Transform* c : children_) c->Moved();
}

void Transform::Keep() const {
    if (cached_) return;
    if (parent_) {
        worldRotation_ = parent_->rotation() * localRotation_;  // keeps the parent first
        // Multiplies axis by axis, so skew from a rotated child under an uneven scale is not
        // represented; localToWorldMatrix does carry it.
        worldScale_ = Vector3::Scale(parent_->lossyScale(), localScale_);
        worldPosition_ = parent_->TransformPoint(localPosition_);
    } else {
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
        worldPosition_ = localPosition_;
    }
    cached_ = true;
}

Vector3 Transform::position() const {
    Keep();
    return worldPosition_;
}
void Transform::setPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Moved();
}
Quaternion Transform::rotation() const {
    Keep();
    return worldRotation_;
}
void Transform::setRotation(Quaternion q) {
    // Normalizing keeps rounding errors from building up over repeated rotations.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    Moved();
}
Vector3 Transform::lossyScale() const {
    Keep();
    return worldScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// Scales, rotates, then moves at each level, walking up to the root on local values without the
// cache.
Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector3 r = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
    return parent_ ? parent_->TransformPoint(r) : r;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // Undoes the outermost parent first, the reverse of TransformPoint. With no parent, position x
    // 1, scale 2 and no rotation, world x 5 gives (5 - 1) / 2 = 2.
    Vector3 q = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 r = Quaternion::Inverse(localRotation_) * (q - localPosition_);
    return {r.x * SafeInverse(localScale_.x), r.y * SafeInverse(localScale_.y),
            r.z * SafeInverse(localScale_.z)};
}

// Like TransformPoint but without positions, so scale and rotation apply and moving the object has
// no effect.
Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 r = localRotation_ * Vector3::Scale(localScale_, v);
    return parent_ ? parent_->TransformVector(r) : r;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Vector3 q = parent_ ? parent_->InverseTransformVector(v) : v;
    Vector3 r = Quaternion::Inverse(localRotation_) * q;
    return {r.x * SafeInverse(localScale_.x), r.y * SafeInverse(localScale_.y),
            r.z * SafeInverse(localScale_.z)};
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 d = target - position();
    // The limit is on the squared length, so a target nearer than about 0.000001 units gives no
    // usable direction and the rotation stays.
    if (d.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the point and keeps its length: 180 degrees about y around (1, 0, 0)
    // takes (3, 0, 0) to (-1, 0, 0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::Translate(Vector3 t, Space relativeTo) {
    setPosition(position() + (relativeTo == Space::Self ? TransformDirection(t) : t));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (!IsAlive()) return;
    if (newParent == parent_) return;
    // A cycle would make every walk up parent_ endless, such as root or TransformPoint.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Debug::LogError("SetParent: a transform cannot become a child of itself or of its own descendant");
        return;
    }
    if (newParent && !newParent->IsAlive()) return;
    auto& w = detail::World::Get();
    // World values and the scene must be read before relinking, since afterwards they would come
    // from the new parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    int formerScene = gameObject().scene().handle();
    if (parent_) {
        auto& kids = parent_->children_;
        kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
    } else {
        w.UnregisterRoot(&gameObject());
    }
    parent_ = newParent;
    // Drops world values that were computed under the former parent; without this they could be
    // served again.
    Moved();
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        w.RegisterRoot(&gameObject(), formerScene);
    }
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        // Local scale is the old world scale divided by the parent's: 2 under a parent of 4
        // becomes 0.5. When worldPositionStays is false the local values stay and the object may
        // jump.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        localScale_ = {ws.x * SafeInverse(ps.x), ws.y * SafeInverse(ps.y), ws.z * SafeInverse(ps.z)};
        Moved();
    }
    w.RefreshActive(gameObject());
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A transform counts as a child of itself here.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw Exception("Transform child out of bounds");
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty segments are skipped, so "/Arm//Hand" equals "Arm/Hand", and an empty path returns
        // this transform.
        if (seg.empty()) continue;
        const Transform* next = nullptr;
        // Takes the first living child with the name and never backtracks: if two are called Arm,
        // the second one's children aren't searched.
        for (Transform* c : cur->children_)
            if (c->IsAlive() && c->gameObject().name() == seg) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

namespace {
detail::SceneData* SiblingScene(Transform& t) {
    return detail::World::Get().FindScene(t.gameObject().scene().handle());
}
}  // namespace

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    auto* scene = SiblingScene(const_cast<Transform&>(*this));
    if (!scene) return 0;
    auto& roots = detail::World::Get().Roots(*scene);
    auto it = std::find(roots.begin(), roots.end(), &gameObject());
    return static_cast<int>(it - roots.begin());
}

namespace {
template <class V, class T>
void MoveTo(V& v, T item, int index) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it == v.end()) return;
    v.erase(it);
    // The index counts positions after the removal: moving A to 2 in A, B, C gives B, C, A.
    // Clamping sends negative values to the front and large ones to the end.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    ++detail::World::Get().sceneVersion;  // the draw order changes
    if (parent_) {
        MoveTo(parent_->children_, this, index);
    } else if (auto* scene = SiblingScene(*this)) {
        auto& w = detail::World::Get();
        MoveTo(w.Roots(*scene), &gameObject(), index);
        w.ReindexRoots(*scene);
    }
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in MoveTo to land at the end.
    SetSiblingIndex(1 << 30);
}

void Transform::DetachChildren() {
    // Works on a copy because each SetParent erases the child from children_.
    auto kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(Transform) {
    using namespace engine;
    ComponentTypes::Define<Transform>("Transform")
        .Prop("localPosition", &Transform::localPosition, &Transform::setLocalPosition)
        .Prop("localRotation", &Transform::localRotation, &Transform::setLocalRotation)
        .Prop("localScale", &Transform::localScale, &Transform::setLocalScale);
}
