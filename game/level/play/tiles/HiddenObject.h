#pragma once
// The cover of a hidden tile: a shell a little larger than the tile that hides its face until the
// tile has landed in the holder. A covered tile is taken without the tap sound.
#include <memory>

#include "game/level/play/tiles/BaseExtraObject.h"

namespace engine {
class ParticleSystem;
class Prefab;
class MeshRenderer;
}  // namespace engine

class HiddenObject : public BaseExtraObject {
public:
    // The cover's template, as loaded from "BaseExtraObject/HiddenObject".
    static std::shared_ptr<engine::Prefab> MakeTemplate();

    HiddenObject() { extraObjectType = ExtraObjectType::HiddenObject; }

    int DropToHolder_PriorityLevel() const override { return 1; }
    // The cover stays on while the tile flies and comes off once it has landed.
    bool IsDespawnOnTouch() const override { return false; }
    bool IsEnableTapSound(bool) const override { return false; }
    bool InitWithOwner(DragableObject* _owner, DragableObject* _secondOwner) override;
    // The saved place is not used: the cover always sits on its tile.
    bool RestoreWithOwner(DragableObject* _owner, DragableObject* _secondOwner,
                          PosAndRot) override {
        return InitWithOwner(_owner, _secondOwner);
    }
    engine::Routine ActionBeforeDropToHolder(bool callFromOwner, bool isHint) override;
    engine::Routine ActionAfterDropToHolder(bool callFromOwner) override;
    void Despawn() override;

    bool IsCovering() const;

private:
    engine::MeshRenderer* Renderer() const;
    engine::ParticleSystem* Particles() const;
};
