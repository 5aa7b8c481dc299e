#pragma once
// One row of a mini-game's level list; each game's row shows its own data.
#include "engine/core/Component.h"

class MiniGameLevelItem : public engine::Behaviour {
public:
    virtual void UpdateUI(const void* /*data*/) {}
    virtual void OnClick() {}
};
