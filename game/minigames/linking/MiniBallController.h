#pragma once
// The burst of small dots where a chained dot is cleared, in that dot's colour and picture.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

class MiniBallController : public engine::Behaviour {
public:
    void play(engine::Color color, const engine::ui::Sprite& sprite);
};
