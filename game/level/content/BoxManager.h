#pragma once
// One variant of the holder: the tray of slots at the bottom of the screen into which taken
// tiles fly. The game scene has a 7-slot and an 8-slot variant.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class BoxManager : public engine::Behaviour {
public:
    // The slot transforms, slot 0 first (set up by the scene builder).
    std::vector<engine::Ref<engine::Transform>> ListBoxes;
    // The local scale remembered as the holder's rest scale.
    engine::Vec3 originScale{1, 1, 1};

    const std::vector<engine::Ref<engine::Transform>>& BoxesList() const { return ListBoxes; }
    engine::Vec3 OriginScale() const { return originScale; }

    void Awake() override { UpdateOriginScale(); }

    // World position of slot i; past the last slot it goes on with the spacing of slots 0 and 1.
    // Zero (with a log line) when the holder has too few slots to answer.
    engine::Vec3 GetPosition(int i) const;
    void UpdateOriginScale();
};
