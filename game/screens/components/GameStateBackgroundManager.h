#pragma once
// Holds the main in-level background picture.
#include <memory>

#include "engine/resources/Sprite.h"
#include "game/core/base/Singleton.h"

class GameStateBackgroundManager : public MonoSingleton<GameStateBackgroundManager> {
public:
    const std::shared_ptr<engine::Sprite>& MainBackgroundSprite() const {
        return _mainBackgroundSprite;
    }

private:
    std::shared_ptr<engine::Sprite> _mainBackgroundSprite;
};
