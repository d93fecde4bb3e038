/*
 * Stores only local values and works out world position, rotation and scale by recursing up the
 * parent chain; the world setters undo the parent's part to get back to local values. The rest
 * edits the hierarchy. A transform without a parent sits in the engine's root list, which the
 * sibling functions treat like a parent's children, so relinking has to keep both kinds of list in
 * step.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ObjectPath.h"
#include "platform/SceneObject.h"

namespace engine {

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotate, then move. With scale 2, no rotation and position (1, 0, 0), local (3,
    // 0, 0) becomes (7, 0, 0).
    Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes the steps in reverse, starting from the outermost parent. An axis scaled to 0 cannot be
// inverted and yields 0 instead of infinity or NaN.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& p) { localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p; }

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for the local rotation.
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).Normalized() : q.Normalized();
}

// A per-axis product that ignores rotation, so it is only approximate when a rotated child sits
// under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(const Vector3& delta, bool inWorldSpace) {
    // A local delta is turned by the world rotation but not stretched by scale.
    SetPosition(position() + (inWorldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const Vector3& e, bool inWorldSpace) {
    Quaternion q = Quaternion::Euler(e);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (inWorldSpace) SetRotation(q * rotation());
    else localRotation_ = (localRotation_ * q).Normalized();
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
    constexpr float kSamePlaceSqr = 1e-12f;  // a target this close (squared) gives no direction
    Vector3 dir = worldTarget - position();
    if (dir.SqrMagnitude() > kSamePlaceSqr) SetRotation(Quaternion::LookRotation(dir, up));
}

// Leaves the object in no sibling list, so the caller has to insert it somewhere afterwards.
void Transform::DetachFromParent() {
    if (!parent_) {
        Engine::Get().RemoveRoot(&sceneObject());
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // would make a cycle
    // The state and world values must be read before detaching, while the old parent chain still
    // stands.
    bool wasActive = sceneObject().activeInHierarchy();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    else Engine::Get().AddRoot(&sceneObject());
    if (worldPositionStays) {
        // Needs the new parent_ in place: world x 5 under an unrotated, unscaled parent at x 3
        // becomes local x 2.
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 gives 3; under a parent scale of 0 the world
        // value itself is kept.
        auto safeDiv = [](float v, float s) { return s == 0 ? v : v / s; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    sceneObject().ParentChainChanged();
    sceneObject().RefreshActiveInHierarchy();
    // Comes after the refresh, so the new activation is already in place when the earlier one is
    // handed over.
    Engine::Get().HierarchyActivationChanged(&sceneObject(), wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : Engine::Get().RootTransforms();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : Engine::Get().RootTransforms();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // Clamped after the erase: of 4 siblings 3 remain, so index 4 becomes 3 and appends.
    // SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    auto& siblings = parent_ ? parent_->children_ : Engine::Get().RootTransforms();
    SetSiblingIndex(static_cast<int>(siblings.size()));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// The walk starts at this transform, so it counts as its own child; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(const std::string& path) const { return ObjectPath(path).Below(*this, true); }

std::string Transform::Path() const {
    std::string path = sceneObject().name();
    for (const Transform* t = parent_; t; t = t->parent_) path = t->sceneObject().name() + "/" + path;
    return path;
}

}  // namespace engine
