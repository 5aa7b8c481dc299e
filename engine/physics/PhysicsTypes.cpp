/*
 * Looks layer names up in the current engine's table, and picks the transform a query hit stands
 * for.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// --- layer names ---

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty text, so an empty name would match the first of them.
    if (name.empty()) return -1;
    auto& names = PhysicsScene::Get().layerNames;
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return PhysicsScene::Get().layerNames[layer];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t bits = 0;
    // With the starting names, "Default" and "Water" give 1 | 16 = 17.
    for (std::string_view n : names)
        if (int l = NameToLayer(n); l >= 0) bits |= 1u << l;
    return bits;
}

Transform* RaycastHit::transform() const {
    // A destroyed rigid body reads empty, so a kept hit falls back to its collider.
    if (Rigidbody* rb = rigidbody.get()) return &rb->transform();
    if (Collider* c = collider.get()) return &c->transform();
    return nullptr;
}

}  // namespace engine
