#pragma once
// One row of a resource: its icon and its count in a format ("x{0}" by default).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ResourceUIPresenter : public engine::Behaviour {
public:
    // Set up with the template.
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Text> _countText;
    std::string _countFormat = "x{0}";

    void SetUp(const engine::ui::Sprite& sprite, int count);

    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        copies.Remap(_icon);
        copies.Remap(_countText);
    }
};
