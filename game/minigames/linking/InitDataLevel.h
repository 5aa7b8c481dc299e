#pragma once
// The look of each difficulty: the goals popup takes its colours and pictures from these.
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

struct InitDataLevel {
    struct DifficultTheme {
        engine::Color ColorTopBG = engine::Color::White();
        engine::Color ColorLineOnTopBG = engine::Color::White();
        engine::ui::Sprite GoalPanel;
        engine::ui::Sprite GoalStar;
        engine::ui::Sprite GoalMove;
        engine::ui::Sprite BGCoin;
        engine::ui::Sprite BGMoveGoalPanel;
        engine::ui::Sprite SpriteGoalPopup;
        engine::ui::Sprite SpriteBoardGoalPopup;
        engine::ui::Sprite SpriteXClose;
    };
    DifficultTheme Theme_Normal;
    DifficultTheme Theme_SuperHard;
    DifficultTheme Theme_UltraHard;
};
