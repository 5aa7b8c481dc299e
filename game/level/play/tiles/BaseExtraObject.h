#pragma once
// What a tile can carry on top of being a tile (a link to a second tile, a cover on its face):
// the base of every kind, with the default behaviour the kinds override.
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/level/content/ExtraObjectTypeExtensions.h"

class DragableObject;

class BaseExtraObject : public engine::Behaviour {
public:
    // A saved local position and Euler angles.
    using PosAndRot = std::pair<engine::Vec3, engine::Vec3>;
    // A tile named by a save record: (id, clone index); the id is a unique id, or an old-style
    // index written as a number, or empty.
    struct TileReference {
        std::string id;
        int cloneIndex = -1;
        friend bool operator==(const TileReference&, const TileReference&) = default;
    };
    struct SavedRecord {
        ExtraObjectType type = ExtraObjectType::HiddenObject;
        TileReference owner;
        TileReference dependent;
        PosAndRot localPosAndRot{};
    };

    ExtraObjectType extraObjectType = ExtraObjectType::HiddenObject;
    engine::Ref<DragableObject> owner;
    engine::Ref<DragableObject> dependentObject;
    float tempRatio = 1;
    engine::Vec3 originScale{1, 1, 1};
    bool IsFirstSpawn = true;

    DragableObject* Owner() const { return owner.get(); }
    DragableObject* DependentObject() const { return dependentObject.get(); }

    // Higher levels act first while the tile is taken.
    virtual int DropToHolder_PriorityLevel() const { return 0; }
    // Whether the object vanishes as soon as its tile is taken.
    virtual bool IsDespawnOnTouch() const { return true; }
    virtual void OnFirstSpawn();
    virtual bool IsEnableTapSound(bool /*callFromOwner*/) const { return true; }
    // Takes the owner; the base kind ignores the second tile.
    virtual bool InitWithOwner(DragableObject* _owner, DragableObject* _dependentObject);
    virtual bool RestoreWithOwner(DragableObject* _owner, DragableObject* _dependentObject,
                                  PosAndRot /*localPosAndRot*/) {
        return InitWithOwner(_owner, _dependentObject);
    }
    virtual void InitStep2(engine::Vec3 /*pos*/, engine::Vec3 /*rot*/,
                           engine::Transform* /*pileHead*/, bool /*isProactive*/) {}
    virtual void OnSelected(bool /*callFromOwner*/, bool /*isInstant*/, bool /*isProactive*/) {}
    virtual void OnDeselected(bool /*callFromOwner*/, bool /*isProactive*/) {}
    // Timed routines run on the tile; the base ones wait one frame.
    virtual engine::Routine ActionBeforeDropToHolder(bool callFromOwner, bool isHint);
    virtual engine::Routine ActionAfterDropToHolder(bool callFromOwner);
    virtual void Despawn() {}
    // The record of the object in the level-in-progress save; none when it writes none.
    virtual std::optional<nlohmann::ordered_json> ToJsonObjectForSave() const;

    // Reads a saved record; none when its type names no kind.
    static std::optional<SavedRecord> CreateExtraObject(const nlohmann::ordered_json& json);
};
