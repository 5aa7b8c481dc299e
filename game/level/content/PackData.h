#pragma once
// A pack's picture record: per level a picture and its result picture. Nothing reads it yet.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"

class PackData {
public:
    struct Level {
        std::shared_ptr<engine::Sprite> level;
        std::shared_ptr<engine::Sprite> result;
    };
    std::string name;
    std::string id;
    std::vector<Level> levels;
};
