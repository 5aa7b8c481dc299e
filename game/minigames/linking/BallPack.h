#pragma once
// One dot pack: how its dots look (built templates, plain colours or materials).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

class Ball;

struct BallPack {
    enum class PackType { Template = 0, Color = 1, Material = 2 };

    std::string name;
    PackType packType = PackType::Color;
    std::vector<engine::ui::Sprite> previews;
    // Shared between the asset's entry and its working copies (GetBallPack rebuilds it).
    std::shared_ptr<std::vector<engine::Ref<Ball>>> balls =
        std::make_shared<std::vector<engine::Ref<Ball>>>();
    std::vector<engine::Color> colors;
    std::vector<std::shared_ptr<engine::ui::Material>> materials;
    std::vector<engine::Ref<Ball>> template_;
    engine::ui::Sprite background;
    std::vector<engine::Ref<engine::GameObject>> ballgoal;

    BallPack Clone() const { return *this; }
};
