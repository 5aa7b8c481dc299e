#pragma once
// The backgrounds of the linking board, by id.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

struct InitDataBackground {
    struct BackGroundGamePlay {
        engine::ui::Sprite SpriteBG;
        engine::Color ColorBG = engine::Color::White();
        engine::ui::Sprite SpriteBoard;
        float Scale = 1;
    };
    // An entry may be left empty in the list.
    std::vector<std::optional<BackGroundGamePlay>> ListBackGroundGamePlay;

    // Entry id when it is there, else entry 0; none for an empty list.
    const BackGroundGamePlay* GetBackGroundWithID(int id) const {
        if (id >= 0 && id < static_cast<int>(ListBackGroundGamePlay.size()) &&
            ListBackGroundGamePlay[static_cast<size_t>(id)])
            return &*ListBackGroundGamePlay[static_cast<size_t>(id)];
        if (ListBackGroundGamePlay.empty() || !ListBackGroundGamePlay[0]) return nullptr;
        return &*ListBackGroundGamePlay[0];
    }
};
