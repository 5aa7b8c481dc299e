#include "game/level/content/PlaneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void PlaneManager::Awake() {
    if (!_plane) _plane = GetComponent<engine::MeshRenderer>();
    if (_plane && !_mainMaterial) _mainMaterial = Material{_plane->color, _plane->texture};
    _current = _mainMaterial;
}

void PlaneManager::SetMaterial(const Material& material) {
    _mainMaterial = material;
    _current = material;
    _materialOverTexture = false;
    Apply();
}

void PlaneManager::SetMaterialOverTexture(const Material& material) {
    SetMaterial(material);
    _materialOverTexture = !material.texture.empty();
    Apply();
}

void PlaneManager::ResetMaterial() {
    if (!_mainMaterial) {
        engine::Log::Info("PlaneManager - no material to reset to; the plane keeps its look");
        return;
    }
    _current = _mainMaterial;
    _materialOverTexture = false;
    Apply();
}

void PlaneManager::SetReceiveShadows(bool receive) { _receiveShadows = receive; }

void PlaneManager::ChangeTextureMaterial(const engine::Sprite& texture) {
    _mainTexOverride = texture.path;
    Apply();
    if (texture.height <= 0) {
        engine::Log::Info("PlaneManager - texture ", texture.path, " has no height; scale kept");
        return;
    }
    engine::Transform& t = transform();
    const float z = t.localScale().z;
    t.SetLocalScale(
        {static_cast<float>(texture.width) / static_cast<float>(texture.height) * z, 1, z});
}

void PlaneManager::Apply() {
    if (!_plane) {
        engine::Log::Info("PlaneManager - no plane renderer on ", name());
        return;
    }
    if (_current) {
        _plane->color = _current->color;
        _plane->texture = _current->texture;
    }
    // The override stays over whatever material the plane wears, like a renderer's own block.
    if (!_mainTexOverride.empty() && !_materialOverTexture) _plane->texture = _mainTexOverride;
}
