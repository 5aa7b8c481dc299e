#pragma once
// Marks a weekly-challenge collectible: where its template comes from and which theme it
// belongs to. A tile carrying it gets no shadow cube.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class WeeklyChallengeObject : public engine::Behaviour {
public:
    // The resource path of the collectible's template.
    std::string filepath;
    int themeIndex = 0;
    // The tile's base scale, set on the template.
    engine::Vec3 OriginScale{1, 1, 1};
};
