#pragma once
// The small shadow-casting cube that plain tiles carry. Every cube takes the shape of the first
// cube ever spawned.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/pool/GPoolManager.h"

class DragableShadowCuber : public engine::Behaviour {
public:
    static engine::Vec3& originPosition;
    static engine::Vec3& originScale;
    static engine::Quat& originRotate;
    static bool& isFirstSpawn;

    // A cube from the pool, from the object loader's shadow-cube template; none when there is
    // no such template.
    static DragableShadowCuber* SpawnNewOne();
    // A cube from the pool of this template (recording the shape on the first spawn); none for
    // an empty template or one without the component.
    static DragableShadowCuber* SpawnFrom(const GPoolManager::Template& tmpl);
    // Gives the cube the recorded shape.
    void UpdateProperties();
};
