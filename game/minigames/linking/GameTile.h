#pragma once
// A tile of the linking board under a dot.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class GameTile : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> m_Avatar;
    int id = 0;
    int x = 0;
    int y = 0;
    bool isAffectedByGravity = true;
    bool isAffectedByBomb = true;
    bool isAffectedByRocket = true;
    bool isAffectedByBooster = true;

    // The picture at its own size (image scale 1).
    void SetSprite(const engine::ui::Sprite& sprite);
    void SetID(int value) { id = value; }
    void SetPosition(int xPos, int yPos) {
        x = xPos;
        y = yPos;
    }
};
