#pragma once
// The merge mode's flower inventory. Only what the board asks of it stands here so far.
#include "engine/core/Component.h"

namespace MergeGame {

class MaterialFlowerContainer : public engine::Behaviour {
public:
    // Whether the inventory holds as many flowers as its capacity. Until the inventory is
    // built it reads as full, so nothing is dropped into an inventory that keeps nothing.
    bool IsFull() const;
};

}  // namespace MergeGame
