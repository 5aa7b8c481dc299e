#pragma once
// The top bar's green-heart group: the parts that show the regeneration count-down are shown
// exactly while the heart count is below the free cap (while hearts regenerate), following
// every change of the count.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/so/IntegerVariable.h"

namespace engine {
class GameObject;
}

namespace MergeGame {

class TopPanel : public engine::Behaviour {
public:
    // Set up with the scene.
    std::vector<engine::Ref<engine::GameObject>> _greenHeartCountGroup;
    std::shared_ptr<SoSystem::IntegerVariable> _greenHeart;
    std::shared_ptr<SoSystem::IntegerVariable> _freeGreenHeartCap;

    // The argument is not used: the variables are read.
    void ShowHideGreenHeartDowndownGroup(int32_t newValue);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace MergeGame
