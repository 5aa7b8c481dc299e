#pragma once
// The pictures and effects of the collectible and blocker goals, by type. Built in: the
// pictures listed in the resource "Linking/MechanicData" (scripts/gen_linking_levels.py), the
// effect and piece templates made in code.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/pool/GPoolManager.h"

struct MechanicData {
    static constexpr const char* kResource = "Linking/MechanicData";

    std::vector<engine::ui::Sprite> collectibleObjectSprites;  // by CollectibleType
    std::vector<std::shared_ptr<engine::Prefab>> collectibleCollectParticles;
    std::vector<std::shared_ptr<engine::Prefab>> collectibleGoalParticles;
    std::vector<std::shared_ptr<engine::Prefab>> collectibleHitGoalParticles;
    GPoolManager::Template collectibleObjectTemplate;
    std::vector<engine::ui::Sprite> blockerSprites;  // by BlockerType
    GPoolManager::Template blockerTemplate;

    // The built-in data, made once per engine (pictures missing when the resource does not
    // read).
    static MechanicData& BuiltIn();
    // The picture lists of the resource, or none with the reason.
    static std::optional<MechanicData> Read(std::string_view text, std::string* error);
};
