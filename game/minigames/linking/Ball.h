#pragma once
// The older dot template of a dot pack: the element type of a pack's lists. Its movements and
// pointer callbacks do nothing; it only carries the cell and the colour of a pack entry.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Material.h"

class Ball : public engine::Behaviour {
public:
    int index = 0;
    int heightPos = 0;
    int widthPos = 0;
    bool isAnimated = false;
    engine::Vec3 defaultScale{1, 1, 1};
    engine::Vec3 _dropDownPos{};
    engine::Color dotColor = engine::Color::White();
    std::shared_ptr<engine::ui::Material> dotMaterial;
    engine::Ref<engine::GameObject> _shadow;
    bool _checkParent = false;

    // Authoring: records the template's resting scale.
    void OnValidate();
    void SetDropdownPos();
    void SetAddress(int height, int width) {
        heightPos = height;
        widthPos = width;
    }
    void MoveDownRow() {}
    void MoveDownOnly() {}
};
