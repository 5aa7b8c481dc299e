#pragma once
// The objects a pass down the hierarchy must enter to reach a set of components: each one's
// object and all its ancestors. Worked out again only after the set or the hierarchy changed, so
// a pass that runs every frame skips the branches holding none of them at the cost of a lookup.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

class AncestorRoute {
public:
    void Add(Component& c) {
        if (std::find(members_.begin(), members_.end(), &c) != members_.end()) return;
        members_.push_back(&c);
        stale_ = true;
    }
    void Remove(Component& c) {
        if (std::erase(members_, &c)) stale_ = true;
    }
    bool empty() const { return members_.empty(); }
    const std::vector<Component*>& members() const { return members_; }

    // Call before a pass: brings the route up to date when something changed; true when it did.
    bool Refresh() {
        if (!stale_ && hierarchy_ == Transform::hierarchyVersion()) return false;
        stale_ = false;
        hierarchy_ = Transform::hierarchyVersion();
        objects_.clear();
        for (Component* c : members_)
            for (const GameObject* g = &c->gameObject(); g; g = g->parentObject())
                objects_.push_back(g);
        std::sort(objects_.begin(), objects_.end());
        objects_.erase(std::unique(objects_.begin(), objects_.end()), objects_.end());
        return true;
    }
    // Whether go holds a member or lies above one (as of the last Refresh).
    bool Enters(const GameObject& go) const {
        return std::binary_search(objects_.begin(), objects_.end(), &go);
    }

private:
    std::vector<Component*> members_;
    std::vector<const GameObject*> objects_;  // sorted
    bool stale_ = true;
    uint64_t hierarchy_ = 0;
};

}  // namespace engine::ui
