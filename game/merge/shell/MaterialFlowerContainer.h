#pragma once
// The merge mode's flower inventory. Only what the board asks of it stands here so far.
#include <cstdint>

#include "engine/core/Component.h"

namespace MergeGame {

class MaterialFlowerContainer : public engine::Behaviour {
public:
    // Set up with the scene (the capacity) and by the inventory as it fills. With the default
    // capacity 0 it reads as full, so nothing is dropped into an inventory that keeps nothing.
    int32_t _capacity = 0;
    int32_t _storedCount = 0;

    // Whether the inventory holds as many flowers as its capacity.
    bool IsFull() const;
};

}  // namespace MergeGame
