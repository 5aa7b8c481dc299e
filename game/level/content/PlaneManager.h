#pragma once
// The board's ground plane under the tiles. Theme features give it another material or lay a
// texture over it; the level runner switches whether it receives the tiles' shadows.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Sprite.h"
#include "game/core/base/Singleton.h"

class PlaneManager : public MonoSingleton<PlaneManager> {
public:
    // The look a material gives the plane: a colour and a picture (a resource path, or none).
    struct Material {
        engine::Color color = engine::Color::White();
        std::string texture;
        bool operator==(const Material&) const = default;
    };

    // The texture slot a texture override fills.
    static constexpr const char* MainTex = "_MainTex";

    engine::Ref<engine::MeshRenderer> _plane;  // set up by the scene builder
    std::optional<Material> _mainMaterial;

    // Takes the plane's look as set up with the scene as the material to come back to, so that
    // ResetMaterial before any SetMaterial restores the scene's own look.
    void Awake() override;

    void SetMaterial(const Material& material);
    // SetMaterial for one mode's own look: the material's picture shows instead of the laid
    // texture until the next ResetMaterial or SetMaterial.
    void SetMaterialOverTexture(const Material& material);
    void ResetMaterial();
    void SetReceiveShadows(bool receive);
    // Lays the texture over the plane without touching its material, and widens the plane to the
    // texture's aspect ratio (the depth stays).
    void ChangeTextureMaterial(const engine::Sprite& texture);

    bool ReceiveShadows() const { return _receiveShadows; }
    // The texture laid over the material, if any.
    const std::string& MainTexOverride() const { return _mainTexOverride; }

private:
    void Apply();
    std::optional<Material> _current;
    std::string _mainTexOverride;
    bool _materialOverTexture = false;
    bool _receiveShadows = true;
};
