#pragma once
// Position, rotation and scale of a game object, relative to its parent. UI objects carry a
// RectTransform, which adds anchors, pivot and size.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& o) = default;
    ~Transform() override;
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Touch();
    }
    void SetLocalRotation(Quat q) {
        localRotation_ = q;
        Touch();
    }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Touch();
    }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }

    Vec3 up() const { return rotation() * Vec3::Up(); }
    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const {
        return worldToLocalMatrix().MultiplyPoint(world);
    }

    Transform* parent() const;
    // Keeps the world pose by default, like the engine.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Child by name, or by a path "A/B/C" below this transform.
    Transform* Find(const std::string& path) const;

    // Bumped on every change of this transform; physics uses it to notice moves by hand.
    uint64_t version() const { return version_; }
    // Set by every change of this transform and cleared only by its owner: a follower that
    // copies a target once it has moved (TransformMimic) reads it. A new transform has not
    // changed.
    bool hasChanged() const { return hasChanged_; }
    void SetHasChanged(bool changed) { hasChanged_ = changed; }
    // Bumped whenever any transform changes parent or sibling order, so passes that cache what
    // lies above or below an object know when to look again.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    // Bumped on every change of any transform, and of any that is not a UI rect: a pass over
    // 3D objects can tell that nothing of theirs moved while the UI animates.
    static uint64_t changeCount() { return changes_; }
    static uint64_t plainChangeCount() { return plainChanges_; }

    // The transforms changed since the last call, each once, in the order of their first change
    // (rect transforms only while WatchRects is on), so a pass that follows moves (physics)
    // looks at what moved instead of at everything. False when more changed than the list
    // keeps: then everything may have moved. A transform destroyed meanwhile is left out.
    static bool TakeMoved(std::vector<Transform*>& out);
    static void WatchRects(bool on) { watchRects_ = on; }

    // This transform relative to its parent. A RectTransform places itself from its anchors.
    virtual Mat4 LocalMatrix() const {
        return Mat4::TRS(localPosition_, localRotation_, localScale_);
    }

protected:
    void Touch() {
        ++version_;
        hasChanged_ = true;
        ++changes_;
        if (!rect_) ++plainChanges_;
        if (moved_.at < 0 && (!rect_ || watchRects_)) MarkMoved();
        if (world_.valid) ForgetWorld();
    }
    bool rect_ = false;  // a RectTransform
    // Moves to a point given in the parent's space (SetPosition's last step).
    virtual void PlaceAtLocal(Vec3 local) { SetLocalPosition(local); }

private:
    void MarkMoved();
    // Drops the kept world matrix of this transform and of every child that keeps one.
    void ForgetWorld();
    // The world matrix kept between changes, by a plain transform whose parents are all plain
    // (a rect's matrix also follows its parent's size and the screen). A child keeps one only
    // while its parent does, so a change stops at the first child that keeps none. A copy keeps
    // none.
    struct WorldCache {
        Mat4 m;
        bool valid = false;
        WorldCache() = default;
        WorldCache(const WorldCache&) {}
        WorldCache& operator=(const WorldCache&) { return *this; }
    };
    // Its place in the list of moved transforms, or -1; a copy starts unlisted.
    struct MovedSlot {
        int32_t at = -1;
        MovedSlot() = default;
        MovedSlot(const MovedSlot&) {}
        MovedSlot& operator=(const MovedSlot&) { return *this; }
    };
    // The list this transform sits in: its parent's children, or its scene's roots.
    static std::vector<Transform*>& SiblingList(Transform& t);
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    uint64_t version_ = 0;
    bool hasChanged_ = false;
    MovedSlot moved_;
    mutable WorldCache world_;
    static inline std::vector<Transform*> movedList_;
    static inline bool movedOverflow_ = false;
    static inline bool watchRects_ = false;
    static inline uint64_t hierarchyVersion_ = 0;
    static inline uint64_t changes_ = 0;
    static inline uint64_t plainChanges_ = 0;
};

class RectTransform : public Transform {
public:
    RectTransform() { rect_ = true; }
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    void SetAnchoredPosition(Vec2 p) {
        anchoredPosition = p;
        Touch();
    }
    void SetSizeDelta(Vec2 s) {
        sizeDelta = s;
        Touch();
    }
    // The rectangle in the parent's rect space (local units, origin at this object's pivot).
    Rect rect() const;
    // Size of the parent's rect, or the screen size at the root of a canvas.
    Vec2 ParentSize() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;

    // Under a rect parent x and y come from the anchors and anchoredPosition; a root canvas
    // covers the screen at its scale factor.
    Mat4 LocalMatrix() const override;

protected:
    void PlaceAtLocal(Vec3 local) override;
};

}  // namespace engine
